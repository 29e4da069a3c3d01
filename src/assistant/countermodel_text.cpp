// The German sentence of a countermodel: the domain, then one clause per sign that matters.
#include <string>
#include <vector>

#include "assistant/countermodel.h"
#include "formula/notation.h"

namespace tessaro {
namespace {

// "1", "1 und 2", "1, 2 und 3"
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " und " : ", ";
        text += items[i];
    }
    return text;
}

std::string thingsOf(int things) {
    if (things == 1) return "dem Ding 1";
    std::vector<std::string> numbers;
    for (int thing = 1; thing <= things; ++thing) numbers.push_back(numberText(thing));
    return "den Dingen " + listed(numbers);
}

// "2" for one argument, "(1,2)" for two, "(1,2,1)" for three.
std::string argumentsOf(const Fact& fact, int arity) {
    if (arity == 1) return numberText(fact.arguments[0]);
    std::string text = "(";
    for (int i = 0; i < arity; ++i) text += (i > 0 ? "," : "") + numberText(fact.arguments[i]);
    return text + ")";
}

// "F auf 1 zutrifft", "F auf 2 nicht zutrifft", "R auf (1,1) zutrifft und auf (1,2) nicht"
std::string predicateClause(const SignMeaning& sign) {
    std::vector<std::string> applies;
    std::vector<std::string> fails;
    for (const Fact& fact : sign.facts)
        (fact.value == 1 ? applies : fails).push_back(argumentsOf(fact, sign.arity));
    const std::string letter(1, sign.sign);
    if (fails.empty()) return letter + " auf " + listed(applies) + " zutrifft";
    if (applies.empty()) return letter + " auf " + listed(fails) + " nicht zutrifft";
    return letter + " auf " + listed(applies) + " zutrifft und auf " + listed(fails) + " nicht";
}

// "f 1 auf 2 und 2 auf 1 abbildet"
std::string functionClause(const SignMeaning& sign) {
    std::vector<std::string> pairs;
    for (const Fact& fact : sign.facts)
        pairs.push_back(argumentsOf(fact, sign.arity) + " auf " + numberText(fact.value));
    return std::string(1, sign.sign) + " " + listed(pairs) + " abbildet";
}

// "die Konstante 0 das Ding 2 bezeichnet", "der Parameter S das Ding 1 bezeichnet"
std::string nameClause(const SignMeaning& sign) {
    const bool constant = sign.sign >= '0' && sign.sign <= '9';
    return (constant ? "die Konstante " : "der Parameter ") + std::string(1, sign.sign) +
           " das Ding " + numberText(sign.facts.front().value) + " bezeichnet";
}

}  // namespace

std::string countermodelText(const Countermodel& model) {
    std::vector<std::string> clauses;
    for (const SignMeaning& sign : model.signs) {
        if (sign.facts.empty()) continue;
        if (!sign.givesThing)
            clauses.push_back(predicateClause(sign));
        else if (sign.arity == 0)
            clauses.push_back(nameClause(sign));
        else
            clauses.push_back(functionClause(sign));
    }
    std::string text = "Diese Aussage ist nicht beweisbar: In einem Bereich mit " +
                       thingsOf(model.things) + " ist sie falsch";
    if (!clauses.empty()) text += ", wenn " + listed(clauses);
    return text + ".";
}

}  // namespace tessaro
