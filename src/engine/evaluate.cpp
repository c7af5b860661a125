/*
 * Prepares, for one root position, a table of values by colour, piece type and square, and then
 * scores moves as differences of table entries. TunePositionalValues runs its steps in order:
 * material sets materialLevel, which scales the square weights; these feed the line weights, and
 * both feed the table, to which the pawn, rook and bishop adjustments are added before rootValue
 * is summed. MoveGain works from this table and from pawnFilesByPly, whose entries follow the
 * pawns ply by ply.
 */
#include "engine/evaluate.h"

#include <bit>
#include <cstdlib>

#include "engine/search.h"
#include "engine/game_state.h"

int32_t totalMaterial = 0;
int32_t materialBalance = 0;
uint8_t materialLevel = 0;
int16_t matingEndgame = 0;
std::array<std::array<std::array<int16_t, 120>, 7>, 2> positionalValues{};
int16_t rootValue = 0;
int16_t evaluationSight = 16;
bool evaluationRefined = false;
std::array<std::array<PawnBits, 2>, kMaxPly + 2> pawnFilesByPly{};

int BitCount(uint8_t b) { return std::popcount(b); }

// The result is zero or negative. Shifting the file bits both ways marks the neighbouring files,
// and an occupied file left unmarked is isolated: pawns on bits 0, 2 and 3 leave bit 0 isolated,
// for -20. A file both isolated and doubled costs 8 + 20 + 40 = 68.
int16_t PawnStructure(int ply, int color) {
    const PawnBits b = PawnFilesAt(ply, color);
    const uint8_t isolated = b.occupiedFiles & ~(((b.occupiedFiles << 1) & 0xFF) | (b.occupiedFiles >> 1));
    return static_cast<int16_t>(
        -(8 * BitCount(b.doubledFiles) + 20 * BitCount(isolated) + 40 * BitCount(isolated & b.doubledFiles)));
}

void ClearPositionalValues() {
    for (auto& side : positionalValues)
        for (auto& type : side) type.fill(0);
}

