/*
 * Tests WebSheetShelf, which keeps the work on each sheet under the page storage key
 * "tessaro-blatt-" plus the sheet's fingerprint. restoreEntry loads what the page already stored,
 * kept looks an entry up by fingerprint, and takeEntriesToStore hands out what was kept since the
 * last call, each key once.
 */
#include "web/web_sheet_shelf.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// A 64-character fingerprint.
const std::string Fingerprint(64, 'a');

}  // namespace

TEST(web_sheet_shelf, stored_entries_come_back_by_fingerprint_and_foreign_keys_are_none) {
    WebSheetShelf shelf;
    shelf.restoreEntry("tessaro-blatt-" + Fingerprint, "Arbeit");
    shelf.restoreEntry("tessaro-sitzung", "Sitzung");
    // A key with nothing after the prefix yields no entry, so kept("") finds nothing.
    shelf.restoreEntry("tessaro-blatt-", "ohne Fingerabdruck");
    EXPECT_EQ(shelf.kept(Fingerprint), "Arbeit");
    EXPECT_FALSE(shelf.kept("sitzung"));
    EXPECT_FALSE(shelf.kept(""));
    // Restored entries came from storage, so none of them waits to be stored again.
    EXPECT_TRUE(shelf.takeEntriesToStore().empty());  // stored already
}

TEST(web_sheet_shelf, what_is_kept_goes_to_the_page_once_in_its_newest_form) {
    WebSheetShelf shelf;
    shelf.keep(Fingerprint, "erste");
    shelf.keep("b", "andere");
    shelf.keep(Fingerprint, "zweite");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Two keeps of the same fingerprint become a single entry with the later text.
    EXPECT_EQ(shelf.takeEntriesToStore(),
              (Entries{{"tessaro-blatt-" + Fingerprint, "zweite"}, {"tessaro-blatt-b", "andere"}}));
    EXPECT_TRUE(shelf.takeEntriesToStore().empty());
    EXPECT_EQ(shelf.kept(Fingerprint), "zweite");
}
