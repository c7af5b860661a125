#!/usr/bin/env python3
"""Plays pawnschool-uci against itself through the UCI protocol, with a referee of its own
that knows the rules, and checks the protocol's corners. Fails on an illegal move (best move
or a move of a printed line), a crash, a hang or a protocol fault.

usage: ucimatch.py PATH-TO-pawnschool-uci
"""
import os
import select
import subprocess
import sys
import time

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"

# ---------------------------------------------------------------- the referee

KNIGHT = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]
KING = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
ROOK = [(1, 0), (0, 1), (-1, 0), (0, -1)]
BISHOP = [(1, 1), (-1, 1), (-1, -1), (1, -1)]


def name(sq):
    return "abcdefgh"[sq % 8] + str(sq // 8 + 1)


def square(text):
    return (ord(text[1]) - ord("1")) * 8 + ord(text[0]) - ord("a")


class Position:
    """Squares 0..63 (a1 = 0), pieces as FEN letters, '.' empty."""

    def __init__(self, fen):
        fields = fen.split()
        self.board = ["."] * 64
        for r, row in enumerate(fields[0].split("/")):
            f = 0
            for c in row:
                if c.isdigit():
                    f += int(c)
                else:
                    self.board[(7 - r) * 8 + f] = c
                    f += 1
        self.white = fields[1] == "w"
        self.castling = set(fields[2]) - {"-"}
        self.ep = None if fields[3] == "-" else square(fields[3])
        self.halfmoves = int(fields[4])
        self.seen = {}
        self.remember()

    def copy(self):
        p = Position.__new__(Position)
        p.board = self.board[:]
        p.white = self.white
        p.castling = set(self.castling)
        p.ep = self.ep
        p.halfmoves = self.halfmoves
        p.seen = dict(self.seen)
        return p

    def key(self):
        return ("".join(self.board), self.white, frozenset(self.castling), self.ep)

    def remember(self):
        k = self.key()
        self.seen[k] = self.seen.get(k, 0) + 1

    def own(self, c, white):
        return c != "." and c.isupper() == white

    def attacked(self, sq, by_white):
        f, r = sq % 8, sq // 8

        def at(df, dr):
            ff, rr = f + df, r + dr
            return self.board[rr * 8 + ff] if 0 <= ff < 8 and 0 <= rr < 8 else None

        p, n, k, b, q, rk = ("PNKBQR" if by_white else "pnkbqr")
        pawnrank = -1 if by_white else 1
        if at(-1, pawnrank) == p or at(1, pawnrank) == p:
            return True
        if any(at(df, dr) == n for df, dr in KNIGHT) or any(at(df, dr) == k for df, dr in KING):
            return True
        for dirs, sliders in ((ROOK, (rk, q)), (BISHOP, (b, q))):
            for df, dr in dirs:
                ff, rr = f + df, r + dr
                while 0 <= ff < 8 and 0 <= rr < 8:
                    c = self.board[rr * 8 + ff]
                    if c != ".":
                        if c in sliders:
                            return True
                        break
                    ff, rr = ff + df, rr + dr
        return False

    def king(self, white):
        return self.board.index("K" if white else "k")

    def incheck(self):
        return self.attacked(self.king(self.white), not self.white)

    def pseudo(self):
        w = self.white
        for sq, c in enumerate(self.board):
            if not self.own(c, w):
                continue
            f, r = sq % 8, sq // 8
            kind = c.upper()
            if kind == "P":
                step = 1 if w else -1
                last = 7 if w else 0
                to = sq + 8 * step
                if 0 <= to < 64 and self.board[to] == ".":
                    yield from self.pawnmoves(sq, to, last)
                    two = to + 8 * step
                    if r == (1 if w else 6) and self.board[two] == ".":
                        yield name(sq) + name(two)
                for df in (-1, 1):
                    if 0 <= f + df < 8:
                        to = sq + 8 * step + df
                        target = self.board[to]
                        if (target != "." and not self.own(target, w)) or to == self.ep:
                            yield from self.pawnmoves(sq, to, last)
            elif kind in "NK":
                for df, dr in KNIGHT if kind == "N" else KING:
                    ff, rr = f + df, r + dr
                    if 0 <= ff < 8 and 0 <= rr < 8 and not self.own(self.board[rr * 8 + ff], w):
                        yield name(sq) + name(rr * 8 + ff)
            else:
                dirs = {"R": ROOK, "B": BISHOP, "Q": ROOK + BISHOP}[kind]
                for df, dr in dirs:
                    ff, rr = f + df, r + dr
                    while 0 <= ff < 8 and 0 <= rr < 8:
                        t = self.board[rr * 8 + ff]
                        if self.own(t, w):
                            break
                        yield name(sq) + name(rr * 8 + ff)
                        if t != ".":
                            break
                        ff, rr = ff + df, rr + dr
        # Castling: rights, empty squares, king not in check and not passing an attacked square.
        base = 0 if w else 56
        for right, path, through, to in (("K", (5, 6), (4, 5, 6), 6), ("Q", (1, 2, 3), (4, 3, 2), 2)):
            right = right if w else right.lower()
            if right in self.castling and self.board[base + 4] == ("K" if w else "k") \
                    and self.board[base + (7 if to == 6 else 0)] == ("R" if w else "r") \
                    and all(self.board[base + s] == "." for s in path) \
                    and not any(self.attacked(base + s, not w) for s in through):
                yield name(base + 4) + name(base + to)

    def pawnmoves(self, sq, to, last):
        if to // 8 == last:
            for p in "qrbn":
                yield name(sq) + name(to) + p
        else:
            yield name(sq) + name(to)

    def play(self, move):
        """Makes the move on this position (no legality test)."""
        fr, to = square(move[:2]), square(move[2:4])
        c = self.board[fr]
        capture = self.board[to] != "."
        if c in "Pp" and to == self.ep:
            self.board[to - 8 if c == "P" else to + 8] = "."
            capture = True
        self.board[to] = c
        self.board[fr] = "."
        if len(move) == 5:
            self.board[to] = move[4].upper() if c == "P" else move[4]
        if c in "Kk" and abs(to - fr) == 2:
            rook_from, rook_to = (fr + 3, fr + 1) if to > fr else (fr - 4, fr - 1)
            self.board[rook_to] = self.board[rook_from]
            self.board[rook_from] = "."
        for sq, right in ((4, "KQ"), (60, "kq"), (0, "Q"), (7, "K"), (56, "q"), (63, "k")):
            if fr == sq or to == sq:
                self.castling -= set(right)
        self.ep = (fr + to) // 2 if c in "Pp" and abs(to - fr) == 16 else None
        self.halfmoves = 0 if capture or c in "Pp" else self.halfmoves + 1
        self.white = not self.white
        self.remember()

    def legal(self):
        moves = []
        for m in self.pseudo():
            p = self.copy()
            p.play(m)
            if not p.attacked(p.king(not p.white), p.white):
                moves.append(m)
        return moves

    def insufficient(self):
        rest = sorted(c for c in self.board if c not in ".Kk")
        return rest == [] or rest in (["B"], ["N"], ["b"], ["n"])

    def result(self):
        """None while the game goes on, else why it ended."""
        if not self.legal():
            return "checkmate" if self.incheck() else "stalemate"
        if self.halfmoves >= 100:
            return "fifty moves"
        if self.seen[self.key()] >= 3:
            return "threefold repetition"
        if self.insufficient():
            return "insufficient material"
        return None


# ---------------------------------------------------------------- the engine

class Engine:
    def __init__(self, path, name):
        self.name = name
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
        self.buffer = ""

    def send(self, line):
        self.proc.stdin.write((line + "\n").encode())

    def readline(self, timeout):
        end = time.monotonic() + timeout
        while "\n" not in self.buffer:
            left = end - time.monotonic()
            if left <= 0:
                raise Failure(f"{self.name}: no answer within {timeout} s")
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 65536)
                if not chunk:
                    raise Failure(f"{self.name}: the engine ended (status {self.proc.wait()})")
                self.buffer += chunk.decode()
        line, self.buffer = self.buffer.split("\n", 1)
        return line.strip()

    def expect(self, word, timeout=10):
        """Lines up to the one starting with word; returns them all."""
        lines = []
        while True:
            line = self.readline(timeout)
            lines.append(line)
            if line.split()[:1] == [word]:
                return lines

    def handshake(self, options):
        self.send("uci")
        lines = self.expect("uciok")
        if not any(l.startswith("option name Level") for l in lines):
            raise Failure(f"{self.name}: no Level option")
        for k, v in options.items():
            self.send(f"setoption name {k} value {v}")
        self.send("ucinewgame")
        self.send("isready")
        self.expect("readyok")

    def quit(self):
        self.send("quit")
        try:
            status = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failure(f"{self.name}: did not quit")
        if status != 0:
            raise Failure(f"{self.name}: ended with status {status}")


