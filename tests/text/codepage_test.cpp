#include "text/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaro;

namespace {

TEST(codepage, windows1252_high_bytes_map_to_their_characters) {
    EXPECT_EQ(windows1252ToUtf16("\x80\x84\x93\x96\x9F"), u"\u20AC\u201E\u201C\u2013\u0178");
    EXPECT_EQ(windows1252ToUtf16("W\xE4re \xDF"), u"W\u00E4re \u00DF");
    // The five unassigned bytes keep their own code, so every byte survives the way back.
    EXPECT_EQ(windows1252ToUtf16("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    EXPECT_EQ(utf16ToWindows1252(windows1252ToUtf16(everyByte)), everyByte);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(everyByte)), everyByte);
}

TEST(codepage, characters_outside_windows1252_become_a_question_mark) {
    EXPECT_EQ(utf16ToWindows1252(u"A\u2192B"), "A?B");
    EXPECT_EQ(utf16ToWindows1252(u"\u0080\u009F"), "??");   // C1 controls not in 1252
    EXPECT_EQ(utf16ToWindows1252(u"x\U0001F600y"), "x?y");  // one character, one substitute
    EXPECT_EQ(utf16ToWindows1252(std::u16string(u"\xD800x\xDC00", 3)), "?x?");  // lone surrogates
    EXPECT_EQ(utf8ToWindows1252("Gr\xC3\xBC\xC3\x9F \xE2\x86\x92"), "Gr\xFC\xDF ?");
}

TEST(codepage, utf8_round_trips) {
    const std::u16string text = u"W\u00E4re \u20AC \u2192 \u06F8 \U0001F600";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
    EXPECT_EQ(utf16ToUtf8(u"\u00E4"), "\xC3\xA4");
    EXPECT_EQ(windows1252ToUtf8("W\xE4re \x80"), "W\xC3\xA4re \xE2\x82\xAC");
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

struct MalformedCase {
    std::string bytes;
    std::u16string expected;
};

TEST(codepage, malformed_utf8_gives_one_replacement_per_broken_piece) {
    const std::vector<MalformedCase> cases = {
        {"W\xE4re", u"W\uFFFDre"},      // a Windows-1252 byte in UTF-8
        {"\x80\xBF", u"\uFFFD\uFFFD"},  // stray continuation bytes
        {"\xE2\x86", u"\uFFFD"},        // cut off at the end
        {"\xE2\x86"
         "A",
         u"\uFFFDA"},                                       // cut off before a character
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF5\xFF", u"\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(utf8ToUtf16(bytes), expected) << testing::PrintToString(bytes);
    EXPECT_EQ(utf8ToWindows1252("W\xE4re"), "W?re");
}

}  // namespace
