#include "formula/schema_instance.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/analysis.h"
#include "formula/formula_scan.h"
#include "formula/kinds.h"

namespace tessaro {
namespace {

bool isSentenceLetter(char c) { return c >= 'A' && c <= 'D'; }

// Putting formulas in changes nothing before the first letter of the schema and nothing after
// its last: a formula that differs there is no instance, which settles most schemas at once.
bool keepsTheFrame(std::string_view formula, std::string_view schema) {
    const std::size_t first = schema.find_first_of("ABCD");
    if (first == std::string_view::npos) return formula == schema;
    const std::string_view head = schema.substr(0, first);
    const std::string_view tail = schema.substr(schema.find_last_of("ABCD") + 1);
    return formula.size() >= head.size() + tail.size() && formula.starts_with(head) &&
           formula.ends_with(tail);
}

// What each sentence letter stands for; unset until the letter is first met.
using Bindings = std::array<std::optional<std::string_view>, 4>;

// The schema with its letters replaced, all at once, by what they stand for.
FormulaText instantiate(std::string_view schema, const Bindings& bindings) {
    FormulaText result;
    for (char c : schema) {
        if (isSentenceLetter(c) && bindings[c - 'A'])
            result += *bindings[c - 'A'];
        else
            result += c;
    }
    return result;
}

// Reads the formula along the schema, part against part: a sentence letter of the schema stands
// for the part of the formula in its place; every other part of the schema must have the same
// main sign as the formula's part, and their components are read against each other. The parts
// wait on a list instead of the call stack, so any depth of nesting is read.
std::optional<Bindings> readAlong(std::string_view formula, std::string_view schema) {
    const FormulaScan formulaScan(formula);
    const FormulaScan schemaScan(schema);
    struct Pair {
        Slice schemaPart;
        Slice formulaPart;
    };
    std::vector<Pair> pairs{{schemaScan.whole(), formulaScan.whole()}};
    Bindings bindings;
    while (!pairs.empty()) {
        const Pair pair = pairs.back();
        pairs.pop_back();
        const std::string_view schemaPart = schemaScan.text(pair.schemaPart);
        const std::string_view formulaPart = formulaScan.text(pair.formulaPart);
        if (schemaPart.size() == 1 && isSentenceLetter(schemaPart[0])) {
            std::optional<std::string_view>& bound = bindings[schemaPart[0] - 'A'];
            if (bound && *bound != formulaPart) return std::nullopt;
            bound = formulaPart;
            continue;
        }
        const int p = schemaScan.mainSign(pair.schemaPart);
        const int q = formulaScan.mainSign(pair.formulaPart);
        if (p == NoMainSign || q == NoMainSign || schemaPart[p] != formulaPart[q])
            return std::nullopt;
        for (int slot : {Left, Right}) {
            if (schemaPart[p] == 'n' && slot == Left) continue;  // the placeholder "L"
            pairs.push_back({schemaScan.component(pair.schemaPart, p, slot),
                             formulaScan.component(pair.formulaPart, q, slot)});
        }
    }
    return bindings;
}

}  // namespace

// The reading along the schema finds the only candidates for the letters' formulas; putting
// them in again must give back the formula itself, byte for byte.
bool isInstanceOfSchema(const FormulaText& formula, const FormulaText& schema) {
    if (!isPropositionalSchema(schema) || !keepsTheFrame(formula, schema)) return false;
    if (!isWellFormedFormula(schema) || !isWellFormedFormula(formula)) return false;
    const std::optional<Bindings> bindings = readAlong(formula, schema);
    return bindings && instantiate(schema, *bindings) == formula;
}

}  // namespace tessaro
