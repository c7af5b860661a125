// ladder: the playing levels against each other and against two anchors, a random mover and
// a one-ply greedy player (and, when one is named, an external UCI engine), with the engine's
// own rules as referee. Games run in worker processes, one per core asked for; the table of
// scores and an Elo estimate per player with its 95 % error are printed at the end.
//
//   ladder [--games N] [--jobs N] [--movetime MS] [--seed N] [--maxplies N]
//          [--uci PATH] [--uci-option NAME=VALUE]... [--uci-elo ELO] [--uci-levels 0,3]
//          [--uci2 PATH] [--uci2-option NAME=VALUE]...
//          [--pairs A-B,...] [--openings FILE]
//
// Players are named L0..L9, random, greedy, uci and uci2. The levels search within their own limits
// and at most MS milliseconds a move (the engine's time rule with that budget).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/evaluate.h"
#include "engine/fen.h"
#include "engine/levels.h"
#include "engine/opening_book.h"
#include "engine/search.h"
#include "engine/game_state.h"

namespace {

// Opening lines (both colours play each), so that games between levels that do not slip
// differ.
constexpr const char* kOpeningLines[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6",
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7",
    "e2e4 e7e6 d2d4 d7d5 b1d2 c7c5",
    "e2e4 c7c6 d2d4 d7d5 e4e5 c8f5",
    "c2c4 e7e5 b1c3 g8f6 g2g3 d7d5",
    "g1f3 d7d5 g2g3 g8f6 f1g2 c7c6",
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5",
    "d2d4 d7d5 g1f3 g8f6 c1f4 e7e6",
    "e2e4 d7d6 d2d4 g8f6 b1c3 g7g6",
    "e2e4 c7c5 b1c3 b8c6 g2g3 g7g6",
    "d2d4 g8f6 c2c4 e7e6 g1f3 b7b6",
    "e2e4 e7e5 f2f4 e5f4 g1f3 g7g5",
    "c2c4 c7c5 g1f3 g8f6 b1c3 b8c6",
};
// The lines played: the ones above, or those of a file given with --openings (one line of
// moves in coordinate notation a line; a line with a move that is not legal is left out).
std::vector<std::string> openingLines(std::begin(kOpeningLines), std::end(kOpeningLines));

// Filled by main before it forks, so each worker plays with its own copy of the same settings.
// Times are in milliseconds, and jobs = 0 means that main derives the number from the processors
// online.
struct Options {
    int games = 20;
    int jobs = 0;
    int moveTime = 200;
    unsigned seed = 1;
    int maxPlies = 300;
    std::string uci;
    std::vector<std::string> uciOptions;
    // A second external engine, player uci2 (another build of ours, say), with its own options.
    std::string uci2;
    std::vector<std::string> uci2Options;
    int uciElo = 0;  // 0: no anchor on the external engine
    // Read only by DefaultPairs; a list given with --pairs takes its place.
    std::vector<int> uciLevels = {0};
    std::vector<std::pair<std::string, std::string>> pairs;
} options;

// ---------------------------------------------------------------- an external UCI engine

struct External {
    pid_t pid = -1;
    FILE* in = nullptr;   // what it says
    FILE* out = nullptr;  // what it is told
};

// The flush is needed because a stream on a pipe is fully buffered: without it the engine would
// wait for a command while WaitForLine waits for the answer.
void SendToEngine(External& e, const std::string& line) {
    std::fprintf(e.out, "%s\n", line.c_str());
    std::fflush(e.out);
}

// Drops lines until one starts with the prefix, so "info" output before "bestmove" is passed over.
// Blocks as long as the engine is silent; an empty string means that its output has ended.
std::string WaitForLine(External& e, const std::string& prefix) {
    char buf[8192];
    while (std::fgets(buf, sizeof buf, e.in)) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return "";
}

// Follows the UCI handshake: options are sent only after "uciok", and the engine is used only
// after "readyok". When a pipe cannot be made, the result keeps pid -1, which StopExternalEngine
// takes as nothing to stop.
External StartExternalEngine(const std::string& path, const std::vector<std::string>& engineOptions) {
    External e;
    int toEngine[2], fromEngine[2];
    if (pipe(toEngine) != 0 || pipe(fromEngine) != 0) return e;
    e.pid = fork();
    if (e.pid == 0) {
        dup2(toEngine[0], 0);
        dup2(fromEngine[1], 1);
        close(toEngine[1]);
        close(fromEngine[0]);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves out the flushing of stdio buffers copied
        // from the parent, which would otherwise be written twice.
        _exit(127);
    }
    // The parent gives up the child's ends. If it kept the write end of fromEngine, WaitForLine
    // would never see the end of the output after the engine exits.
    close(toEngine[0]);
    close(fromEngine[1]);
    e.out = fdopen(toEngine[1], "w");
    e.in = fdopen(fromEngine[0], "r");
    SendToEngine(e, "uci");
    WaitForLine(e, "uciok");
    for (const std::string& o : engineOptions) {
        // Splits at the first "=", so a value may itself contain one: "Hash=16" becomes "setoption
        // name Hash value 16". An option without "=" is sent whole as the name, with an empty
        // value.
        const auto eq = o.find('=');
        SendToEngine(
            e, "setoption name " + o.substr(0, eq) + " value " + (eq == std::string::npos ? "" : o.substr(eq + 1)));
    }
    SendToEngine(e, "ucinewgame");
    // "readyok" comes after the engine has dealt with the commands before it, so the setup does
    // not eat into the time of the first move.
    SendToEngine(e, "isready");
    WaitForLine(e, "readyok");
    return e;
}

// Does nothing for an External that was never started or is already stopped, so PlayLadderGame can
// call it for both of its engines. The pipes are closed before the wait, which gives the engine an
// end of input as well as "quit".
void StopExternalEngine(External& e) {
    if (e.pid <= 0) return;
    SendToEngine(e, "quit");
    std::fclose(e.out);
    std::fclose(e.in);
    waitpid(e.pid, nullptr, 0);
    e.pid = -1;
}

// ---------------------------------------------------------------- the players

uint32_t randomState = 1;
// A xorshift step: state 1 gives 8193 after the first two shifts and 270369 after the third. A
// state of zero would stay zero, so a seed must not be zero.
uint32_t ToolRandom() {
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return randomState;
}

// The list must not be empty, since the remainder would divide by zero. PlayLadderGame ends the
// game before it asks for a move when there is none.
ChessMove RandomMove(const std::vector<ChessMove>& moves) { return moves[ToolRandom() % moves.size()]; }

// The move that wins the most material at once (a capture, a promotion), else any.
ChessMove GreedyMove(const std::vector<ChessMove>& moves) {
    // Starts below zero so that a quiet move, with gain 0, already enters the list; top is thus
    // never empty when moves is not.
    int best = -1;
    std::vector<ChessMove> top;
    for (const ChessMove& m : moves) {
        int gain = m.captured ? kPieceValue[m.captured] : 0;
        if (m.special && m.piece == pawn) gain = kPieceValue[pawn];  // en passant
        // For a promotion, piece is already the new piece, so the pawn given up is subtracted.
        // Promoting to a queen while taking a rook counts rook + queen - pawn. A special king move
        // gains nothing.
        if (m.special && m.piece != pawn && m.piece != king) gain += kPieceValue[m.piece] - kPieceValue[pawn];
        // A better gain discards the earlier candidates and an equal one joins them: gains 0, 0,
        // 3, 3 leave the last two moves, between which RandomMove chooses.
        if (gain > best) {
            best = gain;
            top.clear();
        }
        if (gain == best) top.push_back(m);
    }
    return RandomMove(top);
}

// Talks to the engine through its globals: the position must already be on the board, the level
// and time budget are set first, and the answer is read from the head of bestLine.
ChessMove LevelMove(int level) {
    playingLevel = static_cast<int16_t>(level);
    gameSideToMove = player;
    thinkingOwnMove = 1;
    pondering = 0;
    // The engine takes seconds: the default of 200 ms becomes 0.2.
    wantedSeconds = options.moveTime / 1000.0;
    depth = 0;
    FindLevelMove(maxIterations);
    depth = -1;
    return bestLine[0];
}

// Sends the whole game each time, so the engine needs no memory of earlier moves. The text in
// moves starts with a space, or is empty, and can therefore follow the keyword directly.
ChessMove ExternalMove(External& e, const std::string& moves) {
    SendToEngine(e, "position startpos moves" + moves);
    SendToEngine(e, "go movetime " + std::to_string(options.moveTime));
    const std::string line = WaitForLine(e, "bestmove");
    const auto sp = line.find(' ');
    // Takes the second word: in "bestmove e2e4 ponder e7e5" the spaces are at 8 and 13, so 4
    // characters from 9 are cut out. Without a second space substr stops at the end of the line.
    // An empty line, from an engine that has gone, gives kNoMove.
    return sp == std::string::npos ? kNoMove : FindMoveByText(line.substr(sp + 1, line.find(' ', sp + 1) - sp - 1));
}

// Neither side can mate: bare kings, or a king and one minor piece against a bare king.
bool IsDeadPosition() {
    int minors = 0;
    // The board array has a border, so squares outside the 64 are skipped. A single pawn, rook or
    // queen settles the answer at once.
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s) || !board[s].piece || board[s].piece == king) continue;
        if (board[s].piece != bishop && board[s].piece != knight) return false;
        ++minors;
    }
    // Two minor pieces, even one on each side, count as a live position.
    return minors <= 1;
}

