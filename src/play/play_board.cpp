// The play screen's board: the board side drawn from White's or Black's side, pieces drawn
// and slid on view squares in the game's orientation, and the game's position and moves
// shown on it.
#include <array>
#include <new>

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "panel/panel.h"
#include "play/play_screen.h"
#include "platform/program_exit.h"

namespace {
// The table holds seven codes for each colour, so colour 1 with type 3 reads entry 7 + 3 = 10.
int16_t ViewCode(int16_t colour, int16_t type) { return kViewCodeOfPiece[size_t(colour * 7 + type)]; }

// The square beside the destination that an en passant capture empties: the origin's rank,
// the destination's file.
int16_t EnPassantVictimSquare(const ChessMove& m) {
    // Dividing by 8 and multiplying back keeps only the rank's first square. A capture from view
    // square 36 to 43 gives 32 + 3 = 35.
    return int16_t(EngineToViewSquare(m.from) / 8 * 8 + EngineToViewSquare(m.to) % 8);
}

// On a special move the piece field tells the kind: king, pawn, or otherwise the piece a pawn has
// become.
bool IsCastling(const ChessMove& m) { return m.special && m.piece == king; }
bool IsEnPassant(const ChessMove& m) { return m.special && m.piece == pawn; }
bool IsPromotion(const ChessMove& m) { return m.special && m.piece != king && m.piece != pawn; }

void ShowAll() {
    WaitRetrace();
    RefreshScreen();
}
}  // namespace

// The pieces are mirrored from what is shown on each call, whatever the argument says; boardTurned
// only picks the board side and the value of boardShownTurned. A caller that wants to keep the
// pieces must therefore call only when the side really changes.
void RotateBoardInBuffer(int16_t boardTurned) {
    RectSave panel;
    try {
        SaveRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2, panel);
    } catch (const std::bad_alloc&) {
        ExitProgram(-1);
    }
    // The codes are copied before the board is cleared, since the redraw below reads them in the
    // opposite order.
    std::array<int16_t, 64> shown{};
    for (size_t s = 0; s < 64; ++s) shown[s] = boardSquares[s].piece;
    ClearBoardNoRefresh();
    FillRect(114, 0, 319, 199, 0);
    if (boardTurned == 1) {
        // Sprite 1 has to come from the other set here, so the screen set is unloaded for this one
        // drawing and then loaded again. A failed load ends the program.
        UnloadScreenSet();
        if (const int16_t r = LoadSpriteSet(".\\spr\\_cord.spr"); r != 0) ExitProgram(r);
        DrawSprite(114, 0, 1);
        if (const int16_t r = ReloadLastScreenSet(); r != 0) ExitProgram(r);
    } else {
        DrawSprite(0, 0, 1);
    }
    // Half a turn takes square s to 63 - s: square 4 receives what stood on 59.
    for (int16_t s = 0; s < 64; ++s) DrawPieceNoRefresh(shown[size_t(63 - s)], s);
    RestoreRect(panel);
    boardShownTurned = boardTurned == 1 ? 1 : 0;
}

void RotateBoard(int16_t boardTurned) {
    RotateBoardInBuffer(boardTurned);
    ShowAll();
}

// Squares are given as White sees them, and DrawnSquare turns them for the side shown. fastMoves
// is left at 0 afterwards, not at its earlier value.
void SlidePlayPiece(int16_t boardTurned, int16_t from, int16_t to, Sound landing) {
    fastMoves = 1;
    MovePieceSounding(DrawnSquare(boardTurned, from), DrawnSquare(boardTurned, to), landing);
    fastMoves = 0;
}

// Returns the square actually drawn on, which DrawPlayPiece needs for its refresh.
int16_t DrawPlayPieceInBuffer(int16_t boardTurned, int16_t code, int16_t sq) {
    const int16_t b = DrawnSquare(boardTurned, sq);
    DrawPieceNoRefresh(code, b);
    return b;
}

int16_t DrawPlayPiece(int16_t boardTurned, int16_t code, int16_t sq) {
    const int16_t b = DrawPlayPieceInBuffer(boardTurned, code, sq);
    RefreshSquare(b);
    return b;
}

int16_t ClearPlayPieceInBuffer(int16_t boardTurned, int16_t sq) {
    const int16_t b = DrawnSquare(boardTurned, sq);
    ClearPieceNoRefresh(b);
    return b;
}

