#!/usr/bin/env python3
"""Keeps the library layering honest.

Reads the library graph that the build writes (one line a library: target, folder below
src/, direct links separated by ';') and every #include of the source tree. Fails, naming
file and line, when a file includes a header of a library that its own library does not
link, directly or through the public links of what it links; fails too when the graph has
a cycle.

usage: check_includes.py <layering.txt> <src folder>
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def read_graph(path):
    libs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            target, folder = parts[0], parts[1]
            links = [l for l in (parts[2].split(";") if len(parts) > 2 else []) if l]
            libs[target] = (folder, links)
    return libs


def find_cycle(libs):
    state = {}
    stack = []

    def visit(lib):
        state[lib] = 1
        stack.append(lib)
        for dep in libs[lib][1]:
            if dep not in libs:
                continue
            if state.get(dep) == 1:
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                cycle = visit(dep)
                if cycle:
                    return cycle
        stack.pop()
        state[lib] = 2
        return None

    for lib in sorted(libs):
        if lib not in state:
            cycle = visit(lib)
            if cycle:
                return cycle
    return None


def closure(libs, lib):
    seen = set()
    todo = [lib]
    while todo:
        cur = todo.pop()
        for dep in libs[cur][1]:
            if dep in libs and dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def owner(libs, rel_dir):
    """The library whose folder holds rel_dir most closely (src/core/ui beats src/core)."""
    best = None
    for lib, (folder, _) in libs.items():
        if rel_dir == folder or rel_dir.startswith(folder + "/"):
            if best is None or len(folder) > len(libs[best][0]):
                best = lib
    return best


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    libs = read_graph(argv[1])
    src = os.path.abspath(argv[2])
    problems = []

    cycle = find_cycle(libs)
    if cycle:
        problems.append("library graph has a cycle: " + " -> ".join(cycle))

    reach = {lib: closure(libs, lib) for lib in libs}
    checked = 0
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel_dir = os.path.relpath(root, src)
            mine = owner(libs, rel_dir)
            if mine is None:
                continue
            lib_dir = os.path.join(src, libs[mine][0])
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    # The compiler's search order for a project header: beside the file,
                    # the library's own folder, then a library's public root (src/...).
                    target = None
                    for base in (root, lib_dir, src):
                        cand = os.path.normpath(os.path.join(base, header))
                        if os.path.isfile(cand) and cand.startswith(src + os.sep):
                            target = cand
                            break
                    if target is None:
                        continue  # Qt, the standard library, generated files
                    checked += 1
                    theirs = owner(libs, os.path.relpath(os.path.dirname(target), src))
                    if theirs is None or theirs == mine or theirs in reach[mine]:
                        continue
                    problems.append("%s:%d: includes \"%s\" of %s, which %s does not link"
                                    % (os.path.relpath(path, os.path.dirname(src)), number,
                                       header, theirs, mine))
    for p in problems:
        print(p)
    print("%d project includes checked in %d libraries, %d problems"
          % (checked, len(libs), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
