/*
 * Saves and loads the schema and theorem collections, together with the game's highest level and
 * level scores, as one list file in which each value is followed by CR LF. listFileText writes
 * schemas, theorems, the highest level and then one score per level, in that order. readListFile
 * reads them back in the same order through ListFileParser, which pulls words from WordReader and
 * stops at the first fault with a German message. saveCollections and loadCollections ask for a
 * path and report any failure as a notice; loading replaces the state only after the whole file
 * has been parsed.
 */
#include "editing/list_file.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "collections/collect.h"
#include "collections/game_mode.h"
#include "editing/derivation_file.h"
#include "formula/codepage.h"
#include "formula/windows1252_literal.h"
#include "window/control_ids.h"
#include "window/tessaro_state.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// ---- Writing ----

void appendLine(std::string& text, std::string_view value) {
    text += value;
    text += "\r\n";
}

void appendCollection(std::string& text, const FormulaCollection& collection) {
    // The count comes first so the reader knows how many entries follow; the reader takes blanks
    // as separators, so it reads an entry back as one value only when the entry holds none.
    appendLine(text, numberText(collection.count));
    for (int i = 0; i < collection.count; ++i) appendLine(text, collection.entries[i]);
}

// ---- Reading ----

struct Word {
    // Missing means the stream ended before any word; TooLong means the word ran past
    // MaxListFileFormulaLength bytes, and its text then keeps only the first that many.
    enum Kind { Missing, Found, TooLong } kind = Missing;
    std::string text;  // at most MaxListFileFormulaLength bytes
    int line = 1;      // the file line it stands on, or a missing value would have stood on
};

