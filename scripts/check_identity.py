#!/usr/bin/env python3
"""Runs two builds of tessaro-check over one generated corpus and fails on any byte of
difference in what they print: --json with and without --streng, and --text for each file.

The corpus: a proof of every level formula (tessaro-prove), mutations of each (a row dropped,
two rows swapped, a citation, a rule, a performator or an availability changed, a row repeated,
a line with "Anz" or "ZR1" put in, the file cut short), the fuzz corpus, and a few files
written here.

Usage: scripts/check_identity.py BEFORE_CHECK AFTER_CHECK PROVE [--keep FOLDER]
"""

import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CRLF = b"\r\n"


def rows_of(data):
    """The derivation file as rows of seven values, or None when it is not one."""
    words = data.split()
    if not words or not words[0].isdigit():
        return None
    count = int(words[0])
    if len(words) != 1 + 7 * count:
        return None
    return [words[1 + 7 * i: 8 + 7 * i] for i in range(count)]


def file_of(rows):
    out = str(len(rows)).encode() + CRLF
    for row in rows:
        for value in row:
            out += value + CRLF
    return out


def mutations(rows, rng):
    n = len(rows)
    found = []
    for i in range(1, n):
        found.append(rows[:i] + rows[i + 1:])  # a row dropped
    for _ in range(6):
        i, j = rng.randrange(n), rng.randrange(n)
        swapped = [list(r) for r in rows]
        swapped[i], swapped[j] = swapped[j], swapped[i]
        found.append(swapped)
    for _ in range(8):
        changed = [list(r) for r in rows]
        i = rng.randrange(n)
        what = rng.randrange(6)
        if what == 0:
            changed[i][4 + rng.randrange(3)] = str(rng.choice([0, 1, 2, 3, n, 99, 100, -1])).encode()
        elif what == 1:
            changed[i][3] = rng.choice([b"SE", b"SB", b"KE", b"KB", b"AR", b"Anz", b"ZR1", b"NE",
                                        b"W", b"IE", b"Beh", b"AE", b"AB"])
        elif what == 2:
            changed[i][1] = rng.choice([b"Sei", b"Also", b"Da", b"W\xe4re", b"Es-gilt"])
        elif what == 3:
            changed[i][0] = b"1" if changed[i][0] == b"0" else b"0"
        elif what == 4:
            changed.insert(i, list(changed[i]))
        else:
            statement = rows[0][2]
            changed.insert(max(i, 1), [b"1", rng.choice([b"Da", b"Also"]), statement,
                                       rng.choice([b"Anz", b"ZR1"]), b"100", b"100", b"100"])
        found.append(changed)
    return found


def handmade():
    """Files for the strict check and for the odd corners of the loader."""
    def proof(*lines):
        return file_of([[b"1", p, f, r] + [str(c).encode() for c in (cited + (100,) * 3)[:3]]
                        for p, f, r, cited in lines])
    return {
        "strict_proof.txt": proof((b"Es-gilt", b"(F(1)sF(1))", b"Beh", ()),
                                  (b"Da", b"Qx(x=x)", b"Anz", ()),
                                  (b"Also", b"(F(1)sF(1))", b"ZR1", ())),
        "strict_schema.txt": proof((b"Es-gilt", b"((BkC)s(BkC))", b"Beh", ()),
                                   (b"Also", b"((BkC)s(BkC))", b"ZR1", ())),
        "strict_foreign.txt": proof((b"Es-gilt", b"(F(1)sF(1))", b"Beh", ()),
                                    (b"Da", b"Qy(y=y)", b"Anz", ()),
                                    (b"Also", b"(F(1)kF(1))", b"ZR1", ())),
        "derivation_premises.txt": proof((b"Sei", b"(AkB)", b"AR", ()),
                                         (b"Da", b"C", b"Anz", ()),
                                         (b"Also", b"A", b"KB", (0,)),
                                         (b"Also", b"B", b"KB", (0,))),
        "after_the_end.txt": proof((b"Es-gilt", b"(AsA)", b"Beh", ()), (b"Sei", b"A", b"AR", ()),
                                   (b"Also", b"(AsA)", b"SE", (1, 1)), (b"Da", b"B", b"Anz", ())),
        "empty.txt": b"0\r\n",
        "nothing.txt": b"",
        "not_a_derivation.txt": b"Tessaro-Sitzung 1\r\n",
    }


def run(check, args):
    done = subprocess.run([check] + args, capture_output=True)
    return done.returncode.to_bytes(1, "little", signed=True) + done.stdout + b"\0" + done.stderr


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    before, after, prove = sys.argv[1:4]
    keep = sys.argv[5] if len(sys.argv) > 5 and sys.argv[4] == "--keep" else None
    folder = keep or tempfile.mkdtemp(prefix="tessaro-identity-")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(22)
    files = []

    def add(name, data):
        path = os.path.join(folder, name)
        with open(path, "wb") as out:
            out.write(data)
        files.append(path)

    with open(os.path.join(ROOT, "tests", "fixtures", "level_formulas.txt")) as levels:
        formulas = [line.split()[1] for line in levels if line.strip()]
    for number, formula in enumerate(formulas):
        proved = subprocess.run([prove, formula], capture_output=True, timeout=120)
        if proved.returncode != 0:
            continue
        add(f"level{number}.txt", proved.stdout)
        add(f"level{number}_cut.txt", proved.stdout[: rng.randrange(1, len(proved.stdout))])
        rows = rows_of(proved.stdout)
        for k, mutated in enumerate(mutations(rows, rng) if rows else []):
            add(f"level{number}_m{k}.txt", file_of(mutated))
    fuzz = os.path.join(ROOT, "fuzz", "corpus")
    for base, _, names in os.walk(fuzz):
        for name in sorted(names):
            with open(os.path.join(base, name), "rb") as seed:
                add("fuzz_" + os.path.basename(base) + "_" + name, seed.read())
    for name, data in handmade().items():
        add(name, data)

    lists = os.path.join(folder, "sammlung.lst")
    with open(lists, "wb") as out:
        out.write(b"2\r\n(AsA)\r\n(As(BsA))\r\n1\r\nQx(x=x)\r\n1\r\n0\r\n")

    differences = 0
    runs = [["--json"] + files, ["--json", "--streng", lists] + files]
    runs += [["--text", f] for f in files] + [["--text", "--streng", lists, f] for f in files]
    for args in runs:
        if run(before, args) != run(after, args):
            differences += 1
            print("differs:", " ".join(args[:4]), "..." if len(args) > 4 else "")
    print(f"{len(files)} files, {len(runs)} runs, {differences} with a difference")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
