/*
 * Tests findCountermodel on fixed statements with their exact messages, on provable, malformed and
 * too costly input, and on random statements. Every model found is judged by the separate
 * evaluator of finite_models. expectFalsifies checks that each fact names only things of the
 * domain and values of the right kind. It then evaluates the statement in three worlds built from
 * the model with different seeds, so the model must make the statement false whatever its open
 * entries hold. The random test also asks falsifiableOver whether a smaller domain would do.
 */
#include "assistant/countermodel.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "assistant/finite_models.h"
#include "formula/analysis.h"
#include "level_formulas.h"

namespace tessaro {
namespace {

using finite_models::falsifiableOver;
using finite_models::truthOf;
using finite_models::worldOf;

// The model is false however its open entries are fixed (three ways), and names only things of
// its domain and only facts of the right kind.
void expectFalsifies(const FormulaText& statement, const Countermodel& model) {
    // A domain needs at least one thing and may not have more than MostThings.
    ASSERT_GE(model.things, 1);
    ASSERT_LE(model.things, MostThings);
    for (const SignMeaning& sign : model.signs) {
        EXPECT_FALSE(sign.facts.empty()) << statement;
        for (const Fact& fact : sign.facts) {
            // Only the first arity argument slots count, and each must be a thing numbered 1 to
            // things.
            for (int i = 0; i < sign.arity; ++i) {
                EXPECT_GE(fact.arguments[i], 1) << statement;
                EXPECT_LE(fact.arguments[i], model.things) << statement;
            }
            // A sign that gives a thing maps into 1..things; a predicate or sentence letter holds
            // a truth value, 0 or 1.
            EXPECT_GE(fact.value, sign.givesThing ? 1 : 0) << statement;
            EXPECT_LE(fact.value, sign.givesThing ? model.things : 1) << statement;
        }
    }
    // Each seed fills the model's open entries another way in World::entry; the closed statement
    // is evaluated with no variables bound.
    for (unsigned seed : {0u, 1u, 7u})
        EXPECT_FALSE(truthOf(statement, worldOf(model, seed), {}))
            << statement << " in " << countermodelText(model);
}

// ---- Fixed statements and their messages ----

TEST(countermodel, names_the_smallest_domain_and_the_facts_that_make_the_statement_false) {
    struct Case {
        const char* statement;
        const char* text;
    };
    const std::string no = "Diese Aussage ist nicht beweisbar: In einem Bereich mit ";
    // For example, (qxF(x)sQxF(x)) needs two things: with one thing, some F and all F coincide, so
    // F must hold of 1 and fail on 2.
    const Case cases[] = {
        {"QxF(x)", "dem Ding 1 ist sie falsch, wenn F auf 1 nicht zutrifft."},
        {"(qxF(x)sQxF(x))",
         "den Dingen 1 und 2 ist sie falsch, wenn F auf 1 zutrifft und auf 2 "
         "nicht."},
        {"(qxF(x)kqxnF(x))", "dem Ding 1 ist sie falsch, wenn F auf 1 zutrifft."},
        {"(Qx(F(x)aG(x))s(QxF(x)aQxG(x)))",
         "den Dingen 1 und 2 ist sie falsch, wenn F auf 1 zutrifft und auf 2 nicht und G auf 2 "
         "zutrifft und auf 1 nicht."},
        {"QxQy(x=y)", "den Dingen 1 und 2 ist sie falsch."},
        {"nqxqyqz(n(x=y)k(n(x=z)kn(y=z)))", "den Dingen 1, 2 und 3 ist sie falsch."},
        {"nqxqyqzqu(n(x=y)k(n(x=z)k(n(x=u)k(n(y=z)k(n(y=u)kn(z=u))))))",
         "den Dingen 1, 2, 3 und 4 ist sie falsch."},
        {"qxQy(xRy)", "dem Ding 1 ist sie falsch, wenn R auf (1,1) nicht zutrifft."},
        {"(QxQy((xRy)s(yRx))s(qx(x>x)sQx(x>x)))",
         "den Dingen 1 und 2 ist sie falsch, wenn R auf (1,1), (1,2), (2,1) und (2,2) zutrifft "
         "und > auf (1,1) zutrifft und auf (2,2) nicht."},
        {"Qx(f(x)=x)", "den Dingen 1 und 2 ist sie falsch, wenn f 1 auf 1 und 2 auf 1 abbildet."},
        {"(0=1)",
         "den Dingen 1 und 2 ist sie falsch, wenn die Konstante 0 das Ding 1 bezeichnet und die "
         "Konstante 1 das Ding 2 bezeichnet."},
        {"QxQy((x+y)=(y+x))",
         "den Dingen 1 und 2 ist sie falsch, wenn + (1,1) auf 1, (1,2) auf 1 und (2,1) auf 2 "
         "abbildet."},
        {"(qxE(x,x,x)sQxE(x,x,x))",
         "den Dingen 1 und 2 ist sie falsch, wenn E auf (1,1,1) zutrifft und auf (2,2,2) nicht."},
        {"(Qx(F(x)sG(e(x,x,0)))sQxG(x))",
         "dem Ding 1 ist sie falsch, wenn F auf 1 nicht zutrifft und G auf 1 nicht zutrifft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const std::optional<Countermodel> model = findCountermodel(c.statement);
        ASSERT_TRUE(model.has_value());
        EXPECT_EQ(countermodelText(*model), no + c.text);
        expectFalsifies(c.statement, *model);
    }
}

// Provable statements, whether level formulas or other valid ones, must yield no countermodel.
TEST(countermodel, none_for_level_formulas_and_valid_statements) {
    for (const fixtures::LevelFormula& level : fixtures::levelFormulas())
        EXPECT_FALSE(findCountermodel(level.formula).has_value()) << level.formula;
    for (const char* statement :
         {"(QxF(x)sqxF(x))", "qxQy((xRy)s(xRy))", "QxQy((x=y)s(f(x)=f(y)))", "Qx(x=x)",
          "(Qx(F(x)kG(x))sQyF(y))", "(0=0)", "QxQyQz(((x+y)=z)s((x+y)=z))"})
        EXPECT_FALSE(findCountermodel(statement).has_value()) << statement;
}

// Five different things are needed: no domain the search looks at makes it false.
TEST(countermodel, none_when_only_a_larger_domain_makes_the_statement_false) {
    // The statement denies five pairwise distinct things, so it is false only in domains of five
    // or more things.
    EXPECT_FALSE(findCountermodel("nqxqyqzquqv(n(x=y)k(n(x=z)k(n(x=u)k(n(x=v)k(n(y=z)k(n(y=u)k(n("
                                  "y=v)k(n(z=u)k(n(z=v)kn(u=v))))))))))")
                     .has_value());
}

// Empty, unbalanced, open, unknown-sign and trailing-space texts all give no model rather than
// failing.
TEST(countermodel, none_for_what_is_no_closed_object_language_statement) {
    for (const char* text :
         {"",        "(",       "n",       "Qx",         "QxF(x", "F(x)", "(x=y)",
          "Qx(x=y)", "xF(x)",   "1F(2)",   "(AsB)",      "A",     "L",    "(LsL)",
          "F(xy)",   "e(x,y)",  "Qa(a=a)", "(AsQxF(x))", "F(0))", "(0=1", "(0+1)",
          "QxF(x) ", "(0R1R2)", "nn",      "QxQx(y=x)"})
        EXPECT_FALSE(findCountermodel(text).has_value()) << '"' << text << '"';
}

TEST(countermodel, gives_up_on_deep_nesting_and_when_the_work_runs_out) {
    // Both counts of negations are even, so both statements mean QxF(x) and have a one-thing
    // countermodel; only the deep one is refused.
    EXPECT_FALSE(findCountermodel(std::string(32760, 'n') + "QxF(x)").has_value());
    EXPECT_TRUE(findCountermodel(std::string(200, 'n') + "QxF(x)").has_value());
    const FormulaText wide =
        "(QxQyQzQuQvQwQrQcQdQjQlQm(x=x)snqxqyqzqu(n(x=y)k(n(x=z)k(n(x=u)k(n("
        "y=z)k(n(y=u)kn(z=u)))))))";
    // The statement is false with four things, since its second part denies four distinct things,
    // but evaluating the twelve universals uses up the default work first.
    EXPECT_FALSE(findCountermodel(wide).has_value());  // 4^12 steps before the second part
    const FormulaText easy = "(qxF(x)sQxF(x))";
    // The second argument bounds the work: 20 is too little for this two-thing countermodel, and
    // 200 is enough.
    EXPECT_FALSE(findCountermodel(easy, 20).has_value());
    EXPECT_TRUE(findCountermodel(easy, 200).has_value());
}

// ---- Random statements ----

// Closed statements over F, G (one place), R (two places), identity, f and the constant 0.
class StatementMaker {
  public:
    explicit StatementMaker(unsigned seed) : random_(seed) {}

    // No variable is bound at the top, so every term starts as 0 and the statement is closed.
    FormulaText statement(int depth) { return formula(depth, ""); }

  private:
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    FormulaText term(const std::string& bound, int depth) {
        // Depth 0 rules out choice 3, so f nests at most depth times; with no bound variable,
        // choices 0 and 1 also fall back to 0.
        const int choice = below(depth > 0 ? 4 : 3);
        if (choice == 3) return "f(" + term(bound, depth - 1) + ")";
        if (choice == 2 || bound.empty()) return "0";
        return std::string(1, bound[below(static_cast<int>(bound.size()))]);
    }

    FormulaText formula(int depth, const std::string& bound) {
        // At depth 0 only the four atoms (choices 0 to 3) are possible, which ends the recursion.
        const int choice = below(depth > 0 ? 9 : 4);
        switch (choice) {
            case 0: return "F(" + term(bound, 1) + ")";
            case 1: return "G(" + term(bound, 1) + ")";
            case 2: return "(" + term(bound, 1) + "R" + term(bound, 1) + ")";
            case 3: return "(" + term(bound, 1) + "=" + term(bound, 1) + ")";
            case 4: return "n" + formula(depth - 1, bound);
            case 5:
            case 6: {
                const char variable = "xyz"[below(3)];
                return std::string(choice == 5 ? "Q" : "q") + variable +
                       formula(depth - 1, bound + variable);
            }
            default:
                return "(" + formula(depth - 1, bound) + "kasb"[below(4)] +
                       formula(depth - 1, bound) + ")";
        }
    }

    std::mt19937 random_;
};

TEST(countermodel, agrees_with_an_independent_evaluator_on_random_statements) {
    StatementMaker maker(20260407);
    int found = 0;
    int larger = 0;
    for (int round = 0; round < 400; ++round) {
        const FormulaText statement = maker.statement(1 + round % 4);
        SCOPED_TRACE(statement);
        ASSERT_TRUE(isWellFormedFormula(statement));
        const std::optional<Countermodel> model = findCountermodel(statement);
        // When no model is found, domains of 1 and 2 things are checked to be unfalsifiable.
        const int smallest = model ? model->things : 3;
        // Every domain smaller than the one reported must be unfalsifiable, so the model's size is
        // minimal.
        for (int things = 1; things < smallest; ++things)
            ASSERT_FALSE(falsifiableOver(things, statement)) << things << " things";
        if (!model) continue;
        ++found;
        larger += model->things > 1 ? 1 : 0;
        expectFalsifies(statement, *model);
        EXPECT_EQ(findCountermodel(statement)->signs.size(), model->signs.size());  // the same
    }
    // These floors keep the test from passing vacuously: many statements must be falsifiable, and
    // some only with two or more things.
    EXPECT_GT(found, 150);
    EXPECT_GT(larger, 10);
}

}  // namespace
}  // namespace tessaro
