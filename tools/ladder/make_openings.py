#!/usr/bin/env python3
"""Writes opening lines for the ladder's --openings: from the starting position, each ply a
move chosen at random among the moves a UCI engine (Stockfish) scores within a margin of its
best, so the lines are varied and about even. One line of coordinate moves a line.

  tools/ladder/make_openings.py [--engine /usr/games/stockfish] [--lines 200] [--plies 8]
                                [--margin 35] [--seed 1] > openings.txt
"""
import argparse
import random
import subprocess


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--engine", default="/usr/games/stockfish")
    ap.add_argument("--lines", type=int, default=200)
    ap.add_argument("--plies", type=int, default=8)
    ap.add_argument("--margin", type=int, default=35, help="centipawns below the best a move may be")
    ap.add_argument("--depth", type=int, default=10)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rnd = random.Random(a.seed)
    p = subprocess.Popen([a.engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(line):
        p.stdin.write(line + "\n")
        p.stdin.flush()

    def until(prefix):
        out = []
        for line in p.stdout:
            out.append(line.split())
            if line.startswith(prefix):
                return out
        raise RuntimeError("engine ended")

    send("uci")
    until("uciok")
    send("setoption name MultiPV value 6")
    seen = set()
    tries = 0
    while len(seen) < a.lines and tries < a.lines * 20:
        tries += 1
        moves = []
        for _ in range(a.plies):
            send("position startpos moves " + " ".join(moves))
            send(f"go depth {a.depth}")
            scores = {}
            for w in until("bestmove"):
                if w[:1] == ["info"] and "multipv" in w and "pv" in w and "cp" in w:
                    if int(w[w.index("depth") + 1]) == a.depth:
                        scores[w[w.index("pv") + 1]] = int(w[w.index("cp") + 1])
            if not scores:
                break
            best = max(scores.values())
            moves.append(rnd.choice(sorted(m for m, v in scores.items() if v >= best - a.margin)))
        line = " ".join(moves)
        if len(moves) == a.plies and line not in seen:
            seen.add(line)
            print(line, flush=True)
    send("quit")


if __name__ == "__main__":
    main()
