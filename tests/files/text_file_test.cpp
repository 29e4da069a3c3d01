#include "files/text_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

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

}  // namespace
}  // namespace tessaro
