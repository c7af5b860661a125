// ladder: the playing levels against each other and against two anchors, a random mover and
// a one-ply greedy player (and, when one is named, an external UCI engine), with the engine's
// own rules as referee. Games run in worker processes, one per core asked for; the table of
// scores and an Elo estimate per player with its 95 % error are printed at the end.
//
//   ladder [--games N] [--jobs N] [--movetime MS] [--seed N] [--maxplies N]
//          [--uci PATH] [--uci-option NAME=VALUE]... [--uci-elo ELO] [--uci-levels 0,3]
//          [--pairs A-B,...]
//
// Players are named L0..L9, random, greedy and uci. The levels search within their own limits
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
constexpr const char* openings[] = {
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
constexpr int openingcount = static_cast<int>(std::size(openings));

struct Options {
    int games = 20;
    int jobs = 0;
    int movetime = 200;
    unsigned seed = 1;
    int maxplies = 300;
    std::string uci;
    std::vector<std::string> ucioptions;
    int ucielo = 0;  // 0: no anchor on the external engine
    std::vector<int> ucilevels = {0};
    std::vector<std::pair<std::string, std::string>> pairs;
} opt;

// ---------------------------------------------------------------- an external UCI engine

struct External {
    pid_t pid = -1;
    FILE* in = nullptr;   // what it says
    FILE* out = nullptr;  // what it is told
};

void tell(External& e, const std::string& line) {
    std::fprintf(e.out, "%s\n", line.c_str());
    std::fflush(e.out);
}

std::string hear(External& e, const std::string& prefix) {
    char buf[8192];
    while (std::fgets(buf, sizeof buf, e.in)) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return "";
}

External startexternal() {
    External e;
    int toengine[2], fromengine[2];
    if (pipe(toengine) != 0 || pipe(fromengine) != 0) return e;
    e.pid = fork();
    if (e.pid == 0) {
        dup2(toengine[0], 0);
        dup2(fromengine[1], 1);
        close(toengine[1]);
        close(fromengine[0]);
        execl(opt.uci.c_str(), opt.uci.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toengine[0]);
    close(fromengine[1]);
    e.out = fdopen(toengine[1], "w");
    e.in = fdopen(fromengine[0], "r");
    tell(e, "uci");
    hear(e, "uciok");
    for (const std::string& o : opt.ucioptions) {
        const auto eq = o.find('=');
        tell(e, "setoption name " + o.substr(0, eq) + " value " + (eq == std::string::npos ? "" : o.substr(eq + 1)));
    }
    tell(e, "ucinewgame");
    tell(e, "isready");
    hear(e, "readyok");
    return e;
}

void stopexternal(External& e) {
    if (e.pid <= 0) return;
    tell(e, "quit");
    std::fclose(e.out);
    std::fclose(e.in);
    waitpid(e.pid, nullptr, 0);
    e.pid = -1;
}

// ---------------------------------------------------------------- the players

uint32_t randstate = 1;
uint32_t toolrand() {
    randstate ^= randstate << 13;
    randstate ^= randstate >> 17;
    randstate ^= randstate << 5;
    return randstate;
}

ChessMove randommove(const std::vector<ChessMove>& moves) { return moves[toolrand() % moves.size()]; }

// The move that wins the most material at once (a capture, a promotion), else any.
ChessMove greedymove(const std::vector<ChessMove>& moves) {
    int best = -1;
    std::vector<ChessMove> top;
    for (const ChessMove& m : moves) {
        int gain = m.captured ? piecevalue[m.captured] : 0;
        if (m.special && m.piece == pawn) gain = piecevalue[pawn];  // en passant
        if (m.special && m.piece != pawn && m.piece != king) gain += piecevalue[m.piece] - piecevalue[pawn];
        if (gain > best) {
            best = gain;
            top.clear();
        }
        if (gain == best) top.push_back(m);
    }
    return randommove(top);
}

ChessMove levelmove(int level) {
    MyLevel = static_cast<int16_t>(level);
    programcolor = player;
    analysis = 1;
    opan = 0;
    wantedtime = opt.movetime / 1000.0;
    depth = 0;
    findlevelmove(maxlevel);
    depth = -1;
    return mainline[0];
}

ChessMove externalmove(External& e, const std::string& moves) {
    tell(e, "position startpos moves" + moves);
    tell(e, "go movetime " + std::to_string(opt.movetime));
    const std::string line = hear(e, "bestmove");
    const auto sp = line.find(' ');
    return sp == std::string::npos ? zeromove : findmovetext(line.substr(sp + 1, line.find(' ', sp + 1) - sp - 1));
}

// Neither side can mate: bare kings, or a king and one minor piece against a bare king.
bool deadposition() {
    int minors = 0;
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s) || !board[s].piece || board[s].piece == king) continue;
        if (board[s].piece != bishop && board[s].piece != knight) return false;
        ++minors;
    }
    return minors <= 1;
}