namespace {

// Working tables of TunePositionalValues; 8-bit cells that wrap.
std::array<std::array<uint8_t, 120>, 2> squareWeight;
std::array<std::array<std::array<uint8_t, 120>, 2>, 2> lineWeight;  // [colour][0 rook, 1 bishop]
std::array<std::array<uint8_t, 9>, 2> pawnFilesByRank;                 // [colour][rank from its side]; rank 8 empty

int RankFromSide(int square, int color) { return color == white ? square >> 4 : 7 - (square >> 4); }
int SquareAt(int rank, int file, int color) { return 16 * (color == white ? rank : 7 - rank) + file; }

// The refined evaluation's parts (evaluationRefined).

// How far the game is from the endgame, 0 (endgame) to 32 (most pieces on the board).
int MiddlegameShare() { return std::min<int>(materialLevel, 48) * 32 / 48; }
// With materialLevel 24 the share is 24 * 32 / 48 = 16, so both values count half; from level 48
// on only the middlegame value counts, at level 0 only the endgame one.
int Blend(int middlegame, int endgame) {
    const int m = MiddlegameShare();
    return (middlegame * m + endgame * (32 - m)) / 32;
}

// The king's place in the middlegame, from its own side: behind its pawns in a corner.
constexpr std::array<std::array<int8_t, 8>, 2> kKingShelter = {{
    {24, 32, 16, 0, 0, 8, 32, 24},
    {0, 0, -16, -32, -32, -16, 0, 0},
}};
// Off its two back ranks the king loses 48 in the middlegame and 16 more for each further rank; in
// the endgame only nearness to the centre counts.
int KingPlace(int r, int f, int centreDistance) {
    const int middlegame = r < 2 ? kKingShelter[r][f] : -48 - 16 * (r - 2);
    return Blend(middlegame, -12 * centreDistance);
}
// A passed pawn by its rank from its own side, in the middlegame and the endgame.
constexpr std::array<int16_t, 8> kPassedMiddlegame = {0, 5, 10, 20, 35, 60, 100, 0};
constexpr std::array<int16_t, 8> kPassedEndgame = {0, 15, 30, 60, 100, 160, 240, 0};

// The pawns in front of a king on its back rank in a corner are worth keeping there.
void AddPawnShelter() {
    for (int i = white; i <= black; ++i) {
        const int k = KingSquare(i), f = k & 7;
        if (RankFromSide(k, i) != 0 || (f > 2 && f < 5)) continue;
        for (int file = std::max(0, f - 1); file <= std::min(7, f + 1); ++file)
            for (int r = 1; r < 7; ++r) {
                const int bonus = r == 1 ? 20 : r == 2 ? 8 : -8;
                positionalValues[i][pawn][SquareAt(r, file, i)] += static_cast<int16_t>(bonus * MiddlegameShare() / 32);
            }
    }
}

int BishopCount(int color) {
    int n = 0;
    for (int i = 1; i <= lastNonPawnSlot[color]; ++i) n += pieceTable[color][i].piece == bishop;
    return n;
}
int BishopPair(int color) { return evaluationRefined && BishopCount(color) >= 2 ? kBishopPair : 0; }

bool whiteWeaker;

void CountMaterial() {
    totalMaterial = materialBalance = 0;
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s) || board[s].piece == 0 || board[s].piece == king) continue;
        totalMaterial += kPieceValue[board[s].piece];
        materialBalance += board[s].color == white ? kPieceValue[board[s].piece] : -kPieceValue[board[s].piece];
    }
    materialLevel = static_cast<uint8_t>(totalMaterial < 8192 ? 0 : (totalMaterial - 8192) / 256);
    // Half of the total less the difference is the weaker side's material: sides of 12 and 8 give
    // (20 - 4) / 2 = 8.
    const int weaker = (totalMaterial - std::abs(materialBalance)) / 2;
    matingEndgame =
        weaker <= 2 * kPieceValue[bishop] && std::abs(materialBalance) >= kPieceValue[rook] - kPieceValue[bishop];
    whiteWeaker = materialBalance < 0;
}

void ComputeSquareWeights() {
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) {
            const int centre = std::max(0, 8 - 3 * (kCentreDistance[r] + kCentreDistance[f]));
            const int w = ((kRankWeight[r] * (materialLevel + 8) * 3) >> 5) + centre;
            squareWeight[white][16 * r + f] = static_cast<uint8_t>(w);
            squareWeight[black][16 * (7 - r) + f] = static_cast<uint8_t>(w);
        }
    for (int i = white; i <= black; ++i) {
        const int c = 1 - i;
        // The ring round the other king gains weight only once that side has lost its long
        // castling right and while materialLevel is above 0; at level 24 it gains 32 * 12 / 32 =
        // 12.
        if ((CastlingRights(c) & 1) || materialLevel == 0) continue;
        const int add = ((materialLevel + 8) * 12) >> 5;
        for (int dir : kDirections)
            if (IsOnBoard(KingSquare(c) + dir)) squareWeight[i][KingSquare(c) + dir] += static_cast<uint8_t>(add);
    }
}

// Own rooks and queens are looked through on a rook line (bishops and queens on a bishop
// line) at full value, other pieces at half; a pawn ends the line.
void ComputeLineWeights() {
    for (auto& side : lineWeight)
        for (auto& type : side) type.fill(0);
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s)) continue;
        for (int i = white; i <= black; ++i)
            for (int k = 7; k >= 0; --k) {
                const int16_t type = k < 4 ? rook : bishop;
                int total = 0;
                bool full = true;
                for (int t = s + kDirections[k]; IsOnBoard(t); t += kDirections[k]) {
                    // A square is added before its piece is looked at, so the blocker's own square
                    // still counts in full and only those beyond it are halved. With weights of 8
                    // and a knight on the second of three squares the line gives 8 + 8 + 4 = 20,
                    // and a quarter of it, 5, goes into the cell.
                    total += full ? squareWeight[i][t] : squareWeight[i][t] >> 1;
                    const int16_t p = board[t].piece;
                    if (p != 0 && p != type && p != queen) full = false;
                    if (p == pawn) break;
                }
                lineWeight[i][type == rook ? 0 : 1][s] += static_cast<uint8_t>(total >> 2);
            }
    }
}

