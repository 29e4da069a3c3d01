#include "files/list_file.h"

#include <climits>

#include "files/file_texts.h"
#include "files/text_file.h"

namespace tessaro {
namespace {

// ---- Writing ----

void appendLine(std::string& text, std::string_view value) {
    text += value;
    text += "\r\n";
}

void appendCollection(std::string& text, const std::vector<FormulaText>& entries) {
    appendLine(text, numberText(static_cast<long long>(entries.size())));
    for (const FormulaText& entry : entries) appendLine(text, entry);
}

// ---- Reading ----

// Reads value after value; the first fault is kept as the problem and ends the reading.
class ListFileParser {
  public:
    explicit ListFileParser(std::string_view bytes) : words_(bytes) {}

    // instead: the value expected, as the message names it, e.g. file_texts::ALevel.
    bool number(const std::string& what, int low, int high, const std::string& instead,
                int& value) {
        const std::string_view word = words_.next();
        if (word.empty()) return missing(what);
        anyWord_ = true;
        // Held to the bound of a formula, so leading zeros cannot stretch a number past it.
        int read = 0;
        if (word.size() > MaxFormulaBytes || !parseNumberText(word, read) || read < low ||
            read > high)
            return fail(file_texts::lineHolds(words_.wordLine(), word, instead, what));
        value = read;
        return true;
    }

    bool formula(const std::string& what, FormulaText& formula) {
        const std::string_view word = words_.next();
        if (word.empty()) return missing(what);
        anyWord_ = true;
        if (word.size() > MaxFormulaBytes)
            return fail(file_texts::lineTooLong(words_.wordLine(), what));
        formula.assign(word);
        return true;
    }

    bool collection(const std::string& countName, std::string (*entryName)(int),
                    std::vector<FormulaText>& entries) {
        int count = 0;
        if (!number(countName, 0, MaxListEntries, file_texts::ACollectionCount, count))
            return false;
        entries.resize(count);
        for (int i = 0; i < count; ++i)
            if (!formula(entryName(i + 1), entries[i])) return false;
        return true;
    }

    bool levels(std::vector<int>& levelPoints) {
        int highest = 0;
        if (!number(file_texts::HighestLevel, 1, MaxListLevel, file_texts::ALevel, highest))
            return false;
        levelPoints.resize(highest);
        for (int level = 1; level <= highest; ++level)
            if (!number(file_texts::levelPoints(level), 0, INT_MAX, file_texts::APointCount,
                        levelPoints[level - 1]))
                return false;
        return true;
    }

    const std::string& problem() const { return problem_; }

  private:
    bool missing(const std::string& what) {
        if (!anyWord_) return fail(file_texts::Empty);
        return fail(file_texts::lineMissing(words_.missingLine(), what));
    }

    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    WordReader words_;
    std::string problem_;
    bool anyWord_ = false;  // the file held at least one value
};

}  // namespace

std::string listFileText(const ListFileContent& content) {
    std::string text;
    appendCollection(text, content.schemas);
    appendCollection(text, content.theorems);
    appendLine(text, numberText(static_cast<long long>(content.levelPoints.size())));
    for (int points : content.levelPoints) appendLine(text, numberText(points));
    return text;
}

FileReading<ListFileContent> parseListFile(std::string_view bytes) {
    FileReading<ListFileContent> reading;
    ListFileContent& content = reading.content;
    ListFileParser parser(bytes);
    if (!parser.collection(file_texts::SchemaCount, file_texts::schemaEntry, content.schemas) ||
        !parser.collection(file_texts::TheoremCount, file_texts::theoremEntry, content.theorems) ||
        !parser.levels(content.levelPoints))
        return {{}, parser.problem()};
    return reading;
}

FileReading<ListFileContent> readListFile(const std::filesystem::path& path) {
    FileReading<std::string> file = readWholeFile(path);
    if (!file.ok()) return {{}, std::move(file.problem)};
    return parseListFile(file.content);
}

}  // namespace tessaro
