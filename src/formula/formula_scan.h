// The analysis of a formula and of all its components from one index over its string.
// The recursive tests take components of components; asked of copies, each question
// re-reads its whole string. Here the string is indexed once, a component is a slice of
// it, and every question about a slice is answered with a few binary searches. Each answer
// is exactly the one the same question gives for the slice taken as a string of its own.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "formula/depth_index.h"

namespace tessaro {

// A stretch [begin, end) of the indexed string, or the placeholder "L" that stands as the
// left side of a negation or quantification.
struct Slice {
    int begin = 0;
    int end = 0;
    bool placeholder = false;

    int size() const { return placeholder ? 1 : end - begin; }
    bool operator==(const Slice&) const = default;
};

class FormulaScan {
  public:
    explicit FormulaScan(std::string_view f);
    FormulaScan(const FormulaScan&) = delete;  // the tables point into memory_
    FormulaScan& operator=(const FormulaScan&) = delete;

    Slice whole() const;                              // the entire string
    std::string_view text(Slice s) const;             // the slice as a string
    bool balanced(Slice s) const;                     // bracketsBalanced
    int mainSign(Slice s) const;                      // mainSignPosition, relative to the slice
    Slice component(Slice s, int p, int slot) const;  // componentOf

  private:
    std::string_view f_;
    std::vector<int> memory_;   // every table below lives here
    std::span<int> depth_;      // depth_[i]: bracket depth in front of f[i]; n + 1 entries
    std::span<int> nextLower_;  // first j > i with depth_[j] < depth_[i], or n + 1
    std::span<int> signs_;      // positions of the main-sign characters, ascending
    FloorSearch signDepths_;    // the depths of signs_, in the same order
    DepthLists signsByDepth_;
    DepthLists infixByDepth_;
    DepthLists commasByDepth_;
};

}  // namespace tessaro
