#include "assistant/hint_job.h"

#include <cstdio>

#include "formula/notation.h"

namespace tessaro {
namespace {

// The text form: a mark, then one row per line behind a "|", the fields of a row separated by
// blanks, each field escaped. A job ("J") gives per line its availability ("1"/"0"),
// performator, formula, rule and the three application lines; an answer gives a verdict ("V"
// and its text) or steps ("S", per step the performator, formula, rule, three application lines
// and the idea). A derivation's job ends with a row of its own: "C" and the conclusion.
constexpr char JobMark = 'J';
constexpr std::string_view ConclusionMark = "C";
constexpr char VerdictMark = 'V';
constexpr char StepsMark = 'S';
constexpr char RowSeparator = '|';
constexpr char FieldSeparator = ' ';
constexpr std::size_t LineFields = 6;  // performator, formula, rule, three application lines

// Every byte outside printable ASCII, the blank, the row separator and the escape sign itself
// as %XX: what is left holds no separator.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && c != '%' && c != RowSeparator) {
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

// The row's fields, unescaped; nothing unless there are exactly `count` and each unescapes.
std::optional<std::vector<std::string>> fieldsOf(std::string_view row, std::size_t count) {
    const std::vector<std::string_view> parts = split(row, FieldSeparator);
    if (parts.size() != count) return std::nullopt;
    std::vector<std::string> fields;
    for (const std::string_view part : parts) {
        std::optional<std::string> field = unescaped(part);
        if (!field) return std::nullopt;
        fields.push_back(std::move(*field));
    }
    return fields;
}

std::string lineFields(const ProofLine& line) {
    std::string fields = escaped(line.performator) + FieldSeparator + escaped(line.formula) +
                         FieldSeparator + escaped(line.rule);
    for (int cited : line.applicationLines) fields += FieldSeparator + numberText(cited);
    return fields;
}

// The line from the six fields from `first` on; nothing when a text is longer than a formula
// may be or an application line is no integer.
std::optional<ProofLine> readLine(const std::vector<std::string>& fields, std::size_t first) {
    ProofLine line;
    for (std::size_t i = first; i < first + 3; ++i)
        if (fields[i].size() > MaxFormulaBytes) return std::nullopt;
    line.performator = fields[first];
    line.formula = fields[first + 1];
    line.rule = fields[first + 2];
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (!parseNumberText(fields[first + 3 + slot], line.applicationLines[slot]))
            return std::nullopt;
    return line;
}

// The rows behind the mark: at least one, and no more than a sheet holds.
std::optional<std::vector<std::string_view>> rowsAfter(std::string_view text, char mark) {
    std::vector<std::string_view> rows = split(text, RowSeparator);
    if (rows.size() < 2 || rows[0] != std::string_view(&mark, 1) || rows.size() - 1 > MaxLines)
        return std::nullopt;
    rows.erase(rows.begin());
    return rows;
}

}  // namespace

HintJob hintJobOf(const ProofSheet& sheet) {
    return HintJob{
        std::vector<ProofLine>(sheet.lines.begin(), sheet.lines.begin() + sheet.lineCount)};
}

std::optional<ProofSheet> sheetOfHintJob(const HintJob& job) {
    if (job.rows.empty() || job.rows.size() > MaxLines) return std::nullopt;
    ProofSheet sheet;
    sheet.clearSheet();
    for (const ProofLine& row : job.rows) {
        ProofLine& line = sheet.lines[sheet.lineCount++];
        line = row;
        line.message.clear();
    }
    return sheet;
}

std::string hintJobText(const HintJob& job) {
    std::string text(1, JobMark);
    for (const ProofLine& line : job.rows)
        text += std::string(1, RowSeparator) + (line.available ? '1' : '0') + FieldSeparator +
                lineFields(line);
    if (!job.conclusion.empty())
        text +=
            RowSeparator + std::string(ConclusionMark) + FieldSeparator + escaped(job.conclusion);
    return text;
}

std::optional<HintJob> readHintJob(std::string_view text) {
    auto rows = rowsAfter(text, JobMark);
    if (!rows) return std::nullopt;
    HintJob job;
    // A derivation's conclusion stands last, behind at least one line.
    if (const auto last = fieldsOf(rows->back(), 2); last && (*last)[0] == ConclusionMark) {
        if (rows->size() < 2 || (*last)[1].empty() || (*last)[1].size() > MaxFormulaBytes)
            return std::nullopt;
        job.conclusion = (*last)[1];
        rows->pop_back();
    }
    for (const std::string_view row : *rows) {
        const auto fields = fieldsOf(row, 1 + LineFields);
        if (!fields || ((*fields)[0] != "1" && (*fields)[0] != "0")) return std::nullopt;
        std::optional<ProofLine> line = readLine(*fields, 1);
        if (!line) return std::nullopt;
        line->available = (*fields)[0] == "1";
        job.rows.push_back(std::move(*line));
    }
    return job;
}

std::string hintAnswerText(const HintAnswer& answer) {
    if (answer.steps.empty()) return VerdictMark + escaped(answer.verdict);
    std::string text(1, StepsMark);
    for (const ProofStep& step : answer.steps)
        text += RowSeparator + lineFields(step.line) + FieldSeparator + escaped(step.idea);
    return text;
}

std::optional<HintAnswer> readHintAnswer(std::string_view text) {
    if (text.empty()) return std::nullopt;
    HintAnswer answer;
    if (text[0] == VerdictMark) {
        std::optional<std::string> verdict = unescaped(text.substr(1));
        if (!verdict) return std::nullopt;
        answer.verdict = std::move(*verdict);
        return answer;
    }
    const auto rows = rowsAfter(text, StepsMark);
    if (!rows) return std::nullopt;
    for (const std::string_view row : *rows) {
        const auto fields = fieldsOf(row, LineFields + 1);
        if (!fields) return std::nullopt;
        std::optional<ProofLine> line = readLine(*fields, 0);
        if (!line) return std::nullopt;
        for (const int cited : line->applicationLines)  // a row of a sheet, or none
            if (cited < 0 || cited > NoLine) return std::nullopt;
        answer.steps.push_back(ProofStep{std::move(*line), (*fields)[LineFields]});
    }
    return answer;
}

}  // namespace tessaro
