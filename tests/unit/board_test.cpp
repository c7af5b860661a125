// The board view: geometry, pieces, marks and frames, the snapshot, slides, castling, the
// promotion chooser and picking squares with the keyboard cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/data_files.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/timer.h"

namespace {
std::vector<uint8_t> Rect(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.push_back(screenBuffer[y * 320 + x]);
    return out;
}

std::vector<uint8_t> Cell(int16_t sq) {
    return Rect(SquareLeft(sq), SquareTop(sq), SquareLeft(sq) + kCell, SquareTop(sq) + kCell);
}
std::vector<uint8_t> EmptyCell(int16_t sq) { return emptyCells[size_t(sq)].pixels; }
std::vector<uint8_t> BoardArea() { return Rect(134, 10, 310, 186); }
uint8_t Px(int x, int y) { return screenBuffer[y * 320 + x]; }

void PushKey(int16_t code) {
    if (code & 0xFF)
        KbdPush(uint8_t(code));
    else
        KbdPush(0, uint8_t(code >> 8));
}

class Board : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatOptions o;
        o.headless = true;
        PlatInit(o);
        FilSetDataDir(PAWN_DATA_DIR);
        ASSERT_EQ(StartGraphics(), 0);
        ASSERT_EQ(InitFont(), 0);
        MouSetPresent(false);
        StartMouse();
    }
    void SetUp() override {
        KbdFlush();
        BuildBoardView();
        // As a lesson does: its set loaded and its picture drawn under the board view.
        ASSERT_EQ(LoadScreenSet(".\\spr\\_board.spr"), 0);
        DrawSprite(0, 0, 1);
        moveFrameTicks = 1;
        fastMoves = 0;
        cursorSquare = hotFrameSquare = 0;
    }
    void TearDown() override {
        HlSetScript(nullptr, nullptr);
        ReleaseBoardView();
        UnloadScreenSet();
    }
};

// ---- geometry and names ----

TEST_F(Board, CornersAndNamesOfSquares) {
    struct Case {
        int16_t sq;
        int16_t x, y;
        const char* name;
    };
    for (const Case& c : {Case{0, 134, 164, "A1"}, Case{7, 288, 164, "H1"}, Case{8, 134, 142, "A2"},
                          Case{28, 222, 98, "E4"}, Case{56, 134, 10, "A8"}, Case{63, 288, 10, "H8"}}) {
        EXPECT_EQ(SquareLeft(c.sq), c.x) << c.name;
        EXPECT_EQ(SquareTop(c.sq), c.y) << c.name;
        char out[3] = {'x', 'x', 'x'};
        WriteSquareName(c.sq, out);
        EXPECT_STREQ(out, c.name);
        std::string lower = c.name;
        lower[0] = char(lower[0] | 0x20);
        EXPECT_EQ(NameToSquare(c.name), c.sq);
        EXPECT_EQ(NameToSquare(lower.c_str()), c.sq);
    }
    for (int16_t s = 0; s < 64; ++s) {
        char out[3];
        WriteSquareName(s, out);
        EXPECT_EQ(NameToSquare(out), s);
    }
}

TEST_F(Board, PointerPixelsOnBordersGoToTheLowerSquare) {
    struct Case {
        int16_t x, y, sq;
        const char* why;
    };
    for (const Case& c : {
             Case{154, 164, 0, "156 is the a/b line and 164 the rank 1/2 line: a1"},
             Case{155, 164, 1, "157 is past a's window: b1"},
             Case{154, 163, 8, "a row above rank 1's window: a2"},
             Case{132, 186, 0, "x + 2 = 134, the board's left edge, bottom row: a1"},
             Case{131, 170, 70, "x + 2 = 133, left of the board"},
             Case{140, 187, 70, "below the board"},
             Case{140, 9, 70, "above the board"},
             Case{308, 10, 63, "x + 2 = 310, the board's right edge: h8"},
             Case{309, 10, 70, "right of the board"},
             Case{286, 32, 54, "288, 32: the corner shared by g7, h7, g8, h8: g7"},
         })
        EXPECT_EQ(SquareAtPixel(c.x, c.y), c.sq) << c.why;
    for (int16_t s = 0; s < 64; ++s) {
        int16_t x, y;
        BoardSquareCentre(s, x, y);
        EXPECT_EQ(SquareAtPixel(x, y), s);
    }
}

