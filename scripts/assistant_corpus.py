#!/usr/bin/env python3
"""Writes the corpus of statements the proof assistant is measured and checked on.

    scripts/assistant_corpus.py [SEED] [PER_KIND] > tests/fixtures/assistant_corpus.txt

Each line is "KIND STATEMENT" in the internal notation. The same seed gives the same corpus.
Kinds: random proposition schemas over A to D (mostly not valid), valid ones (tautologies,
drawn until the truth table shows them valid, and instances of laws), monadic statements,
relations, identity, function terms, constants, and instances of quantifier laws with random
formulas put in. The committed fixture is this script's output for the default arguments.
"""
import itertools
import random
import sys

LETTERS = "ABCD"
CONNECTIVES = "kasb"


# ---- Proposition schemas ----

def schema(rng, depth, letters=LETTERS):
    """A random schema as a tree: a letter, ('n', x) or (sign, l, r)."""
    if depth == 0 or rng.random() < 0.25:
        return rng.choice(letters)
    if rng.random() < 0.2:
        return ("n", schema(rng, depth - 1, letters))
    return (rng.choice(CONNECTIVES), schema(rng, depth - 1, letters), schema(rng, depth - 1, letters))


def text(tree):
    if isinstance(tree, str):
        return tree
    if tree[0] == "n":
        return "n" + text(tree[1])
    return "(" + text(tree[1]) + tree[0] + text(tree[2]) + ")"


def connectives(tree):
    if isinstance(tree, str):
        return 0
    return 1 + sum(connectives(t) for t in tree[1:])


def truth(tree, row):
    if isinstance(tree, str):
        return row[tree]
    if tree[0] == "n":
        return not truth(tree[1], row)
    l, r = truth(tree[1], row), truth(tree[2], row)
    return {"k": l and r, "a": l or r, "s": (not l) or r, "b": l == r}[tree[0]]


def valid(tree):
    return all(truth(tree, dict(zip(LETTERS, values)))
               for values in itertools.product([True, False], repeat=4))


# Laws a student meets, in A, B, C; instances put random schemas in for the letters.
PROPOSITIONAL_LAWS = [
    "(AsA)", "(AanA)", "n(AknA)", "(((AsB)sA)sA)", "((AsB)s((BsC)s(AsC)))",
    "((AkB)b(BkA))", "((AaB)b(BaA))", "((AbB)b(BbA))", "(n(AkB)b(nAanB))", "(n(AaB)b(nAknB))",
    "((AsB)b(nBsnA))", "((AsB)b(nAaB))", "((Ak(BaC))b((AkB)a(AkC)))",
    "((Aa(BkC))b((AaB)k(AaC)))", "(((AbB)bC)b(Ab(BbC)))", "((AbB)b((AsB)k(BsA)))",
    "(nnAbA)", "((As(BsC))b((AkB)sC))", "(((AsC)k(BsC))s((AaB)sC))", "(n(AbB)b(AbnB))",
]


def substituted(law, parts):
    return "".join(parts[c] if c in parts else c for c in law)


def tautology(rng):
    """A valid schema of at most 40 connectives: drawn at random, or an instance of a law."""
    while True:
        if rng.random() < 0.5:
            law = rng.choice(PROPOSITIONAL_LAWS)
            parts = {c: text(schema(rng, rng.randint(0, 2))) for c in "ABC"}
            candidate = substituted(law, parts)
            if candidate.count("(") + candidate.count("n") <= 40:
                return candidate
            continue
        tree = schema(rng, rng.randint(2, 5))
        if rng.random() < 0.5:  # most random schemas are false somewhere: weaken them
            tree = ("s", ("k", tree, schema(rng, 1)), tree) if rng.random() < 0.5 else ("a", tree, ("n", tree))
        if connectives(tree) <= 40 and valid(tree):
            return text(tree)


# ---- Predicate logic ----

class Signature:
    def __init__(self, predicates, relations, functions, constants, identity):
        self.predicates = predicates  # one-place letters
        self.relations = relations    # two-place relation signs, "=" among them for identity
        self.functions = functions    # one-place function letters
        self.constants = constants
        self.identity = identity


SIGNATURES = {
    "monadic": Signature("FGH", "", "", "", False),
    "relation": Signature("F", "R<", "", "", False),
    "identity": Signature("FG", "=", "", "", True),
    "function": Signature("F", "=", "fg", "0", True),
    "constant": Signature("FG", "R=", "f", "012", True),
}


def term(rng, sig, bound, depth):
    choices = list(bound) + list(sig.constants)
    if sig.functions and depth > 0 and rng.random() < 0.3:
        return rng.choice(sig.functions) + "(" + term(rng, sig, bound, depth - 1) + ")"
    if not choices:
        return None
    return rng.choice(choices)


