#include "assistant/counterexample.h"

#include <vector>

#include "formula/analysis.h"
#include "formula/kinds.h"
#include "text/windows1252_literal.h"

namespace tessaro {

namespace {

// Evaluates the schema in one pass with an explicit stack, so that a formula nested thousands
// of brackets deep needs no deep call stack. Entries are the truth values computed so far and
// the open markers: '(' and a binary connective wait for their right part, 'n' for its operand.
std::optional<bool> evaluate(const FormulaText& schema, const Assignment& assignment) {
    struct Entry {
        char marker;  // 0 for a value
        bool value;
    };
    std::vector<Entry> stack;
    const auto pushValue = [&stack](bool value) {
        while (!stack.empty() && stack.back().marker == 'n') {
            stack.pop_back();
            value = !value;
        }
        stack.push_back({0, value});
    };
    for (char c : schema) {
        switch (c) {
            case 'A':
            case 'B':
            case 'C':
            case 'D': pushValue(assignment.of(c)); break;
            case 'n':
            case '(': stack.push_back({c, false}); break;
            case 'k':
            case 'a':
            case 's':
            case 'b':
                if (stack.empty() || stack.back().marker != 0) return std::nullopt;
                stack.push_back({c, false});
                break;
            case ')': {
                if (stack.size() < 4) return std::nullopt;
                const Entry right = stack[stack.size() - 1];
                const Entry sign = stack[stack.size() - 2];
                const Entry left = stack[stack.size() - 3];
                const Entry open = stack[stack.size() - 4];
                if (right.marker != 0 || left.marker != 0 || open.marker != '(')
                    return std::nullopt;
                bool value = false;
                switch (sign.marker) {
                    case 'k': value = left.value && right.value; break;
                    case 'a': value = left.value || right.value; break;
                    case 's': value = !left.value || right.value; break;
                    case 'b': value = left.value == right.value; break;
                    default: return std::nullopt;
                }
                stack.resize(stack.size() - 4);
                pushValue(value);
                break;
            }
            default: return std::nullopt;
        }
    }
    if (stack.size() != 1 || stack.back().marker != 0) return std::nullopt;
    return stack.back().value;
}

std::string lettersInOrder(const FormulaText& schema) {
    std::string letters;
    for (char letter : {'A', 'B', 'C', 'D'})
        if (schema.find(letter) != FormulaText::npos) letters += letter;
    return letters;
}

}  // namespace

std::optional<bool> truthValue(const FormulaText& schema, const Assignment& assignment) {
    if (!isPropositionalSchema(schema) || !isWellFormedFormula(schema)) return std::nullopt;
    return evaluate(schema, assignment);
}

std::optional<Assignment> falsifyingAssignment(const FormulaText& schema) {
    if (!isPropositionalSchema(schema) || !isWellFormedFormula(schema)) return std::nullopt;
    Assignment assignment;
    assignment.letters = lettersInOrder(schema);
    const std::size_t count = assignment.letters.size();
    // Row r of the table gives the i-th letter "falsch" when bit count-1-i of r is set, so the
    // rows run from all "wahr" to all "falsch" with the last letter changing fastest.
    for (unsigned row = 0; row < (1u << count); ++row) {
        for (std::size_t i = 0; i < count; ++i)
            assignment.set(assignment.letters[i], ((row >> (count - 1 - i)) & 1u) == 0);
        const std::optional<bool> value = evaluate(schema, assignment);
        if (!value) return std::nullopt;
        if (!*value) return assignment;
    }
    return std::nullopt;
}

std::optional<std::string> counterexampleText(const FormulaText& statement) {
    const std::optional<Assignment> assignment = falsifyingAssignment(statement);
    if (!assignment) return std::nullopt;
    std::string text = "Diese Aussage ist nicht beweisbar: Sie ist falsch, wenn "_w1252;
    const std::string& letters = assignment->letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) text += i + 1 == letters.size() ? " und " : ", ";
        text += letters[i];
        text += assignment->of(letters[i]) ? " wahr" : " falsch";
    }
    text += " ist.";
    return text;
}

}  // namespace tessaro