// One game; the result for White: 2 win, 1 draw, 0 loss.
int PlayLadderGame(const std::string& whiteName, const std::string& blackName, int opening) {
    SetUpFen(kStartFen);
    libraryPlyLimit = 0;
    std::string moves;
    // Each opening move goes both onto the engine's board and into moves, so that an external
    // engine is later told the same game. The last move has no space after it, and p then lands on
    // the terminator.
    for (const char* p = openingLines[opening].c_str(); *p;) {
        const char* e = std::strchr(p, ' ');
        const std::string m = e ? std::string(p, e) : std::string(p);
        // Not checked here: ReadOpenings has tested the lines of a file, so a line added to the
        // built-in table must be legal from the start.
        PlayGameMove(FindMoveByText(m));
        moves += ' ' + m;
        p = e ? e + 1 : p + m.size();
    }
    External ext, ext2;
    // Each game gets a fresh process, and only when that player takes part. If "uci" plays both
    // sides, one process serves both.
    if (whiteName == "uci" || blackName == "uci") ext = StartExternalEngine(options.uci, options.uciOptions);
    if (whiteName == "uci2" || blackName == "uci2") ext2 = StartExternalEngine(options.uci2, options.uci2Options);
    // A draw unless something below decides otherwise; running into maxPlies therefore counts as a
    // draw too.
    int result = 1;
    for (int ply = 0; ply < options.maxPlies; ++ply) {
        const std::vector<ChessMove> legal = LegalMoves();
        // Tested before the draw rules, so a mate on the very move that completes the fifty-move
        // count is still a win.
        if (legal.empty()) {
            // The side to move is mated if its king is attacked: 0 when that is White, 2 when it
            // is Black. Otherwise it is stalemate.
            result = AttacksSquare(opponent, KingSquare(player)) ? (player == white ? 0 : 2) : 1;
            break;
        }
        // The count is compared in half-moves, 100 for fifty moves by each side. Leaving the loop
        // here keeps the draw in result.
        if (FiftyMoveCount() >= 100 || RepetitionCount(0) >= 3 || IsDeadPosition()) break;
        const std::string& who = player == white ? whiteName : blackName;
        ChessMove m;
        if (who == "random") m = RandomMove(legal);
        else if (who == "greedy") m = GreedyMove(legal);
        else if (who == "uci") m = ExternalMove(ext, moves);
        else if (who == "uci2") m = ExternalMove(ext2, moves);
        else m = LevelMove(who[1] - '0');
        // A move that is no legal move loses the game.
        m = FindMoveByText(MoveText(m));
        if (!IsMove(m)) {
            std::fprintf(stderr, "%s played no legal move\n", who.c_str());
            result = player == white ? 0 : 2;
            break;
        }
        // Has to grow with each move played, because ExternalMove rebuilds the position from this
        // text alone.
        moves += ' ' + MoveText(m);
        PlayGameMove(m);
    }
    StopExternalEngine(ext);
    StopExternalEngine(ext2);
    return result;
}

