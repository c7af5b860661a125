// Lesson 9, attacks: a piece attacked twice and defended once is won by taking it, letting
// the defender take back and taking again. Two examples that can be watched again, then
// eight scored exercises in which the user makes both captures.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l09_attacks.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// Each position in drawing order. The attacker named first is the one the answer display
// plays; with a candidate count of 1 only it may capture first, because taking first with
// the other one loses more than it wins (or is illegal).
constexpr ExPiece ExCnf9_1[] = {{wR, "d1"}, {wK, "f3"}, {wN, "c4"}, {bB, "d6"}, {bR, "h6"}, {bK, "f7"}};
constexpr ExPiece ExCnf9_2[] = {{wK, "g2"}, {wB, "g3"}, {wP, "b3"}, {wP, "a4"}, {wN, "b5"},
                                {bP, "b6"}, {bP, "e6"}, {bN, "c7"}, {bK, "f7"}, {bN, "e8"}};
constexpr ExPiece ExCnf9_3[] = {{wR, "f1"}, {wK, "g1"}, {wP, "g2"}, {wP, "h3"}, {wQ, "a4"}, {wP, "e4"},
                                {wN, "f4"}, {bQ, "h4"}, {bP, "g6"}, {bP, "h7"}, {bK, "g8"}, {bR, "f8"}};
constexpr ExPiece ExCnf9_4[] = {{wR, "d1"}, {wK, "b2"}, {wP, "f2"}, {bN, "g2"}, {wB, "b3"},
                                {wP, "b4"}, {wP, "d4"}, {bP, "e5"}, {bB, "a6"}, {bP, "f6"},
                                {bP, "g6"}, {bK, "b7"}, {bQ, "d8"}};
