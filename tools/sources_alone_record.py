#!/usr/bin/env python3
"""The record of the sources that compiled on their own (tools/check_sources_alone.sh).

A source compiled on its own gives the same answer as long as nothing it reads has changed: its own
text, every header of the tree it reaches through its includes (followed as the compiler searches
them: the including file's folder for a quoted name, then each -I folder inside the checkout), the
headers forced in by -include, its compile command, and the compiler and wx versions that stand for
the installed headers. The record keeps a digest of all that for every source that passed; a check
compiles only the sources whose digest is not in it, so a fresh clone compiles what changed since the
record was written, not the whole tree again.

A name the scan cannot follow (#include MACRO) leaves its source without a digest: it always compiles.
Every #include line counts, whatever #if surrounds it, so the scan reads more than the compiler, never
less.

  sources_alone_record.py pending <build folder> <record>   the objects to compile, one a line
  sources_alone_record.py update <build folder> <record>    writes the record after a passing check
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]*)[>"]|^[ \t]*#[ \t]*include[ \t]*(\S)', re.M)
CHECKOUT = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))


def tool_versions():
    """What stands for the headers outside the tree: the compiler and the wx library's version."""
    lines = []
    for command in (['clang++', '--version'], ['wx-config', '--version']):
        try:
            lines.append(subprocess.run(command, capture_output=True, text=True,
                                        check=False).stdout.splitlines()[0])
        except (OSError, IndexError):
            lines.append(command[0] + ' missing')
    return '\n'.join(lines).encode()


class Scanner:
    def __init__(self):
        self.texts = {}
        self.includes = {}
        self.children = {}
        self.digests = {}

    def text(self, path):
        if path not in self.texts:
            with open(path, 'rb') as f:
                self.texts[path] = f.read()
        return self.texts[path]

    def file_digest(self, path):
        if path not in self.digests:
            self.digests[path] = hashlib.sha256(self.text(path)).digest()
        return self.digests[path]

    def names(self, path):
        """The file's includes as (quoted, name); None for a name the scan cannot follow."""
        if path not in self.includes:
            found = []
            for m in INCLUDE.finditer(self.text(path)):
                if m.group(3) is not None:
                    found = None
                    break
                found.append((m.group(1) == b'"', m.group(2).decode('utf-8', 'replace')))
            self.includes[path] = found
        return self.includes[path]

    def closure(self, source, search):
        """Every file of the checkout the source reads, each with the name that reached it, or None."""
        seen, order, stack = set(), [], [source]
        while stack:
            path = stack.pop()
            if path in seen:
                continue
            seen.add(path)
            order.append(path)
            found = self.resolved(path, search)
            if found is None:
                return None
            stack.extend(found)
        return order

    def resolved(self, path, search):
        """The files of the checkout the file's includes name, searched as the compiler searches."""
        key = (path, tuple(search))
        if key not in self.children:
            names = self.names(path)
            found = None if names is None else []
            for quoted, name in names or []:
                folders = ([os.path.dirname(path)] if quoted else []) + search
                for folder in folders:
                    candidate = os.path.normpath(os.path.join(folder, name))
                    if os.path.isfile(candidate):
                        if candidate.startswith(CHECKOUT + os.sep):
                            found.append(candidate)
                        break
            self.children[key] = found
        return self.children[key]


def entries(build):
    with open(os.path.join(build, 'compile_commands.json')) as f:
        return json.load(f)


def digest(entry, build, scanner, versions):
    args = shlex.split(entry['command'])
    search = [os.path.realpath(a[2:]) for a in args if a.startswith('-I')]
    search = [s for s in search if s.startswith(CHECKOUT)]
    forced = [os.path.realpath(args[i + 1]) for i, a in enumerate(args[:-1]) if a == '-include']
    source = os.path.realpath(os.path.join(entry['directory'], entry['file']))
    files = scanner.closure(source, search)
    if files is None:
        return None
    h = hashlib.sha256(versions)
    # The command with the checkout's and the build folder's places taken out, so that every clone
    # gives the same digest.
    command = entry['command'].replace(os.path.realpath(build), '<build>').replace(CHECKOUT, '<checkout>')
    h.update(command.encode())
    for path in forced + sorted(files):
        h.update(b'\0' + os.path.relpath(path, CHECKOUT).encode() + b'\0')
        h.update(scanner.file_digest(path))
    return h.hexdigest()


def object_of(entry, build):
    args = shlex.split(entry['command'])
    out = args[args.index('-o') + 1]
    return os.path.relpath(os.path.join(entry['directory'], out), build)


def read_record(record):
    try:
        with open(record) as f:
            return {line.split()[0] for line in f if line.strip() and not line.startswith('#')}
    except FileNotFoundError:
        return set()


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ('pending', 'update'):
        sys.exit(__doc__)
    mode, build, record = sys.argv[1:]
    scanner, versions = Scanner(), tool_versions()
    kept = read_record(record)
    rows = []
    for entry in entries(build):
        key = digest(entry, build, scanner, versions)
        obj = object_of(entry, build)
        if mode == 'pending':
            if key is None or key not in kept:
                print(obj)
        elif key is not None:
            rows.append(f'{key} {os.path.relpath(os.path.realpath(entry["file"]), CHECKOUT)}\n')
    if mode == 'update':
        text = ('# Sources that compiled on their own (tools/check_sources_alone.sh): a digest of what each\n'
                '# reads, then its path. Written by the check; commit it with the sources it describes.\n'
                + ''.join(sorted(rows, key=lambda r: r.split()[1])))
        old = open(record).read() if os.path.exists(record) else None
        if text != old:
            with open(record + '.tmp', 'w') as f:
                f.write(text)
            os.replace(record + '.tmp', record)


if __name__ == '__main__':
    main()
