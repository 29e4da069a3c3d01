#include "web/writing_tab.h"

#include <gtest/gtest.h>

using namespace tessaro;

// The storage the tabs share, as the page's script uses it: a take-over puts its claim there.
struct Storage {
    std::string claim;
    void takeOver(WritingTab& tab) { claim = tab.takeOver(claim); }
};

TEST(writing_tab, the_newest_tab_to_open_writes_and_the_older_one_stops) {
    Storage storage;
    WritingTab first("a1"), second("b2");
    EXPECT_FALSE(first.writes(storage.claim));  // no tab writes before it takes over
    storage.takeOver(first);
    EXPECT_TRUE(first.writes(storage.claim));
    storage.takeOver(second);
    EXPECT_TRUE(second.writes(storage.claim));
    EXPECT_FALSE(first.writes(storage.claim));
    EXPECT_EQ(storage.claim, "2 b2");
}

TEST(writing_tab, an_overtaken_tab_writes_again_only_after_it_takes_over) {
    Storage storage;
    WritingTab first("a1"), second("b2");
    storage.takeOver(first);
    storage.takeOver(second);
    EXPECT_FALSE(first.writes(storage.claim));
    // Even should the storage show its old claim again (a late write of the other tab's
    // storage), the tab that lost stays a reader: it would store an older state.
    const std::string old = "1 a1";
    EXPECT_FALSE(first.writes(old));
    storage.takeOver(first);  // "Hier weiterarbeiten"
    EXPECT_TRUE(first.writes(storage.claim));
    EXPECT_FALSE(second.writes(storage.claim));
    EXPECT_EQ(storage.claim, "3 a1");
}

TEST(writing_tab, two_tabs_taking_over_at_once_leave_one_writer) {
    // Both read the same claim before either stores its own; the one stored last stands.
    Storage storage;
    WritingTab first("a1"), second("b2");
    const std::string before = storage.claim;
    const std::string firstClaim = first.takeOver(before);
    const std::string secondClaim = second.takeOver(before);
    EXPECT_EQ(firstClaim, "1 a1");
    EXPECT_EQ(secondClaim, "1 b2");
    storage.claim = secondClaim;
    EXPECT_TRUE(second.writes(storage.claim));
    EXPECT_FALSE(first.writes(storage.claim));
}

TEST(writing_tab, a_claim_that_cannot_be_read_counts_as_none) {
    struct Case {
        std::string_view claim;
        std::uint64_t number;
    };
    const Case cases[] = {
        {"", 0},
        {"7 a1", 7},
        {"7", 0},
        {" a1", 0},
        {"x7 a1", 0},
        {"7x a1", 0},
        {"-3 a1", 0},
        {"99999999999999999999999 a1", 0},
        {"18446744073709551615 a1", 18446744073709551615u},
    };
    for (const Case& c : cases) EXPECT_EQ(claimNumber(c.claim), c.number) << c.claim;
    WritingTab tab("c3");
    EXPECT_EQ(tab.takeOver("Unsinn"), "1 c3");
    EXPECT_EQ(tab.takeOver("18446744073709551615 z9"), "1 c3");
}
