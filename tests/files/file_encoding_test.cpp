/*
 * Tests windows1252FileText, which decides how file bytes are encoded and yields Windows-1252
 * text, and how the derivation and list file readers rely on it. Bytes that are valid UTF-8 and
 * hold something beyond ASCII are converted, with any leading byte order mark dropped; all other
 * bytes are taken as Windows-1252 unchanged. A UTF-8 character that Windows-1252 lacks refuses the
 * file, naming its line and code point.
 */
#include "files/file_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "files/derivation_file.h"
#include "files/list_file.h"
#include "sheet_builder.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

// The UTF-8 byte order mark.
const std::string Bom = "\xEF\xBB\xBF";

TEST(file_encoding, valid_utf8_beyond_ascii_is_read_as_utf8_anything_else_as_windows_1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;  // Windows-1252
    };
    // A byte order mark is dropped only when the rest is valid UTF-8; before Windows-1252 bytes it
    // stays as three bytes of text. Cut, overlong and surrogate sequences are not valid UTF-8, so
    // their bytes pass through unchanged.
    const Case cases[] = {
        {"ASCII alone", "1\r\nSei\r\n", "1\r\nSei\r\n"},
        {"Windows-1252 umlaut before a letter", "W\xE4re", "Wäre"_w1252},
        {"Windows-1252 German text",
         "Gr\xF6\xDF"
         "e \xDC"
         "bung \xC4rger",
         "Größe Übung Ärger"_w1252},
        {"UTF-8 umlaut", "W\xC3\xA4re", "Wäre"_w1252},
        {"UTF-8 with a byte order mark", Bom + "1\r\nW\xC3\xA4re\r\n", "1\r\nWäre"_w1252 + "\r\n"},
        {"byte order mark before ASCII", Bom + "0\r\n", "0\r\n"},
        {"UTF-8 euro sign and typographic quotes",
         "\xE2\x82\xAC \xE2\x80\x9E"
         "a\xE2\x80\x9C",
         "€ „a“"_w1252},
        {"byte order mark, then Windows-1252", Bom + "W\xE4re", "\xEF\xBB\xBFW\xE4re"},
        {"cut UTF-8 sequence", "W\xC3", "W\xC3"},
        {"overlong UTF-8 form", "\xC0\xAF", "\xC0\xAF"},
        {"UTF-8 surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        // Windows-1252 bytes that happen to be UTF-8: "Ã¤" is the UTF-8 of "ä".
        {"Windows-1252 that is valid UTF-8", "\xC3\xA4", "ä"_w1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileReading<std::string> reading = windows1252FileText(c.bytes);
        ASSERT_TRUE(reading.ok()) << reading.problem;
        EXPECT_EQ(reading.content, c.text);
    }
}

TEST(file_encoding, a_character_windows_1252_lacks_refuses_the_file_naming_line_and_character) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // Lines are counted with CR, LF and CR LF each ending one, as the third case shows; a byte
    // order mark after the first byte is an ordinary character and is refused.
    const Case cases[] = {
        {"1\r\nSei\r\n(A\xE2\x86\x92"
         "B)\r\n",
         "Zeile 3 enthält das Zeichen U+2192, das es in Windows-1252 nicht gibt."},
        {"W\xC3\xA4re\n\n\xF0\x9F\x98\x80",
         "Zeile 3 enthält das Zeichen U+1F600, das es in Windows-1252 nicht gibt."},
        {"a\rb\r\nc\xC2\x80",
         "Zeile 3 enthält das Zeichen U+0080, das es in Windows-1252 nicht gibt."},
        {Bom + "\xEF\xBF\xBD",
         "Zeile 1 enthält das Zeichen U+FFFD, das es in Windows-1252 nicht gibt."},
        {"0" + Bom, "Zeile 1 enthält das Zeichen U+FEFF, das es in Windows-1252 nicht gibt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const FileReading<std::string> reading = windows1252FileText(c.bytes);
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        // On refusal no text is returned.
        EXPECT_EQ(reading.content, "");
    }
}

TEST(file_encoding, every_file_the_program_writes_reads_back_as_windows_1252) {
    // "Wäre" is the only text beyond ASCII a sheet can hold, and E4 before "r" is no UTF-8.
    const std::string written = derivationFileText(fixtures::sheetOf({{"Wäre"_w1252, "A", "AR"}}));
    EXPECT_FALSE(isUtf8FileText(written));
    // isUtf8FileText being false, the reader keeps the written bytes rather than converting them.
    const auto reading = parseDerivationFile(written);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content[0].performator, "Wäre"_w1252);
}

TEST(file_encoding, derivation_file_from_a_utf8_editor) {
    // A byte order mark and LF line ends, as a UTF-8 editor saves them, still give the
    // Windows-1252 performator.
    const auto reading = parseDerivationFile(Bom + "1\n1\nW\xC3\xA4re\nA\nAR\n100\n100\n100\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content[0].performator, "Wäre"_w1252);

    const auto refused =
        parseDerivationFile("1\n1\nW\xC3\xA4re\n\xE2\x88\x80x\nAR\n100\n100\n100\n");
    EXPECT_EQ(windows1252ToUtf8(refused.problem),
              "Zeile 4 enthält das Zeichen U+2200, das es in Windows-1252 nicht gibt.");
    EXPECT_TRUE(refused.content.empty());
}

TEST(file_encoding, list_file_from_a_utf8_editor) {
    const auto reading = parseListFile(Bom + "1\n(AsA)\n0\n1\n0\n");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content.schemas, std::vector<FormulaText>{"(AsA)"});

    // The arrow as the window shows the subjunctor.
    const auto refused = parseListFile(
        "1\n(A\xE2\x86\x92"
        "A)\n0\n1\n0\n");
    EXPECT_EQ(windows1252ToUtf8(refused.problem),
              "Zeile 2 enthält das Zeichen U+2192, das es in Windows-1252 nicht gibt.");
    // An empty ListFileContent, so no schema read before the fault is kept.
    EXPECT_EQ(refused.content, ListFileContent{});
}

}  // namespace
}  // namespace tessaro
