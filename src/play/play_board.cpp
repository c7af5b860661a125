// The play screen's board: the board side drawn from White's or Black's side, pieces drawn
// and slid on view squares in the game's orientation, and the game's position and moves
// shown on it.
#include <array>
#include <new>

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "engine/playio.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "panel/panel.h"
#include "play/play_screen.h"
#include "shell/shell.h"

int16_t ShownTurned = 0;

namespace {
int16_t ViewCode(int16_t colour, int16_t type) { return ET2MT[size_t(colour * 7 + type)]; }

// The square beside the destination that an en passant capture empties: the origin's rank,
// the destination's file.
int16_t PassedSq(const ChessMove& m) { return int16_t(ViewSq(m.from) / 8 * 8 + ViewSq(m.to) % 8); }

bool Castling(const ChessMove& m) { return m.special && m.piece == king; }
bool EnPassant(const ChessMove& m) { return m.special && m.piece == pawn; }
bool Promotion(const ChessMove& m) { return m.special && m.piece != king && m.piece != pawn; }

void ShowAll() {
    NRaster();
    NRefreshScreen();
}
}  // namespace

void _RotateBoard(int16_t turned) {
    WindowSave panel;
    try {
        NSaveWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2, panel);
    } catch (const std::bad_alloc&) {
        myexit(-1);
    }
    std::array<int16_t, 64> shown{};
    for (size_t s = 0; s < 64; ++s) shown[s] = BrdCnf[s].piece;
    _ClearBoard();
    NFillWind(114, 0, 319, 199, 0);
    if (turned == 1) {
        NUMyLoadGraph();
        if (const int16_t r = NLoadGraph(".\\spr\\_cord.spr"); r != 0) myexit(r);
        NPlotBlob(114, 0, 1);
        if (const int16_t r = MyReload(); r != 0) myexit(r);
    } else {
        NPlotBlob(0, 0, 1);
    }
    for (int16_t s = 0; s < 64; ++s) _PrintPiece(shown[size_t(63 - s)], s);
    NBackWind(panel);
    ShownTurned = turned == 1 ? 1 : 0;
}

void RotateBoard(int16_t turned) {
    _RotateBoard(turned);
    ShowAll();
}

void PlayMovePiece(int16_t turned, int16_t from, int16_t to) {
    MovingPlay = 1;
    MovePiece(TurnSq(turned, from), TurnSq(turned, to));
    MovingPlay = 0;
}

int16_t _PlayPrintPiece(int16_t turned, int16_t code, int16_t sq) {
    const int16_t b = TurnSq(turned, sq);
    _PrintPiece(code, b);
    return b;
}

int16_t PlayPrintPiece(int16_t turned, int16_t code, int16_t sq) {
    const int16_t b = _PlayPrintPiece(turned, code, sq);
    MyRefSq(b);
    return b;
}

int16_t _PlayClearPiece(int16_t turned, int16_t sq) {
    const int16_t b = TurnSq(turned, sq);
    _ClearPiece(b);
    return b;
}

int16_t PlayClearPiece(int16_t turned, int16_t sq) {
    const int16_t b = _PlayClearPiece(turned, sq);
    MyRefSq(b);
    return b;
}

void printboard() {
    _RotateBoard(turned);
    ClearBoard();
    for (int16_t colour = white; colour <= black; ++colour)
        for (const PieceEntry& p : piecetab[size_t(colour)])
            if (p.piece != empty) _PlayPrintPiece(turned, ViewCode(colour, p.piece), ViewSq(p.square));
    ShowAll();
}

void printForwdMove(const ChessMove& move) {
    // The panel says whose turn it is before the piece slides.
    ShowTurnAfterMove();
    const int16_t from = ViewSq(move.from), to = ViewSq(move.to);
    PlayMovePiece(turned, from, to);
    if (EnPassant(move)) {
        PlayClearPiece(turned, PassedSq(move));
    } else if (Promotion(move)) {
        _PlayClearPiece(turned, to);
        _PlayPrintPiece(turned, ViewCode(opponent, move.piece), to);
        ShowAll();
    } else if (Castling(move)) {
        int castsquare = 0, cornersquare = 0;
        gencastsquare(move.to, castsquare, cornersquare);
        PlayMovePiece(turned, ViewSq(cornersquare), ViewSq(castsquare));
    }
}

void printBackMove(const ChessMove& move) {
    const int16_t from = ViewSq(move.from), to = ViewSq(move.to);
    _PlayClearPiece(turned, to);
    _PlayPrintPiece(turned, ViewCode(player, move.piece), from);
    if (move.captured != empty) _PlayPrintPiece(turned, ViewCode(opponent, move.captured), to);
    if (Castling(move)) {
        int castsquare = 0, cornersquare = 0;
        gencastsquare(move.to, castsquare, cornersquare);
        _PlayClearPiece(turned, ViewSq(castsquare));
        _PlayPrintPiece(turned, ViewCode(player, rook), ViewSq(cornersquare));
    } else if (EnPassant(move)) {
        _PlayPrintPiece(turned, ViewCode(opponent, pawn), PassedSq(move));
    } else if (Promotion(move)) {
        if (move.captured == empty) _PlayClearPiece(turned, to);
        _PlayPrintPiece(turned, ViewCode(player, pawn), from);
    }
    ShowAll();
}
