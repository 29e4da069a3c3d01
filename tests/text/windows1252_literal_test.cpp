/*
 * Checks that the _w1252 literal turns UTF-8 source text into one code-page byte per character,
 * dashes and German quotation marks included, and that empty text stays empty.
 */
#include "text/windows1252_literal.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(windows1252_literal, turns_utf8_source_text_into_code_page_bytes) {
    EXPECT_EQ("Wäre"_w1252, "W\xE4re");
    EXPECT_EQ("Glückwunsch, verfügbar, groß"_w1252,
              "Gl\xFC"
              "ckwunsch, verf\xFC"
              "gbar, gro\xDF");
    EXPECT_EQ("Lustspiel – „Zwointe“"_w1252, "Lustspiel \x96 \x84Zwointe\x93");
    EXPECT_EQ(""_w1252, "");
}