bool isSeparator(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Words between separators, straight from the stream, so an overlong word is never held whole.
// Counts lines as it goes: LF, and CR not followed by LF, end a line.
class WordReader {
  public:
    // Reads the stream buffer directly, peeking with sgetc and advancing with snextc, so each byte
    // decides on its own whether a word goes on.
    explicit WordReader(std::istream& in) : buffer_(in.rdbuf()) {}

    Word next() {
        Word word;
        // A stream without a buffer yields Missing at once.
        if (!buffer_) return word;
        Traits::int_type c = buffer_->sgetc();
        while (!atEnd(c) && isSeparator(c)) {
            const Traits::int_type next = buffer_->snextc();
            // A CR LF pair counts once, at the LF: for "5\r\n" the CR sees LF next and leaves
            // line_ alone, then the LF raises it to 2.
            if (c == '\n' || (c == '\r' && !Traits::eq_int_type(next, '\n'))) ++line_;
            lineEnded_ = c == '\n' || c == '\r';
            c = next;
        }
        if (atEnd(c)) {
            word.line = lineEnded_ ? line_ : line_ + 1;
            return word;
        }
        word.kind = Word::Found;
        word.line = line_;
        // The word's own characters end no line, so the flag is cleared before them.
        lineEnded_ = false;
        while (!atEnd(c) && !isSeparator(c)) {
            // Bytes past the limit are consumed but dropped, so the stream still moves on to the
            // next separator while the held text stays within MaxListFileFormulaLength.
            if (word.text.size() < MaxListFileFormulaLength)
                word.text += Traits::to_char_type(c);
            else
                word.kind = Word::TooLong;
            c = buffer_->snextc();
        }
        return word;
    }

  private:
    using Traits = std::istream::traits_type;
    static bool atEnd(Traits::int_type c) { return Traits::eq_int_type(c, Traits::eof()); }

    std::streambuf* buffer_;
    int line_ = 1;
    bool lineEnded_ = false;  // the last separator read ended a line
};

// A word as quoted in a message: cut short, so a long broken line cannot flood the notice.
std::string quoted(const Word& word) {
    // A 40-byte word shows its first 30 bytes and an ellipsis; a TooLong word always gets the
    // ellipsis, since its held text is already cut.
    constexpr std::size_t Shown = 30;
    std::string text = "„"_w1252 + word.text.substr(0, Shown);
    if (word.text.size() > Shown || word.kind == Word::TooLong) text += "…"_w1252;
    return text + "“"_w1252;
}

// Reads value after value; the first fault is kept as the problem and ends the reading.
class ListFileParser {
  public:
    // Each call consumes the next word; callers chain calls with && so the first false stops all
    // reading, and problem() keeps that first message.
    explicit ListFileParser(std::istream& in) : words_(in) {}

    // what: the value in the reader's words, e.g. "die Anzahl der Schemata".
    bool number(const std::string& what, int low, int high, const std::string& range, int& value) {
        const Word word = words_.next();
        if (word.kind == Word::Missing) return missing(word, what);
        // anyWord_ tells an empty file apart from one that merely ends early; see missing.
        anyWord_ = true;
        const char* end = word.text.data() + word.text.size();
        int read = 0;
        const auto [stop, error] = std::from_chars(word.text.data(), end, read);
        // TooLong is tested because its cut text could still parse; stop != end refuses trailing
        // characters, so "12a" fails while "007" reads as 7, and from_chars takes no leading '+'.
        if (word.kind == Word::TooLong || error != std::errc() || stop != end || read < low ||
            read > high)
            return fail("Zeile " + numberText(word.line) + " enthält "_w1252 + quoted(word) +
                        " statt einer ganzen Zahl " + range + " (" + what + ").");
        value = read;
        return true;
    }

    bool formula(const std::string& what, FormulaText& formula) {
        Word word = words_.next();
        if (word.kind == Word::Missing) return missing(word, what);
        anyWord_ = true;
        if (word.kind == Word::TooLong)
            return fail("Zeile " + numberText(word.line) +
                        " ist länger als 32.767 Zeichen ("_w1252 + what + ").");
        formula = std::move(word.text);
        return true;
    }

    bool collection(const std::string& countName, const std::string& entryName,
                    FormulaCollection& collection) {
        // The count is bounded before the loop, so at most MaxCollectionEntries entries are
        // written into collection.entries; messages number entries from 1.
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
    bool missing(const Word& word, const std::string& what) {
        // When no value has been read at all, the file is reported as empty instead of naming a
        // line.
        if (!anyWord_) return fail("Sie ist leer.");
        return fail("Zeile " + numberText(word.line) + " fehlt (" + what + ").");
    }

    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    WordReader words_;
    std::string problem_;
    bool anyWord_ = false;  // the file held at least one value
};

// ---- Notices ----

std::u16string pathText(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    // u8string yields char8_t, so its bytes are reinterpreted as char for utf8ToUtf16.
    return utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

// The path goes straight to UTF-16, while only the message parts pass through the Windows-1252
// conversion.
std::u16string loadNotice(const fs::path& path, const std::string& problem) {
    return windows1252ToUtf16("Die Datei „"_w1252) + pathText(path) +
           windows1252ToUtf16("“ kann nicht als Schema- / Theoremliste geladen werden: "_w1252 +
                              problem + " Sammlungen und Spielstand bleiben unverändert."_w1252);
}

std::u16string saveNotice(const fs::path& path, const std::string& problem) {
    return windows1252ToUtf16("Die Schema- / Theoremliste kann nicht in der Datei „"_w1252) +
           pathText(path) +
           windows1252ToUtf16(
               "“ gespeichert werden: "_w1252 + problem +
               " Eine schon vorhandene Datei dieses Namens bleibt unverändert."_w1252);
}

}  // namespace

// Example: highestLevel 3 adds the line "3" and then the scores of levels 1, 2 and 3; the MaxLevel
// bound stops the loop there even when highestLevel is larger.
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

// The order matches listFileText: both collections, the highest level from 1 to MaxLevel, then
// highestLevel scores from 0 to INT_MAX, indexed from level 1. When ok is false, content may be
// partly filled and only problem counts.
ListFileReading readListFile(std::istream& in) {
    ListFileReading reading;
    ListFileContent& content = reading.content;
    ListFileParser parser(in);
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

void saveCollections(TessaroState& state) {
    const auto path = state.fileDialogs->askSavePath();
    if (!path) return;
    // replaceFileContents reports failure as non-empty text; only a successful write clears the
    // unsaved mark.
    const std::string problem = replaceFileContents(
        *path, listFileText(state.schemaCollection, state.theoremCollection, state.game));
    if (!problem.empty()) {
        state.notices.push_back(saveNotice(*path, problem));
        return;
    }
    state.collectionsUnsaved = false;
}

void loadCollections(TessaroState& state) {
    // Only a file read in full replaces the collections and the game; a cancellation or a
    // broken file leaves them as they are.
    const auto path = state.fileDialogs->askOpenPath();
    if (!path) return;
    std::string bytes;
    const std::string problem = readWholeFile(*path, bytes);
    if (!problem.empty()) {
        state.notices.push_back(loadNotice(*path, problem));
        return;
    }
    // Parsing an in-memory copy means nothing from the file reaches the state before readListFile
    // has accepted all of it.
    std::istringstream in(std::move(bytes));
    const ListFileReading reading = readListFile(in);
    if (!reading.ok) {
        state.notices.push_back(loadNotice(*path, reading.problem));
        return;
    }

    const ListFileContent& content = reading.content;
    state.schemaCollection = content.schemas;
    state.theoremCollection = content.theorems;
    state.game.highestLevel = content.highestLevel;
    for (int level = 1; level <= content.highestLevel; ++level)
        state.game.levelPoints[level] = content.levelPoints[level];  // higher levels keep theirs
    state.collectionsUnsaved = false;

    // After the swap the views are refreshed: the collections are shown again, the level list is
    // emptied, and the game view is redrawn only when the game mode box is checked.
    showCollections(state);
    state.window.clearList(ids::LevelList);
    if (state.window.isChecked(ids::GameMode)) showGameView(state);
}

}  // namespace tessaro