// ---- pieces and marks ----

TEST_F(Board, PrintAndClearLeaveTheEmptyCell) {
    const int16_t e4 = 28;
    DrawPiece(9, e4);
    EXPECT_EQ(PieceShownOn(e4), 9);
    EXPECT_NE(Cell(e4), EmptyCell(e4));
    ClearPiece(e4);
    EXPECT_EQ(PieceShownOn(e4), -1);
    EXPECT_EQ(Cell(e4), EmptyCell(e4));

    DrawPieceNoRefresh(-1, e4);
    EXPECT_EQ(PieceShownOn(e4), -1);
    EXPECT_EQ(Cell(e4), EmptyCell(e4));
}

TEST_F(Board, APieceReplacedLeavesNoPixelsOfTheOldOne) {
    const int16_t d5 = 35;
    DrawPieceNoRefresh(13, d5);
    const auto pawnAlone = Cell(d5);
    ClearPieceNoRefresh(d5);
    DrawPieceNoRefresh(3, d5);
    DrawPieceNoRefresh(13, d5);
    EXPECT_EQ(PieceShownOn(d5), 13);
    EXPECT_EQ(Cell(d5), pawnAlone);
    ClearPieceNoRefresh(d5);
    EXPECT_EQ(Cell(d5), EmptyCell(d5));
}

TEST_F(Board, TheCrossStaysOverPiecesAndGoesCleanly) {
    const int16_t c3 = 18;
    const int16_t x = SquareLeft(c3), y = SquareTop(c3);
    MarkSquare(c3);
    EXPECT_EQ(boardSquares[c3].mark, 1);
    EXPECT_EQ(Px(x + 11, y + 3), kMarkColour);
    EXPECT_EQ(Px(x + 18, y + 11), kMarkColour);
    const auto crossOnly = Cell(c3);

    DrawPieceNoRefresh(11, c3);                     // drawn over the cross, which is drawn again
    EXPECT_EQ(Px(x + 11, y + 10), kMarkColour);
    ClearPieceNoRefresh(c3);                         // the cross lay under the piece: back
    EXPECT_EQ(Cell(c3), crossOnly);
    ClearPieceNoRefresh(c3);                         // an empty marked square: the cross again, still empty
    EXPECT_EQ(PieceShownOn(c3), -1);
    EXPECT_EQ(Cell(c3), crossOnly);

    // A piece drawn over the cross, then unmarked, then taken off: no piece of the cross left.
    DrawPieceNoRefresh(11, c3);
    UnmarkSquare(c3);
    EXPECT_EQ(boardSquares[c3].mark, 255);
    EXPECT_EQ(PieceShownOn(c3), 11);
    ClearPieceNoRefresh(c3);
    EXPECT_EQ(Cell(c3), EmptyCell(c3));
}

TEST_F(Board, SnapshotComesBackOnScreenAndInTheTable) {
    DrawStartBoardNoRefresh();
    ClearPieceNoRefresh(12);                  // e2 empty
    DrawPieceNoRefresh(13, 28);              // e4
    MarkSquareNoRefresh(28);
    MarkSquareNoRefresh(36);                  // e5, empty and marked
    const auto screen = BoardArea();
    SaveBoard();

    ClearBoardNoRefresh();
    DrawPieceNoRefresh(3, 36);
    EXPECT_NE(BoardArea(), screen);
    ClearBoardNoRefresh();
    RestoreBoard();
    EXPECT_EQ(BoardArea(), screen);
    for (int16_t s = 0; s < 64; ++s) {
        EXPECT_EQ(boardSquares[s].piece, savedBoardSquares[s].piece) << s;
        EXPECT_EQ(boardSquares[s].mark, savedBoardSquares[s].mark) << s;
    }
    EXPECT_EQ(PieceShownOn(28), 13);
    EXPECT_EQ(boardSquares[36].mark, 1);
    // The records are live: taking every piece off and the marks away gives the empty board.
    for (int16_t s = 0; s < 64; ++s) {
        UnmarkSquareNoRefresh(s);
        ClearPieceNoRefresh(s);
    }
    for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(Cell(s), EmptyCell(s)) << s;
}

