#include "files/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formula/codepage.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// Each word with its line, then the line a further value would stand on: "a@1 b@2 missing@3".
std::string linesOf(std::string_view bytes) {
    WordReader words(bytes);
    std::string seen;
    for (std::string_view word = words.next(); !word.empty(); word = words.next())
        seen += std::string(word) + "@" + std::to_string(words.wordLine()) + " ";
    return seen + "missing@" + std::to_string(words.missingLine());
}

TEST(word_reader, words_carry_their_file_line_and_a_missing_value_the_line_it_would_stand_on) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* seen;
    };
    const Case cases[] = {
        {"nothing", "", "missing@1"},
        {"CR LF", "a\r\nb\r\n", "a@1 b@2 missing@3"},
        {"LF alone", "a\nb\n", "a@1 b@2 missing@3"},
        {"CR alone", "a\rb\r", "a@1 b@2 missing@3"},
        {"no final line end", "a\r\nb", "a@1 b@2 missing@3"},
        {"blanks and tabs inside a line", " a\tb  c", "a@1 b@1 c@1 missing@2"},
        {"empty lines", "a\r\n\r\n\nb\r\n", "a@1 b@4 missing@5"},
        {"last line of blanks alone", "a\r\n  \t", "a@1 missing@2"},
        {"blanks after the last word", "a  \t", "a@1 missing@2"},
        {"separators only", " \r\n\t", "missing@2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes), c.seen);
    }
}

TEST(read_whole_file, gives_the_bytes_as_they_are_on_disk) {
    const fixtures::TempFolder folder;
    const std::string bytes = std::string("1\r\n\0\xE4\r", 6) + std::string(70000, 'A');
    folder.write("datei.txt", bytes);
    const auto reading = readWholeFile(folder / "datei.txt");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content, bytes);
}

TEST(read_whole_file, names_what_keeps_a_file_from_being_read) {
    const fixtures::TempFolder folder;
    folder.write("riesig.txt", "0\r\n");
    fs::resize_file(folder / "riesig.txt", MaxFileBytes + 1);  // sparse: nothing written
    folder.write("gerade.txt", "0\r\n");
    fs::resize_file(folder / "gerade.txt", MaxFileBytes);
    struct Case {
        fs::path path;
        const char* problem;
    };
    const Case cases[] = {
        {folder / "fehlt.txt", "Sie lässt sich nicht öffnen."},
        {folder.path(), "Sie lässt sich nicht öffnen."},
        {"/dev/null", "Sie lässt sich nicht öffnen."},
        {folder / "riesig.txt", "Sie ist größer als 16 MB."},
        {folder / "gerade.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto reading = readWholeFile(c.path);
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        EXPECT_EQ(reading.content.size(), reading.ok() ? MaxFileBytes : 0u);
    }
}

}  // namespace
}  // namespace tessaro
