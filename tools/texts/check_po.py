#!/usr/bin/env python3
"""Checks the translation files against their template, as make test runs it.

    check_po.py PO_DIR

For each language of PO_DIR/LINGUAS, its LANG.po: msgfmt --check (the header, the printf
fields of c-format messages), every message of pawnschool.pot present with the same English
text, none empty or fuzzy, none that the template lacks, the c-format flag wherever the
template has it, and en.po's texts equal to the template's. The template: each message has a
context and one "Room:" comment. Each fault is one line naming the file, the line and the text;
the exit status is 1 when there is any. (The font's letters and the room of each text are
measured by the unit test texts_test, with the built font.)
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_file  # noqa: E402
from po_tables import NAME, room_of  # noqa: E402


def check_template(path, template, fault):
    seen = {}
    for e in template:
        if not e.context or not NAME.match(e.context):
            fault(f'{path}:{e.line}: "{e.msgid}" needs a context that names its table (kName or kName[i])')
        elif e.context in seen:
            fault(f'{path}:{e.line}: {e.context} is used twice (first at line {seen[e.context]})')
        else:
            seen[e.context] = e.line
        rooms = [x for x in e.extracted if x.startswith('Room:')]
        if len(rooms) != 1 or room_of(e) is None:
            fault(f'{path}:{e.line}: {e.context} "{e.msgid}" needs one comment "#. Room: one line of N pixels" '
                  f'or "#. Room: N panel lines (94 pixels each)"')


def check_language(path, lang, template, fault):
    try:
        _, entries = po_file.read(path)
    except po_file.PoError as e:
        entries = None
        broken = str(e)
    # msgfmt names the line; the entry there is added, so that the report shows the text.
    try:
        result = subprocess.run(['msgfmt', '--check', '-o', os.devnull, path], capture_output=True, text=True)
    except FileNotFoundError:
        fault(f'{path}: msgfmt is not installed (Debian package gettext: make deps installs it)')
        return
    for line in (result.stdout + result.stderr).splitlines():
        where = re.match(re.escape(path) + r':(\d+):', line)
        at = [e for e in entries or [] if where and e.line <= int(where.group(1))]
        fault(f'{line} ({at[-1].context} "{at[-1].msgstr}")' if at else line)
    if result.returncode != 0 and not (result.stdout + result.stderr).strip():
        fault(f'{path}: msgfmt --check failed')
    if entries is None:
        fault(broken)
        return
    by_context = {}
    for e in entries:
        by_context.setdefault(e.context, e)
    wanted = {e.context for e in template}
    for t in template:
        e = by_context.get(t.context)
        if e is None:
            fault(f'{path}: {t.context} "{t.msgid}" is missing (the template has it at line {t.line}); '
                  f'msgmerge adds it')
            continue
        if e.msgid != t.msgid:
            fault(f'{path}:{e.line}: {t.context} translates "{e.msgid}", the template now says "{t.msgid}"; '
                  f'msgmerge brings it up to date')
        elif 'fuzzy' in e.flags:
            fault(f'{path}:{e.msgstr_line}: {t.context} "{e.msgstr}" is fuzzy: check it against "{t.msgid}" and '
                  f'remove the fuzzy flag')
        elif not e.msgstr:
            fault(f'{path}:{e.msgstr_line}: {t.context} "{t.msgid}" has no translation')
        elif lang == 'en' and e.msgstr != t.msgid:
            fault(f'{path}:{e.msgstr_line}: {t.context} "{e.msgstr}": English is the template\'s own text, '
                  f'"{t.msgid}"')
        if 'c-format' in t.flags and 'c-format' not in e.flags:
            fault(f'{path}:{e.line}: {t.context} "{e.msgstr}" lacks the c-format flag of the template')
    for e in entries:
        if e.context not in wanted:
            fault(f'{path}:{e.line}: {e.context} "{e.msgid}" is not in the template')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    po_dir = sys.argv[1]
    faults = []
    fault = faults.append
    try:
        languages = po_file.read_linguas(os.path.join(po_dir, 'LINGUAS'))
        template_path = os.path.join(po_dir, 'pawnschool.pot')
        _, template = po_file.read(template_path)
    except (po_file.PoError, OSError) as e:
        sys.exit(str(e))
    check_template(template_path, template, fault)
    for lang in languages:
        path = os.path.join(po_dir, lang + '.po')
        if not os.path.exists(path):
            fault(f'{path}: missing: LINGUAS names {lang}')
            continue
        check_language(path, lang, template, fault)
    for f in faults:
        print(f)
    if faults:
        print(f'{len(faults)} fault(s) in the translation files', file=sys.stderr)
        sys.exit(1)
    print(f'{len(languages)} languages, {len(template)} messages each: all present and checked')


if __name__ == '__main__':
    main()
