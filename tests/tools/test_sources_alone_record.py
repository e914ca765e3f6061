"""The compile-alone record: a source is compiled again exactly when something it reads has changed."""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import sources_alone_record as record  # noqa: E402


class SourcesAloneRecord(unittest.TestCase):
    def setUp(self):
        self.root = os.path.realpath(tempfile.mkdtemp())
        self.addCleanup(lambda: __import__('shutil').rmtree(self.root))
        record.CHECKOUT = self.root
        self.build = os.path.join(self.root, 'build')
        self.write('pier/a.cpp', '#include "a.h"\n#include <vector>\nint a;\n')
        self.write('pier/a.h', '#pragma once\n#include <common/b.h>\n')
        self.write('common/b.h', '#pragma once\nstruct B {};\n')
        self.write('pier/c.cpp', 'int c;\n')
        commands = [{'directory': self.build, 'file': os.path.join(self.root, f),
                     'command': f'clang++ -I{self.root} -o {f}.o -c {self.root}/{f}'}
                    for f in ('pier/a.cpp', 'pier/c.cpp')]
        self.write('build/compile_commands.json', json.dumps(commands))
        self.record = os.path.join(self.root, 'record')

    def write(self, path, text):
        path = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)

    def run_record(self, mode):
        out = io.StringIO()
        sys.argv = ['sources_alone_record.py', mode, self.build, self.record]
        with redirect_stdout(out):
            record.main()
        return sorted(out.getvalue().split())

    def test_a_source_compiles_again_only_when_a_file_it_reaches_changes(self):
        self.assertEqual(self.run_record('pending'), ['pier/a.cpp.o', 'pier/c.cpp.o'],
                         'without a record every source compiles')
        self.run_record('update')
        self.assertEqual(self.run_record('pending'), [], 'nothing changed since the record')
        self.write('common/b.h', '#pragma once\nstruct B { int x; };\n')
        self.assertEqual(self.run_record('pending'), ['pier/a.cpp.o'],
                         'a header reached through another header (by an angle name under -I) changed')

    def test_a_header_that_appears_earlier_in_the_search_changes_what_is_read(self):
        self.run_record('update')
        self.write('pier/common/b.h', '// never reached: quoted names start at the including folder\n')
        self.assertEqual(self.run_record('pending'), [], 'an angle name does not search the folder')
        self.write('pier/common/b.h', '')
        self.write('pier/a.h', '#pragma once\n#include "common/b.h"\n')
        self.assertEqual(self.run_record('pending'), ['pier/a.cpp.o'])
        self.run_record('update')
        os.remove(os.path.join(self.root, 'pier/common/b.h'))
        self.assertEqual(self.run_record('pending'), ['pier/a.cpp.o'],
                         'a removed header sends the name to the next folder: another file is read')

    def test_an_include_the_scan_cannot_follow_always_compiles(self):
        self.write('pier/c.cpp', '#define HEADER "a.h"\n#include HEADER\n')
        self.run_record('update')
        self.assertEqual(self.run_record('pending'), ['pier/c.cpp.o'])

    def test_a_changed_command_compiles_again(self):
        self.run_record('update')
        with open(os.path.join(self.build, 'compile_commands.json')) as f:
            commands = json.load(f)
        commands[1]['command'] = commands[1]['command'].replace('-I', '-DX -I')
        self.write('build/compile_commands.json', json.dumps(commands))
        self.assertEqual(self.run_record('pending'), ['pier/c.cpp.o'])


if __name__ == '__main__':
    unittest.main()
