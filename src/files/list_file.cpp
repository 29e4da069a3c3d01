#include "files/list_file.h"

#include <climits>

#include "files/file_encoding.h"
#include "files/file_texts.h"
#include "files/text_file.h"
#include "formula/kinds.h"
#include "proof/line_check.h"
#include "sheet/performators.h"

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

// What an entry of one collection must be, and how a message names it.
struct EntryKind {
    bool schema;                 // a proposition schema, or any other statement
    std::string (*name)(int);    // the entry by its number, from 1
    const std::string& instead;  // what should have stood in a wrong entry's place
};

const EntryKind Schemas = {true, file_texts::schemaEntry, file_texts::ASchema};
const EntryKind Theorems = {false, file_texts::theoremEntry, file_texts::ATheorem};

// Only what collecting can have taken: the statement of a proof, a line 0 "Es-gilt" that the
// line check admits; a proposition schema goes into the schema collection, every other
// statement into the theorem collection. A wrong entry would otherwise prepare a line that
// looks ready to be entered.
bool isCollectable(const FormulaText& entry, const EntryKind& kind) {
    static const ProofSheet empty;
    ProofLine statement;
    statement.performator = performators::EsGilt;
    statement.formula = entry;
    statement.rule = "Beh";
    return checkLine(empty, statement, 0).admitted && isPropositionalSchema(entry) == kind.schema;
}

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

    bool entry(const std::string& what, const EntryKind& kind, FormulaText& entry) {
        const std::string_view word = words_.next();
        if (word.empty()) return missing(what);
        anyWord_ = true;
        if (word.size() > MaxFormulaBytes)
            return fail(file_texts::lineTooLong(words_.wordLine(), what));
        entry.assign(word);
        if (!isCollectable(entry, kind))
            return fail(file_texts::lineHolds(words_.wordLine(), word, kind.instead, what));
        return true;
    }

    bool collection(const std::string& countName, const EntryKind& kind,
                    std::vector<FormulaText>& entries) {
        int count = 0;
        if (!number(countName, 0, MaxListEntries, file_texts::ACollectionCount, count))
            return false;
        entries.resize(count);
        for (int i = 0; i < count; ++i)
            if (!entry(kind.name(i + 1), kind, entries[i])) return false;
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
    const FileReading<std::string> text = windows1252FileText(bytes);
    if (!text.ok()) return {{}, text.problem};
    ListFileParser parser(text.content);
    if (!parser.collection(file_texts::SchemaCount, Schemas, content.schemas) ||
        !parser.collection(file_texts::TheoremCount, Theorems, content.theorems) ||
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