TEST_F(Board, StartPositionAndClearing) {
    DrawPieceNoRefresh(9, 35);
    DrawStartBoard();
    for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(PieceShownOn(s), kStartPosition[s]) << s;
    EXPECT_EQ(PieceShownOn(4), 8);
    EXPECT_EQ(PieceShownOn(59), 3);
    ClearBoard();
    for (int16_t s = 0; s < 64; ++s) {
        EXPECT_EQ(PieceShownOn(s), -1);
        EXPECT_EQ(Cell(s), EmptyCell(s));
    }
}

// ---- frames ----

TEST_F(Board, HotFramesOneAtATimePerSquareAndOverTheLitSquare) {
    const int16_t e4 = 28, f4 = 29;
    DrawPieceNoRefresh(12, e4);
    const auto before = Cell(e4);
    ShowHotFrame(e4);
    EXPECT_EQ(Px(SquareLeft(e4), SquareTop(e4)), kHotColour);
    const auto framed = Cell(e4);
    ShowHotFrame(e4);                        // already hot: nothing
    HideHotFrame(e4);
    EXPECT_EQ(Cell(e4), before);
    EXPECT_FALSE(underHotFrames[e4]);
    EXPECT_NE(framed, before);
    ShowHotFrame(70);
    ShowHotFrame(-1);
    HideHotFrame(70);

    LightSquare(f4);
    EXPECT_EQ(litSquare, f4);
    EXPECT_EQ(Px(SquareLeft(f4) + 21, SquareTop(f4) + 5), kLightColour);
    const auto lit = Cell(f4);
    ShowHotFrame(f4);                        // on the lit square the hot frame takes the lit colour
    EXPECT_EQ(Px(SquareLeft(f4), SquareTop(f4)), kLightColour);
    ShowHotFrame(e4);                        // several squares may be hot
    HideHotFrame(f4);
    EXPECT_EQ(Cell(f4), lit);
    HideHotFrame(e4);
    UnlightSquare();
    EXPECT_EQ(litSquare, -1);
    EXPECT_FALSE(underLitFrame);
    EXPECT_EQ(Cell(f4), EmptyCell(f4));
    EXPECT_EQ(Cell(e4), before);
    UnlightSquare();                       // nothing lit: nothing
}

TEST_F(Board, FileAndRankFramesComeOffWithTheirMarks) {
    DrawStartBoardNoRefresh();
    MarkSquareNoRefresh(2);                   // c1, on the file and on the rank
    MarkSquareNoRefresh(20);                  // e3, on the rank only
    const auto withMarks = BoardArea();
    LightFile(3);
    const int16_t x = SquareLeft(2);
    EXPECT_EQ(Px(x, 10), kLightColour);
    EXPECT_EQ(Px(x + 22, 186), kLightColour);
    EXPECT_EQ(Px(x + 1, 100), kLightColour);
    UnlightFile(3);
    EXPECT_EQ(boardSquares[2].mark, 255);
    EXPECT_EQ(PieceShownOn(2), 10);
    EXPECT_EQ(boardSquares[20].mark, 1);

    MarkSquareNoRefresh(2);
    EXPECT_EQ(BoardArea(), withMarks);
    LightRank(3);
    EXPECT_EQ(Px(134, SquareTop(16)), kLightColour);
    EXPECT_EQ(Px(310, SquareTop(16) + 22), kLightColour);
    UnlightRank(3);
    EXPECT_EQ(boardSquares[20].mark, 255);
    for (int16_t s = 16; s < 24; ++s) EXPECT_EQ(Cell(s), EmptyCell(s)) << s;
    UnlightRank(1);              // no frame there: only c1's mark goes
    MarkSquareNoRefresh(2);
    EXPECT_EQ(boardSquares[2].mark, 1);
}