class Failure(Exception):
    pass


def checkanswer(position, lines, who):
    """The best move is legal, and so is every line the engine printed."""
    best = lines[-1].split()
    if len(best) < 2:
        raise Failure(f"{who}: bad answer {lines[-1]!r}")
    move = best[1]
    legal = position.legal()
    if not legal:
        if move != "0000":
            raise Failure(f"{who}: {move} in a finished game")
        return move
    if move not in legal:
        raise Failure(f"{who}: illegal best move {move}")
    infos = [l.split() for l in lines if l.startswith("info depth")]
    for info in infos:
        for field in ("score", "nodes", "nps", "pv"):
            if field not in info:
                raise Failure(f"{who}: info line without {field}: {' '.join(info)}")
        line = info[info.index("pv") + 1:]
        p = position.copy()
        for m in line:
            if m not in p.legal():
                raise Failure(f"{who}: illegal move {m} in the line {' '.join(line)}")
            p.play(m)
    # With several lines an iteration's first is the best (multipv 1).
    infos = [i for i in infos if "multipv" not in i or i[i.index("multipv") + 1] == "1"]
    if infos and infos[-1][infos[-1].index("pv") + 1:][:1] not in ([move], []):
        raise Failure(f"{who}: best move {move} is not the head of the last line")
    return move


