#include "assistant/countermodel.h"

#include "assistant/statement_tree.h"

namespace tessaro {
namespace {

using assistant::Node;
using assistant::NodeKind;
using assistant::StatementTree;

constexpr int Open = -1;  // an entry, truth value or thing the interpretation leaves open

/*
 * The search fixes an interpretation one entry at a time, and only the entries the statement
 * asks for. Each round evaluates the statement under the entries fixed so far, in three values
 * (true, false, open; Kleene's strong tables, quantifiers as long conjunctions and
 * disjunctions). A definite value holds for every way of fixing the open entries, so "false"
 * ends the search with a countermodel and "true" sends it back. "Open" names the first open
 * entry the evaluation met, and the search tries its values in turn.
 */
class Interpretation {
  public:
    Interpretation(const StatementTree& tree, int things, long& work)
        : tree_(tree), things_(things), work_(work) {
        for (const assistant::SignUse& sign : tree.signs) {
            int entries = 1;
            for (int i = 0; i < sign.arity; ++i) entries *= things;
            tables_.emplace_back(entries, Open);
        }
    }

    // True when the open entries can be fixed so that the statement is false.
    bool falsify() {
        need_ = {};
        const int value = truth(tree_.root);
        if (spent() || value == 1) return false;
        if (value == 0) return true;
        const auto [sign, entry] = need_;
        int& slot = tables_[sign][entry];
        if (tree_.signs[sign].givesThing) {
            for (int thing = 0; thing < things_; ++thing)
                if (slot = thing; falsify()) return true;
        } else {
            for (int truthValue : {1, 0})
                if (slot = truthValue; falsify()) return true;
        }
        slot = Open;
        return false;
    }

    bool spent() const { return work_ <= 0; }

    Countermodel model() const {
        Countermodel model{things_, {}};
        for (std::size_t s = 0; s < tables_.size(); ++s) {
            const assistant::SignUse& use = tree_.signs[s];
            SignMeaning meaning{use.letter, use.arity, use.givesThing, {}};
            for (std::size_t entry = 0; entry < tables_[s].size(); ++entry) {
                if (tables_[s][entry] == Open) continue;
                Fact fact;
                int rest = static_cast<int>(entry);
                for (int i = use.arity - 1; i >= 0; --i, rest /= things_)
                    fact.arguments[i] = rest % things_ + 1;
                fact.value = tables_[s][entry] + (use.givesThing ? 1 : 0);
                meaning.facts.push_back(fact);
            }
            if (!meaning.facts.empty()) model.signs.push_back(std::move(meaning));
        }
        return model;
    }

  private:
    struct Need {
        int sign = -1;
        int entry = 0;
    };

    // The entry of a sign for the things of the node's arguments, or Open when one is open.
    int lookup(const Node& node) {
        const int arity = tree_.signs[node.sign].arity;
        int entry = 0;
        for (int i = 0; i < arity; ++i) {
            const int argument = thing(node.parts[i]);
            if (argument == Open) return Open;
            entry = entry * things_ + argument;
        }
        const int value = tables_[node.sign][entry];
        if (value == Open && need_.sign < 0) need_ = {node.sign, entry};
        return value;
    }

    int thing(int index) {
        if (--work_ <= 0) return Open;
        const Node& node = tree_.nodes[index];
        if (node.kind == NodeKind::Variable) return values_[node.variable];
        return lookup(node);
    }

    int truth(int index) {
        if (--work_ <= 0) return Open;
        const Node& node = tree_.nodes[index];
        switch (node.kind) {
            case NodeKind::Sign: return lookup(node);
            case NodeKind::Identity: {
                const int left = thing(node.parts[0]);
                if (left == Open) return Open;
                const int right = thing(node.parts[1]);
                return right == Open ? Open : left == right;
            }
            case NodeKind::Not: {
                const int value = truth(node.parts[0]);
                return value == Open ? Open : 1 - value;
            }
            case NodeKind::And: return both(node, 1);
            case NodeKind::Or: return both(node, 0);
            case NodeKind::If: {
                const int left = truth(node.parts[0]);
                if (left == 0) return 1;
                const int right = truth(node.parts[1]);
                if (right == 1) return 1;
                return left == Open || right == Open ? Open : 0;
            }
            case NodeKind::Iff: {
                const int left = truth(node.parts[0]);
                if (left == Open) return Open;
                const int right = truth(node.parts[1]);
                return right == Open ? Open : left == right;
            }
            case NodeKind::All: return everyThing(node, 1);
            case NodeKind::Some: return everyThing(node, 0);
            case NodeKind::Variable: break;
        }
        return Open;
    }

    // A conjunction (unit 1) or a disjunction (unit 0): the other value decides at once.
    int both(const Node& node, int unit) {
        const int left = truth(node.parts[0]);
        if (left == 1 - unit) return left;
        const int right = truth(node.parts[1]);
        if (right == 1 - unit) return right;
        return left == Open || right == Open ? Open : unit;
    }

    // The scope for each thing in turn: Q as a conjunction (unit 1), q as a disjunction.
    int everyThing(const Node& node, int unit) {
        const int outer = values_[node.variable];
        int result = unit;
        for (int thing = 0; thing < things_ && result != 1 - unit; ++thing) {
            values_[node.variable] = thing;
            const int value = truth(node.parts[0]);
            if (value == 1 - unit || value == Open) result = value;
        }
        values_[node.variable] = outer;
        return result;
    }

    const StatementTree& tree_;
    int things_;
    long& work_;
    std::vector<std::vector<int>> tables_;  // per sign: an entry per tuple of things
    std::array<int, 12> values_{};          // per variable letter: the thing it stands for
    Need need_;
};

}  // namespace

std::optional<Countermodel> findCountermodel(const FormulaText& statement, long work) {
    const std::optional<StatementTree> tree = assistant::readStatement(statement);
    if (!tree) return std::nullopt;
    for (int things = 1; things <= MostThings; ++things) {
        Interpretation interpretation(*tree, things, work);
        if (interpretation.falsify()) return interpretation.model();
        if (interpretation.spent()) break;
    }
    return std::nullopt;
}

}  // namespace tessaro
