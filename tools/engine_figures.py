#!/usr/bin/env python3
"""The engine's figures beside other UCI engines, in one run: the time (and nodes) to a depth
on a stretch of the Win At Chess positions, and how many of the suite each engine solves at a
time a move. Prints a table and the ratio of our time to each other engine's.

  tools/engine_figures.py [--ours build/pawnschool-uci] [--other NAME=PATH]... [--depth 8]
                          [--first 10 --last 29] [--wac-ms 1000] [--wac-jobs 6] [--skip-wac]
"""
import argparse
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
# The suite beside the checkout (../shared/data), or beside the folder of worktrees.
SUITE = next((p for p in (os.path.join(HERE, "..", "..", "shared", "data", "wac-uci.epd"),
                          os.path.join(HERE, "..", "..", "..", "shared", "data", "wac-uci.epd")) if os.path.exists(p)),
             "wac-uci.epd")


class Engine:
    def __init__(self, path, options=()):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.send("uci")
        self.wait("uciok")
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.ready()

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def wait(self, prefix):
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("engine ended")
            line = line.strip()
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def ready(self):
        self.send("isready")
        self.wait("readyok")

    def go(self, fen, limit):
        self.send("ucinewgame")
        self.send("position fen " + fen)
        self.ready()
        start = time.monotonic()
        self.send("go " + limit)
        lines = self.wait("bestmove")
        elapsed = time.monotonic() - start
        nodes = 0
        for line in lines:
            m = re.search(r"\bnodes (\d+)", line)
            if m:
                nodes = int(m.group(1))
        return lines[-1].split()[1], elapsed, nodes

    def close(self):
        try:
            self.send("quit")
            self.p.wait(timeout=5)
        except Exception:
            self.p.kill()


def read_suite():
    positions = []
    with open(SUITE) as f:
        for line in f:
            m = re.match(r"(\S+ \S+ \S+ \S+) (.*)", line.strip())
            if not m:
                continue
            ops = m.group(2)
            bm = re.search(r"bm ([^;]+);", ops)
            ident = re.search(r'id "([^"]+)"', ops)
            positions.append((m.group(1) + " 0 1", bm.group(1).split() if bm else [], ident.group(1) if ident else ""))
    return positions


def options_of(name):
    # Every engine with the same table size and one thread; ours at its full strength.
    return [("Hash", "64"), ("Threads", "1")] if name != "ours" else [("Hash", "64"), ("Level", "9")]


def time_to_depth(name, path, positions, depth):
    e = Engine(path, options_of(name))
    total_s, total_nodes = 0.0, 0
    for fen, _, _ in positions:
        _, s, n = e.go(fen, f"depth {depth}")
        total_s += s
        total_nodes += n
    e.close()
    return total_s, total_nodes


def solve(name, path, positions, ms, jobs):
    chunks = [positions[i::jobs] for i in range(jobs)]

    def run(chunk):
        e = Engine(path, options_of(name))
        missed = []
        for fen, bm, ident in chunk:
            move, _, _ = e.go(fen, f"movetime {ms}")
            if move not in bm:
                missed.append(ident)
        e.close()
        return missed

    with ThreadPoolExecutor(jobs) as pool:
        missed = sorted(sum(pool.map(run, chunks), []))
    return len(positions) - len(missed), missed


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--ours", default=os.path.join(HERE, "..", "build", "pawnschool-uci"))
    a.add_argument("--other", action="append", default=[])
    a.add_argument("--depth", type=int, default=8)
    a.add_argument("--first", type=int, default=10)
    a.add_argument("--last", type=int, default=29)
    a.add_argument("--wac-ms", type=int, default=1000)
    a.add_argument("--wac-jobs", type=int, default=6)
    a.add_argument("--skip-wac", action="store_true")
    a.add_argument("--skip-depth", action="store_true")
    a.add_argument("--missed", action="store_true", help="name the positions each engine missed")
    args = a.parse_args()
    engines = [("ours", args.ours)] + [tuple(o.split("=", 1)) for o in args.other]
    suite = read_suite()
    stretch = suite[args.first - 1:args.last]
    if not args.skip_depth:
        print(f"time to depth {args.depth} on WAC.{args.first:03d}-{args.last:03d} ({len(stretch)} positions):")
        times = {}
        for name, path in engines:
            s, n = time_to_depth(name, path, stretch, args.depth)
            times[name] = s
            print(f"  {name:<10} {s:8.2f} s {n:12d} nodes")
        for name, _ in engines[1:]:
            if times[name] > 0:
                print(f"  ours / {name}: {times['ours'] / times[name]:.1f} x")
    if args.skip_wac:
        return
    print(f"Win At Chess, {len(suite)} positions, {args.wac_ms} ms each ({args.wac_jobs} at a time):")
    for name, path in engines:
        solved, missed = solve(name, path, suite, args.wac_ms, args.wac_jobs)
        print(f"  {name:<10} {solved} solved" + (f"; missed {' '.join(missed)}" if args.missed else ""))
    sys.stdout.flush()


if __name__ == "__main__":
    main()