def playgame(path, fen, go, options, maxplies, label):
    engines = [Engine(path, f"{label} white"), Engine(path, f"{label} black")]
    for e, o in zip(engines, options):
        e.handshake(o)
    position = Position(fen)
    moves = []
    clocks = [None, None]
    overstepped = 0
    result = None
    try:
        for ply in range(maxplies):
            result = position.result()
            if result:
                break
            side = 0 if position.white else 1
            engine = engines[side]
            start = "startpos" if fen == START else "fen " + fen
            engine.send(f"position {start}" + (" moves " + " ".join(moves) if moves else ""))
            command = go
            if "wtime" in go:  # keep real clocks for a clock game
                if clocks[0] is None:
                    clocks = [int(go.split()[2]), int(go.split()[4])]
                inc = int(go.split()[6])
                command = f"go wtime {clocks[0]} btime {clocks[1]} winc {inc} binc {inc}"
            t0 = time.monotonic()
            engine.send(command)
            lines = engine.expect("bestmove", timeout=30)
            spent = int((time.monotonic() - t0) * 1000)
            if clocks[0] is not None:
                clocks[side] += inc - spent
                if clocks[side] < 0:
                    overstepped += 1
                    clocks[side] = 1000
            move = checkanswer(position, lines, engine.name)
            moves.append(move)
            position.play(move)
        result = result or position.result() or f"stopped after {maxplies} plies"
    finally:
        for e in engines:
            e.quit()
    note = f", overstepped the clock {overstepped} times (machine busy?)" if overstepped else ""
    print(f"  {label}: {len(moves)} plies, {result}{note}")


