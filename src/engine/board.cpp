/*
 * Keeps two linked pictures of the position, the 0x88 board and a piece table per colour, and
 * answers questions about attacks, castling rights and repetitions. A board entry holds the slot
 * of its piece and the slot holds the square, so a move has to update both. BuildPieceTable makes
 * the links from the board alone, and PerformMove keeps them right in both directions. Castling
 * rights and the counts are not stored but read back from moveHistory.
 */
#include "engine/board.h"

#include <cstdlib>

std::array<BoardEntry, 120> board{};
std::array<std::array<PieceEntry, kPieceSlots>, 2> pieceTable{};
std::array<int8_t, 2> lastNonPawnSlot = {-1, -1};
std::array<int8_t, 2> lastUsedSlot = {-1, -1};
int16_t player = white, opponent = black;
int8_t depth = -1;
std::array<ChessMove, kHistorySlots + kMaxPly + 1> moveHistory{};
std::array<uint8_t, 120> landedEarlier{};

void ForgetMove(const ChessMove& m) {
    if (IsMove(m) && IsOnBoard(m.to)) landedEarlier[m.to] = 1;
}

void ClearEngineBoard() {
    for (BoardEntry& e : board) e.piece = e.color = 0;
}

void ClearHistory() {
    moveHistory.fill(ChessMove{0, 0, 0, 0, 0});
    landedEarlier.fill(0);
}

namespace {

// The squares in the order the piece table is filled: each square followed by its point
// reflection, files a/h first, then b/g, c/f, d/e.
constexpr std::array<int8_t, 64> BuildVisitOrder() {
    std::array<int8_t, 64> order{};
    int s = 0;
    for (int n = 0; n < 64; ++n) {
        order[n] = static_cast<int8_t>(s);
        s ^= 0x77;
        // (s & 4) is zero only after a full pair, when s is back on files a to d. Then s goes up a
        // rank, and from the eighth rank to the next file: 0x70 + 17 = 0x81, which masked with
        // 0x73 is 0x01.
        if ((s & 4) == 0) s = s < 0x70 ? s + 16 : (s + 17) & 0x73;
    }
    return order;
}
constexpr std::array<int8_t, 64> kVisitOrder = BuildVisitOrder();

void ShiftPiece(int a, int b) {
    // Swapping whole entries sends the slot number left on the destination to the square just
    // vacated. Taking back swaps it home again, which is how PutPiece finds the captured piece's
    // old slot.
    std::swap(board[a], board[b]);
    pieceTable[board[a].color][board[a].index].square = static_cast<int8_t>(a);
}

void RemovePiece(int s) {
    board[s].piece = 0;
    pieceTable[board[s].color][board[s].index].piece = 0;
}

void PutPiece(int16_t piece, int16_t color, int s) {
    board[s].piece = piece;
    board[s].color = color;
    PieceEntry& p = pieceTable[color][board[s].index];
    p.piece = piece;
    p.square = static_cast<int8_t>(s);
}

// A home square keeps its castling right while the expected piece stands on it and no move
// of the history (nor any forgotten one) has landed there.
bool CastlingSquareKept(int square, int16_t piece, int color) {
    // Looking for landings is enough: a king or rook that left can stand here again only by a move
    // back to this square. The scan starts below slot depth, so a move in slot depth itself is not
    // seen.
    if (board[square].piece != piece || board[square].color != color || landedEarlier[square]) return false;
    // The search's plies may hold null moves; the game's history ends at its first empty slot.
    for (int p = depth - 1; p >= -kHistorySlots && (p >= 0 || IsMove(HistorySlot(p))); --p)
        if (IsMove(HistorySlot(p)) && HistorySlot(p).to == square) return false;
    return true;
}

}  // namespace

int BuildPieceTable() {
    for (BoardEntry& e : board) e.index = kPieceSlots;
    for (auto& side : pieceTable)
        for (PieceEntry& p : side) p = {kOffBoardSquare, 0};
    lastUsedSlot = lastNonPawnSlot = {-1, -1};
    int dropped = 0;
    for (int16_t type = king; type <= pawn; ++type) {
        // Pawns are entered last, so the highest slot used so far is the last non-pawn.
        if (type == pawn) lastNonPawnSlot = lastUsedSlot;
        for (int8_t s : kVisitOrder) {
            BoardEntry& e = board[s];
            if (e.piece != type) continue;
            if (lastUsedSlot[e.color] + 1 >= kPieceSlots) {
                e.piece = 0;
                ++dropped;
                continue;
            }
            int i = ++lastUsedSlot[e.color];
            pieceTable[e.color][i] = {s, type};
            e.index = static_cast<uint8_t>(i);
        }
    }
    return dropped;
}

void CastlingRookSquares(int kingTo, int& rookTo, int& rookFrom) {
    if ((kingTo & 7) >= 4) {
        rookTo = kingTo - 1;
        rookFrom = kingTo + 1;
    } else {
        rookTo = kingTo + 1;
        rookFrom = kingTo - 2;
    }
}

