"""Reads a gettext PO file (or the template) into its entries, each with the line it starts on.

Only what the program's translation files use: the header, translator and extracted comments,
flags, msgctxt, msgid, msgstr (no plural forms); obsolete entries (#~) are skipped.
A malformed file raises PoError naming the file and the line.
"""
from dataclasses import dataclass, field


class PoError(Exception):
    pass


@dataclass
class Entry:
    line: int                       # the line of the entry's first keyword (msgctxt or msgid)
    msgstr_line: int = 0            # the line of its msgstr, where a translator writes
    context: str = None
    msgid: str = None
    msgstr: str = None
    flags: set = field(default_factory=set)
    extracted: list = field(default_factory=list)  # "#." lines: where the text shows, its room
    obsolete: bool = False


def _unquote(text, path, line):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise PoError(f'{path}:{line}: expected a quoted string, found {text}')
    out, i, body = [], 0, text[1:-1]
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    while i < len(body):
        c = body[i]
        if c == '\\':
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise PoError(f'{path}:{line}: unknown escape in {text}')
            out.append(escapes[body[i + 1]])
            i += 2
        elif c == '"':
            raise PoError(f'{path}:{line}: unescaped quote in {text}')
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read(path):
    """Returns (header, entries): the header entry's msgstr and the other entries in file order."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    entries = []
    current, keyword = None, None  # the entry being read, and the keyword a continuation adds to

    def finish():
        nonlocal current, keyword
        if current is not None and (current.msgid is not None or current.msgstr is not None):
            if current.msgid is None or current.msgstr is None:
                raise PoError(f'{path}:{current.line}: an entry needs both msgid and msgstr')
            entries.append(current)
        current, keyword = None, None

    for number, raw in enumerate(lines, 1):
        text = raw.strip()
        obsolete = text.startswith('#~')
        if obsolete:
            text = text[2:].strip()
        if not text:
            finish()
            continue
        if current is not None and current.msgstr is not None and (
                text.startswith('#') or text.startswith('msgctxt') or text.startswith('msgid')):
            finish()
        if current is None:
            current = Entry(line=number)
        if text.startswith('#'):
            if text.startswith('#.'):
                current.extracted.append(text[2:].strip())
            elif text.startswith('#,'):
                current.flags.update(f.strip() for f in text[2:].split(',') if f.strip())
            continue
        word, _, rest = text.partition(' ')
        if word in ('msgctxt', 'msgid', 'msgstr'):
            attribute = 'context' if word == 'msgctxt' else word
            if getattr(current, attribute) is not None:
                raise PoError(f'{path}:{number}: a second {word} in one entry')
            if word == 'msgstr' and current.msgid is None:
                raise PoError(f'{path}:{number}: msgstr before msgid')
            if word != 'msgstr' and keyword is None:
                current.line = number
            if word == 'msgstr':
                current.msgstr_line = number
            current.obsolete = current.obsolete or obsolete
            setattr(current, attribute, _unquote(rest, path, number))
            keyword = attribute
        elif text.startswith('"'):
            if keyword is None:
                raise PoError(f'{path}:{number}: a string outside an entry')
            setattr(current, keyword, getattr(current, keyword) + _unquote(text, path, number))
        elif word.startswith('msgid_plural') or word.startswith('msgstr['):
            raise PoError(f"{path}:{number}: plural forms are not used by the program's texts")
        else:
            raise PoError(f'{path}:{number}: cannot read "{raw}"')
    finish()
    header = None
    if entries and entries[0].msgid == '' and entries[0].context is None:
        header = entries.pop(0).msgstr
    live = [e for e in entries if not e.obsolete]
    return header, live


def read_linguas(path):
    """The languages in the program's order (the index of each is its number in the program)."""
    languages = []
    with open(path, encoding='utf-8') as f:
        for raw in f:
            languages += raw.split('#', 1)[0].split()
    return languages
