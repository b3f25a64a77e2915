#!/usr/bin/env python3
"""Sorts ThreadSanitizer reports by their stack pair and counts them.

usage: tsan-summary.py [--examples] LOG_DIR_OR_FILE...

Reads the reports that a run with AG_TSAN_LOG_DIR left (one file per test
process, NAME.PID) or any saved test output. A report's stack pair is the
top frame (the checker's own skipped) of its two stacks: the access and the
previous access of a race, the two stacks of a lock-order report, or the one
stack of any other kind. Prints the total, the number of pairs, and one line
per pair with its count, the first frames in our sources of either stack
("ours:") when there are any, and the tests it came from; --examples adds the
first whole report of each pair.
"""
import os
import re
import sys
from collections import defaultdict

# "    #3 Function(args) /path/file.cpp:12 (module+0x1f)"; names may hold spaces.
FRAME = re.compile(r"^\s+#\d+ (.+) (\S+) \((\S+?)\+0x[0-9a-f]+\)$")
IN_SANITIZER = ("libsanitizer/", "/tsan_", "sanitizer_common")


def own(where):
    """True for a source file of this repository (not a system header)."""
    return where != "<null>" and not where.startswith(("/usr/", "../../../../src/"))


def name(frame):
    func, where, module = frame
    if func == "<null>":
        return module
    return "%s %s" % (func, os.path.basename(where.split(":")[0]) if own(where) else module)


def top_frame(lines, own_only=False):
    """The first frame outside the checker, or the first in our sources."""
    frames = [m.groups() for m in map(FRAME.match, lines) if m]
    frames = [f for f in frames if not any(s in f[1] for s in IN_SANITIZER)]
    if own_only:
        frames = [f for f in frames if own(f[1])]
    return name(frames[0]) if frames else "-"


def stacks(report):
    """The frames of each stack of a report, in order (a report of one stack
    has its frames right below its first line, without a heading)."""
    cur = []
    out = [cur]
    for line in report[1:]:
        if FRAME.match(line):
            if cur is not None:
                cur.append(line)
        elif line.startswith("  ") and not line.startswith("   ") and line.endswith(":") \
                and not line.startswith(("  Thread T", "  Location")) and not line.endswith("created at:"):
            cur = []
            out.append(cur)
        else:
            cur = None
    return [s for s in out if s]


def reports(path):
    """Yields each report of a file as its list of lines."""
    cur = None
    with open(path, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("WARNING: ThreadSanitizer:"):
                cur = [line]
            elif cur is not None:
                if line.startswith("SUMMARY: ThreadSanitizer") or line.startswith("=================="):
                    yield cur
                    cur = None
                else:
                    cur.append(line)
    if cur:
        yield cur


def main(argv):
    examples = "--examples" in argv
    paths = []
    for arg in (a for a in argv if a != "--examples"):
        if os.path.isdir(arg):
            paths += sorted(os.path.join(arg, n) for n in os.listdir(arg))
        else:
            paths.append(arg)
    pairs = defaultdict(lambda: [0, set(), None, None])
    total = 0
    for path in paths:
        test = os.path.basename(path).rsplit(".", 1)[0]
        for rep in reports(path):
            kind = re.sub(r" \(pid=\d+\)", "", rep[0][len("WARNING: ThreadSanitizer: "):])
            both = sorted((top_frame(s), top_frame(s, True)) for s in stacks(rep)[:2])
            key = (kind,) + tuple(b[0] for b in both)
            entry = pairs[key]
            entry[0] += 1
            entry[1].add(test)
            entry[2] = entry[2] or rep
            entry[3] = entry[3] or [b[1] for b in both]
            total += 1
    print("reports: %d  stack pairs: %d" % (total, len(pairs)))
    for key, (count, tests, rep, mine) in sorted(pairs.items(), key=lambda kv: -kv[1][0]):
        print("%5d  %s\n       %s" % (count, key[0], "\n       ".join(key[1:])))
        if any(m != "-" for m in mine):
            print("       ours: %s" % "\n             ".join(mine))
        print("       tests: %s" % " ".join(sorted(tests)))
        if examples:
            print("\n".join("         | " + l for l in rep))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