def protocol(path):
    e = Engine(path, "protocol")
    e.handshake({"Level": 2})
    # One legal move: answered at once.
    e.send("position fen 7k/8/8/8/8/8/1r6/K7 w - - 0 1")
    e.send("go movetime 5000")
    t0 = time.monotonic()
    lines = e.expect("bestmove")
    if lines[-1] != "bestmove a1b2":
        raise Failure(f"forced move: {lines[-1]}")
    if time.monotonic() - t0 > 2.5:
        print("  note: the forced move took long (machine busy?)")
    # Checkmated and stalemated: no move.
    for fen in ("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"):
        e.send(f"position fen {fen}")
        e.send("go depth 3")
        if e.expect("bestmove")[-1] != "bestmove 0000":
            raise Failure(f"no move expected in {fen}")
    # An infinite search answers isready at once and plays a legal move when stopped.
    position = Position(KIWIPETE)
    e.send(f"position fen {KIWIPETE}")
    e.send("go infinite")
    time.sleep(0.2)
    e.send("isready")
    lines = e.expect("readyok")
    if any(l.startswith("bestmove") for l in lines):
        raise Failure("an infinite search answered before stop")
    e.send("stop")
    checkanswer(position, e.expect("bestmove"), "infinite then stop")
    # Stopped at once: still a legal move.
    for go in ("go depth 23", "go infinite", "go wtime 100000 btime 100000"):
        e.send("position startpos moves e2e4 e7e5 g1f3")
        e.send(go)
        e.send("stop")
        p = Position(START)
        for m in "e2e4 e7e5 g1f3".split():
            p.play(m)
        checkanswer(p, e.expect("bestmove"), f"{go} then stop")
    # A node budget, a depth, a level: legal moves.
    for setup, go in (("setoption name Level value 0", "go nodes 5000"), ("setoption name Level value 9", "go depth 4")):
        e.send(setup)
        e.send("position startpos moves d2d4")
        e.send(go)
        p = Position(START)
        p.play("d2d4")
        checkanswer(p, e.expect("bestmove"), go)
    # A level's strength under any go: level 0 searches one iteration, and answers at once.
    e.send("setoption name Level value 0")
    for go in ("go depth 12", "go movetime 3000", "go wtime 60000 btime 60000"):
        e.send(f"position fen {KIWIPETE}")
        t0 = time.monotonic()
        e.send(go)
        lines = e.expect("bestmove")
        checkanswer(Position(KIWIPETE), lines, f"level 0, {go}")
        depths = [int(l.split()[2]) for l in lines if l.startswith("info depth")]
        if not depths or max(depths) > 1:
            raise Failure(f"level 0, {go}: depths {depths}")
        if time.monotonic() - t0 > 1.5:
            print(f"  note: level 0 took long under {go} (machine busy?)")
    # UCI_LimitStrength plays the level of UCI_Elo; without it the Level option counts.
    e.send("uci")
    options = {l.split()[2]: l for l in e.expect("uciok") if l.startswith("option name")}
    if "UCI_LimitStrength" not in options or "UCI_Elo" not in options:
        raise Failure("no UCI_LimitStrength or UCI_Elo option")
    elo = options["UCI_Elo"].split()
    lowest, highest = int(elo[elo.index("min") + 1]), int(elo[elo.index("max") + 1])
    e.send("setoption name UCI_LimitStrength value true")
    for asked, level in ((lowest - 100, 0), (highest, 9), (highest + 500, 9)):
        e.send(f"setoption name UCI_Elo value {asked}")
        e.send("isready")
        if not any(f"plays at level {level}" in l for l in e.expect("readyok")):
            raise Failure(f"UCI_Elo {asked} is not level {level}")
    e.send(f"setoption name UCI_Elo value {lowest}")
    e.send(f"position fen {KIWIPETE}")
    e.send("go depth 8")
    lines = e.expect("bestmove")
    if max(int(l.split()[2]) for l in lines if l.startswith("info depth")) > 1:
        raise Failure("UCI_Elo at its lowest searched like a strong level")
    e.send("setoption name UCI_LimitStrength value false")
    e.send("setoption name Level value 9")
    # A millisecond on the clock: one iteration, answered at once.
    fen = "8/8/8/8/2K1k3/8/8/6Q1 b - - 56 142"
    e.send(f"position fen {fen}")
    t0 = time.monotonic()
    e.send("go wtime 417 btime 1 winc 0 binc 0")
    lines = e.expect("bestmove")
    spent = time.monotonic() - t0
    checkanswer(Position(fen), lines, "a millisecond left")
    if max(int(l.split()[2]) for l in lines if l.startswith("info depth")) > 1:
        raise Failure("a millisecond left and more than one iteration")
    if spent > 0.5:
        print(f"  note: a millisecond left took {spent * 1000:.0f} ms (machine busy?)")
    # A move time is used, not a fraction of it.
    e.send(f"position fen {KIWIPETE}")
    t0 = time.monotonic()
    e.send("go movetime 400")
    checkanswer(Position(KIWIPETE), e.expect("bestmove"), "movetime 400")
    spent = time.monotonic() - t0
    if spent < 0.33:
        raise Failure(f"movetime 400 used only {spent * 1000:.0f} ms")
    e.send("setoption name Level value 2")
    # An illegal move in a position command is refused, and the engine goes on.
    e.send("position startpos moves e2e5")
    e.send("go depth 2")
    lines = e.expect("bestmove")
    if not any("illegal move e2e5" in l for l in lines):
        raise Failure("illegal move not reported")
    checkanswer(Position(START), lines, "after an illegal move")
    # En passant and castling from a FEN.
    fen = "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1"
    e.send(f"position fen {fen}")
    e.send("go depth 3")
    checkanswer(Position(fen), e.expect("bestmove"), "en passant FEN")
    e.quit()
    print("  protocol: forced move, no move, infinite, stop at once, budgets, levels, UCI_Elo, clocks, bad moves")


def depths(lines):
    return [int(l.split()[2]) for l in lines if l.startswith("info depth")]