// ---------------------------------------------------------------- the Elo fit

struct Pairing {
    // The counts are from a's side whatever colour it had; main converts White's result before it
    // is added here.
    std::string a, b;
    int wins = 0, draws = 0, losses = 0;  // for a
};

// Solves a x = b for a symmetric positive matrix (Gaussian elimination); a becomes its inverse
// when b is the identity, so it is kept general: returns the inverse.
std::vector<std::vector<double>> Invert(std::vector<std::vector<double>> a) {
    const size_t m = a.size();
    for (size_t x = 0; x < m; ++x) {
        // Each row gets an identity row to its right. The steps that turn the left half into the
        // identity turn the right half into the inverse: the row "4 1" of a 1 x 1 matrix ends as
        // "1 0.25".
        a[x].resize(2 * m, 0);
        a[x][m + x] = 1;
        a[x][x] += 1e-9;  // a player no game links to the anchor stays where it is
    }
    for (size_t c = 0; c < m; ++c) {
        // Takes the largest remaining entry of the column as pivot, which keeps the division below
        // away from tiny numbers.
        size_t pivot = c;
        for (size_t x = c + 1; x < m; ++x)
            if (std::fabs(a[x][c]) > std::fabs(a[pivot][c])) pivot = x;
        std::swap(a[c], a[pivot]);
        const double d = a[c][c];
        for (double& v : a[c]) v /= d;
        for (size_t x = 0; x < m; ++x)
            if (x != c) {
                // Copied first, because the loop overwrites a[x][c] while it still needs the
                // factor.
                const double f = a[x][c];
                for (size_t y = 0; y < 2 * m; ++y) a[x][y] -= f * a[c][y];
            }
    }
    for (auto& row : a) row.erase(row.begin(), row.begin() + static_cast<long>(m));
    return a;
}

