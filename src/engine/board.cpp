/*
 * Makes and takes back moves on the engine's board and answers questions of attack, castling
 * rights and repetition. The board array and piecetab describe the same position, tied together by
 * the index in each board entry, so both have to change together. calcpiecetab builds the table
 * once the squares are set up, and perform then keeps the two in step. The castling, fifty-move
 * and repetition functions read the move history through slot, going back from depth.
 */
#include "engine/board.h"

#include <cstdlib>

std::array<BoardEntry, 120> board{};
std::array<std::array<PieceEntry, pieceslots>, 2> piecetab{};
std::array<int8_t, 2> officierno = {-1, -1};
std::array<int8_t, 2> pawnno = {-1, -1};
int16_t player = white, opponent = black;
int8_t depth = -1;
std::array<ChessMove, 128> movtab{};
std::array<uint8_t, 120> landedearlier{};

int16_t eqmove(const ChessMove& a, const ChessMove& b) {
    return a.to == b.to && a.from == b.from && a.special == b.special && a.piece == b.piece &&
           a.captured == b.captured;
}

void forgetmove(const ChessMove& m) {
    if (ismove(m) && onboard(m.to)) landedearlier[m.to] = 1;
}

void clearboard() {
    for (BoardEntry& e : board) e.piece = e.color = 0;
}

void clearmovtab() {
    movtab.fill(ChessMove{0, 0, 0, 0, 0});
    landedearlier.fill(0);
}

namespace {

// The squares in the order the piece table is filled: each square followed by its point
// reflection, files a/h first, then b/g, c/f, d/e.
constexpr std::array<int8_t, 64> buildvisitorder() {
    std::array<int8_t, 64> order{};
    int s = 0;
    for (int n = 0; n < 64; ++n) {
        order[n] = static_cast<int8_t>(s);
        s ^= 0x77;
        // Steps on once the reflection has been undone, every second pass: 0x00 goes up the file
        // to 0x10, and from 0x70 the sum 0x81 is masked to 0x01, the foot of the next file.
        if ((s & 4) == 0) s = s < 0x70 ? s + 16 : (s + 17) & 0x73;
    }
    return order;
}
constexpr std::array<int8_t, 64> visitorder = buildvisitorder();

// Whole entries change places, so the square left empty takes over the other's index. After a
// capture the victim's slot number thus waits on the from square, and the swap back returns it for
// putpiece to use.
void shiftpiece(int a, int b) {
    std::swap(board[a], board[b]);
    piecetab[board[a].color][board[a].index].square = static_cast<int8_t>(a);
}

void removepiece(int s) {
    board[s].piece = 0;
    piecetab[board[s].color][board[s].index].piece = 0;
}

void putpiece(int16_t piece, int16_t color, int s) {
    board[s].piece = piece;
    board[s].color = color;
    PieceEntry& p = piecetab[color][board[s].index];
    p.piece = piece;
    p.square = static_cast<int8_t>(s);
}

// A home square keeps its castling right while the expected piece stands on it and no move
// of the history (nor any forgotten one) has landed there.
bool castlingsquareok(int square, int16_t piece, int color) {
    if (board[square].piece != piece || board[square].color != color || landedearlier[square]) return false;
    // Looking at landings is enough: a king or rook that left home and stands there again must
    // have landed there, and so must a rook that replaced another.
    for (int p = depth - 1; p >= -historyslots && ismove(slot(p)); --p)
        if (slot(p).to == square) return false;
    return true;
}

}  // namespace

int calcpiecetab() {
    for (BoardEntry& e : board) e.index = pieceslots;
    for (auto& side : piecetab)
        for (PieceEntry& p : side) p = {nosquare, 0};
    pawnno = officierno = {-1, -1};
    int dropped = 0;
    for (int16_t type = king; type <= pawn; ++type) {
        // Pawns get their slots last, so here the counter still holds the last officer's slot, the
        // bound from which attacks counts down.
        if (type == pawn) officierno = pawnno;
        for (int8_t s : visitorder) {
            BoardEntry& e = board[s];
            if (e.piece != type) continue;
            if (pawnno[e.color] + 1 >= pieceslots) {
                e.piece = 0;
                ++dropped;
                continue;
            }
            int i = ++pawnno[e.color];
            piecetab[e.color][i] = {s, type};
            e.index = static_cast<uint8_t>(i);
        }
    }
    return dropped;
}

void gencastsquare(int kingto, int& castsquare, int& cornersquare) {
    if ((kingto & 7) >= 4) {
        castsquare = kingto - 1;
        cornersquare = kingto + 1;
    } else {
        castsquare = kingto + 1;
        cornersquare = kingto - 2;
    }
}

