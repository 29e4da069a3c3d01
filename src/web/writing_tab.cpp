/*
 * Builds and checks the claim under the shared storage key: takeOver makes a claim numbered one
 * above the stored one, and writes stops this tab writing once the stored claim differs from its
 * own.
 */
#include "web/writing_tab.h"

#include <charconv>
#include <limits>
#include <utility>

namespace tessaro {

std::uint64_t claimNumber(std::string_view claim) {
    const std::size_t space = claim.find(' ');
    if (space == std::string_view::npos || space == 0) return 0;
    std::uint64_t number = 0;
    // Only the text before the first space counts: "12x name" parses 12 but stops early, so it
    // gives 0.
    const auto [end, error] = std::from_chars(claim.data(), claim.data() + space, number);
    if (error != std::errc{} || end != claim.data() + space) return 0;
    return number;
}

WritingTab::WritingTab(std::string name) : name_(std::move(name)) {}

std::string WritingTab::takeOver(std::string_view stored) {
    std::uint64_t number = claimNumber(stored);
    // A number at its end starts again; the name alone then tells the claims apart.
    number = number == std::numeric_limits<std::uint64_t>::max() ? 1 : number + 1;
    claim_ = std::to_string(number) + " " + name_;
    writer_ = true;
    return claim_;
}

bool WritingTab::writes(std::string_view stored) {
    if (writer_ && stored != claim_) writer_ = false;
    return writer_;
}

}  // namespace tessaro