int16_t PieceSquareValue(int type, int i, int s) {
    const int c = 1 - i, r = RankFromSide(s, i), f = s & 7, centreDistance = kCentreDistance[r] + kCentreDistance[f];
    // In a mating endgame only kings and pawns have values that depend on the square.
    if (matingEndgame && type != pawn) {
        if (type != king) return 0;
        // This branch is the weaker side's king, drawn to the centre: 128 with both distances 0,
        // but 128 - 48 - 36 - 16 = 28 where both are 3.
        if ((i == white) == whiteWeaker)
            return static_cast<int16_t>(128 - 16 * kCentreDistance[r] - 12 * kCentreDistance[f] -
                                        (kCentreDistance[r] == 3 ? 16 : 0));
        const int otherKing = KingSquare(c);
        const int kingDistance = std::abs(((s >> 4) - (otherKing >> 4)) + ((s & 7) - (otherKing & 7)));
        return static_cast<int16_t>(128 - 4 * kingDistance -
                                    ((kCentreDistance[r] >= 2 || kCentreDistance[f] == 3) ? 16 : 0));
    }
    const int rookLines = lineWeight[i][0][s], bishopLines = lineWeight[i][1][s];
    switch (type) {
    case king:
        if (evaluationRefined) return static_cast<int16_t>(KingPlace(r, f, centreDistance));
        return static_cast<int16_t>(materialLevel > 0 ? 0 : -2 * centreDistance);
    case queen: return static_cast<int16_t>((rookLines + bishopLines) >> 2);
    case rook: return static_cast<int16_t>(rookLines);
    case bishop: return static_cast<int16_t>(bishopLines);
    case knight: {
        int sum = 0;
        // A knight scores half the weights of the squares it can jump to, whatever stands on them,
        // less 3 for each step from the centre.
        for (int dir : kKnightSteps)
            if (IsOnBoard(s + dir)) sum += squareWeight[i][s + dir];
        return static_cast<int16_t>((sum >> 1) - 3 * centreDistance);
    }
    default: return static_cast<int16_t>(r >= 1 && r <= 6 ? kPawnRankBonus[r] + kPawnFileFactor[f] * (r + 2) - 12 : 0);
    }
}

void FillPositionalValues() {
    for (int i = white; i <= black; ++i) {
        positionalValues[i][empty].fill(0);
        for (int type = king; type <= pawn; ++type)
            for (int s = 0; s < 120; ++s)
                positionalValues[i][type][s] = IsOnBoard(s) ? PieceSquareValue(type, i, s) : 0;
    }
}

void CountRootPawnFiles() {
    for (auto& side : pawnFilesByRank) side.fill(0);
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s) && board[s].piece == pawn)
            pawnFilesByRank[board[s].color][RankFromSide(s, board[s].color)] |= kFileBits[s & 7];
    for (int c = white; c <= black; ++c) {
        uint8_t occupiedFiles = 0, doubledFiles = 0;
        for (int r = 0; r < 8; ++r) {
            // Doubled files are taken before this rank is added to occupiedFiles; the other way
            // round every pawn would count as doubled.
            doubledFiles |= occupiedFiles & pawnFilesByRank[c][r];
            occupiedFiles |= pawnFilesByRank[c][r];
        }
        PawnFilesAt(-1, c) = {occupiedFiles, doubledFiles};
    }
    // This assignment starts rootValue afresh and ScoreRootPosition adds to it, so this function
    // has to run first.
    rootValue = static_cast<int16_t>(PawnStructure(-1, player) - PawnStructure(-1, opponent));
}

