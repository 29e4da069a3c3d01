/*
 * Holds each fingerprint's work in memory and queues every fingerprint kept since the last take,
 * once, for the page to store under the prefixed key. Entries restored from storage go into the
 * map without being queued, so they are not written back. A fingerprint kept twice before a take
 * is stored once, with its latest work.
 */
#include "web/web_sheet_shelf.h"

#include <algorithm>

namespace tessaro {

std::optional<std::string> WebSheetShelf::kept(const std::string& fingerprint) {
    const auto entry = entries_.find(fingerprint);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

void WebSheetShelf::keep(const std::string& fingerprint, const std::string& work) {
    entries_[fingerprint] = work;
    if (std::find(toStore_.begin(), toStore_.end(), fingerprint) == toStore_.end())
        toStore_.push_back(fingerprint);
}

void WebSheetShelf::restoreEntry(std::string_view key, std::string work) {
    // A key that is exactly the prefix names no fingerprint and is skipped.
    if (!key.starts_with(SheetShelfPrefix) || key.size() == SheetShelfPrefix.size()) return;
    entries_[std::string(key.substr(SheetShelfPrefix.size()))] = std::move(work);
}

std::vector<std::pair<std::string, std::string>> WebSheetShelf::takeEntriesToStore() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& fingerprint : std::exchange(toStore_, {}))
        entries.emplace_back(std::string(SheetShelfPrefix) + fingerprint, entries_[fingerprint]);
    return entries;
}

}  // namespace tessaro
