#!/usr/bin/env python3
"""Keeps the suite's waits honest.

A test waits for the event it needs; the bound on that wait only says when to give up, and
it stretches with the run's patience (TestSupport::patience), since a sanitized or busy run is
several times slower. Fails, naming file and line, on a QTRY_..._WITH_TIMEOUT whose bound is
a bare number, and on a QVERIFY of a wait (QSignalSpy::wait, QProcess::waitFor...) whose
bound is a bare number. A wait that must run out (QVERIFY(!spy.wait(300))) is left alone: its
length is what it checks.

usage: check_waits.py <tests folder>
"""
import os
import re
import sys

TRY = re.compile(r"\bQTRY_(?:VERIFY2?|COMPARE)_WITH_TIMEOUT\s*\(")
VERIFIED_WAIT = re.compile(
    r"\bQVERIFY2?\s*\(\s*[A-Za-z_][\w.\->]*(?:\(\))?\s*(?:\.|->)\s*"
    r"(?:wait|waitForFinished|waitForStarted|waitForReadyRead|waitForConnected|waitForBytesWritten)"
    r"\s*\(\s*(\d+)\s*\)")
NUMBER = re.compile(r"\d+")


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, and the index after ')'."""
    depth, args, current, i = 0, [], [], start
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            current.append(c)
            if c == "\\":
                current.append(text[i + 1])
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            current.append(c)
        elif c == "(":
            depth += 1
            if depth > 1:
                current.append(c)
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args, i + 1
            current.append(c)
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    return args, i


def problems(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    line_of = lambda index: text.count("\n", 0, index) + 1
    for match in TRY.finditer(text):
        args, _ = arguments(text, match.end() - 1)
        if args and NUMBER.fullmatch(args[-1]):
            yield line_of(match.start()), "a QTRY wait bound of a bare %s ms" % args[-1]
    for match in VERIFIED_WAIT.finditer(text):
        yield line_of(match.start()), "a verified wait bound of a bare %s ms" % match.group(1)


def main():
    root = sys.argv[1]
    # The check's own examples of what it rejects.
    examples = os.path.realpath(os.path.join(os.path.dirname(__file__), "rejected"))
    found = 0
    for folder, _, files in sorted(os.walk(root)):
        if os.path.realpath(folder) == examples and os.path.realpath(root) != examples:
            continue
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            for line, what in problems(path):
                print("%s:%d: %s; bound it with TestSupport::patience()" % (os.path.relpath(path, root), line, what))
                found += 1
    print("waits checked, %d problems" % found)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
