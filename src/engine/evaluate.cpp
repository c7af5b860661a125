#include "engine/evaluate.h"

#include <bit>
#include <cstdlib>

#include "engine/search.h"
#include "engine/game_state.h"

int32_t totalmaterial = 0;
int32_t material = 0;
uint8_t materiallevel = 0;
int16_t mating = 0;
std::array<std::array<std::array<int16_t, 120>, 7>, 2> pvtable{};
int16_t rootvalue = 0;
int16_t evalsight = 16;
std::array<std::array<PawnBits, 2>, maxply + 2> pawnbit{};

int bitcount(uint8_t b) { return std::popcount(b); }

int16_t pawnstructure(int ply, int color) {
    const PawnBits b = pawnbits(ply, color);
    const uint8_t isolated = b.one & ~(((b.one << 1) & 0xFF) | (b.one >> 1));
    return static_cast<int16_t>(
        -(8 * bitcount(b.dob) + 20 * bitcount(isolated) + 40 * bitcount(isolated & b.dob)));
}

void clearpvtable() {
    for (auto& side : pvtable)
        for (auto& type : side) type.fill(0);
}

namespace {

// Working tables of calcpvtable; 8-bit cells that wrap.
std::array<std::array<uint8_t, 120>, 2> attval;
std::array<std::array<std::array<uint8_t, 120>, 2>, 2> lineval;  // [colour][0 rook, 1 bishop]
std::array<std::array<uint8_t, 9>, 2> pawnfiles;                 // [colour][rank from its side]; rank 8 empty

int rankfrom(int square, int color) { return color == white ? square >> 4 : 7 - (square >> 4); }
int squareat(int rank, int file, int color) { return 16 * (color == white ? rank : 7 - rank) + file; }

bool whiteweaker;

void countmaterial() {
    totalmaterial = material = 0;
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s) || board[s].piece == 0 || board[s].piece == king) continue;
        totalmaterial += piecevalue[board[s].piece];
        material += board[s].color == white ? piecevalue[board[s].piece] : -piecevalue[board[s].piece];
    }
    materiallevel = static_cast<uint8_t>(totalmaterial < 8192 ? 0 : (totalmaterial - 8192) / 256);
    const int weaker = (totalmaterial - std::abs(material)) / 2;
    mating = weaker <= 2 * piecevalue[bishop] && std::abs(material) >= piecevalue[rook] - piecevalue[bishop];
    whiteweaker = material < 0;
}

void squareweights() {
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) {
            const int centre = std::max(0, 8 - 3 * (distan[r] + distan[f]));
            const int w = ((squarerankvalue[r] * (materiallevel + 8) * 3) >> 5) + centre;
            attval[white][16 * r + f] = static_cast<uint8_t>(w);
            attval[black][16 * (7 - r) + f] = static_cast<uint8_t>(w);
        }
    for (int i = white; i <= black; ++i) {
        const int c = 1 - i;
        if ((calccastling(c) & 1) || materiallevel == 0) continue;
        const int add = ((materiallevel + 8) * 12) >> 5;
        for (int dir : dirtab)
            if (onboard(kingsquare(c) + dir)) attval[i][kingsquare(c) + dir] += static_cast<uint8_t>(add);
    }
}

// Own rooks and queens are looked through on a rook line (bishops and queens on a bishop
// line) at full value, other pieces at half; a pawn ends the line.
void lineweights() {
    for (auto& side : lineval)
        for (auto& type : side) type.fill(0);
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s)) continue;
        for (int i = white; i <= black; ++i)
            for (int k = 7; k >= 0; --k) {
                const int16_t type = k < 4 ? rook : bishop;
                int total = 0;
                bool full = true;
                for (int t = s + dirtab[k]; onboard(t); t += dirtab[k]) {
                    total += full ? attval[i][t] : attval[i][t] >> 1;
                    const int16_t p = board[t].piece;
                    if (p != 0 && p != type && p != queen) full = false;
                    if (p == pawn) break;
                }
                lineval[i][type == rook ? 0 : 1][s] += static_cast<uint8_t>(total >> 2);
            }
    }
}

int16_t piecesquare(int type, int i, int s) {
    const int c = 1 - i, r = rankfrom(s, i), f = s & 7, cd = distan[r] + distan[f];
    if (mating && type != pawn) {
        if (type != king) return 0;
        if ((i == white) == whiteweaker) return static_cast<int16_t>(128 - 16 * distan[r] - 12 * distan[f] - (distan[r] == 3 ? 16 : 0));
        const int kc = kingsquare(c);
        const int kd = std::abs(((s >> 4) - (kc >> 4)) + ((s & 7) - (kc & 7)));
        return static_cast<int16_t>(128 - 4 * kd - ((distan[r] >= 2 || distan[f] == 3) ? 16 : 0));
    }
    const int lr = lineval[i][0][s], lb = lineval[i][1][s];
    switch (type) {
    case king: return static_cast<int16_t>(materiallevel > 0 ? 0 : -2 * cd);
    case queen: return static_cast<int16_t>((lr + lb) >> 2);
    case rook: return static_cast<int16_t>(lr);
    case bishop: return static_cast<int16_t>(lb);
    case knight: {
        int sum = 0;
        for (int dir : knightdir)
            if (onboard(s + dir)) sum += attval[i][s + dir];
        return static_cast<int16_t>((sum >> 1) - 3 * cd);
    }
    default: return static_cast<int16_t>(r >= 1 && r <= 6 ? pawnrank[r] + pawnfilefactor[f] * (r + 2) - 12 : 0);
    }
}