TEST_F(Board, RebuildingTheViewForgetsFramesAndPieces) {
    ShowHotFrame(5);
    LightSquare(6);
    DrawPieceNoRefresh(8, 4);
    ReleaseBoardView();
    BuildBoardView();
    EXPECT_EQ(litSquare, -1);
    EXPECT_FALSE(underLitFrame);
    for (const auto& h : underHotFrames) EXPECT_FALSE(h);
    EXPECT_EQ(PieceShownOn(4), -1);
    EXPECT_EQ(BoardPieceAt(4), -1);
    ASSERT_EQ(LoadScreenSet(".\\spr\\_board.spr"), 0);
    DrawSprite(0, 0, 1);
    ShowHotFrame(5);                         // drawn again, not taken for a frame still there
    EXPECT_TRUE(underHotFrames[5]);
    EXPECT_EQ(Px(SquareLeft(5), SquareTop(5)), kHotColour);
    HideHotFrame(5);
}

// ---- slides ----

// Ticks a slide takes: one per frame and the last wait.
int SlideTicks(int16_t from, int16_t to, bool special = false) {
    const uint16_t t0 = TickCount();
    special ? MovePieceSlowly(from, to) : MovePiece(from, to);
    return uint16_t(TickCount() - t0);
}

TEST_F(Board, SlidesTakeTheirFrames) {
    struct Case {
        int16_t code, from, to, fastMoves;
        bool special;
        int frames;
        const char* why;
    };
    for (const Case& c : {
             Case{12, 0, 16, 0, false, 44, "rook a1-a3: 44 pixels, one a frame"},
             Case{12, 0, 24, 0, false, 33, "rook a1-a4: 66 pixels, two a frame"},
             Case{12, 0, 16, 1, false, 22, "a1-a3 at the play screen's speed"},
             Case{12, 0, 8, 0, false, 22, "one square"},
             Case{10, 2, 47, 0, false, 55, "bishop c1-h6: five squares, two a frame"},
             Case{11, 6, 21, 0, false, 22, "knight g1-f3"},
             Case{11, 6, 21, 1, false, 22, "the knight's pace does not change"},
             Case{12, 0, 24, 1, true, 66, "a special slide: a pixel a frame"},
             Case{11, 1, 18, 0, true, 44, "a special knight slide goes straight"},
         }) {
        ClearBoardNoRefresh();
        DrawPieceNoRefresh(c.code, c.from);
        fastMoves = c.fastMoves;
        EXPECT_EQ(SlideTicks(c.from, c.to, c.special), c.frames + 1) << c.why;
        EXPECT_EQ(PieceShownOn(c.to), c.code) << c.why;
        EXPECT_EQ(PieceShownOn(c.from), -1) << c.why;
        EXPECT_EQ(Cell(c.from), EmptyCell(c.from)) << c.why;
        // The target's record belongs to the piece drawn there.
        ClearPieceNoRefresh(c.to);
        EXPECT_EQ(Cell(c.to), EmptyCell(c.to)) << c.why;
    }
}

TEST_F(Board, MovesThatDoNothing) {
    DrawStartBoardNoRefresh();
    MarkSquareNoRefresh(30);
    const auto screen = BoardArea();
    const auto table = boardSquares;
    MovePiece(4, 4);
    MovePiece(28, 36);                // from an empty square
    MovePieceSlowly(28, 36);
    EXPECT_EQ(BoardArea(), screen);
    for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(boardSquares[s].piece, table[s].piece);

    // A knight along a line stays; only its mark goes.
    MarkSquareNoRefresh(6);
    MovePiece(6, 22);
    EXPECT_EQ(PieceShownOn(6), 11);
    EXPECT_EQ(PieceShownOn(22), -1);
    EXPECT_EQ(boardSquares[6].mark, 255);
    EXPECT_EQ(BoardArea(), screen);
}

TEST_F(Board, ACaptureAndAMarkedStart) {
    DrawPieceNoRefresh(9, 3);                // queen d1
    DrawPieceNoRefresh(4, 59);               // bishop d8
    MarkSquareNoRefresh(3);
    MarkSquareNoRefresh(59);
    MovePiece(3, 59);
    EXPECT_EQ(PieceShownOn(59), 9);
    EXPECT_EQ(PieceShownOn(3), -1);
    EXPECT_EQ(boardSquares[3].mark, 255);   // the start lost its mark before the piece left
    EXPECT_EQ(Cell(3), EmptyCell(3));
    EXPECT_EQ(boardSquares[59].mark, 1);    // the target keeps its flag; its cross lies under the queen
    ClearPieceNoRefresh(59);                  // the queen off: the cross shows, no bishop
    UnmarkSquareNoRefresh(59);
    EXPECT_EQ(Cell(59), EmptyCell(59));
}

