// The page's sheet shelf: one entry per exercise sheet in the browser's storage, under
// "tessaro-blatt-" and the sheet's fingerprint. The page hands over every stored entry when a
// window starts; what the commands keep waits for the page, which stores it only while its tab
// is the one that writes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/sheet_shelf.h"

namespace tessaro {

inline constexpr std::string_view SheetShelfPrefix = "tessaro-blatt-";

class WebSheetShelf : public SheetShelf {
  public:
    std::optional<std::string> kept(const std::string& fingerprint) override;
    void keep(const std::string& fingerprint, const std::string& work) override;

    // A stored entry by its storage key; a key without the prefix is none of the shelf's.
    void restoreEntry(std::string_view key, std::string work);
    // The entries kept since the last call, as storage key and work, for the page to store.
    std::vector<std::pair<std::string, std::string>> takeEntriesToStore();

  private:
    std::map<std::string, std::string> entries_;  // by fingerprint
    std::vector<std::string> toStore_;            // fingerprints, each once
};

}  // namespace tessaro