// The ratings that make the scores most likely (each pairing counts one draw more, so that a
// clean sweep still has a finite distance), by Newton's steps, with the anchor held fixed; the
// error from the likelihood's curvature there.
void FitElo(const std::vector<Pairing>& pairings) {
    std::vector<std::string> players;
    for (const Pairing& p : pairings)
        for (const std::string& n : {p.a, p.b})
            if (std::find(players.begin(), players.end(), n) == players.end()) players.push_back(n);
    const int n = static_cast<int>(players.size());
    // Gives n for a name that plays in no pairing, so "< n" below tests whether a player is
    // present.
    auto index = [&](const std::string& name) {
        return static_cast<int>(std::find(players.begin(), players.end(), name) - players.begin());
    };
    const bool uciScale = options.uciElo > 0 && index("uci") < n;
    // The external engine is the anchor if its Elo was given, else the random mover at 0, else the
    // first player at 0.
    const int anchor = uciScale ? index("uci") : index("random") < n ? index("random") : 0;
    const double anchorElo = uciScale ? options.uciElo : 0;
    // Scores depend only on rating differences, so one rating has to be fixed; with the anchor
    // left in, the equations would have no single solution.
    std::vector<int> freePlayers;
    for (int i = 0; i < n; ++i)
        if (i != anchor) freePlayers.push_back(i);
    const size_t m = freePlayers.size();
    const double k = std::log(10.0) / 400;
    // Equal ratings give 0.5, and a lead of 400 points gives 1 / 1.1, about 0.91.
    auto expected = [](double ra, double rb) { return 1 / (1 + std::pow(10.0, (rb - ra) / 400)); };
    std::vector<double> r(n, 0);
    std::vector<std::vector<double>> covariance;
    // Runs a fixed number of steps without a test for convergence; covariance keeps the matrix of
    // the last one.
    for (int it = 0; it < 100; ++it) {
        std::vector<double> grad(n, 0);
        std::vector<std::vector<double>> h(n, std::vector<double>(n, 0));
        for (const Pairing& p : pairings) {
            const int i = index(p.a), j = index(p.b);
            // The added draw is one game and half a point: 10 wins out of 10 become 10.5 of 11, a
            // lead of about 529 points instead of an infinite one.
            const double games = p.wins + p.draws + p.losses + 1, score = p.wins + 0.5 * p.draws + 0.5;
            // g is the slope of the log-likelihood and w its curvature with the sign turned, for
            // the difference between the two ratings. Hence b gets the opposite slope and the
            // mixed entries of h are negative.
            const double e = expected(r[i], r[j]), g = k * (score - games * e), w = games * e * (1 - e) * k * k;
            grad[i] += g;
            grad[j] -= g;
            h[i][i] += w;
            h[j][j] += w;
            h[i][j] -= w;
            h[j][i] -= w;
        }
        std::vector<std::vector<double>> freeHessian(m, std::vector<double>(m));
        for (size_t x = 0; x < m; ++x)
            for (size_t y = 0; y < m; ++y) freeHessian[x][y] = h[freePlayers[x]][freePlayers[y]];
        // h holds the negated second derivatives, so inverse times gradient points uphill and the
        // step is added.
        covariance = Invert(freeHessian);
        for (size_t x = 0; x < m; ++x) {
            double step = 0;
            for (size_t y = 0; y < m; ++y) step += covariance[x][y] * grad[freePlayers[y]];
            // Limits a step to 400 points, so that a poor early estimate cannot throw a rating far
            // off.
            r[freePlayers[x]] += std::clamp(step, -400.0, 400.0);
        }
    }
    std::vector<double> err(n, 0);
    // The diagonal of the inverse is the variance of a rating relative to the anchor, and 1.96
    // standard deviations make the 95 % range. The anchor keeps error 0.
    for (size_t x = 0; x < m; ++x) err[freePlayers[x]] = 1.96 * std::sqrt(std::max(0.0, covariance[x][x]));
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int x, int y) { return r[x] < r[y]; });
    std::printf("\nElo (%s = %.0f; 95 %% error):\n", players[anchor].c_str(), anchorElo);
    for (int i : order)
        std::printf("  %-8s %6.0f  +- %3.0f\n", players[i].c_str(), r[i] - r[anchor] + anchorElo, err[i]);
}

