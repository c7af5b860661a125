// The review of a game on the play screen: the engine looks at the user's moves again (a
// progress bar on the panel, any key cuts it short), the findings go into the game's record in
// games.pgn, and then each mistake is shown one at a time on the position before it, in a
// child's words, for a second try: a move as good as the best is praised and counted, any
// other is answered with the better move sliding on the board. Help and the answer work as in
// the lessons' series; a summary ends it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "engine/game_driver.h"
#include "engine/game_review.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/exercises.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/busy.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "play/games_pgn.h"
#include "play/play_screen.h"
#include "texts/game_message_texts.h"
#include "texts/texts.h"

namespace {
constexpr uint8_t kPlain = 0, kHeading = 1;
// The progress bar: a frame across the panel on line 7, filled from the left.
constexpr int16_t kBarLine = 7, kBarX1 = kPanelX1 + 2, kBarX2 = kPanelX2 - 2;
constexpr uint8_t kBarFrame = kLessonPopupFrame, kBarFill = kLessonPopupInside;

// The review being gone through: its mistakes and how many the user found again.
GameReview review;
int16_t foundAgain = 0;

const char* Localized(const LangText& t) { return t[size_t(currentLanguage)]; }

template <class... A>
std::string Format(const LangText& t, A... args) {
    char s[128];
    std::snprintf(s, sizeof s, Localized(t), args...);
    return s;
}

// A square as the panel's sentences name it ("f3"), and a move as the move list writes it.
std::string SquareText(int engineSquare) {
    return {char('a' + engineSquare % 16), char('1' + engineSquare / 16)};
}
std::string MoveListText(const ChessMove& m) {
    char field[5] = "    ";
    FormatListMove(field, m, 0);
    std::string s(field);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Engine squares and the board squares they are drawn on, in the game's orientation.
int16_t DrawnOf(int engineSquare) { return DrawnSquare(boardTurned, EngineToViewSquare(engineSquare)); }
int8_t EngineOf(int16_t drawn) {
    const int16_t v = DrawnSquare(boardTurned, drawn);
    return int8_t((v / 8) * 16 + v % 8);
}

// --- Looking at the moves ------------------------------------------------------------------

void DrawProgress(int done, int total) {
    const int16_t y = PanelLineY(kBarLine);
    FillRect(kBarX1, y, kBarX2, int16_t(y + 7), kBarFrame);
    FillRect(int16_t(kBarX1 + 1), int16_t(y + 1), int16_t(kBarX2 - 1), int16_t(y + 6), 0);
    if (total > 0 && done > 0) {
        const int width = (kBarX2 - kBarX1 - 3) * std::min(done, total) / total;
        FillRect(int16_t(kBarX1 + 2), int16_t(y + 2), int16_t(kBarX1 + 2 + width), int16_t(y + 5), kBarFill);
    }
    RefreshRect(kBarX1, y, kBarX2, int16_t(y + 7));
}

// A key or a click cuts the look short (Alt+M asks for the menu as well).
bool UserInterrupts() {
    PlatIdleWhileBusy();
    if (KbdHit()) {
        ReadKey(0);
        return true;
    }
    if (mouseButtons == -1 || !MouPending()) return false;
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);
    return count > 0;
}

void LookAtTheMoves() {
    ClearPanelNoRefresh();
    SetTextColourNumber(1, kHeading, 0);
    WriteWrappedTextNoRefresh(1, Localized(kReviewTheGame));
    SetTextColourNumber(1, kPlain, 0);
    WriteWrappedTextNoRefresh(3, Localized(kReviewLooking));
    WriteWrappedTextNoRefresh(10, Localized(kReviewAnyKeyStops));
    RefreshPanel();
    // Looked for after each move looked at, so that the key which asked for the review is
    // never taken for one that stops it.
    review = ReviewGame([](int done, int total) {
        DrawProgress(done, total);
        return done == 0 || !UserInterrupts();
    });
}

bool LookedAtEveryMove() { return review.replayed && review.looked == review.userMoves; }

// The findings into the game's record, written to games.pgn at once.
void KeepFindings() {
    AnnotateGameRecord(ReviewAnnotations(review, [](const std::string& san) {
        char s[128];
        std::snprintf(s, sizeof s, Localized(kReviewBetterInRecord), san.c_str());
        return std::string(s);
    }));
    GameLogKeep();
}

// --- One mistake ---------------------------------------------------------------------------

const ReviewedMove& Mistake(int16_t i) { return review.mistakes[size_t(i)]; }

void DrawMistakePosition(const ReviewedMove& r) {
    ClearBoardNoRefresh();
    for (int16_t v = 0; v < 64; ++v)
        if (r.position[size_t(v)] >= 0) DrawPlayPieceInBuffer(boardTurned, r.position[size_t(v)], v);
}

// What happened, in a child's words.
std::string WhatHappened(const ReviewedMove& r) {
    switch (r.kind) {
        case MistakeKind::MateAllowed: return Localized(kReviewMateAllowed);
        case MistakeKind::MateMissed:
            return Localized(r.mateMoves == 1 ? kReviewMateInOneMissed : kReviewMateInTwoMissed);
        case MistakeKind::PieceLost: {
            static constexpr const LangText* kTaken[] = {nullptr,          nullptr,          &kReviewQueenTaken,
                                                         &kReviewRookTaken, &kReviewBishopTaken, &kReviewKnightTaken,
                                                         &kReviewPawnTaken};
            if (r.lostPiece >= queen && r.lostPiece <= pawn)
                return Format(*kTaken[r.lostPiece], SquareText(r.lostSquare).c_str());
            return Localized(kReviewMuchBetterMove);
        }
        default: return Localized(kReviewMuchBetterMove);
    }
}

// Lines 1 to 8: the move's number, the move played, what happened and the prompt, parted by
// blank lines where they fit; then the counter and the score, and the position before the
// move on the board.
int16_t promptLine = 1;  // where the prompt stands, and the praise in its place

void WriteMistakeHeading(const Series& series, int16_t i) {
    const ReviewedMove& r = Mistake(i);
    const std::string played = Format(kReviewYouPlayed, MoveListText(r.played).c_str()), what = WhatHappened(r);
    const auto height = [](const std::string& t) { return int16_t(WrapLines(t).size()); };
    const int16_t used = int16_t(1 + height(played) + height(what) + height(Localized(kReviewFindBetter)));
    const int16_t gap = used + 2 <= 8 ? 1 : 0;
    ClearPanelNoRefresh();
    SetTextColourNumber(1, kHeading, 0);
    WritePanelLineNoRefresh(1, Format(kReviewMoveNumber, int(r.moveNumber)));
    SetTextColourNumber(1, kPlain, 0);
    WriteWrappedTextNoRefresh(2, played);
    const int16_t whatLine = int16_t(2 + height(played) + gap);
    WriteWrappedTextNoRefresh(whatLine, what);
    promptLine = int16_t(whatLine + height(what) + gap);
    SetTextColourNumber(1, kHeading, 0);
    WriteWrappedTextNoRefresh(promptLine, Localized(kReviewFindBetter));
    SetTextColourNumber(1, kPlain, 0);
    WriteExerciseCounterNoRefresh(int16_t(i + 1), int16_t(series.entries.size()));
    Score& score = *series.score;
    UpdatePercentage(score);
    WriteScoreNoRefresh(series.entries[size_t(i)].value, score.total, score.percentage);
    DrawMistakePosition(r);
    WaitRetrace();
    RefreshScreen();
}

// The legal move from one engine square to another; a promotion asks for its piece.
ChessMove MoveBetween(const ReviewedMove& r, int8_t from, int8_t to) {
    std::vector<ChessMove> found;
    for (const RootScore& s : r.scores)
        if (s.move.from == from && s.move.to == to) found.push_back(s.move);
    if (found.size() <= 1) return found.empty() ? kNoMove : found.front();
    const int16_t type = kTypeOfViewCode[size_t(ChoosePromotionCode(r.mover))];
    for (const ChessMove& m : found)
        if (m.piece == type) return m;
    return found.front();
}

// The second try: a move on the board, judged against the engine's values. A move found after
// the answer was shown is right but not found again.
bool tryCounts = false;

int16_t TryAgainOnBoard(int16_t i, SeriesEntry& entry) {
    const ReviewedMove& r = Mistake(i);
    tryCounts = entry.value > 0;
    for (;;) {
        int16_t from = 0, to = 0;
        const int16_t c = WaitForMove(from, to);
        if (c == in::kMenu || c == in::kLeft || c == in::kRight || c == in::kHelp || c == in::kAnswer) return c;
        if (c != in::kMove) continue;
        const ChessMove m = MoveBetween(r, EngineOf(from), EngineOf(to));
        if (!IsMove(m)) {
            ShowPlayMessage(kGameIllegalMove);
            continue;
        }
        MovePiece(from, to);
        CompleteMoveShown(m, r.mover);
        return AsGoodAsBest(r, m) ? in::kOK : kWrong;
    }
}

// The better move slides on the position before the mistake, its squares named above it.
int16_t ShowBetterMove(int16_t i, SeriesEntry&) {
    const ReviewedMove& r = Mistake(i);
    DrawMistakePosition(r);
    WaitRetrace();
    RefreshScreen();
    return ShowMoveAnswer(DrawnOf(r.best.from), DrawnOf(r.best.to),
                          Format(kReviewBetterMoveWas, MoveListText(r.best).c_str()), 2,
                          [&] { CompleteMoveShown(r.best, r.mover); });
}

// Help: the piece to move is lit and named.
int16_t ShowPieceToMove(int16_t i, SeriesEntry&) {
    const ReviewedMove& r = Mistake(i);
    SavePanelArea();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(2, Format(kReviewLookAtPiece, SquareText(r.best.from).c_str()));
    RefreshPanel();
    LightSquare(DrawnOf(r.best.from));
    const int16_t w = WaitBlinkingPressAnyKey();
    UnlightSquare();
    RestorePanelArea();
    return w;
}

bool PraiseFoundMove(int16_t) {
    if (tryCounts) ++foundAgain;
    for (int16_t l = promptLine; l <= 8; ++l) ClearPanelLineNoRefresh(l);
    SetTextColourNumber(1, kHeading, 0);
    WriteWrappedText(promptLine, Localized(kReviewWellFound));
    SetTextColourNumber(1, kPlain, 0);
    return WaitBlinkingPressAnyKey() != in::kMenu && !CheckMenuRequest();
}

// Mistakes found, found again and the score, until a key: false on a menu request.
bool ShowSummary(const Score& score) {
    ClearPanelNoRefresh();
    SetTextColourNumber(1, kHeading, 0);
    WriteWrappedTextNoRefresh(1, Localized(kReviewFinished));
    SetTextColourNumber(1, kPlain, 0);
    WriteWrappedTextNoRefresh(3, Format(kReviewMistakesFound, int(review.mistakes.size())));
    WriteWrappedTextNoRefresh(5, Format(kReviewFoundAgain, int(foundAgain)));
    // The praise of the lessons' series; with nothing found again it encourages rather than
    // sending the child back to a lesson.
    WritePraise(score.total > 0 ? PraiseFor(score.total, score.percentage) : kPraiseKeepGoing);
    RefreshPanel();
    WriteFinalScore(score.total, score.percentage);
    return WaitBlinkingPressAnyKey() != in::kMenu && !CheckMenuRequest();
}
}  // namespace

