#include "formula/formula_scan.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "formula/analysis.h"
#include "formula/sign_classes.h"

namespace tessaro {
namespace {

// The main-sign search starts with this as its lowest depth so far: a sign this deep or
// deeper never becomes a candidate of its own.
constexpr int DepthLimit = 1000;

const Slice Nothing{};
const Slice Placeholder{0, 0, true};

// The last position of a group that lies in [from, to), or -1.
int lastWithin(std::span<const int> group, int from, int to) {
    auto it = std::lower_bound(group.begin(), group.end(), to);
    if (it == group.begin() || *(it - 1) < from) return -1;
    return *(it - 1);
}

}  // namespace

FormulaScan::FormulaScan(std::string_view f) : f_(f) {
    assert(f.size() < static_cast<std::size_t>(INT_MAX) / 4);
    const int n = static_cast<int>(f.size());
    int signCount = 0, infixCount = 0, commaCount = 0, lowest = 0, highest = 0;
    for (int i = 0, depth = 0; i < n; ++i) {
        depth += (f[i] == '(') - (f[i] == ')');
        lowest = std::min(lowest, depth);
        highest = std::max(highest, depth);
        signCount += signs::is(f[i], signs::MainSign);
        infixCount += signs::is(f[i], signs::Infix);
        commaCount += signs::is(f[i], signs::Comma);
    }
    const int depths = highest - lowest + 1;
    const std::size_t layers = FloorSearch::layersFor(signCount);
    // Summed in size_t: each count is an int, their sum need not be.
    const auto size = [](int count) { return static_cast<std::size_t>(count); };
    memory_.resize(2 * (size(n) + 1) + size(depths) + size(signCount) * (1 + layers) +
                   3 * (size(depths) + 1) + size(signCount) + size(infixCount) + size(commaCount));
    std::span<int> free(memory_);
    auto take = [&free](std::size_t count) {
        std::span<int> part = free.first(count);
        free = free.subspan(count);
        return part;
    };

    depth_ = take(n + 1);
    signs_ = take(signCount);
    std::span<int> signDepths = take(signCount * layers);
    for (int i = 0, k = 0; i < n; ++i) {
        depth_[i + 1] = depth_[i] + (f[i] == '(') - (f[i] == ')');
        if (signs::is(f[i], signs::MainSign)) {
            signs_[k] = i;
            signDepths[k++] = depth_[i];
        }
    }
    signDepths_ = FloorSearch(signDepths, signCount);

    // Depth moves by one per bracket, so the next lower depth is the next place one below.
    nextLower_ = take(n + 1);
    std::span<int> latest = take(depths);  // by depth: the nearest place at that depth to the right
    std::fill(latest.begin(), latest.end(), n + 1);
    for (int i = n; i >= 0; --i) {
        nextLower_[i] = depth_[i] > lowest ? latest[depth_[i] - 1 - lowest] : n + 1;
        latest[depth_[i] - lowest] = i;
    }

    auto byDepth = [&](std::uint16_t classes, int count) {
        return DepthLists(f, depth_, lowest, classes, take(depths + 1), take(count));
    };
    signsByDepth_ = byDepth(signs::MainSign, signCount);
    infixByDepth_ = byDepth(signs::Infix, infixCount);
    commasByDepth_ = byDepth(signs::Comma, commaCount);
}

Slice FormulaScan::whole() const { return {0, static_cast<int>(f_.size()), false}; }

std::string_view FormulaScan::text(Slice s) const {
    if (s.placeholder) return "L";
    return f_.substr(s.begin, s.end - s.begin);
}

bool FormulaScan::balanced(Slice s) const {
    if (s.placeholder) return true;
    return depth_[s.end] == depth_[s.begin] && nextLower_[s.begin] > s.end;
}

// +--------------------------------------------------------------------------------------+
// | The main sign of a slice is decided by the signs at the smallest depth m >= 0 that   |
// | holds a sign (depths counted from the start of the slice). The first sign at depth m |
// | is the candidate; every later infix sign at depth m replaces it when the character   |
// | at index m of the slice is a prefix sign, and otherwise leaves no main sign. At      |
// | m = 1000 only infix signs count, each one as such a replacement; deeper, none do.    |
// | Signs at negative depth and those deeper than m play no part, so m comes from a      |
// | floor search over the sign depths and the rest from the position lists of depth m.  |
// +--------------------------------------------------------------------------------------+
int FormulaScan::mainSign(Slice s) const {
    if (s.placeholder || s.begin >= s.end) return NoMainSign;
    const int base = depth_[s.begin];
    auto signIndex = [&](int position) {
        const auto it = std::lower_bound(signs_.begin(), signs_.end(), position);
        return static_cast<int>(it - signs_.begin());
    };
    const auto lowest = signDepths_.smallestAtLeast(signIndex(s.begin), signIndex(s.end), base);
    if (!lowest || *lowest - base > DepthLimit) return NoMainSign;
    const int m = *lowest - base;
    const int lastInfix = lastWithin(infixByDepth_.at(*lowest), s.begin, s.end);
    const bool infixDisplaces = signs::is(f_[s.begin + m], signs::Prefix);
    if (m == DepthLimit) return lastInfix >= 0 && infixDisplaces ? lastInfix - s.begin : NoMainSign;
    const auto atDepth = signsByDepth_.at(*lowest);
    const int first = *std::lower_bound(atDepth.begin(), atDepth.end(), s.begin);
    if (lastInfix > first) return infixDisplaces ? lastInfix - s.begin : NoMainSign;
    return first - s.begin;
}

Slice FormulaScan::component(Slice s, int p, int slot) const {
    const int n = s.size();
    if (s.placeholder || p == NoMainSign || p < 0 || p >= n) return Nothing;
    auto at = [&](int i) { return f_[s.begin + i]; };
    const char sign = at(p);

    if (p == 0 && signs::is(sign, signs::ThreePlace) && n > 1 && at(1) == '(' && at(n - 1) == ')') {
        // The arguments are separated by the commas one bracket deep; there must be two.
        const auto commas = commasByDepth_.at(depth_[s.begin] + 1);
        const auto first = std::lower_bound(commas.begin(), commas.end(), s.begin);
        const auto end = std::lower_bound(first, commas.end(), s.end);
        if (end - first != 2) return Nothing;
        const int c1 = first[0], c2 = first[1];
        if (slot == Left) return {s.begin + 2, c1};
        if (slot == Middle) return {c1 + 1, c2};
        if (slot == Right) return {c2 + 1, s.end - 1};
        return Nothing;
    }

    if (p == 0 && signs::is(sign, signs::OnePlace)) {
        if (n > 1 && at(1) == '(' && at(n - 1) == ')') return {s.begin + 2, s.end - 1};
        return Nothing;
    }

    const bool quantifier = signs::is(sign, signs::Quantifier);
    const bool variableFollows = p + 1 < n && signs::is(at(p + 1), signs::Variable);
    if (slot == Left) {
        Slice r{s.begin, s.begin + p};
        if (signs::is(sign, signs::Infix)) {
            if (p == 0 || at(0) != '(') return Nothing;
            ++r.begin;
        }
        if (p == 0) {
            if (sign == 'n' || (quantifier && variableFollows)) r = Placeholder;
        } else if (sign == 'n' || quantifier) {
            r = Nothing;
        }
        if (quantifier && !variableFollows) r = Nothing;
        return r;
    }
    if (slot == Right) {
        if (p == n - 1) return Nothing;
        if (quantifier && variableFollows) return {s.begin + p + 2, s.end};
        Slice r{s.begin + p + 1, s.end};
        if (signs::is(sign, signs::Infix) && at(n - 1) == ')') --r.end;
        return r;
    }
    return Nothing;
}

}  // namespace tessaro
