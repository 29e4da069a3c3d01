#include "commands/hint_search.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "assistant/no_proof.h"
#include "assistant/prover.h"
#include "commands/command_texts.h"
#include "commands/hint_button.h"
#include "commands/tessaro_state.h"
#include "files/derivation_file.h"
#include "formula/codepage.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The window waits for no search longer than this; the work bound usually ends it sooner.
constexpr std::chrono::seconds WindowTimeBound{1};

// Every byte outside printable ASCII, and the escape sign itself, as %XX: the texts are
// Windows-1252 and would not survive a boundary that reads strings as UTF-8.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '%') {
            text += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            text += hex;
        }
    }
    return text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string_view::npos;
         begin = end + 1)
        parts.push_back(text.substr(begin, end - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

// The answer, before escaping: "V" and the verdict, or "S" and one row per step: performator,
// formula, rule, the three application lines and the idea, separated by tabs.
constexpr char VerdictMark = 'V';
constexpr char StepsMark = 'S';

std::string stepsAnswer(const std::vector<ProofStep>& steps) {
    std::string answer(1, StepsMark);
    for (const ProofStep& step : steps) {
        const ProofLine& line = step.line;
        answer += '\n' + line.performator + '\t' + line.formula + '\t' + line.rule;
        for (int cited : line.applicationLines) answer += '\t' + std::to_string(cited);
        answer += '\t' + step.idea;
    }
    return answer;
}

std::optional<ProofStep> parsedStep(std::string_view row) {
    const std::vector<std::string_view> fields = split(row, '\t');
    if (fields.size() != 7) return std::nullopt;
    ProofStep step;
    step.line.performator = fields[0];
    step.line.formula = fields[1];
    step.line.rule = fields[2];
    for (int slot = 0; slot < 3; ++slot) {
        const std::string_view number = fields[3 + slot];
        if (number.empty() || number.size() > 3) return std::nullopt;
        int value = 0;
        for (const char c : number) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        step.line.applicationLines[slot] = value;
    }
    step.idea = fields[6];
    return step;
}

// A plan for the sheet as it stands, with no step and no verdict yet.
void beginPlan(const ProofSheet& sheet, HintPlan& plan) {
    plan.rows.assign(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount);
    plan.ideas.assign(plan.rows.size(), std::string());
    plan.firstStep = sheet.lineCount;
    plan.verdict.clear();
}

// The answer's steps or verdict after the sheet's rows; false when it is no answer of
// runHintSearch.
bool readAnswer(std::string_view answer, const ProofSheet& sheet, HintPlan& plan) {
    const std::optional<std::string> bytes = unescaped(answer);
    if (!bytes || bytes->empty()) return false;
    beginPlan(sheet, plan);
    if ((*bytes)[0] == VerdictMark) {
        plan.verdict = bytes->substr(1);
        return !plan.verdict.empty();
    }
    if ((*bytes)[0] != StepsMark) return false;
    const std::vector<std::string_view> rows = split(std::string_view(*bytes).substr(1), '\n');
    if (rows.size() < 2 || !rows[0].empty()) return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::optional<ProofStep> step = parsedStep(rows[i]);
        if (!step) return false;
        plan.rows.push_back(step->line);
        plan.ideas.push_back(step->idea);
    }
    return static_cast<int>(plan.rows.size()) <= MaxLines;
}

std::optional<ProofSheet> sheetOfJob(std::string_view job) {
    const std::optional<std::string> bytes = unescaped(job);
    if (!bytes) return std::nullopt;
    const FileReading<DerivationRows> rows = parseDerivationFile(*bytes);
    if (!rows.ok() || rows.content.empty()) return std::nullopt;
    ProofSheet sheet;
    sheet.clearSheet();
    for (const ProofLine& row : rows.content) sheet.lines[sheet.lineCount++] = row;
    return sheet;
}

}  // namespace

std::string hintSearchJob(const ProofSheet& sheet) { return escaped(derivationFileText(sheet)); }

std::string runHintSearch(std::string_view job, const std::atomic<bool>* cancelled) {
    const std::optional<ProofSheet> sheet = sheetOfJob(job);
    if (!sheet) return escaped(std::string(1, VerdictMark) + searchGaveUpText());
    const SearchStop stop{cancelled, std::chrono::steady_clock::now() + WindowTimeBound};
    const std::optional<std::vector<ProofStep>> continuation = findContinuation(*sheet, stop);
    // Nobody waits for the answer of a stopped search: no countermodel search after it.
    if (cancelled != nullptr && cancelled->load()) return escaped(std::string(1, VerdictMark));
    if (!continuation) return escaped(VerdictMark + noProofText(sheet->lines[0].formula));
    if (continuation->empty())
        return escaped(VerdictMark + std::string(command_texts::ProofAlreadyComplete));
    return escaped(stepsAnswer(*continuation));
}

void startHintSearch(TessaroState& state) {
    HintPlan& plan = state.hintPlan;
    plan.searchId = ++plan.lastSearchId;
    state.requests.search = SearchRequest{plan.searchId, hintSearchJob(state.sheet)};
    state.window.setText(ids::Comment, windows1252ToUtf16(command_texts::HintSearching));
}

void stopHintSearch(TessaroState& state) {
    HintPlan& plan = state.hintPlan;
    if (plan.searchId == 0) return;
    plan.searchId = 0;
    state.requests.search.reset();
    state.requests.cancelSearch = true;
    const std::u16string searching = windows1252ToUtf16(command_texts::HintSearching);
    if (state.window.text(ids::Comment) == searching)
        state.window.setText(ids::Comment, windows1252ToUtf16(command_texts::HintSearchStopped));
}

// The sheet cannot have changed since the search began: a change stops it.
void finishHintSearch(TessaroState& state, int id, std::string_view answer) {
    HintPlan& plan = state.hintPlan;
    if (id == 0 || id != plan.searchId) return;
    plan.searchId = 0;
    if (!readAnswer(answer, state.sheet, plan)) {
        beginPlan(state.sheet, plan);
        plan.verdict = searchGaveUpText();
    }
    showHint(state);
}

}  // namespace tessaro