// What the ladder is to show, for the pairings that were played.
void PrintLadderChecks(const std::vector<Pairing>& table) {
    // Prints nothing for a pairing without games or one named the other way round: "L0-L1" does
    // not answer a check of L1 over L0. 3 wins and 2 draws in 5 games score 80 %.
    auto check = [&](const std::string& a, const std::string& b, double least, double most, const char* what) {
        for (const Pairing& p : table) {
            const int games = p.wins + p.draws + p.losses;
            if (p.a != a || p.b != b || games == 0) continue;
            const double score = 100.0 * (p.wins + 0.5 * p.draws) / games;
            std::printf("  %-40s %6.1f%%  %s\n", what, score, score >= least && score <= most ? "met" : "NOT MET");
        }
    };
    std::printf("\nThe ladder:\n");
    check("L0", "random", 90, 100, "level 0 beats the random mover (>= 90 %)");
    // The bound belongs to this one setting of the engine's strength, so any other value leaves
    // the check out.
    if (options.uciElo == 1350) check("L0", "uci", 0, 30, "level 0 against UCI_Elo 1350 (<= 30 %)");
    for (int l = 1; l <= 9; ++l) {
        const std::string what = "level " + std::to_string(l) + " over level " + std::to_string(l - 1) + " (> 50 %)";
        // The lower bound is inclusive; 50.01 makes an even score fail.
        check("L" + std::to_string(l), "L" + std::to_string(l - 1), 50.01, 100, what.c_str());
    }
    for (int l = 3; l <= 9; l += 3) {
        const std::string what = "level " + std::to_string(l) + " over level " + std::to_string(l - 3) + " (>= 65 %)";
        check("L" + std::to_string(l), "L" + std::to_string(l - 3), 65, 100, what.c_str());
    }
}

