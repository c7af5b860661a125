#!/usr/bin/env python3
"""The translation files' checks and compiler on small PO files written here: each fault is
found and named by file, line and text, and the compiled tables say what the files say."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'texts')

HEADER = '''msgid ""
msgstr ""
"Language: {lang}\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"PO-Revision-Date: 2026-12-31 00:00+0000\\n"
"Last-Translator: A <a@b>\\n"
"Language-Team: A <a@b>\\n"
"Project-Id-Version: t 1\\n"

'''


def entry(context, msgid, msgstr, room='#. Room: one line of 94 pixels', flags=''):
    return f'{room}\n{flags}msgctxt "{context}"\nmsgid "{msgid}"\nmsgstr "{msgstr}"\n\n'


TEMPLATE = [('kYes', 'Yes', ''), ('kLevel', 'Level %d', '#, c-format\n'), ('kSaid', 'He said "go"', '')]


def write_dir(d, italian, template=TEMPLATE, english=None):
    with open(os.path.join(d, 'LINGUAS'), 'w') as f:
        f.write('# the order of the program\nit en\n')
    with open(os.path.join(d, 'pawnschool.pot'), 'w') as f:
        f.write(HEADER.format(lang='') + ''.join(entry(c, m.replace('"', '\\"'), '', flags=fl) for c, m, fl in template))
    with open(os.path.join(d, 'en.po'), 'w') as f:
        f.write(HEADER.format(lang='en') + (english if english is not None else
                ''.join(entry(c, m.replace('"', '\\"'), m.replace('"', '\\"'), flags=fl) for c, m, fl in template)))
    with open(os.path.join(d, 'it.po'), 'w') as f:
        f.write(HEADER.format(lang='it') + textwrap.dedent(italian))


GOOD_ITALIAN = (entry('kYes', 'Yes', "Si'") + entry('kLevel', 'Level %d', 'Livello %d', flags='#, c-format\n')
                + entry('kSaid', 'He said \\"go\\"', 'Ha detto \\"vai\\"'))


def run(tool, *args):
    return subprocess.run([sys.executable, os.path.join(TOOLS, tool), *args], capture_output=True, text=True)


class CheckPo(unittest.TestCase):
    def check(self, italian, **kw):
        with tempfile.TemporaryDirectory() as d:
            write_dir(d, italian, **kw)
            r = run('check_po.py', d)
            return r.returncode, (r.stdout + r.stderr).replace(d + os.sep, '')

    def test_good_files_pass(self):
        code, out = self.check(GOOD_ITALIAN)
        self.assertEqual(code, 0, out)

    def test_each_fault_names_the_file_the_line_and_the_text(self):
        cases = [
            # what is wrong, the Italian file, what the report must say
            ('a missing message', entry('kYes', 'Yes', "Si'") + entry('kLevel', 'Level %d', 'Livello %d',
             flags='#, c-format\n'), 'it.po: kSaid "He said "go"" is missing'),
            ('a bad format field', GOOD_ITALIAN.replace('Livello %d', 'Livello %s'),
             "it.po:21: format specifications in 'msgid' and 'msgstr' for argument 1 are not the same "
             '(kLevel "Livello %s")'),
            ('an empty translation', GOOD_ITALIAN.replace('"Si\'"', '""'), 'it.po:15: kYes "Yes" has no translation'),
            ('a fuzzy translation', GOOD_ITALIAN.replace('msgctxt "kYes"', '#, fuzzy\nmsgctxt "kYes"'),
             'it.po:16: kYes "Si\'" is fuzzy'),
            ('an old English text', GOOD_ITALIAN.replace('msgid "Yes"', 'msgid "Yes!"'),
             'it.po:13: kYes translates "Yes!", the template now says "Yes"'),
            ('a message the template lacks', GOOD_ITALIAN + entry('kGone', 'Gone', 'Via'),
             'it.po:29: kGone "Gone" is not in the template'),
            ('a lost c-format flag', GOOD_ITALIAN.replace('#, c-format\n', ''), 'lacks the c-format flag'),
            ('a broken line', GOOD_ITALIAN.replace('msgstr "Livello %d"', 'msgstr "Livello %d'),
             'it.po:21: expected a quoted string, found "Livello %d'),
        ]
        for what, italian, said in cases:
            with self.subTest(what):
                code, out = self.check(italian)
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)

    def test_english_is_the_templates_own_text(self):
        english = (entry('kYes', 'Yes', 'Yeah') + entry('kLevel', 'Level %d', 'Level %d', flags='#, c-format\n')
                   + entry('kSaid', 'He said \\"go\\"', 'He said \\"go\\"'))
        code, out = self.check(GOOD_ITALIAN, english=english)
        self.assertEqual(code, 1)
        self.assertIn('en.po:15: kYes "Yeah": English is the template\'s own text, "Yes"', out)

    def test_a_template_message_needs_its_room(self):
        with tempfile.TemporaryDirectory() as d:
            write_dir(d, GOOD_ITALIAN)
            path = os.path.join(d, 'pawnschool.pot')
            with open(path) as f:
                text = f.read().replace('#. Room: one line of 94 pixels\nmsgctxt "kSaid"', 'msgctxt "kSaid"')
            with open(path, 'w') as f:
                f.write(text)
            r = run('check_po.py', d)
            self.assertEqual(r.returncode, 1)
            self.assertIn('kSaid "He said "go"" needs one comment "#. Room:', r.stdout)


class CompileTables(unittest.TestCase):
    def test_tables_say_what_the_files_say_and_a_missing_text_falls_back_to_english(self):
        italian = entry('kYes', 'Yes', "Si'") + entry('kSaid', 'He said \\"go\\"', 'Ha detto \\"vai\\"')
        template = TEMPLATE + [('kColour[0]', 'White', ''), ('kColour[1]', 'Black', '')]
        italian += entry('kColour[0]', 'White', 'Bianco') + entry('kColour[1]', 'Black', 'Nero')
        with tempfile.TemporaryDirectory() as d:
            write_dir(d, italian, template=template)
            tables, places = os.path.join(d, 't.cpp'), os.path.join(d, 'p.cpp')
            r = run('po_tables.py', d, '--tables', tables, '--places', places, '--include', 'texts/texts.h')
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn('it.po: no message for kLevel "Level %d": the English text is used', r.stderr)
            with open(tables) as f, open(places) as g:
                cpp, listed = f.read(), g.read()
            self.assertIn('const LangText kYes{"Si\'", "Yes"};', cpp)
            self.assertIn('const LangText kLevel{"Level %d", "Level %d"};', cpp)
            self.assertIn('const LangText kSaid{"Ha detto \\"vai\\"", "He said \\"go\\""};', cpp)
            self.assertIn('const std::array<LangText, 2> kColour{{\n    {"Bianco", "White"},\n    {"Nero", "Black"},\n}};',
                          cpp)
            self.assertIn('static_assert(std::tuple_size_v<LangText> == 2', cpp)
            self.assertIn('{"kLevel", &kLevel, 94, 0, true, {0, ', listed)


if __name__ == '__main__':
    unittest.main()