int16_t ClearPlayPiece(int16_t boardTurned, int16_t sq) {
    const int16_t b = ClearPlayPieceInBuffer(boardTurned, sq);
    RefreshSquare(b);
    return b;
}

void DrawPosition() {
    RotateBoardInBuffer(boardTurned);
    // Only the board side is wanted from the rotation; the old pieces it mirrored are removed
    // before the game's own are drawn.
    ClearBoard();
    for (int16_t colour = white; colour <= black; ++colour)
        for (const PieceEntry& p : pieceTable[size_t(colour)])
            if (p.piece != empty)
                DrawPlayPieceInBuffer(boardTurned, ViewCode(colour, p.piece), EngineToViewSquare(p.square));
    ShowAll();
}

void ShowMoveMade(const ChessMove& move) {
    const int16_t from = EngineToViewSquare(move.from), to = EngineToViewSquare(move.to);
    if (IsCastling(move)) {
        int rookTo = 0, rookFrom = 0;
        CastlingRookSquares(move.to, rookTo, rookFrom);
        fastMoves = 1;
        MoveCastlingPieces(DrawnSquare(boardTurned, from), DrawnSquare(boardTurned, to),
                           DrawnSquare(boardTurned, EngineToViewSquare(rookFrom)),
                           DrawnSquare(boardTurned, EngineToViewSquare(rookTo)));
        fastMoves = 0;
    } else {
        // The pawn taken en passant is heard going as the capture.
        SlidePlayPiece(boardTurned, from, to, IsEnPassant(move) ? Sound::none : Sound::move);
        // The mover is the opponent by now, because the turn has already passed. Castling skips
        // this call, which would slide the rook a second time.
        CompleteMoveShown(move, opponent);
    }
    // The panel says whose turn it is once the move stands on the board, before anyone thinks.
    ShowTurnAfterMove();
}

// Expects the moving piece to stand on its destination already and adds only what a special move
// still lacks; a plain move changes nothing here.
void CompleteMoveShown(const ChessMove& move, int16_t mover) {
    if (IsCastling(move)) {
        int rookTo = 0, rookFrom = 0;
        CastlingRookSquares(move.to, rookTo, rookFrom);
        SlidePlayPiece(boardTurned, EngineToViewSquare(rookFrom), EngineToViewSquare(rookTo));
    } else if (IsEnPassant(move)) {
        ClearPlayPiece(boardTurned, EnPassantVictimSquare(move));
        SndPlay(Sound::capture);
    } else if (IsPromotion(move)) {
        const int16_t to = EngineToViewSquare(move.to);
        ClearPlayPieceInBuffer(boardTurned, to);
        DrawPlayPieceInBuffer(boardTurned, ViewCode(mover, move.piece), to);
        ShowAll();
    }
}

// Here the side taking back is player, unlike in ShowMoveMade. The steps stay in the buffer until
// the final ShowAll, so no half-restored position is seen.
void ShowMoveTakenBack(const ChessMove& move) {
    const int16_t from = EngineToViewSquare(move.from), to = EngineToViewSquare(move.to);
    ClearPlayPieceInBuffer(boardTurned, to);
    DrawPlayPieceInBuffer(boardTurned, ViewCode(player, move.piece), from);
    if (move.captured != empty) DrawPlayPieceInBuffer(boardTurned, ViewCode(opponent, move.captured), to);
    if (IsCastling(move)) {
        int rookTo = 0, rookFrom = 0;
        CastlingRookSquares(move.to, rookTo, rookFrom);
        ClearPlayPieceInBuffer(boardTurned, EngineToViewSquare(rookTo));
        DrawPlayPieceInBuffer(boardTurned, ViewCode(player, rook), EngineToViewSquare(rookFrom));
    } else if (IsEnPassant(move)) {
        DrawPlayPieceInBuffer(boardTurned, ViewCode(opponent, pawn), EnPassantVictimSquare(move));
    } else if (IsPromotion(move)) {
        if (move.captured == empty) ClearPlayPieceInBuffer(boardTurned, to);
        // The piece field holds the promoted piece, which was drawn on the origin above, so the
        // pawn must replace it.
        DrawPlayPieceInBuffer(boardTurned, ViewCode(player, pawn), from);
    }
    ShowAll();
}
