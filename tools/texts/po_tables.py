#!/usr/bin/env python3
"""Compiles the translation files into the program's text tables, at build time.

    po_tables.py PO_DIR --tables OUT.cpp --places OUT.cpp --include texts/texts.h ...

PO_DIR holds LINGUAS (the languages in the program's order), the template pawnschool.pot and
one LANG.po a language. Each template message becomes one LangText, named by its context; a
context NAME[i] is entry i of an array std::array<LangText, n> NAME. A message that a language
lacks, leaves empty or marks fuzzy takes the English text here, with a warning; the checks of
make test (check_po.py) fail on it, so the program still builds while a translator works.

--tables gets the definitions (linked into the program); --places gets, for the checks only,
every table with the room the template gives it and the line of each language's text.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_file  # noqa: E402

ROOM_LINE = re.compile(r'^Room: one line of (\d+) pixels$')
ROOM_PANEL = re.compile(r'^Room: (\d+) panel lines? \(94 pixels each\)$')
NAME = re.compile(r'^(k[A-Za-z0-9]+)(?:\[(\d+)\])?$')


def room_of(entry):
    """(width, lines) from the entry's Room comment: one of them is 0; None when it has none."""
    for text in entry.extracted:
        if m := ROOM_LINE.match(text):
            return int(m.group(1)), 0
        if m := ROOM_PANEL.match(text):
            return 0, int(m.group(1))
    return None


def cpp_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append('\\' + ch)
        elif ' ' <= ch <= '~':
            out.append(ch)
        else:
            out.append(''.join(f'\\{b:03o}' for b in ch.encode('utf-8')))
    return '"' + ''.join(out) + '"'


def load(po_dir):
    """The template's entries and, for each language, its code and its entries by context."""
    languages = po_file.read_linguas(os.path.join(po_dir, 'LINGUAS'))
    _, template = po_file.read(os.path.join(po_dir, 'pawnschool.pot'))
    translations = []
    for lang in languages:
        _, entries = po_file.read(os.path.join(po_dir, lang + '.po'))
        translations.append({e.context: e for e in entries})
    return languages, template, translations


def texts_of(entry, languages, translations, po_dir, warn):
    """Each language's text of a template entry, and the line of its msgstr (0 if it has none)."""
    texts, lines = [], []
    for lang, by_context in zip(languages, translations):
        path = os.path.join(po_dir, lang + '.po')
        t = by_context.get(entry.context)
        if t is None or t.msgid != entry.msgid:
            warn(f'{path}: no message for {entry.context} "{entry.msgid}": the English text is used')
            texts.append(entry.msgid)
            lines.append(0)
        elif not t.msgstr or 'fuzzy' in t.flags:
            warn(f'{path}:{t.msgstr_line}: {entry.context} is {"fuzzy" if t.msgstr else "empty"}: the English text is used')
            texts.append(entry.msgid)
            lines.append(t.msgstr_line)
        else:
            texts.append(t.msgstr)
            lines.append(t.msgstr_line)
    return texts, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('po_dir')
    parser.add_argument('--tables', required=True)
    parser.add_argument('--places', required=True)
    parser.add_argument('--include', action='append', default=[], help='a header that declares tables')
    parser.add_argument('--source-root', default=None, help='PO file names in --places are relative to it')
    args = parser.parse_args()

    try:
        languages, template, translations = load(args.po_dir)
    except (po_file.PoError, OSError) as e:
        sys.exit(f'po_tables: {e}')
    warn = lambda m: print(f'warning: {m}', file=sys.stderr)  # noqa: E731

    # Tables in template order; the entries of an array stay together.
    tables = []  # (name, [(index, texts)], room, c_format, lines)
    by_name = {}
    for entry in template:
        m = NAME.match(entry.context or '')
        if not m:
            sys.exit(f'{args.po_dir}/pawnschool.pot:{entry.line}: the context "{entry.context}" is not a table name')
        room = room_of(entry)
        if room is None:
            sys.exit(f'{args.po_dir}/pawnschool.pot:{entry.line}: {entry.context} has no "Room:" comment')
        texts, lines = texts_of(entry, languages, translations, args.po_dir, warn)
        name, index = m.group(1), m.group(2)
        if index is None:
            tables.append((name, None, texts))
        else:
            if name not in by_name:
                by_name[name] = []
                tables.append((name, by_name[name], None))
            if int(index) != len(by_name[name]):
                sys.exit(f'{args.po_dir}/pawnschool.pot:{entry.line}: {entry.context} out of order')
            by_name[name].append(texts)
        entry.room, entry.texts_lines = room, lines

    count = len(languages)
    head = ('// Generated by tools/texts/po_tables.py from the translation files: change those, not this.\n'
            '#include <tuple>\n\n' + ''.join(f'#include "{h}"\n' for h in args.include) + '\n')
    with open(args.tables, 'w') as out:
        out.write(head)
        out.write(f'static_assert(std::tuple_size_v<LangText> == {count}, '
                  f'"LangText holds one text for each language of LINGUAS ({" ".join(languages)})");\n\n')
        for name, items, texts in tables:
            if items is None:
                out.write(f'const LangText {name}{{{", ".join(cpp_string(t) for t in texts)}}};\n')
            else:
                out.write(f'const std::array<LangText, {len(items)}> {name}{{{{\n')
                for t in items:
                    out.write(f'    {{{", ".join(cpp_string(x) for x in t)}}},\n')
                out.write('}};\n')

    root = args.source_root
    files = [os.path.join(args.po_dir, lang + '.po') for lang in languages]
    if root:
        files = [os.path.relpath(f, root) for f in files]
    with open(args.places, 'w') as out:
        out.write(head + '#include "texts/text_places.h"\n\nnamespace {\n')
        out.write(f'const std::array<std::string_view, {count}> kFiles{{{", ".join(cpp_string(f) for f in files)}}};\n')
        out.write('const TextTable kTables[] = {\n')
        for entry in template:
            width, lines = entry.room
            fields = 'true' if 'c-format' in entry.flags else 'false'
            out.write(f'    {{{cpp_string(entry.context)}, &{entry.context}, {width}, {lines}, {fields}, '
                      f'{{{", ".join(str(n) for n in entry.texts_lines)}}}}},\n')
        out.write('};\n}  // namespace\n\n')
        out.write('std::span<const TextTable> AllTextTables() { return kTables; }\n')
        out.write('std::span<const std::string_view> TextFiles() { return kFiles; }\n')


if __name__ == '__main__':
    main()
