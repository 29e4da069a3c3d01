// Which of the site's open tabs writes the work into the browser's storage. Every tab shows the
// work, one writes it: the newest to open or to take over. Its claim stands under one storage
// name that all tabs share, and a tab stores only while the claim there is its own, so a tab
// that another has overtaken never stores its older state over the newer one. The page's
// script carries the claims between storage and tabs; what they mean is decided here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro {

// The storage name of the writer's claim.
inline constexpr std::string_view WriterClaimKey = "tessaro-schreiber";

class WritingTab {
  public:
    // `name`: this tab's own, different in every tab (the page makes one at random).
    explicit WritingTab(std::string name);

    // This tab takes over: the claim to put under WriterClaimKey, newer than `stored`, the
    // claim that stands there now (empty: none). Afterwards the tab shows the newest stored
    // work before anything else, so that it never stores an older one.
    std::string takeOver(std::string_view stored);

    // Whether this tab writes, with `stored` the claim under WriterClaimKey now. A tab whose
    // claim another has replaced never writes again until it takes over once more.
    bool writes(std::string_view stored);

    bool writer() const { return writer_; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string claim_;  // what this tab put under WriterClaimKey last
    bool writer_ = false;
};

// A claim reads "<number> <tab name>"; the number grows with every take-over. Anything else
// counts as number 0.
std::uint64_t claimNumber(std::string_view claim);

}  // namespace tessaro