def atom(rng, sig, bound):
    kinds = []
    if sig.predicates:
        kinds.append("p")
    if sig.relations:
        kinds.append("r")
    for _ in range(10):
        kind = rng.choice(kinds)
        if kind == "p":
            t = term(rng, sig, bound, 1)
            if t is not None:
                return rng.choice(sig.predicates) + "(" + t + ")"
        else:
            a, b = term(rng, sig, bound, 1), term(rng, sig, bound, 1)
            if a is not None and b is not None:
                return "(" + a + rng.choice(sig.relations) + b + ")"
    return None


def formula(rng, sig, bound, depth, variables="xyz"):
    """A formula whose free variables are among `bound`; None where no term is at hand."""
    if depth == 0 or (bound and rng.random() < 0.2):
        return atom(rng, sig, bound)
    roll = rng.random()
    if roll < 0.15:
        inner = formula(rng, sig, bound, depth - 1, variables)
        return None if inner is None else "n" + inner
    if roll < 0.5 or not bound:
        free = [v for v in variables if v not in bound] or list(variables)
        v = rng.choice(free)
        inner = formula(rng, sig, bound.replace(v, "") + v, depth - 1, variables)
        return None if inner is None else rng.choice("Qq") + v + inner
    l = formula(rng, sig, bound, depth - 1, variables)
    r = formula(rng, sig, bound, depth - 1, variables)
    return None if l is None or r is None else "(" + l + rng.choice(CONNECTIVES) + r + ")"


def closed(rng, sig):
    while True:
        f = formula(rng, sig, "", rng.randint(2, 4))
        if f is not None and len(f) <= 80:
            return f


# Quantifier laws with slots: P and Q take one term, R two; the slots are filled with random
# formulas in the variables u, v, w (bound inside) and the term put in.
QUANTIFIER_LAWS = [
    "(QxP(x)sP(t))", "(P(t)sqxP(x))", "(QxP(x)sqxP(x))", "(nQxP(x)bqxnP(x))",
    "(nqxP(x)bQxnP(x))", "(Qx(P(x)kQ(x))b(QxP(x)kQxQ(x)))", "(qx(P(x)aQ(x))b(qxP(x)aqxQ(x)))",
    "((QxP(x)aQxQ(x))sQx(P(x)aQ(x)))", "(qx(P(x)kQ(x))s(qxP(x)kqxQ(x)))",
    "(Qx(P(x)sQ(x))s(QxP(x)sQxQ(x)))", "(Qx(P(x)sQ(x))s(qxP(x)sqxQ(x)))",
    "(qxQyR(x,y)sQyqxR(x,y))", "(QxQyR(x,y)bQyQxR(x,y))", "(qxqyR(x,y)bqyqxR(x,y))",
    "(QxP(x)bQyP(y))", "(qxP(x)bqyP(y))", "QxQy((x=y)s(P(x)sP(y)))", "(Qx((x=t)sP(x))sP(t))",
    "QxQy((x=y)b(y=x))", "QxQyQz(((x=y)k(y=z))s(x=z))", "Qxqy(y=f(x))", "(P(t)sqx(P(x)k(x=t)))",
    "(Qx(P(x)sQ(x))s(nqxQ(x)snqxP(x)))", "(qxQy(xRy)sQyqx(xRy))",
]

SLOT_SIGNATURE = Signature("FGH", "R=", "f", "01", True)


def slot(rng, places):
    """A formula with the holes # (and %) for the terms put in, and u, v, w bound inside."""
    holes = "#%"[:places]
    while True:
        f = formula(rng, SLOT_SIGNATURE, holes, rng.randint(0, 2), "uvw")
        if f is not None and all(h in f for h in holes) and len(f) <= 30:
            return f


def fill(law, slots, t):
    out = ""
    i = 0
    while i < len(law):
        c = law[i]
        if c in "PQR" and law[i + 1] == "(":
            end = law.index(")", i)
            body = slots[c]
            for hole, argument in zip("#%", law[i + 2:end].split(",")):
                body = body.replace(hole, t if argument == "t" else argument)
            out += body
            i = end + 1
        elif c == "t":
            out += t
            i += 1
        else:
            out += c
            i += 1
    return out


def law_instance(rng):
    while True:
        law = rng.choice(QUANTIFIER_LAWS)
        slots = {"P": slot(rng, 1), "Q": slot(rng, 1), "R": slot(rng, 2)}
        statement = fill(law, slots, rng.choice(["0", "1", "f(0)", "f(f(1))"]))
        if len(statement) <= 100:
            return statement


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 24
    per_kind = int(sys.argv[2]) if len(sys.argv) > 2 else 150
    rng = random.Random(seed)
    print(f"# assistant corpus: scripts/assistant_corpus.py {seed} {per_kind}")
    for _ in range(per_kind):
        print("propositional", text(schema(rng, rng.randint(2, 5))))
    for _ in range(per_kind):
        print("tautology", tautology(rng))
    for kind, sig in SIGNATURES.items():
        for _ in range(per_kind):
            print(kind, closed(rng, sig))
    for _ in range(per_kind):
        print("law", law_instance(rng))


if __name__ == "__main__":
    main()
