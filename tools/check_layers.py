#!/usr/bin/env python3
"""Checks that no layer of src/ reaches up.

Each folder of src/ is one layer and one library (libpawn_<layer>.a). A layer may use only the
layers listed below it in LAYERS. Two checks:
  includes: every #include "dir/..." in a layer's sources names an allowed layer;
  symbols:  every symbol a layer's library needs is defined in that library, in an allowed
            layer's library, or outside the project (the C++ runtime, SDL, libpng ...).
Also: only src/platform and src/app may ask which backend runs.

Usage: check_layers.py SOURCE_DIR [BUILD_DIR]   (without BUILD_DIR, includes only)
Prints each violation and exits 1 when there is any.
"""
import os
import re
import subprocess
import sys

# Bottom to top: each layer with the layers it may use directly (uses are transitive).
LAYERS = [
    ("platform", []),
    ("texts", []),
    ("graphics", ["platform"]),
    ("font", ["graphics"]),
    ("input", ["font", "texts"]),
    ("board", ["input"]),
    ("panel", ["board"]),
    ("engine", ["platform"]),
    ("framework", ["panel"]),
    ("play", ["framework", "engine"]),
    ("lessons", ["play"]),
    ("shell", ["lessons"]),
    ("app", ["shell"]),
]

# Folders of src/ that hold each layer; the deeper folder wins.
FOLDERS = {"lessons/framework": "framework"}

# The one question about the backend that only the platform and main() may ask.
BACKEND_QUESTION = re.compile(r"\bPlatHeadless\s*\(")
BACKEND_ASKERS = ("platform", "app")


def allowed():
    direct = dict(LAYERS)
    closure = {}
    for name, _ in LAYERS:
        seen, todo = set(), list(direct[name])
        while todo:
            d = todo.pop()
            if d not in seen:
                seen.add(d)
                todo.extend(direct[d])
        closure[name] = seen | {name}
    return closure


def layer_of(rel):
    """The layer of a path relative to src/, or None."""
    for folder, layer in sorted(FOLDERS.items(), key=lambda kv: -len(kv[0])):
        if rel.startswith(folder + "/"):
            return layer
    top = rel.split("/", 1)[0]
    return top if top in dict(LAYERS) else None


def check_includes(src, may):
    problems = []
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for root, _, names in os.walk(src):
        for n in sorted(names):
            if not n.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, n)
            rel = os.path.relpath(path, src)
            layer = layer_of(rel)
            if layer is None:
                continue
            text = open(path, encoding="utf-8", errors="replace").read()
            for m in include.finditer(text):
                target = layer_of(m.group(1))
                if target is not None and target not in may[layer]:
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{rel}:{line}: {layer} includes {m.group(1)} of the layer {target}, which it may not use")
            if layer not in BACKEND_ASKERS:
                for m in BACKEND_QUESTION.finditer(text):
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{rel}:{line}: {layer} asks which backend runs")
    return problems


def symbols(library):
    """(defined, undefined) symbol sets of a static library."""
    out = subprocess.run(["nm", "-g", "--defined-only", library], capture_output=True, text=True, check=True).stdout
    defined = {line.split()[-1] for line in out.splitlines() if len(line.split()) >= 3}
    out = subprocess.run(["nm", "-g", "--undefined-only", library], capture_output=True, text=True, check=True).stdout
    undefined = {line.split()[-1] for line in out.splitlines() if line.split()}
    return defined, undefined - defined


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return out.splitlines()


def check_symbols(build, may):
    problems, libs = [], {}
    for name, _ in LAYERS:
        path = os.path.join(build, f"libpawn_{name}.a")
        if not os.path.exists(path):
            problems.append(f"no library for the layer {name} ({path})")
            continue
        libs[name] = symbols(path)
    owner = {}
    for name, (defined, _) in libs.items():
        for s in defined:
            owner.setdefault(s, set()).add(name)
    for name, (_, undefined) in libs.items():
        wrong = sorted(s for s in undefined if s in owner and not (owner[s] & may[name]))
        for s, readable in zip(wrong, demangle(wrong)):
            problems.append(f"libpawn_{name}.a needs {readable}, defined only in the layer "
                            f"{', '.join(sorted(owner[s]))}, which it may not use")
    return problems


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    may = allowed()
    problems = check_includes(os.path.join(sys.argv[1], "src"), may)
    if len(sys.argv) == 3:
        problems += check_symbols(sys.argv[2], may)
    for p in problems:
        print(p)
    print(f"layers: {len(problems)} upward use(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
