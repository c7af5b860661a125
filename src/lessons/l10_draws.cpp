// Lesson 10, draws: a stalemate and a perpetual check played move by move, once, without
// exercises. The right arrow does not skip it; Alt+M leaves at the next pause.
#include "board/board_view.h"
#include "input/input.h"
#include "lessons/framework/exercises.h"
#include "lessons/l10_draws.h"
#include "panel/panel.h"
#include "texts/texts.h"

namespace {
constexpr ExercisePiece kStalemate[] = {{bK, "d8"}, {wK, "c6"}, {wQ, "f7"}};
constexpr ExercisePiece kPerpetual[] = {{bK, "b8"}, {wK, "d2"}, {wQ, "e3"}, {bR, "c8"}, {bQ, "h4"}};
// The checks repeated once the draw is called, played without pauses.
struct Move {
    const char *from, *to;
};
constexpr Move kRepetition[] = {{"a6", "b6"}, {"b8", "a8"}, {"b6", "a6"}, {"a8", "b8"}, {"a6", "b6"}, {"b8", "a8"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// A wait that ends the demonstration only on a menu request.
bool PauseWait() { return WaitBlinkingPressAnyKey() != in::kMenu && !CheckMenuRequest(); }

bool ShowPosition(std::span<const ExercisePiece> pieces) {
    ClearBoardNoRefresh();
    ClearPanelAndWrite(kLesson10InThePositionOfTheBoard);
    DrawExercisePieces(pieces);
    Refresh();
    return PauseWait();
}

// The text, then the move under it.
bool Step(const LangText& text, const char* from, const char* to) {
    ClearPanelAndWrite(text);
    Slide(from, to);
    return PauseWait();
}
}  // namespace

void PresentLesson10() {
    if (!ShowPosition(kStalemate)) return;
    if (!Step(kLesson10CheckToTheKing, "f7", "f6") || !Step(kLesson10KingGetsOutOfCheck, "d8", "c8") ||
        !Step(kLesson10WhiteMoves, "f6", "d6"))
        return;
    ClearPanelAndWrite(kLesson10StalemateIsADraw);
    if (!PauseWait()) return;

    if (!ShowPosition(kPerpetual)) return;
    if (!Step(kLesson10CheckToTheKing, "e3", "b6") || !Step(kLesson10KingGetsOutOfCheck, "b8", "a8") ||
        !Step(kLesson10WhiteKeepsChecking, "b6", "a6") || !Step(kLesson10KingGetsOutOfCheck, "a8", "b8"))
        return;
    ClearPanelAndWrite(kLesson10PerpetualCheckIsADraw);
    for (const Move& m : kRepetition) Slide(m.from, m.to);
    WaitBlinkingPressAnyKey();
}

void RunLesson10Draws() {
    OpenBoardScreenAndWait(kLesson10Label, kLesson10Title);
    if (CheckMenuRequest()) return;
    PresentLesson10();
}
