#!/usr/bin/env python3
"""Blitz games on real clocks through the UCI protocol: pawnschool-uci against a peer (another
UCI engine, or itself), every game at the same time, each side's clock running from the go it
is sent to the bestmove it answers. Prints each game and how many were lost on time.

usage: blitz.py PAWNSCHOOL-UCI [--peer PATH] [--games N] [--seconds S] [--inc MS]
                [--level L] [--peer-option NAME=VALUE]...
"""
import argparse
import concurrent.futures
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from ucimatch import START, Engine, Failure, Position  # noqa: E402


def game(args, number):
    ours = {"Level": args.level, "Seed": number + 1}
    peer_options = dict(o.split("=", 1) for o in args.peer_option)
    white_is_ours = number % 2 == 0
    paths = [args.engine, args.peer] if white_is_ours else [args.peer, args.engine]
    options = [ours, peer_options] if white_is_ours else [peer_options, ours]
    names = ["pawnschool" if (i == 0) == white_is_ours else "peer" for i in range(2)]
    if args.peer == args.engine:
        options = [ours, {"Level": args.level, "Seed": number + 100}]
    engines = [Engine(p, f"game {number + 1} {n}") for p, n in zip(paths, names)]
    for e, o in zip(engines, options):
        e.send("uci")
        e.expect("uciok")
        for k, v in o.items():
            e.send(f"setoption name {k} value {v}")
        e.send("ucinewgame")
        e.send("isready")
        e.expect("readyok")
    clocks = [args.seconds * 1000.0, args.seconds * 1000.0]
    least = [clocks[0], clocks[1]]
    position = Position(START)
    moves = []
    result = None
    try:
        while True:
            result = position.result()
            if result:
                break
            side = 0 if position.white else 1
            e = engines[side]
            e.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
            t0 = time.monotonic()
            e.send(f"go wtime {int(clocks[0])} btime {int(clocks[1])} winc {args.inc} binc {args.inc}")
            lines = e.expect("bestmove", timeout=clocks[side] / 1000 + 5)
            clocks[side] -= (time.monotonic() - t0) * 1000
            if clocks[side] < 0:
                result = f"{names[side]} lost on time"
                break
            least[side] = min(least[side], clocks[side])
            clocks[side] += args.inc
            move = lines[-1].split()[1]
            if move not in position.legal():
                result = f"{names[side]} played the illegal move {move}"
                break
            moves.append(move)
            position.play(move)
    finally:
        for e in engines:
            try:
                e.quit()
            except Failure:
                pass
    ourside = 0 if white_is_ours else 1
    return (number, len(moves), result, clocks[ourside], least[ourside])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("engine")
    ap.add_argument("--peer")
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--inc", type=int, default=0)
    ap.add_argument("--level", type=int, default=9)
    ap.add_argument("--peer-option", action="append", default=[])
    args = ap.parse_args()
    args.peer = args.peer or args.engine
    lost = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.games) as pool:
        for number, plies, result, left, least in sorted(pool.map(lambda n: game(args, n), range(args.games))):
            colour = "white" if number % 2 == 0 else "black"
            print(f"game {number + 1:2}: pawnschool {colour}, {plies} plies, {result}; "
                  f"its clock at the end {left / 1000:.2f} s, lowest {least / 1000:.3f} s")
            lost += "pawnschool lost on time" in result
    print(f"{args.games} games of {args.seconds:g} s + {args.inc} ms: pawnschool lost {lost} on time")
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
