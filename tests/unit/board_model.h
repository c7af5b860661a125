// A small board model for holding exercise positions against the rules of chess: pieces by
// the board view's codes, legal moves without castling or en passant, check and mate.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/board_view.h"
#include "lessons/framework/exercises.h"

namespace model {

// Models a position as 64 piece codes and works out chess moves from it by brute force. Attack
// generation gives the raw reach of one piece; check detection asks whether an enemy piece reaches
// the king; legal moves are the raw targets that survive being played on a copy and tested for
// check. Mate is check with no legal move left. Functions take the position by const reference, so
// queries leave it unchanged and need no set order.
enum Type { King, Queen, Bishop, Knight, Rook, Pawn };

// Squares run from A1 = 0 along the ranks to H8 = 63, so E4 is 3 * 8 + 4 = 28; -1 marks an empty
// square.
struct Pos {
    std::array<int16_t, 64> sq;
    Pos() { sq.fill(-1); }
    int16_t at(int s) const { return sq[size_t(s)]; }
};

inline bool IsWhite(int16_t code) { return code >= 8; }
// Only for an occupied square, since -1 is no piece. White's codes lie six above black's, so both
// colours fold onto one type: 6 and 12 each give 4, Rook. The order of Type must therefore match
// the order of the codes.
inline Type TypeOf(int16_t code) { return Type((code - 2) % 6); }
inline int File(int s) { return s % 8; }
inline int Rank(int s) { return s / 8; }
inline bool OnBoard(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }
inline int Sq(const char* name) { return NameToSquare(name); }
inline std::string Name(int s) { return {char('A' + File(s)), char('1' + Rank(s))}; }

// The position of an exercise; a piece listed twice on its square counts once, two
// different pieces on one square fail the test.
inline Pos Position(std::span<const ExercisePiece> pieces) {
    Pos p;
    for (const ExercisePiece& e : pieces) {
        const int16_t s = NameToSquare(e.square);
        // A conflict is recorded but does not stop the loop; the later piece then takes the
        // square.
        EXPECT_TRUE(p.at(s) == -1 || p.at(s) == e.piece) << "two pieces on " << e.square;
        p.sq[size_t(s)] = e.piece;
    }
    return p;
}

// Squares the piece on `from` attacks (or, for a pawn, may capture on).
inline std::vector<int> Attacks(const Pos& p, int from) {
    const int16_t code = p.at(from);
    const int f = File(from), r = Rank(from);
    std::vector<int> out;
    auto leap = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            if (OnBoard(f + df, r + dr)) out.push_back((r + dr) * 8 + f + df);
    };
    auto slide = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            for (int k = 1; OnBoard(f + k * df, r + k * dr); ++k) {
                const int s = (r + k * dr) * 8 + f + k * df;
                // The blocking square is added before the ray stops, whatever the blocker's
                // colour. That keeps captures in the list and lets a piece guard its own side's
                // pieces; LegalTargets drops the squares held by its own side.
                out.push_back(s);
                if (p.at(s) != -1) break;
            }
    };
    const std::initializer_list<std::pair<int, int>> straight{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::initializer_list<std::pair<int, int>> diagonal{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    switch (TypeOf(code)) {
        case King: leap({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}); break;
        case Queen: slide(straight); slide(diagonal); break;
        case Bishop: slide(diagonal); break;
        case Rook: slide(straight); break;
        case Knight: leap({{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}); break;
        case Pawn: leap({{1, IsWhite(code) ? 1 : -1}, {-1, IsWhite(code) ? 1 : -1}}); break;
    }
    return out;
}

inline bool Attacked(const Pos& p, int target, bool byWhite) {
    for (int s = 0; s < 64; ++s)
        if (p.at(s) != -1 && IsWhite(p.at(s)) == byWhite) {
            const auto a = Attacks(p, s);
            if (std::find(a.begin(), a.end(), target) != a.end()) return true;
        }
    return false;
}

// Gives -1 if that side has no king, which InCheck reads as not in check, so positions with a
// missing king still work.
inline int KingOf(const Pos& p, bool white) {
    for (int s = 0; s < 64; ++s)
        if (p.at(s) == (white ? wK : bK)) return s;
    return -1;
}

inline bool InCheck(const Pos& p, bool white) {
    const int k = KingOf(p, white);
    return k >= 0 && Attacked(p, k, !white);
}

// Plays on a copy without checking legality. A capture is simply the overwritten target, and a
// pawn reaching the last rank stays a pawn.
inline Pos Play(const Pos& p, int from, int to) {
    Pos q = p;
    q.sq[size_t(to)] = q.at(from);
    q.sq[size_t(from)] = -1;
    return q;
}

// Targets of the piece on `from` that leave its own king safe.
inline std::vector<int> LegalTargets(const Pos& p, int from) {
    const int16_t code = p.at(from);
    const bool white = IsWhite(code);
    std::vector<int> cand;
    if (TypeOf(code) == Pawn) {
        const int dir = white ? 8 : -8;
        // The double step is nested here because a piece directly ahead blocks both steps: from E2
        // (12), square 20 must be empty before 28 is considered.
        if (p.at(from + dir) == -1) {
            cand.push_back(from + dir);
            if (Rank(from) == (white ? 1 : 6) && p.at(from + 2 * dir) == -1) cand.push_back(from + 2 * dir);
        }
        for (const int s : Attacks(p, from))
            if (p.at(s) != -1 && IsWhite(p.at(s)) != white) cand.push_back(s);
    } else {
        for (const int s : Attacks(p, from))
            if (p.at(s) == -1 || IsWhite(p.at(s)) != white) cand.push_back(s);
    }
    std::vector<int> out;
    // Playing each move before testing covers pins, and also a king retreating along a checking
    // line, because its old square is already empty when the rays are traced.
    for (const int to : cand)
        if (!InCheck(Play(p, from, to), white)) out.push_back(to);
    return out;
}

inline bool IsLegal(const Pos& p, int from, int to) {
    const auto t = LegalTargets(p, from);
    return std::find(t.begin(), t.end(), to) != t.end();
}

inline bool Mated(const Pos& p, bool white) {
    // Without this test a stalemated side would count as mated.
    if (!InCheck(p, white)) return false;
    for (int s = 0; s < 64; ++s)
        if (p.at(s) != -1 && IsWhite(p.at(s)) == white && !LegalTargets(p, s).empty()) return false;
    return true;
}

// Pawn 1, knight and bishop 3, rook 5, queen 9, king more than any.
inline int Value(int16_t code) {
    // Indexed by Type, so the two orders must change together: code 12 gives index 4, worth 5.
    constexpr int values[] = {100, 9, 3, 3, 5, 1};
    return values[TypeOf(code)];
}

}  // namespace model
