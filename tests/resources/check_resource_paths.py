#!/usr/bin/env python3
"""Every resource path the sources name (":/..." strings and style-sheet url(:/...)) must be
listed in one of the resource files the build compiles in. Paths built at run time (with %1, or
a literal that ends in '/' or '_' and is completed by code) are left out.

usage: check_resource_paths.py <source root> <build root>"""
import os
import re
import sys
import xml.etree.ElementTree as ET

QRC_SUFFIXES = ('.qrc', '.qrc.in')
LITERAL = re.compile(r'"(:/[^"\\]*)"|url\((:/[^)\s"]*)\)')


def qrc_files(*roots):
    for root in roots:
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith('.')]
            for name in files:
                if name.endswith(QRC_SUFFIXES):
                    yield os.path.join(folder, name)


def listed_paths(qrc):
    paths = set()
    try:
        tree = ET.parse(qrc)
    except ET.ParseError as error:
        sys.exit(f'{qrc}: not a resource file: {error}')
    for resource in tree.getroot().iter('qresource'):
        prefix = resource.get('prefix', '/').strip('/')
        for entry in resource.iter('file'):
            name = entry.get('alias') or entry.text.strip()
            paths.add(':/' + '/'.join(p for p in (prefix, name) if p))
    return paths


def named_paths(src_root):
    for folder, _, files in os.walk(src_root):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as text:
                for number, line in enumerate(text, 1):
                    for match in LITERAL.finditer(line):
                        literal = match.group(1) or match.group(2)
                        if any(c in literal for c in ('%', '<', '[', '...')) or literal.endswith(('/', '_')) or literal == ':/':
                            continue
                        yield path, number, literal


def main():
    source_root, build_root = sys.argv[1], sys.argv[2]
    available = set()
    for qrc in qrc_files(os.path.join(source_root, 'src'), os.path.join(source_root, 'resources'), build_root):
        available |= listed_paths(qrc)
    missing = [(p, n, lit) for p, n, lit in named_paths(os.path.join(source_root, 'src')) if lit not in available]
    for path, number, literal in missing:
        print(f'{os.path.relpath(path, source_root)}:{number}: {literal} is in no resource file')
    print(f'{len(available)} resource paths listed; {len(missing)} named paths missing')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