// A rook is worth more on a file without pawns of its own, more still without any, and on
// the seventh rank where the other side's pawns or king stand.
void AddRookFiles() {
    std::array<uint8_t, 2> files{};
    for (int c = white; c <= black; ++c)
        for (uint8_t rank : pawnFilesByRank[c]) files[c] |= rank;
    for (int i = white; i <= black; ++i) {
        const int c = 1 - i;
        for (int f = 0; f < 8; ++f) {
            const uint8_t bit = kFileBits[f];
            const int bonus = (files[i] & bit) ? 0 : (files[c] & bit) ? 16 : 32;
            for (int r = 0; r < 8; ++r) positionalValues[i][rook][SquareAt(r, f, i)] += static_cast<int16_t>(bonus);
        }
        if (pawnFilesByRank[c][1] || RankFromSide(KingSquare(c), i) == 7)
            for (int f = 0; f < 8; ++f) positionalValues[i][rook][SquareAt(6, f, i)] += 24;
    }
}

// Pawns beside, behind or before each other are worth more; a square no pawn of the other
// colour can stop is worth a passed pawn's bonus to the colour that could stand there.
void AddPawnChainBonuses() {
    for (int i = white; i <= black; ++i) {
        const int c = 1 - i;
        uint8_t prev = 0, freeFiles = 0xFF;
        for (int r = 0; r < 8; ++r) {
            // prev still holds the rank before, so freeFiles loses a file only beyond a pawn: one
            // on rank 1 closes its own and both neighbouring files from rank 2 on. On a free
            // square a pawn of the other colour, coming the opposite way, has no pawn of this
            // colour left to stop it.
            freeFiles &= ~(prev | (prev << 1) | (prev >> 1));
            const uint8_t here = pawnFilesByRank[i][r];
            const uint8_t beside = static_cast<uint8_t>((here << 1) | (here >> 1));
            const uint8_t behind = static_cast<uint8_t>((prev << 1) | (prev >> 1));
            const uint8_t ahead = pawnFilesByRank[i][r + 1];
            prev = here;
            for (int f = 0; f < 8; ++f) {
                const uint8_t m = kFileBits[f];
                const int s = SquareAt(r, f, i);
                // A pawn beside counts 6, otherwise one diagonally behind counts 3, and each one
                // diagonally ahead adds 3: a square with a pawn beside and one ahead gets 9.
                int bonus = (beside & m) ? 6 : (behind & m) ? 3 : 0;
                if ((ahead << 1) & m) bonus += 3;
                if ((ahead >> 1) & m) bonus += 3;
                if (here & m) bonus += 3;
                positionalValues[i][pawn][s] += static_cast<int16_t>(bonus);
                // The plain evaluation withholds this bonus from gameSideToMove while
                // materialLevel is above 0; the refined one gives it to both colours.
                if (evaluationRefined && (freeFiles & m))
                    positionalValues[c][pawn][s] +=
                        static_cast<int16_t>(Blend(kPassedMiddlegame[7 - r], kPassedEndgame[7 - r]));
                else if (!(materialLevel > 0 && c == gameSideToMove) && (freeFiles & m))
                    positionalValues[c][pawn][s] += kPassedPawnBonus[7 - r];
            }
        }
    }
}

void PenaliseBlockedCentre() {
    // A bishop directly before its own d- or e-pawn on the starting square costs 20, as on d3 with
    // the pawn on d2.
    for (int f : {3, 4}) {
        if (board[0x10 + f].piece == pawn && board[0x10 + f].color == white)
            positionalValues[white][bishop][0x20 + f] -= 20;
        if (board[0x60 + f].piece == pawn && board[0x60 + f].color == black)
            positionalValues[black][bishop][0x50 + f] -= 20;
    }
}

void ScoreRootPosition() {
    int v = rootValue;
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s)) continue;
        if (board[s].piece && board[s].color == player)
            v += SquareValue(board[s].piece, player, s);
        else
            v -= SquareValue(board[s].piece, opponent, s);
    }
    rootValue = static_cast<int16_t>(v + BishopPair(player) - BishopPair(opponent));
}

int16_t StructureChange(int color) {
    return static_cast<int16_t>(PawnStructure(depth, color) - PawnStructure(depth - 1, color));
}