constexpr ExPiece ExCnf9_5[] = {{wK, "c1"}, {wQ, "d1"}, {wR, "f1"}, {wP, "b2"}, {wP, "c2"}, {wR, "f2"},
                                {wP, "a3"}, {wN, "c3"}, {wP, "g3"}, {wP, "h4"}, {bP, "d5"}, {bQ, "b6"},
                                {bN, "f6"}, {bB, "e7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
constexpr ExPiece ExCnf9_6[] = {{wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wB, "b2"}, {wP, "c2"}, {wP, "g2"},
                                {wP, "h2"}, {wP, "b3"}, {wN, "e3"}, {wB, "a5"}, {bP, "c5"}, {wP, "d5"},
                                {bP, "d6"}, {bN, "f6"}, {bP, "a7"}, {bN, "c7"}, {bP, "f7"}, {bP, "g7"},
                                {bP, "h7"}, {bR, "c8"}, {bK, "g8"}};
constexpr ExPiece ExCnf9_7[] = {{wR, "h1"}, {wP, "a2"}, {wP, "b3"}, {wP, "c3"}, {wP, "g3"}, {wR, "h3"},
                                {wP, "d4"}, {wN, "e4"}, {wK, "f4"}, {bP, "c5"}, {bP, "b7"}, {bN, "c6"},
                                {bP, "f6"}, {bP, "a7"}, {bK, "f7"}, {bR, "g7"}, {bR, "g8"}};
// The white pawn stands on h5: on h6 it would give check to the king on g7 with White to
// move.
constexpr ExPiece ExCnf9_8[] = {{wR, "a1"}, {wB, "b2"}, {wR, "e2"}, {wK, "f2"}, {wP, "b3"},
                                {bR, "e3"}, {wP, "c4"}, {wP, "h5"}, {bN, "b6"}, {bP, "f6"},
                                {bP, "g6"}, {bB, "b7"}, {bK, "g7"}, {bR, "e8"}, {bP, "c7"}};

constexpr ExRecapture Ex9_1{ExCnf9_1, 2, "d6", {"c4", "d1"}, "h6"};
constexpr ExRecapture Ex9_2{ExCnf9_2, 2, "c7", {"g3", "b5"}, "e8"};
constexpr ExRecapture Ex9_3{ExCnf9_3, 1, "f4", {"f8", "h4"}, "f1"};
constexpr ExRecapture Ex9_4{ExCnf9_4, 1, "d4", {"e5", "d8"}, "d1"};
constexpr ExRecapture Ex9_5{ExCnf9_5, 1, "d5", {"c3", "d1"}, "f6"};
constexpr ExRecapture Ex9_6{ExCnf9_6, 1, "f6", {"b2", "f1"}, "g7"};
// Only the pawn may take first: the knight would be lost for two pawns.
constexpr ExRecapture Ex9_7{ExCnf9_7, 1, "d4", {"c5", "c6"}, "c3"};
constexpr ExRecapture Ex9_8{ExCnf9_8, 1, "e3", {"e2", "f2"}, "e8"};

constexpr int16_t kNoneLeft = -1;
constexpr uint32_t kAnswerPause = 300;  // ms before the answer's capture is played

const char* L(const LangText& t) { return t[size_t(Lang)]; }

void SlideStraight(const char* from, const char* to) { MovePieceSpecial(NameToSquare(from), NameToSquare(to)); }

constexpr ExPiece kTwoRooks[] = {{wR, "d1"}, {wP, "a2"}, {wK, "b2"}, {wP, "b3"}, {wR, "a5"},
                                 {bN, "d5"}, {bP, "h4"}, {bP, "g5"}, {bK, "g6"}, {bR, "d8"}};
constexpr ExPiece kBishopAndQueen[] = {{wR, "b1"}, {wB, "b3"}, {wK, "f2"}, {bB, "d5"}, {bQ, "b7"}, {bK, "c7"}};

// A new position under its text; false when the demonstration is to end.
bool ShowPosition(const LangText& text, std::span<const ExPiece> pieces) {
    _ClearBoard();
    _ClearTable();
    _MyTxt(1, L(text));
    PrintConf(pieces);
    Refresh();
    return !StopWait();
}

bool Panel(const LangText& text) {
    PanelText(text);
    return !StopWait();
}

bool Capture(const char* from, const char* to) {
    SlideStraight(from, to);
    return !StopWait();
}

const ExRecapture& Data(const ExSeries& e) { return *e.recapture; }

// The counter, the score and whose move it is over the board cleared for exercise k.
void Heading(std::span<ExSeries> series, int16_t k, const LangText& title, int16_t& total, int16_t& lost,
             int16_t& percentage) {
    _ClearBoard();
    _WriteExXdiY(int16_t(k + 1), int16_t(series.size()));
    ScoreUtil(total, lost, percentage);
    _WriteScore(series[size_t(k)].value, total, percentage);
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(title));
    settextcolorvga(1, 0, 0);
}

// The help text over the position drawn afresh, until a key; returns the wait's code.
int16_t ShowHelp(const ExSeries& e, const LangText& help) {
    _ClearBoard();
    PrintConf(Data(e).pieces);
    SaveTable();
    _ClearTable();
    _MyTxt(1, L(help));
    Refresh();
    const int16_t r = getContinueSosp();
    RestoreTable();
    return r;
}

}  // namespace

std::array<ExSeries, 8> ExSer9{{{nullptr, &Ex9_1}, {nullptr, &Ex9_2}, {nullptr, &Ex9_3}, {nullptr, &Ex9_4},
                                {nullptr, &Ex9_5}, {nullptr, &Ex9_6}, {nullptr, &Ex9_7}, {nullptr, &Ex9_8}}};
const std::array<const LangText*, 8> ExTitle9{&Lmb, &Lmb, &Lmn, &Lmn, &Lmb, &Lmb, &Lmn, &Lmb};
const std::array<const LangText*, 8> ExHelp9{&L9h_1, &L9h_2, &L9h_3, &L9h_4, &L9h_5, &L9h_6, &L9h_7, &L9h_8};
int16_t ScoreTot9 = 0, ScoreLost9 = 0, ScorePerCent9 = 0;

