// Where the characters of one string stand by bracket depth, so that a question about a
// stretch of the string is a search instead of a walk over it. Both tables live in memory
// that their owner provides, so that one index needs one allocation.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaro {

// Positions of the characters of some sign classes, grouped by depth, each group ascending.
class DepthLists {
  public:
    DepthLists() = default;
    // start: one more int than there are depths from lowest up; positions: one per character.
    DepthLists(std::string_view f, std::span<const int> depthAt, int lowest, std::uint16_t classes,
               std::span<int> start, std::span<int> positions);
    std::span<const int> at(int depth) const;  // the positions at that depth

  private:
    int lowest_ = 0;
    std::span<const int> start_;  // group of depth d: from start_[d - lowest_] to the next start
    std::span<const int> positions_;
};

// The smallest value not below a floor within a range of a fixed sequence: a merge-sort
// tree whose layer k holds every aligned block of 2^k values sorted, so a range is a few
// blocks and each block one binary search.
class FloorSearch {
  public:
    static int layersFor(int count);  // layers needed for count values

    FloorSearch() = default;
    // layers: layersFor(count) * count ints, the first count of them the values.
    FloorSearch(std::span<int> layers, int count);
    std::optional<int> smallestAtLeast(int from, int to, int floor) const;  // in values[from .. to)

  private:
    int count_ = 0;
    std::span<const int> layers_;  // layer k starts at k * count_
};

}  // namespace tessaro