void ChangePieceType(int16_t piece, int s) {
    BoardEntry& e = board[s];
    e.piece = piece;
    pieceTable[e.color][e.index].piece = piece;
    // A promoted pawn in slot 12 with the limit at 7 raises it to 12, or AttacksSquare would miss
    // the new piece. Taking the promotion back does not lower it.
    if (static_cast<uint8_t>(lastNonPawnSlot[e.color]) < e.index)
        lastNonPawnSlot[e.color] = static_cast<int8_t>(e.index);
}

void PerformMove(const ChessMove& move, int16_t takeBack) {
    const int to = move.to, from = move.from;
    if (!takeBack) {
        if (move.captured) RemovePiece(to);
        ShiftPiece(to, from);
    } else {
        ShiftPiece(from, to);
        if (move.captured) PutPiece(move.captured, opponent, to);
    }
    if (!move.special) return;
    if (move.piece == king) {
        int rookTo, rookFrom;
        CastlingRookSquares(to, rookTo, rookFrom);
        if (!takeBack)
            ShiftPiece(rookTo, rookFrom);
        else
            ShiftPiece(rookFrom, rookTo);
    } else if (move.piece == pawn) {
        // En passant takes on the mover's rank and the target's file: from 0x44 to 0x55 the victim
        // stands on 0x45.
        const int victim = (from & 0x70) + (to & 7);
        if (!takeBack)
            RemovePiece(victim);
        else
            PutPiece(pawn, opponent, victim);
    } else if (!takeBack) {
        ChangePieceType(move.piece, to);
    } else {
        ChangePieceType(pawn, from);
    }
}

int16_t PieceAttacksSquare(int piece, int color, int origin, int target) {
    if (piece == pawn) return std::abs(target - origin - kPawnStep[color]) == 1;
    const AttackEntry& e = AttackEntryFor(origin, target);
    if (!(e.reachingTypes & kPieceBits[piece])) return 0;
    if (piece == king || piece == knight) return 1;
    // The walk ends at the first occupied square or at target, whose own occupant is not tested,
    // so a piece also attacks squares held by its own side.
    int s = origin + e.direction;
    while (s != target && board[s].piece == 0) s += e.direction;
    return s == target;
}

int16_t AttacksSquare(int color, int square) {
    const int b = square - kPawnStep[color];
    for (int from : {b - 1, b + 1})
        if (IsOnBoard(from) && board[from].piece == pawn && board[from].color == color) return 1;
    for (int i = lastNonPawnSlot[color]; i >= 0; --i) {
        const PieceEntry& p = pieceTable[color][i];
        if (p.piece != 0 && p.piece != pawn && PieceAttacksSquare(p.piece, color, p.square, square)) return 1;
    }
    return 0;
}

uint8_t CastlingRights(int color) {
    const int base = color * 0x70;
    if (!CastlingSquareKept(base + 4, king, color)) return 0;
    uint8_t bits = 0;
    if (CastlingSquareKept(base + 0, rook, color)) bits |= 1;
    if (CastlingSquareKept(base + 7, rook, color)) bits |= 2;
    return bits;
}

bool IsReversible(const ChessMove& m) {
    return m.piece != 0 && m.piece != pawn && m.captured == 0 && m.special == 0;
}

uint8_t FiftyMoveCount() {
    int count = 0;
    while (depth - count >= -kHistorySlots && IsReversible(HistorySlot(depth - count))) ++count;
    return static_cast<uint8_t>(count);
}

// The slots from start to last - 1 form a stretch of moves; the position before it equals the one
// after it if each piece moved in it ends where it began. Tracing a piece further back can widen
// the stretch. Once it closes, one more occurrence is counted and the search goes on before it.
// Knights going out and back on both sides, four plies, give 2.
uint8_t RepetitionCount(int16_t recentOnly) {
    const int d = depth;
    int last = d + 1, start = d - 3, count = 1;
    int first = last;
    while (first - 1 >= -kHistorySlots && IsReversible(HistorySlot(first - 1)) && !(recentOnly && first <= start))
        --first;
    if (start < first) return 1;
    int t = last;
    for (;;) {
        --t;
        const int s = HistorySlot(t).to;
        bool movesAgain = false;
        // Only a piece's last move in the stretch is traced; its earlier ones are covered by that
        // trace.
        for (int k = t + 2; k < last; k += 2)
            if (HistorySlot(k).from == s) movesAgain = true;
        if (!movesAgain) {
            // Trace the piece back until it stood on s before the stretch.
            int k = t, q = HistorySlot(t).from;
            do {
                if (k - 2 < first) return count;
                k -= 2;
                if (HistorySlot(k).to == q) q = HistorySlot(k).from;
            } while (!(q == s && k <= start + 1));
            if (k < start) {
                start = k;
                // The same side must be to move at both ends, so the stretch needs an even length
                // and takes in one more ply if there is one.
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