TEST_F(Board, CastlingSlides) {
    DrawStartBoardNoRefresh();
    for (int16_t s : {5, 6, 57, 58, 59}) ClearPieceNoRefresh(s);
    MoveWhiteKingSideCastling();
    EXPECT_EQ(PieceShownOn(6), 8);
    EXPECT_EQ(PieceShownOn(5), 12);
    EXPECT_EQ(PieceShownOn(4), -1);
    EXPECT_EQ(PieceShownOn(7), -1);
    MoveBlackQueenSideCastling();
    EXPECT_EQ(PieceShownOn(58), 2);
    EXPECT_EQ(PieceShownOn(59), 6);
    EXPECT_EQ(PieceShownOn(60), -1);
    EXPECT_EQ(PieceShownOn(56), -1);
    DrawStartBoardNoRefresh();
    for (int16_t s : {1, 2, 3, 61, 62}) ClearPieceNoRefresh(s);
    MoveWhiteQueenSideCastling();
    MoveBlackKingSideCastling();
    EXPECT_EQ(PieceShownOn(2), 8);
    EXPECT_EQ(PieceShownOn(3), 12);
    EXPECT_EQ(PieceShownOn(62), 2);
    EXPECT_EQ(PieceShownOn(61), 6);
}

// A key that comes during a slide: the script seam lets one arrive after 200 ms.
uint64_t keyAt = 0;
bool keySent = false;
void KeyLater(bool) {
    if (!keySent && TimMicros() >= keyAt) {
        keySent = true;
        KbdPush('x');
    }
}

TEST_F(Board, AKeyDuringASlideEndsItAndIsTaken) {
    DrawPieceNoRefresh(12, 0);
    KbdPush('a');                     // waiting from before: taken when the slide starts
    keyAt = TimMicros() + 200000;
    keySent = false;
    HlSetScript(KeyLater, nullptr);
    const int ticks = SlideTicks(0, 56);   // 132 pixels: 66 frames unless cut short
    HlSetScript(nullptr, nullptr);
    EXPECT_TRUE(keySent);
    EXPECT_LT(ticks, 10);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(PieceShownOn(56), 12);
    EXPECT_FALSE(KbdHit());
    EXPECT_EQ(Cell(0), EmptyCell(0));
}

// ---- the promotion chooser ----

TEST_F(Board, PromotionChooserByKeys) {
    struct Case {
        int16_t square;
        std::vector<int16_t> keys;
        int16_t code;
        const char* why;
    };
    using namespace key;
    for (const Case& c : {
             Case{60, {kEnter}, 9, "Enter takes the queen"},
             Case{60, {kDown, kCtrlEnter}, 11, "down from the queen: the knight"},
             Case{60, {kDown, kRight, kRight, kEnter}, 10, "right from the bishop stays"},
             Case{60, {kRight, kUp, kEnter}, 10, "up from the rook: the bishop"},
             Case{60, {kLeft, kUp, kEnter}, 11, "left from the queen stays; up from it: the knight"},
             Case{49, {kRight, kEnter}, 12, "above 48: white"},
             Case{48, {kRight, kEnter}, 6, "48 and below: black"},
             Case{0, {kDown, kRight, kEnter}, 4, "the black bishop"},
         }) {
        // The panel's well and frame, and a margin round them that the chooser leaves alone.
        const auto under = Rect(kChooserX1 - 2, kChooserY1 - 2, kChooserX2 + 2, kChooserY2 + 2);
        PushKey('z');                 // a key from before the chooser: dropped
        for (int16_t k : c.keys) PushKey(k);
        EXPECT_EQ(ChoosePromotionPiece(c.square), c.code) << c.why;
        EXPECT_EQ(Rect(kChooserX1 - 2, kChooserY1 - 2, kChooserX2 + 2, kChooserY2 + 2), under) << c.why;
        EXPECT_FALSE(KbdHit());
    }
}