// One game; the result for White: 2 win, 1 draw, 0 loss.
int playgame(const std::string& whitename, const std::string& blackname, int opening) {
    setupfen(startfen);
    uselib = 0;
    std::string moves;
    for (const char* p = openings[opening]; *p;) {
        const char* e = std::strchr(p, ' ');
        const std::string m = e ? std::string(p, e) : std::string(p);
        playgamemove(findmovetext(m));
        moves += ' ' + m;
        p = e ? e + 1 : p + m.size();
    }
    External ext;
    if (whitename == "uci" || blackname == "uci") ext = startexternal();
    int result = 1;
    for (int ply = 0; ply < opt.maxplies; ++ply) {
        const std::vector<ChessMove> legal = legalmovelist();
        if (legal.empty()) {
            result = attacks(opponent, kingsquare(player)) ? (player == white ? 0 : 2) : 1;
            break;
        }
        if (fiftymovecnt() >= 100 || repetition(0) >= 3 || deadposition()) break;
        const std::string& who = player == white ? whitename : blackname;
        ChessMove m;
        if (who == "random") m = randommove(legal);
        else if (who == "greedy") m = greedymove(legal);
        else if (who == "uci") m = externalmove(ext, moves);
        else m = levelmove(who[1] - '0');
        // A move that is no legal move loses the game.
        m = findmovetext(movetext(m));
        if (!ismove(m)) {
            std::fprintf(stderr, "%s played no legal move\n", who.c_str());
            result = player == white ? 0 : 2;
            break;
        }
        moves += ' ' + movetext(m);
        playgamemove(m);
    }
    stopexternal(ext);
    return result;
}

// ---------------------------------------------------------------- the Elo fit

struct Pairing {
    std::string a, b;
    int wins = 0, draws = 0, losses = 0;  // for a
};

