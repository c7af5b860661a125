#!/usr/bin/env python3
"""The manual page says what the README says: every option of the README's list in OPTIONS,
every key of its table in KEYS, and in FILES the files the program keeps; the desktop entry
lists the Education category.  manual_matches_readme.py SOURCE_DIR"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
readme = (root / "README.md").read_text()
page = (root / "desktop" / "pawnschool.6").read_text()
desktop = (root / "desktop" / "pawnschool.desktop").read_text()
problems = []


def section(name):
    """The page's section as plain text: roff escapes and requests taken out."""
    m = re.search(r"^\.SH " + name + r"\n(.*?)(?=^\.SH |\Z)", page, re.S | re.M)
    if not m:
        problems.append(f"the manual page has no {name} section")
        return ""
    text = m.group(1).replace("\\-", "-").replace("\\&", "")
    text = re.sub(r"\\f[BIRP]", "", text)
    return re.sub(r"^\.[A-Z]+ ?", "", text, flags=re.M)


options = section("OPTIONS")
listed = re.search(r"^Options \(none is needed to play\):(.*?)\n\n", readme, re.S | re.M)
if not listed:
    problems.append("the README's list of options is not found")
else:
    for opt in re.findall(r"`(--[a-z-]+)", listed.group(1)):
        if not re.search(r"^" + re.escape(opt) + r"\b", options, re.M):
            problems.append(f"OPTIONS lacks {opt}")

keys = section("KEYS")
table = re.search(r"^## Keys\n(.*?)\n\n", readme, re.S | re.M)
rows = [r.split("|")[1].strip() for r in table.group(1).splitlines() if r.startswith("| ") and "---" not in r][1:]
if not rows:
    problems.append("the README's table of keys is not found")
for r in rows:
    if r not in keys:
        problems.append(f"KEYS lacks {r}")

files = section("FILES")
for name in ["$XDG_DATA_HOME/pawnschool/progress", "progress.bad", "~/.local/share/pawnschool/progress",
             "$XDG_DATA_HOME/pawnschool/games.pgn", "CHESS.SAV"]:
    if name not in files:
        problems.append(f"FILES lacks {name}")

categories = re.search(r"^Categories=(.*)$", desktop, re.M)
if not categories or "Education" not in categories.group(1).split(";"):
    problems.append("the desktop entry does not list the Education category")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
