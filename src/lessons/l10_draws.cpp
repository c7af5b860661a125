// Lesson 10, draws: a stalemate and a perpetual check played move by move, once, without
// exercises. The right arrow does not skip it; Alt+M leaves at the next pause.
#include "board/board_view.h"
#include "input/input.h"
#include "lessons/l09_attacks.h"
#include "lessons/framework/lessons.h"
#include "lessons/framework/exercises.h"
#include "texts/texts.h"

namespace {
constexpr ExPiece kStalemate[] = {{bK, "d8"}, {wK, "c6"}, {wQ, "f7"}};
constexpr ExPiece kPerpetual[] = {{bK, "b8"}, {wK, "d2"}, {wQ, "e3"}, {bR, "c8"}, {bQ, "h4"}};
// The checks repeated once the draw is called, played without pauses.
struct Move {
    const char *from, *to;
};
constexpr Move kRepetition[] = {{"a6", "b6"}, {"b8", "a8"}, {"b6", "a6"}, {"a8", "b8"}, {"a6", "b6"}, {"b8", "a8"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// A wait that ends the demonstration only on a menu request.
bool PauseWait() { return getContinueSosp() != in::kMenu && !MenuR(); }

bool Position(std::span<const ExPiece> pieces) {
    _ClearBoard();
    PanelText(L10_11);
    PrintConf(pieces);
    Refresh();
    return PauseWait();
}

// The text, then the move under it.
bool Step(const LangText& text, const char* from, const char* to) {
    PanelText(text);
    Slide(from, to);
    return PauseWait();
}
}  // namespace

void PresentL10() {
    if (!Position(kStalemate)) return;
    if (!Step(L10_12, "f7", "f6") || !Step(L10_13, "d8", "c8") || !Step(L10_21, "f6", "d6")) return;
    PanelText(L10_22);
    if (!PauseWait()) return;

    if (!Position(kPerpetual)) return;
    if (!Step(L10_12, "e3", "b6") || !Step(L10_13, "b8", "a8") || !Step(L10_14, "b6", "a6") ||
        !Step(L10_13, "a8", "b8"))
        return;
    PanelText(L10_15);
    for (const Move& m : kRepetition) Slide(m.from, m.to);
    getContinueSosp();
}

void L10() {
    L9Opening(L10_0, L10_1);
    if (MenuR()) return;
    PresentL10();
}