// Solves a x = b for a symmetric positive matrix (Gaussian elimination); a becomes its inverse
// when b is the identity, so it is kept general: returns the inverse.
std::vector<std::vector<double>> inverse(std::vector<std::vector<double>> a) {
    const size_t m = a.size();
    for (size_t x = 0; x < m; ++x) {
        a[x].resize(2 * m, 0);
        a[x][m + x] = 1;
        a[x][x] += 1e-9;  // a player no game links to the anchor stays where it is
    }
    for (size_t c = 0; c < m; ++c) {
        size_t piv = c;
        for (size_t x = c + 1; x < m; ++x)
            if (std::fabs(a[x][c]) > std::fabs(a[piv][c])) piv = x;
        std::swap(a[c], a[piv]);
        const double d = a[c][c];
        for (double& v : a[c]) v /= d;
        for (size_t x = 0; x < m; ++x)
            if (x != c) {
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
void fitelo(const std::vector<Pairing>& pairings) {
    std::vector<std::string> players;
    for (const Pairing& p : pairings)
        for (const std::string& n : {p.a, p.b})
            if (std::find(players.begin(), players.end(), n) == players.end()) players.push_back(n);
    const int n = static_cast<int>(players.size());
    auto index = [&](const std::string& name) {
        return static_cast<int>(std::find(players.begin(), players.end(), name) - players.begin());
    };
    const bool uciscale = opt.ucielo > 0 && index("uci") < n;
    const int anchor = uciscale ? index("uci") : index("random") < n ? index("random") : 0;
    const double anchorelo = uciscale ? opt.ucielo : 0;
    std::vector<int> free;
    for (int i = 0; i < n; ++i)
        if (i != anchor) free.push_back(i);
    const size_t m = free.size();
    const double k = std::log(10.0) / 400;
    auto expected = [](double ra, double rb) { return 1 / (1 + std::pow(10.0, (rb - ra) / 400)); };
    std::vector<double> r(n, 0);
    std::vector<std::vector<double>> cov;
    for (int it = 0; it < 100; ++it) {
        std::vector<double> grad(n, 0);
        std::vector<std::vector<double>> h(n, std::vector<double>(n, 0));
        for (const Pairing& p : pairings) {
            const int i = index(p.a), j = index(p.b);
            const double games = p.wins + p.draws + p.losses + 1, score = p.wins + 0.5 * p.draws + 0.5;
            const double e = expected(r[i], r[j]), g = k * (score - games * e), w = games * e * (1 - e) * k * k;
            grad[i] += g;
            grad[j] -= g;
            h[i][i] += w;
            h[j][j] += w;
            h[i][j] -= w;
            h[j][i] -= w;
        }
        std::vector<std::vector<double>> hf(m, std::vector<double>(m));
        for (size_t x = 0; x < m; ++x)
            for (size_t y = 0; y < m; ++y) hf[x][y] = h[free[x]][free[y]];
        cov = inverse(hf);
        for (size_t x = 0; x < m; ++x) {
            double step = 0;
            for (size_t y = 0; y < m; ++y) step += cov[x][y] * grad[free[y]];
            r[free[x]] += std::clamp(step, -400.0, 400.0);
        }
    }
    std::vector<double> err(n, 0);
    for (size_t x = 0; x < m; ++x) err[free[x]] = 1.96 * std::sqrt(std::max(0.0, cov[x][x]));
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int x, int y) { return r[x] < r[y]; });
    std::printf("\nElo (%s = %.0f; 95 %% error):\n", players[anchor].c_str(), anchorelo);
    for (int i : order)
        std::printf("  %-8s %6.0f  +- %3.0f\n", players[i].c_str(), r[i] - r[anchor] + anchorelo, err[i]);
}

// What the ladder is to show, for the pairings that were played.
void ladderchecks(const std::vector<Pairing>& table) {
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
    if (opt.ucielo == 1350) check("L0", "uci", 0, 30, "level 0 against UCI_Elo 1350 (<= 30 %)");
    for (int l = 1; l <= 9; ++l) {
        const std::string what = "level " + std::to_string(l) + " over level " + std::to_string(l - 1) + " (> 50 %)";
        check("L" + std::to_string(l), "L" + std::to_string(l - 1), 50.01, 100, what.c_str());
    }
    for (int l = 3; l <= 9; l += 3) {
        const std::string what = "level " + std::to_string(l) + " over level " + std::to_string(l - 3) + " (>= 65 %)";
        check("L" + std::to_string(l), "L" + std::to_string(l - 3), 65, 100, what.c_str());
    }
}

std::vector<std::pair<std::string, std::string>> defaultpairs() {
    std::vector<std::pair<std::string, std::string>> p;
    p.push_back({"L0", "random"});
    p.push_back({"L0", "greedy"});
    p.push_back({"L1", "greedy"});
    p.push_back({"L2", "greedy"});
    for (int l = 1; l <= 9; ++l) p.push_back({"L" + std::to_string(l), "L" + std::to_string(l - 1)});
    for (int l = 3; l <= 9; l += 3) p.push_back({"L" + std::to_string(l), "L" + std::to_string(l - 3)});
    if (!opt.uci.empty())
        for (int l : opt.ucilevels) p.push_back({"L" + std::to_string(l), "uci"});
    return p;
}

std::vector<int> numbers(const std::string& text) {
    std::vector<int> v;
    for (size_t i = 0; i < text.size();) {
        const size_t e = text.find(',', i);
        v.push_back(std::atoi(text.substr(i, e - i).c_str()));
        i = e == std::string::npos ? text.size() : e + 1;
    }
    return v;
}

bool validplayer(const std::string& n) {
    return n == "random" || n == "greedy" || (n == "uci" && !opt.uci.empty()) ||
           (n.size() == 2 && n[0] == 'L' && n[1] >= '0' && n[1] <= '9');
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--games" && more) opt.games = std::max(1, std::atoi(argv[++i]));
        else if (a == "--jobs" && more) opt.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--movetime" && more) opt.movetime = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && more) opt.seed = static_cast<unsigned>(std::atol(argv[++i]));
        else if (a == "--maxplies" && more) opt.maxplies = std::max(10, std::atoi(argv[++i]));
        else if (a == "--uci" && more) opt.uci = argv[++i];
        else if (a == "--uci-option" && more) opt.ucioptions.push_back(argv[++i]);
        else if (a == "--uci-elo" && more) opt.ucielo = std::atoi(argv[++i]);
        else if (a == "--uci-levels" && more) opt.ucilevels = numbers(argv[++i]);
        else if (a == "--pairs" && more) {
            const std::string list = argv[++i];
            for (size_t p = 0; p < list.size();) {
                const size_t e = std::min(list.find(',', p), list.size());
                const std::string pair = list.substr(p, e - p);
                const size_t dash = pair.find('-');
                if (dash != std::string::npos) opt.pairs.push_back({pair.substr(0, dash), pair.substr(dash + 1)});
                p = e + 1;
            }
        } else {
            std::fprintf(stderr,
                         "usage: ladder [--games N] [--jobs N] [--movetime MS] [--seed N] [--maxplies N]\n"
                         "              [--uci PATH [--uci-option NAME=VALUE]... [--uci-elo ELO] [--uci-levels 0,3]]\n"
                         "              [--pairs L1-L0,L0-random,...]\n");
            return 2;
        }
    }
    if (!opt.uci.empty() && access(opt.uci.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "ladder: %s is not a program\n", opt.uci.c_str());
        return 2;
    }
    if (opt.pairs.empty()) opt.pairs = defaultpairs();
    for (const auto& [a, b] : opt.pairs)
        if (!validplayer(a) || !validplayer(b)) {
            std::fprintf(stderr, "ladder: unknown player in %s-%s\n", a.c_str(), b.c_str());
            return 2;
        }
    if (opt.jobs == 0) opt.jobs = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN) - 1);

    // Every game is a job: pairing, number (the colours alternate, each opening is played
    // with both).
    struct Job {
        int pairing, game;
    };
    std::vector<Job> jobs;
    for (int g = 0; g < opt.games; ++g)
        for (int p = 0; p < static_cast<int>(opt.pairs.size()); ++p) jobs.push_back({p, g});

    int fds[2];
    if (pipe(fds) != 0) return 1;
    std::vector<pid_t> workers;
    for (int w = 0; w < opt.jobs; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            for (size_t j = static_cast<size_t>(w); j < jobs.size(); j += static_cast<size_t>(opt.jobs)) {
                const Job& job = jobs[j];
                const auto& [a, b] = opt.pairs[job.pairing];
                const bool aiswhite = job.game % 2 == 0;
                randstate = opt.seed * 7919u + static_cast<uint32_t>(j) * 104729u + 1u;
                engineseed(randstate * 2654435761u);
                const int white = playgame(aiswhite ? a : b, aiswhite ? b : a, (job.game / 2 + job.pairing) % openingcount);
                const int fora = aiswhite ? white : 2 - white;
                char line[64];
                const int len = std::snprintf(line, sizeof line, "%d %d\n", job.pairing, fora);
                if (write(fds[1], line, static_cast<size_t>(len)) != len) _exit(1);
            }
            _exit(0);
        }
        workers.push_back(pid);
    }
    close(fds[1]);
    std::vector<Pairing> table;
    for (const auto& [a, b] : opt.pairs) table.push_back({a, b});
    FILE* results = fdopen(fds[0], "r");
    int pairing, score, done = 0;
    while (std::fscanf(results, "%d %d", &pairing, &score) == 2) {
        Pairing& p = table[static_cast<size_t>(pairing)];
        (score == 2 ? p.wins : score == 1 ? p.draws : p.losses)++;
        if (++done % 20 == 0 || done == static_cast<int>(jobs.size())) std::fprintf(stderr, "%d/%zu games\n", done, jobs.size());
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);

    std::printf("%d games a pairing, %d ms a move at most, %d workers%s\n", opt.games, opt.movetime, opt.jobs,
                opt.uci.empty() ? "" : (", uci = " + opt.uci).c_str());
    std::printf("%-18s %5s %4s %4s %4s %7s\n", "pairing", "games", "won", "drawn", "lost", "score");
    for (const Pairing& p : table) {
        const int games = p.wins + p.draws + p.losses;
        std::printf("%-18s %5d %4d %4d %4d %6.1f%%\n", (p.a + " - " + p.b).c_str(), games, p.wins, p.draws, p.losses,
                    games ? 100.0 * (p.wins + 0.5 * p.draws) / games : 0.0);
    }
    ladderchecks(table);
    fitelo(table);
    return 0;
}