int16_t PawnRemoved(int color, int file) {
    PawnBits& b = PawnFilesAt(depth, color);
    const uint8_t bit = kFileBits[file];
    // The file stays occupied if it was doubled, as a pawn is left on it; the doubled bit must be
    // read here before the next line clears it.
    b.occupiedFiles = (b.occupiedFiles & ~bit) | b.doubledFiles;
    b.doubledFiles &= ~bit;
    return StructureChange(color);
}

int16_t PawnMoved(int color, int newFile, int oldFile) {
    PawnBits& b = PawnFilesAt(depth, color);
    const uint8_t n = kFileBits[newFile], o = kFileBits[oldFile];
    // The new file is doubled only if it was occupied before the pawn arrives, so this comes
    // before n is added. The two files must differ, which holds as MoveGain calls this only for
    // captures.
    b.doubledFiles |= b.occupiedFiles & n;
    b.occupiedFiles = (b.occupiedFiles & ~o) | b.doubledFiles | n;
    b.doubledFiles &= ~o;
    return StructureChange(color);
}

}  // namespace

void TunePositionalValues() {
    CountMaterial();
    ComputeSquareWeights();
    ComputeLineWeights();
    FillPositionalValues();
    CountRootPawnFiles();
    AddPawnChainBonuses();
    PenaliseBlockedCentre();
    if (evaluationRefined) {
        AddPawnShelter();
        AddRookFiles();
    }
    // Scaling comes after all bonuses and before the root is scored, so rootValue and MoveGain use
    // the same table; a sight of 8 halves each value.
    if (evaluationSight < 16)
        for (auto& side : positionalValues)
            for (auto& type : side)
                for (int16_t& v : type) v = static_cast<int16_t>(v * evaluationSight / 16);
    ScoreRootPosition();
}

int16_t MoveGain(const ChessMove& m) {
    // Each move starts from its parent's pawn files; the calls below change the copy in place, so
    // a sibling move finds the parent's entry intact.
    pawnFilesByPly[depth + 1] = pawnFilesByPly[depth];
    const bool enPassant = m.special && m.piece == pawn;
    int v = 0;
    if (m.special) {
        if (m.piece == king) {
            int rookTo, rookFrom;
            CastlingRookSquares(m.to, rookTo, rookFrom);
            v = SquareValue(rook, player, rookTo) - SquareValue(rook, player, rookFrom) +
                kCastlingBonus[m.to > m.from ? 1 : 0];
        } else if (enPassant) {
            v = SquareValue(pawn, opponent, m.to - kPawnStep[player]);
        } else {
            // The last line subtracts the new piece's value on from, though a pawn stood there.
            // Adding it here and taking off the pawn's leaves the new piece on to less the pawn on
            // from.
            v = SquareValue(m.piece, player, m.from) - SquareValue(pawn, player, m.from) +
                PawnRemoved(player, m.from & 7);
            // These counts expect the move not yet made: 1 becomes 2 here, and 2 falls to 1 in the
            // capture below.
            if (evaluationRefined && m.piece == bishop && BishopCount(player) == 1) v += kBishopPair;
        }
    }
    if (m.captured) {
        v += SquareValue(m.captured, opponent, m.to);
        if (evaluationRefined && m.captured == bishop && BishopCount(opponent) == 2) v += kBishopPair;
        // The side that is behind is discouraged from exchanging pieces.
        if (std::abs(bestLineValue) >= 256 && m.captured != pawn &&
            (gameSideToMove == opponent) == (bestLineValue >= 0))
            v -= 32;
    }
    if (m.piece == pawn && (m.captured || enPassant)) v += PawnMoved(player, m.to & 7, m.from & 7);
    // The other side's change is subtracted, so a structure made worse by 20 raises v by 20.
    if (m.captured == pawn || enPassant) v -= PawnRemoved(opponent, m.to & 7);
    return static_cast<int16_t>(v + SquareValue(m.piece, player, m.to) - SquareValue(m.piece, player, m.from));
}