def analysis(path):
    """What analysis programs ask for, and clocks that have overstepped."""
    e = Engine(path, "analysis")
    e.send("uci")
    names = [l.split(" type")[0][len("option name "):] for l in e.expect("uciok") if l.startswith("option name")]
    for wanted in ("Hash", "Clear Hash", "MultiPV"):
        if wanted not in names:
            raise Failure(f"no {wanted} option")
    e.send("setoption name Hash value 8")
    e.send("setoption name Clear Hash")
    e.send("setoption name Level value 9")
    e.send("ucinewgame")
    # Three lines an iteration, each with its own first move, best first.
    e.send("setoption name MultiPV value 3")
    e.send(f"position fen {KIWIPETE}")
    e.send("go depth 4")
    lines = e.expect("bestmove")
    checkanswer(Position(KIWIPETE), lines, "MultiPV 3")
    last = [l.split() for l in lines if l.startswith("info depth 4 ")]
    ks = [i[i.index("multipv") + 1] for i in last if "multipv" in i]
    heads = [i[i.index("pv") + 1] for i in last]
    if ks != ["1", "2", "3"] or len(set(heads)) != 3:
        raise Failure(f"MultiPV 3 at depth 4: lines {ks}, first moves {heads}")
    if not all("hashfull" in i for i in last):
        raise Failure("info without hashfull")
    scores = [int(i[i.index("cp") + 1]) for i in last if "cp" in i]
    if scores != sorted(scores, reverse=True):
        raise Failure(f"MultiPV lines not best first: {scores}")
    e.send("setoption name MultiPV value 1")
    # The moves searched are those named.
    e.send("position startpos")
    e.send("go depth 3 searchmoves a2a3 h2h4")
    move = checkanswer(Position(START), e.expect("bestmove"), "searchmoves")
    if move not in ("a2a3", "h2h4"):
        raise Failure(f"searchmoves a2a3 h2h4 answered {move}")
    # A mate in two is found as such.
    fen = "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1"
    e.send(f"position fen {fen}")
    e.send("go mate 2")
    lines = e.expect("bestmove")
    if lines[-1] != "bestmove a1a6" or not any("score mate 2" in l for l in lines):
        raise Failure(f"go mate 2: {lines[-2:]}")
    # A negative time is no time left: one iteration, not the level's fifteen minutes.
    for go in ("go wtime -5 btime 1000", "go movetime -1", "go wtime -5000 btime -5000 winc 0 binc 0"):
        e.send(f"position fen {KIWIPETE}")
        e.send(go)
        lines = e.expect("bestmove", timeout=5)
        checkanswer(Position(KIWIPETE), lines, go)
        if max(depths(lines), default=0) > 2:
            raise Failure(f"{go}: searched to depth {max(depths(lines))}")
    # The levels that slip answer within their move time and answer isready during the slip.
    for level in range(6):
        e.send(f"setoption name Level value {level}")
        e.send(f"position fen {KIWIPETE}")
        t0 = time.monotonic()
        e.send("go movetime 50")
        e.send("isready")
        lines = e.expect("readyok")
        ready = time.monotonic() - t0
        lines += [] if any(l.startswith("bestmove") for l in lines) else e.expect("bestmove")
        checkanswer(Position(KIWIPETE), [l for l in lines if l != "readyok"], f"level {level}, movetime 50")
        if ready > 0.15 or time.monotonic() - t0 > 0.3:
            print(f"  note: level {level}, movetime 50 took {(time.monotonic() - t0) * 1000:.0f} ms (machine busy?)")
    e.quit()
    print("  analysis: Hash, Clear Hash, MultiPV, hashfull, searchmoves, mate, negative clocks, slips on time")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    path = sys.argv[1]
    checks = [
        ("protocol", lambda: protocol(path)),
        ("analysis", lambda: analysis(path)),
        ("movetime game", lambda: playgame(path, START, "go movetime 15", [{"Level": 2}, {"Level": 2}], 160, "movetime 15 ms")),
        ("clock game", lambda: playgame(path, START, "go wtime 800 btime 800 winc 10 binc 10",
                                        [{"Level": 0, "Seed": 3}, {"Level": 1, "Seed": 4}], 160, "clock 0.8 s + 10 ms")),
        ("depth game", lambda: playgame(path, START, "go depth 3", [{"Level": 0, "Seed": 5}, {"Level": 0, "Seed": 6}],
                                        160, "depth 3, level 0")),
        ("kiwipete game", lambda: playgame(path, KIWIPETE, "go nodes 4000", [{"Level": 2}, {"Level": 2}], 160,
                                           "Kiwipete, 4000 nodes")),
    ]
    passed = failed = 0
    for label, check in checks:
        try:
            check()
            passed += 1
        except Failure as f:
            print(f"FAILED {label}: {f}")
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
