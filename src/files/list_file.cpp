#include "files/list_file.h"

#include <climits>
#include <filesystem>

#include "files/text_file.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// ---- Writing ----

void appendLine(std::string& text, std::string_view value) {
    text += value;
    text += "\r\n";
}

void appendCollection(std::string& text, const FormulaCollection& collection) {
    appendLine(text, numberText(collection.count));
    for (int i = 0; i < collection.count; ++i) appendLine(text, collection.entries[i]);
}

// ---- Reading ----

// Reads value after value; the first fault is kept as the problem and ends the reading.
class ListFileParser {
  public:
    explicit ListFileParser(std::string_view bytes) : words_(bytes) {}

    // what: the value in the reader's words, e.g. "die Anzahl der Schemata".
    bool number(const std::string& what, int low, int high, const std::string& range, int& value) {
        const std::string_view word = words_.next();
        if (word.empty()) return missing(what);
        anyWord_ = true;
        // Held to the bound of a formula, so leading zeros cannot stretch a number past it.
        int read = 0;
        if (word.size() > MaxListFileFormulaLength || !readInteger(word, read) || read < low ||
            read > high)
            return fail("Zeile " + numberText(words_.wordLine()) + " enthält "_w1252 +
                        quoted(word) + " statt einer ganzen Zahl " + range + " (" + what + ").");
        value = read;
        return true;
    }

    bool formula(const std::string& what, FormulaText& formula) {
        const std::string_view word = words_.next();
        if (word.empty()) return missing(what);
        anyWord_ = true;
        if (word.size() > MaxListFileFormulaLength)
            return fail("Zeile " + numberText(words_.wordLine()) +
                        " ist länger als 32.767 Zeichen ("_w1252 + what + ").");
        formula.assign(word);
        return true;
    }

    bool collection(const std::string& countName, const std::string& entryName,
                    FormulaCollection& collection) {
        if (!number("die Anzahl der " + countName, 0, MaxCollectionEntries,
                    "von 0 bis " + numberText(MaxCollectionEntries), collection.count))
            return false;
        for (int i = 0; i < collection.count; ++i)
            if (!formula(entryName + " Nr. " + numberText(i + 1), collection.entries[i]))
                return false;
        return true;
    }

    const std::string& problem() const { return problem_; }

  private:
    bool missing(const std::string& what) {
        if (!anyWord_) return fail("Sie ist leer.");
        return fail("Zeile " + numberText(words_.missingLine()) + " fehlt (" + what + ").");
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

std::string listFileText(const FormulaCollection& schemas, const FormulaCollection& theorems,
                         const GameState& game) {
    std::string text;
    appendCollection(text, schemas);
    appendCollection(text, theorems);
    appendLine(text, numberText(game.highestLevel));
    for (int level = 1; level <= game.highestLevel && level <= MaxLevel; ++level)
        appendLine(text, numberText(game.levelPoints[level]));
    return text;
}

ListFileReading readListFile(std::string_view bytes) {
    ListFileReading reading;
    ListFileContent& content = reading.content;
    ListFileParser parser(bytes);
    reading.ok = parser.collection("Schemata", "das Schema", content.schemas) &&
                 parser.collection("Theoreme", "das Theorem", content.theorems) &&
                 parser.number("das höchste Level"_w1252, 1, MaxLevel,
                               "von 1 bis " + numberText(MaxLevel), content.highestLevel);
    for (int level = 1; reading.ok && level <= content.highestLevel; ++level)
        reading.ok = parser.number("die Punktzahl von Level " + numberText(level), 0, INT_MAX,
                                   "ab 0", content.levelPoints[level]);
    if (!reading.ok) reading.problem = parser.problem();
    return reading;
}

}  // namespace tessaro
