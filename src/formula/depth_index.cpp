/*
 * Builds two indexes in memory the caller owns and keeps viewing, so those spans must outlive
 * them: DepthLists sorts positions into depth groups by counting, and FloorSearch builds a
 * merge-sort tree bottom-up and answers a range query by covering it with aligned blocks.
 */
#include "formula/depth_index.h"

#include <algorithm>
#include <climits>

#include "formula/sign_classes.h"

namespace tessaro {

DepthLists::DepthLists(std::string_view f, std::span<const int> depthAt, int lowest,
                       std::uint16_t classes, std::span<int> start, std::span<int> positions)
    : lowest_(lowest), start_(start), positions_(positions) {
    const int n = static_cast<int>(f.size());
    std::fill(start.begin(), start.end(), 0);
    for (int i = 0; i < n; ++i)
        if (signs::is(f[i], classes)) ++start[depthAt[i] - lowest + 1];
    for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
    // Filling moves each group's start up to the next one; one shift puts them back.
    for (int i = 0; i < n; ++i)
        if (signs::is(f[i], classes)) positions[start[depthAt[i] - lowest]++] = i;
    // Example: matching characters at depths 0, 1, 0 give start [0,2,3]; filling leaves [2,3,3],
    // the shift [2,2,3], and the reset [0,2,3].
    std::copy_backward(start.begin(), start.end() - 1, start.end());
    start[0] = 0;
}

std::span<const int> DepthLists::at(int depth) const {
    const long group = static_cast<long>(depth) - lowest_;
    // Any depth outside the built range, however far, gives an empty group; long keeps the
    // difference from overflowing.
    if (group < 0 || group + 1 >= static_cast<long>(start_.size())) return {};
    return positions_.subspan(start_[group], start_[group + 1] - start_[group]);
}

int FloorSearch::layersFor(int count) {
    int layers = 1;
    while ((1L << (layers - 1)) < count) ++layers;
    return layers;
}

FloorSearch::FloorSearch(std::span<int> layers, int count) : count_(count), layers_(layers) {
    for (int k = 1; k < layersFor(count); ++k) {
        const int* below = layers.data() + static_cast<std::size_t>(k - 1) * count;
        int* here = layers.data() + static_cast<std::size_t>(k) * count;
        const long block = 1L << k;
        // The last block of a layer may be cut short at count; its two sorted halves from the
        // layer below are merged all the same.
        for (long b = 0; b < count; b += block) {
            const long middle = std::min<long>(b + block / 2, count);
            const long end = std::min<long>(b + block, count);
            std::merge(below + b, below + middle, below + middle, below + end, here + b);
        }
    }
}

std::optional<int> FloorSearch::smallestAtLeast(int from, int to, int floor) const {
    int best = INT_MAX;
    bool found = false;
    auto search = [&](int layer, int block) {
        const int* first =
            layers_.data() + static_cast<std::size_t>(layer) * count_ + (block << layer);
        const int* last = first + (1 << layer);
        const int* hit = std::lower_bound(first, last, floor);
        if (hit != last && *hit < best) {
            best = *hit;
            found = true;
        }
    };
    // Whole aligned blocks from both ends inwards; a value equal to the floor cannot be beaten.
    for (int layer = 0; from < to && best != floor; ++layer, from >>= 1, to >>= 1) {
        if (from & 1) search(layer, from++);
        if (to & 1) search(layer, --to);
    }
    if (!found) return std::nullopt;
    return best;
}

}  // namespace tessaro