// Without an external engine this gives 16 pairings: 4 against the anchors, 9 between neighbouring
// levels and 3 between levels three apart. Player uci2 gets none and has to be named with --pairs.
std::vector<std::pair<std::string, std::string>> DefaultPairs() {
    std::vector<std::pair<std::string, std::string>> p;
    p.push_back({"L0", "random"});
    p.push_back({"L0", "greedy"});
    p.push_back({"L1", "greedy"});
    p.push_back({"L2", "greedy"});
    for (int l = 1; l <= 9; ++l) p.push_back({"L" + std::to_string(l), "L" + std::to_string(l - 1)});
    for (int l = 3; l <= 9; l += 3) p.push_back({"L" + std::to_string(l), "L" + std::to_string(l - 3)});
    if (!options.uci.empty())
        for (int l : options.uciLevels) p.push_back({"L" + std::to_string(l), "uci"});
    return p;
}

std::vector<int> ParseNumbers(const std::string& text) {
    std::vector<int> v;
    for (size_t i = 0; i < text.size();) {
        const size_t e = text.find(',', i);
        v.push_back(std::atoi(text.substr(i, e - i).c_str()));
        // The last number has no comma after it. Adding 1 to npos would wrap to 0 and start over,
        // so the end is set explicitly.
        i = e == std::string::npos ? text.size() : e + 1;
    }
    return v;
}

// PlayLadderGame relies on this test: a name that is none of the four words is read as a level
// from its second character, which must be a digit. The external players count only when their
// program was given.
bool IsValidPlayer(const std::string& n) {
    return n == "random" || n == "greedy" || (n == "uci" && !options.uci.empty()) ||
           (n == "uci2" && !options.uci2.empty()) ||
           (n.size() == 2 && n[0] == 'L' && n[1] >= '0' && n[1] <= '9');
}