bool RunGameReview() {
    GameLogLook(false);  // the record takes in the last moves: the position stands
    HidePointer();
    LookAtTheMoves();
    if (CheckMenuRequest()) return true;
    const bool whole = LookedAtEveryMove();
    if (whole) KeepFindings();
    if (review.userMoves == 0 || (whole && review.mistakes.empty())) {
        ShowPlayMessage(review.userMoves == 0 ? kReviewNoMovesYet : kReviewNoMistakes);
        ClearPanel();
        return CheckMenuRequest() != 0;
    }
    std::vector<SeriesEntry> entries(review.mistakes.size());
    Score score;
    foundAgain = 0;
    const Series series{entries, &score};
    // One second try a mistake: a wrong one shows the better move and closes it.
    const SeriesSteps steps{.heading = [&](int16_t i) { WriteMistakeHeading(series, i); },
                            .attempt = TryAgainOnBoard,
                            .afterRight = PraiseFoundMove,
                            .help = ShowPieceToMove,
                            .answer = ShowBetterMove,
                            .answerAfterWrong = ShowBetterMove};
    if (!entries.empty()) {
        if (RunSeries(series, steps) == in::kMenu) return true;
        DrawPosition();  // the game as it stands under the summary
        if (!ShowSummary(score)) return true;
    }
    ClearPanel();
    return false;
}