void ResetL9() { ResetSeries(ExSer9, ScoreTot9, ScoreLost9, ScorePerCent9); }

int16_t SelNumR9(std::span<const ExSeries> series, int16_t start) { return SelNumR(series, start); }

int16_t ShowAnswer9(const ExSeries& e) {
    const ExRecapture& ex = *e.recapture;
    SaveBoard();
    SaveTable();
    _ClearTable();
    _ClearBoard();
    PrintConf(ex.pieces);
    _MyTxt(1, L(LRISP_ES));
    Refresh();
    TimDelay(kAnswerPause);
    MovePiece(NameToSquare(ex.candidates[0]), NameToSquare(ex.target));
    const int16_t r = getContinueSosp();
    RestoreBoard();
    RestoreTable();
    return r;
}

int16_t L9Opening(const LangText& title, const LangText& subtitle) {
    OpenBoardScreen(title, subtitle);
    return getContinueSosp();
}

void PresentL9() {
    if (!ShowPosition(L901, kTwoRooks)) return;
    if (!Panel(L902) || !Panel(L903) || !Panel(L904)) return;
    if (!Capture("d1", "d5") || !Capture("d8", "d5") || !Capture("a5", "d5")) return;

    if (!ShowPosition(L905, kBishopAndQueen)) return;
    if (!Panel(L906)) return;
    if (!Capture("d5", "b3") || !Capture("b1", "b3")) return;
    SlideStraight("b7", "b3");
    getContinueSosp();
}

namespace {
// The tables of the series ExerR9 runs, for its heading and help.
std::span<const LangText* const> runHelps, runTitles;
}  // namespace

int16_t ExerR9(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage,
               std::span<const LangText* const> helps, std::span<const LangText* const> titles) {
    // The prompt stays on lines 2 and on for the whole series.
    _MyTxt(2, L(L910));
    runHelps = helps;
    runTitles = titles;
    static constexpr SeriesRun run{
        .heading = [](std::span<ExSeries> series, int16_t k, int16_t& total, int16_t& lost, int16_t& percentage) {
            Heading(series, k, *runTitles[size_t(k)], total, lost, percentage);
        },
        .attempt = [](int16_t, ExSeries& e) { return MakeExL9(e); },
        .help = [](int16_t i, ExSeries& e) { return ShowHelp(e, *runHelps[size_t(i)]); },
        .answer = [](int16_t, ExSeries& e) { return ShowAnswer9(e); },
        .afterRight = [](int16_t) { return !MenuR(); },
    };
    return RunLessonSeries(series, total, lost, percentage, run);
}

void L9() {
    const int16_t r = L9Opening(L90, L91);
    if (MenuR()) return;
    if (r != in::kRight) {
        for (;;) {
            if (MenuR()) return;
            PresentL9();
            ClearBoard();
            if (MenuR()) return;
            if (OkContinue() == in::kRight) break;
        }
        if (MenuR()) return;
    }
    if (SelNumR9(ExSer9, 0) == kNoneLeft) {
        // Finished but left through the menu right after the last answer: the score, then
        // the reset a finished series gets, so that the lesson is not locked for the run.
        _ClearTable();
        _ClearBoard();
        Refresh();
        ScoreOfFinishedSeries(ExSer9, ScoreTot9, ScorePerCent9, ResetL9);
        return;
    }
    PresEx(L90);
    if (MenuR()) return;
    _ClearTable();
    ExerR9(ExSer9, ScoreTot9, ScoreLost9, ScorePerCent9, ExHelp9, ExTitle9);
    if (MenuR()) return;
    _ClearTable();
    _ClearBoard();
    Refresh();
    WriteScoreEnd(ScoreTot9, ScorePerCent9);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    ResetL9();
    getContinueSosp();
}