// Reads the opening lines of a file; false when it holds none that can be played.
bool ReadOpenings(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        std::fprintf(stderr, "ladder: cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<std::string> kept;
    char buf[4096];
    for (int number = 1; std::fgets(buf, sizeof buf, f); ++number) {
        std::string line(buf), moves;
        // Every line is tried out on the engine's own board, so it has to start from the initial
        // position again.
        SetUpFen(kStartFen);
        bool legal = true;
        for (size_t p = 0; legal;) {
            // Carriage returns count as blanks, so files with Windows line ends are read as well.
            p = line.find_first_not_of(" \t\r\n", p);
            if (p == std::string::npos) break;
            const size_t e = std::min(line.find_first_of(" \t\r\n", p), line.size());
            const std::string text = line.substr(p, e - p);
            const ChessMove m = FindMoveByText(text);
            legal = IsMove(m);
            if (legal) {
                PlayGameMove(m);
                // Rejoins the moves with single spaces, the form that PlayLadderGame splits; tabs
                // or double spaces in the file do no harm.
                moves += (moves.empty() ? "" : " ") + text;
            }
            p = e;
        }
        if (!legal) std::fprintf(stderr, "ladder: %s:%d: not a line of legal moves, left out\n", path.c_str(), number);
        else if (!moves.empty()) kept.push_back(moves);
    }
    std::fclose(f);
    if (kept.empty()) {
        std::fprintf(stderr, "ladder: %s holds no opening line\n", path.c_str());
        return false;
    }
    // Replaces the built-in lines altogether, and only once at least one line has been kept.
    openingLines = kept;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // usage message.
        const bool more = i + 1 < argc;
        if (a == "--games" && more) options.games = std::max(1, std::atoi(argv[++i]));
        else if (a == "--jobs" && more) options.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--movetime" && more) options.moveTime = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && more) options.seed = static_cast<unsigned>(std::atol(argv[++i]));
        else if (a == "--maxplies" && more) options.maxPlies = std::max(10, std::atoi(argv[++i]));
        else if (a == "--uci" && more) options.uci = argv[++i];
        else if (a == "--uci-option" && more) options.uciOptions.push_back(argv[++i]);
        else if (a == "--uci2" && more) options.uci2 = argv[++i];
        else if (a == "--uci2-option" && more) options.uci2Options.push_back(argv[++i]);
        else if (a == "--uci-elo" && more) options.uciElo = std::atoi(argv[++i]);
        else if (a == "--uci-levels" && more) options.uciLevels = ParseNumbers(argv[++i]);
        else if (a == "--openings" && more) {
            if (!ReadOpenings(argv[++i])) return 2;
        }
        else if (a == "--pairs" && more) {
            const std::string list = argv[++i];
            // Cuts "L1-L0,L0-random" at the commas and each piece at its first dash; a piece
            // without a dash is passed over. After the last piece p lies beyond the end and stops
            // the loop.
            for (size_t p = 0; p < list.size();) {
                const size_t e = std::min(list.find(',', p), list.size());
                const std::string pair = list.substr(p, e - p);
                const size_t dash = pair.find('-');
                if (dash != std::string::npos) options.pairs.push_back({pair.substr(0, dash), pair.substr(dash + 1)});
                p = e + 1;
            }
        } else {
            std::fprintf(stderr,
                         "usage: ladder [--games N] [--jobs N] [--movetime MS] [--seed N] [--maxplies N]\n"
                         "              [--uci PATH [--uci-option NAME=VALUE]... [--uci-elo ELO] [--uci-levels 0,3]]\n"
                         "              [--uci2 PATH [--uci2-option NAME=VALUE]...]\n"
                         "              [--pairs L1-L0,L0-random,...] [--openings FILE]\n");
            return 2;
        }
    }
    for (const std::string& path : {options.uci, options.uci2})
        if (!path.empty() && access(path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "ladder: %s is not a program\n", path.c_str());
            return 2;
        }
    // Done after all arguments are read, so --uci and --uci-levels take effect in any order. The
    // default pairs then pass the same name check as given ones.
    if (options.pairs.empty()) options.pairs = DefaultPairs();
    for (const auto& [a, b] : options.pairs)
        if (!IsValidPlayer(a) || !IsValidPlayer(b)) {
            std::fprintf(stderr, "ladder: unknown player in %s-%s\n", a.c_str(), b.c_str());
            return 2;
        }
    // Leaves one processor free, but never goes below one worker, even when sysconf fails with -1.
    if (options.jobs == 0) options.jobs = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN) - 1);

    // Every game is a job: pairing, number (the colours alternate, each opening is played
    // with both).
    struct Job {
        int pairing, game;
    };
    std::vector<Job> jobs;
    // The game number is the outer loop, so all pairings advance together instead of one being
    // finished before the next.
    for (int g = 0; g < options.games; ++g)
        for (int p = 0; p < static_cast<int>(options.pairs.size()); ++p) jobs.push_back({p, g});

    int fds[2];
    if (pipe(fds) != 0) return 1;
    std::vector<pid_t> workers;
    // Processes rather than threads, because the engine keeps its position and search state in
    // globals; after the fork each worker has its own.
    for (int w = 0; w < options.jobs; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The jobs are dealt out by stride, with no further communication: of 3 workers,
            // number 1 plays jobs 1, 4, 7 and so on, and each job falls to exactly one worker.
            for (size_t j = static_cast<size_t>(w); j < jobs.size(); j += static_cast<size_t>(options.jobs)) {
                const Job& job = jobs[j];
                const auto& [a, b] = options.pairs[job.pairing];
                const bool aIsWhite = job.game % 2 == 0;
                // Seeded from the job and not from the worker, so the tool's random choices in a
                // game do not depend on how many workers there are.
                randomState = options.seed * 7919u + static_cast<uint32_t>(j) * 104729u + 1u;
                SeedEngineRandom(randomState * 2654435761u);
                // Games 0 and 1 share an opening with colours swapped, then 2 and 3 the next. The
                // pairing shifts the start: game 4 of pairing 2 takes line (2 + 2) % 15 = 4 of the
                // built-in table.
                const int white =
                    PlayLadderGame(aIsWhite ? a : b, aIsWhite ? b : a, (job.game / 2 + job.pairing) % static_cast<int>(openingLines.size()));
                // With a as Black the scale is turned round: a White loss, 0, becomes 2, a win for
                // a.
                const int scoreForA = aIsWhite ? white : 2 - white;
                char line[64];
                const int len = std::snprintf(line, sizeof line, "%d %d\n", job.pairing, scoreForA);
                // The workers share one pipe. A write this short is atomic on a POSIX pipe, so
                // results from different workers cannot mix within a line.
                if (write(fds[1], line, static_cast<size_t>(len)) != len) _exit(1);
            }
            _exit(0);
        }
        workers.push_back(pid);
    }
    // The parent must drop its write end, or the reading loop below would wait for ever after the
    // last worker has exited.
    close(fds[1]);
    std::vector<Pairing> table;
    for (const auto& [a, b] : options.pairs) table.push_back({a, b});
    FILE* results = fdopen(fds[0], "r");
    int pairing, score, done = 0;
    // Ends when every worker has closed the pipe. Results arrive in any order, so each line
    // carries its pairing's index.
    while (std::fscanf(results, "%d %d", &pairing, &score) == 2) {
        Pairing& p = table[static_cast<size_t>(pairing)];
        (score == 2 ? p.wins : score == 1 ? p.draws : p.losses)++;
        // Progress goes to stderr, which keeps the tables on stdout clean when they are
        // redirected.
        if (++done % 20 == 0 || done == static_cast<int>(jobs.size()))
            std::fprintf(stderr, "%d/%zu games\n", done, jobs.size());
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);

    std::printf("%d games a pairing, %d ms a move at most, %d workers%s\n", options.games, options.moveTime,
                options.jobs, options.uci.empty() ? "" : (", uci = " + options.uci).c_str());
    std::printf("%-18s %5s %4s %4s %4s %7s\n", "pairing", "games", "won", "drawn", "lost", "score");
    for (const Pairing& p : table) {
        // Counted from the results received, not taken from options.games, so a worker that
        // stopped early shows as fewer games; with none, the score prints as 0.0.
        const int games = p.wins + p.draws + p.losses;
        std::printf("%-18s %5d %4d %4d %4d %6.1f%%\n", (p.a + " - " + p.b).c_str(), games, p.wins, p.draws, p.losses,
                    games ? 100.0 * (p.wins + 0.5 * p.draws) / games : 0.0);
    }
    PrintLadderChecks(table);
    FitElo(table);
    return 0;
}