void piecetables() {
    for (int i = white; i <= black; ++i) {
        pvtable[i][empty].fill(0);
        for (int type = king; type <= pawn; ++type)
            for (int s = 0; s < 120; ++s) pvtable[i][type][s] = onboard(s) ? piecesquare(type, i, s) : 0;
    }
}

void rootpawnfiles() {
    for (auto& side : pawnfiles) side.fill(0);
    for (int s = 0; s < 120; ++s)
        if (onboard(s) && board[s].piece == pawn) pawnfiles[board[s].color][rankfrom(s, board[s].color)] |= filebittab[s & 7];
    for (int c = white; c <= black; ++c) {
        uint8_t one = 0, dob = 0;
        for (int r = 0; r < 8; ++r) {
            dob |= one & pawnfiles[c][r];
            one |= pawnfiles[c][r];
        }
        pawnbits(-1, c) = {one, dob};
    }
    rootvalue = static_cast<int16_t>(pawnstructure(-1, player) - pawnstructure(-1, opponent));
}

// Pawns beside, behind or before each other are worth more; a square no pawn of the other
// colour can stop is worth a passed pawn's bonus to the colour that could stand there.
void pawnchains() {
    for (int i = white; i <= black; ++i) {
        const int c = 1 - i;
        uint8_t prev = 0, freefiles = 0xFF;
        for (int r = 0; r < 8; ++r) {
            freefiles &= ~(prev | (prev << 1) | (prev >> 1));
            const uint8_t here = pawnfiles[i][r];
            const uint8_t beside = static_cast<uint8_t>((here << 1) | (here >> 1));
            const uint8_t behind = static_cast<uint8_t>((prev << 1) | (prev >> 1));
            const uint8_t ahead = pawnfiles[i][r + 1];
            prev = here;
            for (int f = 0; f < 8; ++f) {
                const uint8_t m = filebittab[f];
                const int s = squareat(r, f, i);
                int bonus = (beside & m) ? 6 : (behind & m) ? 3 : 0;
                if ((ahead << 1) & m) bonus += 3;
                if ((ahead >> 1) & m) bonus += 3;
                if (here & m) bonus += 3;
                pvtable[i][pawn][s] += static_cast<int16_t>(bonus);
                if (!(materiallevel > 0 && c == programcolor) && (freefiles & m)) pvtable[c][pawn][s] += passpawnrank[7 - r];
            }
        }
    }
}

void blockedcentre() {
    for (int f : {3, 4}) {
        if (board[0x10 + f].piece == pawn && board[0x10 + f].color == white) pvtable[white][bishop][0x20 + f] -= 20;
        if (board[0x60 + f].piece == pawn && board[0x60 + f].color == black) pvtable[black][bishop][0x50 + f] -= 20;
    }
}

void rootscore() {
    int v = rootvalue;
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s)) continue;
        if (board[s].piece && board[s].color == player)
            v += squarevalue(board[s].piece, player, s);
        else
            v -= squarevalue(board[s].piece, opponent, s);
    }
    rootvalue = static_cast<int16_t>(v);
}

int16_t structurechange(int color) {
    return static_cast<int16_t>(pawnstructure(depth, color) - pawnstructure(depth - 1, color));
}

int16_t pawnremoved(int color, int file) {
    PawnBits& b = pawnbits(depth, color);
    const uint8_t bit = filebittab[file];
    b.one = (b.one & ~bit) | b.dob;
    b.dob &= ~bit;
    return structurechange(color);
}

int16_t pawnmoved(int color, int newfile, int oldfile) {
    PawnBits& b = pawnbits(depth, color);
    const uint8_t n = filebittab[newfile], o = filebittab[oldfile];
    b.dob |= b.one & n;
    b.one = (b.one & ~o) | b.dob | n;
    b.dob &= ~o;
    return structurechange(color);
}

}  // namespace

void calcpvtable() {
    countmaterial();
    squareweights();
    lineweights();
    piecetables();
    rootpawnfiles();
    pawnchains();
    blockedcentre();
    if (evalsight < 16)
        for (auto& side : pvtable)
            for (auto& type : side)
                for (int16_t& v : type) v = static_cast<int16_t>(v * evalsight / 16);
    rootscore();
}

int16_t statevalu(const ChessMove& m) {
    pawnbit[depth + 1] = pawnbit[depth];
    const bool enpassant = m.special && m.piece == pawn;
    int v = 0;
    if (m.special) {
        if (m.piece == king) {
            int castsquare, cornersquare;
            gencastsquare(m.to, castsquare, cornersquare);
            v = squarevalue(rook, player, castsquare) - squarevalue(rook, player, cornersquare) + castvalue[m.to > m.from ? 1 : 0];
        } else if (enpassant) {
            v = squarevalue(pawn, opponent, m.to - pawndir[player]);
        } else {
            v = squarevalue(m.piece, player, m.from) - squarevalue(pawn, player, m.from) + pawnremoved(player, m.from & 7);
        }
    }
    if (m.captured) {
        v += squarevalue(m.captured, opponent, m.to);
        // The side that is behind is discouraged from exchanging pieces.
        if (std::abs(mainevalu) >= 256 && m.captured != pawn && (programcolor == opponent) == (mainevalu >= 0)) v -= 32;
    }
    if (m.piece == pawn && (m.captured || enpassant)) v += pawnmoved(player, m.to & 7, m.from & 7);
    if (m.captured == pawn || enpassant) v -= pawnremoved(opponent, m.to & 7);
    return static_cast<int16_t>(v + squarevalue(m.piece, player, m.to) - squarevalue(m.piece, player, m.from));
}
