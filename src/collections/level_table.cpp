/*
 * Holds the eight levels of the game, each a name, a title and its formulas in internal notation,
 * and hands them out by level number. The formula arrays are constexpr string views. levelTable
 * builds the table from them once, on its first call, with the names and titles as Windows-1252
 * bytes. levelOf maps level numbers 1 to MaxLevel onto entries 0 to 7. The order of the levels,
 * and of the formulas within each, is significant: loadLevelFormulas copies them in this order,
 * and a formula's position is the index that creditFormula turns into points.
 */
#include "collections/level_table.h"

#include <cassert>

#include "text/windows1252_literal.h"

namespace tessaro {
namespace {

// Level 1 has eight formulas, the number GameState starts with in levelFormulaCount and its eight
// empty open slots.
constexpr std::string_view Subjunktor[] = {
    "(AsA)",
    "(As((AsB)sB))",
    "((As(AsB))s(AsB))",
    "(As((As(AsB))s(AsB)))",
    "((AsB)s((BsC)s(AsC)))",
    "((AsB)s((CsA)s(CsB)))",
    "((As(BsC))s(Bs(AsC)))",
    "((As(BsC))s((AsB)s(AsC)))",
};

constexpr std::string_view Konjunktor[] = {
    "((AkB)sA)",
    "((AkB)sB)",
    "(((AsB)kA)sB)",
    "(As(Bs(AkB)))",
    "((AsC)s((AkB)sC))",
    "(((AsB)k(BsC))s(AsC))",
    "((As(BsC))s((AkB)sC))",
    "(((AkB)sC)s(As(BsC)))",
    "((AsB)s((AkC)s(BkC)))",
    "(((AsB)k(AsC))s(As(BkC)))",
    "((As(BkC))s((AsB)k(AsC)))",
    "(((AsB)k(CsD))s((AkC)s(BkD)))",
};

constexpr std::string_view Bisubjunktor[] = {
    "(AbA)",
    "(Ab(AkA))",
    "((AkB)b(BkA))",
    "((AbB)b(BbA))",
    "((AkB)s(AbB))",
    "(Bs((AkB)bA))",
    "(((AbB)kA)sB)",
    "((AsB)b((AkB)bA))",
    "((AbB)b((AsB)k(BsA)))",
    "((AbB)b((AbC)b(BbC)))",
    "((AbB)s((AkC)b(BkC)))",
    "(((AbB)k(CbD))s((AbC)b(BbD)))",
};

constexpr std::string_view Adjunktor[] = {
    "(Ab(AaA))",
    "((AkB)s(AaB))",
    "((AaB)b(BaA))",
    "(Ab(Ak(AaB)))",
    "(Ab(Aa(AkB)))",
    "((AsB)b((AaB)bB))",
    "((AbB)s((AaC)b(BaC)))",
    "(((AsB)k(CsB))b((AaC)sB))",
    "(((AsB)a(CsB))s((AkC)sB))",
    "(((AaB)k((AsC)k(BsC)))sC)",
    "(((AbB)k(CbD))s((AaC)b(BaD)))",
    "(((AkB)a(CkD))b((((AaC)k(AaD))k(BaC))k(BaD)))",
};

// Thirteen formulas, five per source line. This is the longest list, still below MaxLevelFormulas.
constexpr std::string_view Negator[] = {
    "(AbnnA)",       "n(AknA)",       "(AanA)",         "((AknA)snD)", "((AknA)sD)",
    "(As(nAsD))",    "((AsnA)bnA)",   "(n(AsB)sA)",     "(n(AsB)snB)", "((AaB)b(nAsB))",
    "(((AsB)sA)sA)", "((AsB)a(BsC))", "(nBs((AaB)bA))",
};

constexpr std::string_view Universalquantor[] = {
    "Qxn((x>x)kn(x=x))",
    "(Qx(F(x)bG(x))s(QxF(x)bQxG(x)))",
    "((Qx(xRx)aQx(x>x))sQx((xRx)a(x>x)))",
    "(Qx(F(x)kG(x))b(QxF(x)kQxG(x)))",
    "((Qx(F(x)aG(x))kQxnF(x))sQxG(x))",
    "((Qx((x=x)sF(x))kQx(x=x))sQxF(x))",
    "(QxnF(x)s(Qx(G(x)sF(x))sQxnG(x)))",
    "((Qx(F(x)sG(x))kQx(G(x)s(x>x)))sQx(F(x)s(x>x)))",
};

constexpr std::string_view Partikularquantor[] = {
    "(QxF(x)sqxF(x))",
    "(QxF(x)bnqxnF(x))",
    "(nQx(x>x)bqxn(x>x))",
    "nqxQy((x>y)bn(x>x))",
    "(qx(F(x)aG(x))b(qxF(x)aqxG(x)))",
    "((QxF(x)sQxG(x))sqx(F(x)sG(x)))",
    "(Qx(F(x)sG(x))s(qxF(x)sqxG(x)))",
    "((nqxF(x)knqxG(x))sQx(F(x)bG(x)))",
    "(qxF(x)bqyF(y))",
};

constexpr std::string_view Identitaet[] = {
    "Qx(x=x)",
    "qx(x=x)",
    "Qxqy(x=y)",
    "qxqy(x=y)",
    "(qxQy(x=y)bQxQy(x=y))",
    "QxQy((x=y)b(y=x))",
    "QxQyQz(((x=y)k(y=z))s(x=z))",
    "QxQyQz(((x=y)k(y=z))s(z=x))",
    "QxQy((x=y)bQz((x=z)b(y=z)))",
    "QxQy((x=y)bqz((x=z)k(y=z)))",
};

// Checked at compile time because loadLevelFormulas copies every formula of a level into the fixed
// array of MaxLevelFormulas (20) entries without a bound of its own. A list longer than that fails
// to compile here instead of overrunning at run time.
template <std::size_t N>
constexpr bool fits(const std::string_view (&)[N]) {
    return N <= MaxLevelFormulas;
}
static_assert(fits(Subjunktor) && fits(Konjunktor) && fits(Bisubjunktor) && fits(Adjunktor) &&
              fits(Negator) && fits(Universalquantor) && fits(Partikularquantor) &&
              fits(Identitaet));

}  // namespace

const LevelTable& levelTable() {
    // A function-local static, initialised once on first use (thread-safe since C++11). The spans
    // it keeps refer to the namespace-scope arrays above, which live for the whole program.
    static const LevelTable table = {{
        {"der Subjunktor"_w1252,
         "Wenn ich das entscheiden kann, dann bist Du Kaiser von China!"_w1252, Subjunktor},
        {"der Konjunktor"_w1252, "Du bist Baccalaureus coniunctionis!"_w1252, Konjunktor},
        {"der Bisubjunktor"_w1252, "Du bist Master of bisubjunction!"_w1252, Bisubjunktor},
        {"der Adjunktor"_w1252, "Du bist Empereur de l'odeur!"_w1252, Adjunktor},
        {"der Negator"_w1252, "Du bist Doktor der Negation"_w1252, Negator},
        {"der Universalquantor"_w1252, "Du bist Herrscher über Alles!"_w1252, Universalquantor},
        {"der Partikularquantor"_w1252, "Du bist Professor der Partikularität!"_w1252,
         Partikularquantor},
        {"die Identität"_w1252, "Du hast das Selbst erkannt!"_w1252, Identitaet},
    }};
    return table;
}

const Level& levelOf(int level) {
    // Precondition: level from 1 to MaxLevel. The assert checks it only when NDEBUG is not
    // defined.
    assert(level >= 1 && level <= MaxLevel);
    // Level 1 is entry 0, so levelOf(8) returns the last entry, whose formulas are Identitaet.
    return levelTable()[level - 1];
}

}  // namespace tessaro