// With a mouse the pointer resting on the queen (where the chooser puts it) leaves the choice
// to the keys; moved onto a piece, or clicking there, it chooses that piece.
uint64_t moveAt = 0;
int16_t moveX = 0, moveY = 0;
bool moveClick = false;
void PointerLater(bool) {
    if (moveAt == 0 || TimMicros() < moveAt) return;
    moveAt = 0;
    MouMoveTo(moveX, moveY);
    if (moveClick) {
        MouButton(0, true);
        MouButton(0, false);
    }
}

TEST_F(Board, PromotionChooserWithAMouse) {
    MouSetPresent(true);
    StartMouse();
    using namespace key;
    struct Case {
        std::vector<int16_t> keys;
        int16_t x, y;  // where the pointer goes after a moment; 0: it stays
        bool click;
        int16_t code;
        const char* why;
    };
    for (const Case& c : {
             Case{{kEnter}, 0, 0, false, 9, "Enter at once: the queen under the resting pointer"},
             Case{{kRight, kEnter}, 0, 0, false, 12, "the keys choose while the pointer rests"},
             Case{{}, 75, 148, true, 10, "a click on the bishop"},
         }) {
        PushKey('z');  // dropped, as any key from before the chooser
        for (int16_t k : c.keys) PushKey(k);
        moveAt = c.x ? TimMicros() + 100000 : 0;
        moveX = c.x;
        moveY = c.y;
        moveClick = c.click;
        HlSetScript(PointerLater, nullptr);
        EXPECT_EQ(ChoosePromotionPiece(60), c.code) << c.why;
        HlSetScript(nullptr, nullptr);
    }
    MouSetPresent(false);
    StartMouse();
}

// ---- picking squares without a mouse ----

TEST_F(Board, TheKeyboardCursor) {
    using namespace key;
    struct Case {
        int16_t start;
        std::vector<int16_t> keys;
        int16_t result;
        const char* why;
    };
    for (const Case& c : {
             Case{7, {kRight, kInsert}, 8, "right from h1: a2"},
             Case{8, {kLeft, kInsert}, 7, "left from a2: h1"},
             Case{56, {kUp, kInsert}, 56, "up from a8: nothing"},
             Case{63, {kRight, kInsert}, 63, "right from h8: nothing"},
             Case{0, {kDown, kLeft, kInsert}, 0, "down and left from a1: nothing"},
             Case{20, {kUp, kInsert}, 28, "e3 up to e4, picked"},
             Case{70, {kInsert}, 70, "the cursor on no square"},
             Case{28, {'?'}, 67, "help"},
             Case{28, {kAltM}, 110, "the menu request"},
             Case{28, {'x', kCtrlRight}, 66, "another key is ignored"},
         }) {
        cursorSquare = hotFrameSquare = c.start;
        const auto screen = BoardArea();
        for (int16_t k : c.keys) PushKey(k);
        EXPECT_EQ(WaitForSquare(), c.result) << c.why;
        EXPECT_EQ(BoardArea(), screen) << c.why;   // no frame left behind
        for (const auto& h : underHotFrames) EXPECT_FALSE(h) << c.why;
    }
}

TEST_F(Board, AMoveWithTheCursor) {
    using namespace key;
    DrawStartBoardNoRefresh();
    const auto screen = BoardArea();
    int16_t from = -1, to = -1;
    cursorSquare = hotFrameSquare = 20;          // e3
    // An empty square is no start; e2 is lit, then picked again to cancel; then e2-e4.
    for (int16_t k : {kInsert, kDown, kInsert, kInsert, kInsert, kUp, kUp, kInsert}) PushKey(k);
    EXPECT_EQ(WaitForMove(from, to), 120);
    EXPECT_EQ(from, 12);
    EXPECT_EQ(to, 28);
    EXPECT_EQ(cursorSquare, 28);            // the cursor stays where it was left
    EXPECT_EQ(BoardArea(), screen);

    // An icon after the start: its code, and no lit frame left.
    for (int16_t k : {kDown, kDown, kInsert, int16_t('!')}) PushKey(k);  // e2 lit, then "!"
    EXPECT_EQ(WaitForMove(from, to), 68);
    EXPECT_FALSE(underLitFrame);
    EXPECT_EQ(litSquare, -1);
    EXPECT_EQ(BoardArea(), screen);
}
}  // namespace