void changetype(int16_t piece, int s) {
    BoardEntry& e = board[s];
    e.piece = piece;
    piecetab[e.color][e.index].piece = piece;
    // Taking a promotion back does not lower this bound, and raising it can bring pawns under it:
    // from 0 to slot 5 takes in slots 1 to 4. That is why attacks skips pawns in its loop.
    if (static_cast<uint8_t>(officierno[e.color]) < e.index) officierno[e.color] = static_cast<int8_t>(e.index);
}

// Taking back needs the same opponent as when the move was made, and moves undone in reverse
// order, because restored pieces get that colour and find their slot through the index left on the
// square. Depth and the side to move are left to the caller.
void perform(const ChessMove& move, int16_t resetmove) {
    const int to = move.to, from = move.from;
    if (!resetmove) {
        if (move.captured) removepiece(to);
        shiftpiece(to, from);
    } else {
        shiftpiece(from, to);
        if (move.captured) putpiece(move.captured, opponent, to);
    }
    if (!move.special) return;
    if (move.piece == king) {
        int castsquare, cornersquare;
        gencastsquare(to, castsquare, cornersquare);
        if (!resetmove)
            shiftpiece(castsquare, cornersquare);
        else
            shiftpiece(cornersquare, castsquare);
    } else if (move.piece == pawn) {
        // The pawn taken en passant stands on the mover's rank and the target's file: from 0x44 to
        // 0x53 gives 0x43.
        const int victim = (from & 0x70) + (to & 7);
        if (!resetmove)
            removepiece(victim);
        else
            putpiece(pawn, opponent, victim);
    } else if (!resetmove) {
        changetype(move.piece, to);
    } else {
        changetype(pawn, from);
    }
}

int16_t pieceattacks(int piece, int color, int origin, int target) {
    if (piece == pawn) return std::abs(target - origin - pawndir[color]) == 1;
    const AttackEntry& e = attackentry(origin, target);
    if (!(e.pieceset & bittab[piece])) return 0;
    if (piece == king || piece == knight) return 1;
    int s = origin + e.direction;
    while (s != target && board[s].piece == 0) s += e.direction;
    return s == target;
}

int16_t attacks(int color, int square) {
    const int b = square - pawndir[color];
    for (int from : {b - 1, b + 1})
        if (onboard(from) && board[from].piece == pawn && board[from].color == color) return 1;
    for (int i = officierno[color]; i >= 0; --i) {
        const PieceEntry& p = piecetab[color][i];
        if (p.piece != 0 && p.piece != pawn && pieceattacks(p.piece, color, p.square, square)) return 1;
    }
    return 0;
}

// Bit value 1 is for the rook on file a, 2 for file h. Occupied or attacked squares in between are
// not looked at.
uint8_t calccastling(int color) {
    const int base = color * 0x70;
    if (!castlingsquareok(base + 4, king, color)) return 0;
    uint8_t bits = 0;
    if (castlingsquareok(base + 0, rook, color)) bits |= 1;
    if (castlingsquareok(base + 7, rook, color)) bits |= 2;
    return bits;
}

bool reversible(const ChessMove& m) {
    return m.piece != 0 && m.piece != pawn && m.captured == 0 && m.special == 0;
}

uint8_t fiftymovecnt() {
    int count = 0;
    while (depth - count >= -historyslots && reversible(slot(depth - count))) ++count;
    return static_cast<uint8_t>(count);
}

// Goes back through reversible moves for a stretch after which the moved pieces stand where they
// began; each one found adds to count, which starts at 1 for the current position. Two knights
// going out and back in plies 0 to 3 give 2. With immediate set only the last four plies are
// searched, so the result is 1 or 2.
uint8_t repetition(int16_t immediate) {
    const int d = depth;
    int last = d + 1, start = d - 3, count = 1;
    int first = last;
    while (first - 1 >= -historyslots && reversible(slot(first - 1)) && !(immediate && first <= start)) --first;
    if (start < first) return 1;
    int t = last;
    for (;;) {
        --t;
        const int s = slot(t).to;
        bool movesagain = false;
        for (int k = t + 2; k < last; k += 2)
            if (slot(k).from == s) movesagain = true;
        if (!movesagain) {
            // Trace the piece back until it stood on s before the stretch.
            int k = t, q = slot(t).from;
            // One side's moves lie two plies apart. The test allows start + 1 because that is the
            // other side's first move in the stretch.
            do {
                if (k - 2 < first) return count;
                k -= 2;
                if (slot(k).to == q) q = slot(k).from;
            } while (!(q == s && k <= start + 1));
            if (k < start) {
                start = k;
                // The same side is to move again only after an even number of plies, so an odd
                // stretch takes in one more, and the longer stretch is then checked from its end.
                if ((last - start) % 2 != 0) {
                    if (start == first) return count;
                    --start;
                }
                t = last;
            }
        }
        if (t > start) continue;
        ++count;
        if (start - 2 < first) return count;
        last = start;
        start -= 2;
        t = last;
    }
}
