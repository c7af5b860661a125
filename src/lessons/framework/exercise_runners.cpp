// The exercise runners: one attempt at an exercise of each kind, and the series loops that
// offer the open exercises, judge, score and show help and answers.
#include <algorithm>
#include <vector>

#include "board/board_view.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "board/square_picking.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr int16_t kWrong = 100;
constexpr uint32_t kShowPause = 500;   // ms before an example or an answer is played
constexpr uint32_t kRightPause = 1000; // ms to look at a right move of ExerRx

const char* L(const LangText& t) { return t[size_t(Lang)]; }

int16_t FirstSquare(const Exercise& ex) { return NameToSquare(ex.pieces[0].square); }
int16_t AnswerSquare(const Exercise& ex) { return NameToSquare(ex.solutions[0]); }

void MarkAnswers(const Exercise& ex) {
    for (const ExSquare& s : ex.solutions) _MarkSquare(NameToSquare(s));
}

// The heading of the move runners: the exercise's title on line 1, the counter and score.
void MoveHeading(std::span<ExSeries> series, int16_t i, const LangText& title, int16_t& total, int16_t& lost,
                 int16_t& percentage) {
    settextcolorvga(1, 1, 0);
    _DelLine(1);
    _ClearBoard();
    _WrTxt(1, L(title));
    settextcolorvga(1, 0, 0);
    _WriteExXdiY(int16_t(i + 1), int16_t(series.size()));
    ScoreUtil(total, lost, percentage);
    _WriteScore(series[size_t(i)].value, total, percentage);
}

// Board and panel put back after a help or an answer display.
void RestoreBoth() {
    _RestoreBoard();
    _RestoreTable();
    NRaster();
    NRefreshScreen();
}

// A help text on the panel (under the title when there is one) until a key.
int16_t ShowHelpText(const LangText* title, const LangText& help) {
    SaveTable();
    _ClearTable();
    if (title) {
        _WrTxt(1, L(*title));
        _MyTxt(3, L(help));
    } else {
        _MyTxt(1, L(help));
    }
    MyRefTable();
    const int16_t r = getContinueSosp();
    RestoreTable();
    return r;
}
}  // namespace

int16_t ShowRightMove(const Exercise& ex, const LangText& heading, int16_t line) {
    SaveBoard();
    SaveTable();
    ClearTable();
    MyTxt(line, L(heading));
    TimDelay(kShowPause);
    MovePiece(FirstSquare(ex), AnswerSquare(ex));
    const int16_t r = getContinueSosp();
    RestoreBoth();
    return r;
}

void ShowScore(const ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    ScoreUtil(total, lost, percentage);
    WriteScore(e.value, total, percentage);
}

void WriteRight(ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    const int16_t points = e.value;
    ScoreRight(e, total, lost, percentage);
    WriteScore(points, total, percentage);
}

void WritePenalty(ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    ScorePenalty(e, total, lost, percentage);
    WriteScore(e.value, total, percentage);
}

void WriteShown(ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    ScoreShown(e, total, lost, percentage);
    WriteScore(e.value, total, percentage);
}

void PrintConf(std::span<const ExPiece> pieces) {
    for (const ExPiece& p : pieces) _PrintPiece(p.piece, NameToSquare(p.square));
}

namespace {
void WrTesto(const LangText& title, const LangText& prompt) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _WrTxt(1, L(title));
    BackCol();
    _MyTxt(2, L(prompt));
    MyRefTable();
}
}  // namespace

void WrTesto1(const LangText& title) { WrTesto(title, tu002); }

void WrTesto2(const LangText& title) { WrTesto(title, tu0021); }

void WriteGrade(int16_t percentage) {
    switch (GradeOf(percentage)) {
        case 0: _MyTxt(1, L(Lb220)); break;
        case 1:
            settextcolorvga(1, 1, 0);
            _MyTxt(1, L(tb2200f));
            settextcolorvga(1, 0, 0);
            _MyTxt(2, L(Lb220));
            break;
        case 2:
            settextcolorvga(1, 1, 0);
            _MyTxt(3, L(tb2201f));
            break;
        default:
            settextcolorvga(1, 1, 0);
            _MyTxt(3, L(tb2202f));
            break;
    }
    settextcolorvga(1, 0, 0);
}

int16_t PresEx(const LangText& title) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(L_ESERCIZI));
    _MyTxt(3, L(title));
    settextcolorvga(1, 0, 0);
    MyRefTable();
    return getContinueSosp();
}

// ---- One attempt ----

int16_t MakeExL2(ExSeries& entry) {
    Exercise& ex = *entry.exercise;
    _ClearBoard();
    PrintConf(ex.pieces);
    for (int16_t sq = 0; sq < 64; ++sq)
        if (ex.found[size_t(sq)]) _MarkSquare(sq);
    _LightSq(FirstSquare(ex));
    NRefreshScreen();
    for (;;) {
        const int16_t r = getMouseSquare();
        if (r >= 0 && r < 64) {
            if (!_TestInSol(r, ex.solutions)) {
                DLightSq();
                return kWrong;
            }
            MarkSquare(r);
            ex.found[size_t(r)] = 1;
            continue;
        }
        if (r == in::kMenu) {
            DLightSq();
            return in::kMenu;
        }
        if (r == in::kOK) {
            bool all = true;
            for (const ExSquare& s : ex.solutions) all = all && ex.found[size_t(NameToSquare(s))];
            DLightSq();
            return all ? in::kOK : kWrong;
        }
        if (r >= in::kLeft && r <= in::kAnswer) {
            DLightSq();
            return r;
        }
    }
}

int16_t MakeExLx(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    _ClearBoard();
    PrintConf(ex.pieces);
    NRefreshScreen();
    for (;;) {
        int16_t from = 0, to = 0;
        const int16_t r = getMove(from, to);
        if (r == in::kMove) return from == FirstSquare(ex) && to == AnswerSquare(ex) ? in::kOK : kWrong;
        if (r == in::kMenu) return in::kMenu;
        if (r >= in::kLeft && r <= in::kAnswer) return r;
    }
}

int16_t MakeExL8(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    _ClearBoard();
    PrintConf(ex.pieces);
    NRefreshScreen();
    for (;;) {
        const int16_t r = getMouseSquare();
        if (r >= 0 && r < 64) return r == AnswerSquare(ex) ? in::kOK : kWrong;
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
}

int16_t MakeExL9(ExSeries& entry) {
    const ExRecapture& ex = *entry.recapture;
    const int16_t target = NameToSquare(ex.target);
    _ClearBoard();
    PrintConf(ex.pieces);
    NRaster();
    NRefreshScreen();
    int16_t from = 0, to = 0, r = 0;
    // A new attempt after a wrong second capture, a help or an answer takes the prompt for
    // the second capture off again, every line of it.
    const auto promptLines = int16_t(WrapLines(L(L911)).size());
    for (;;) {
        for (int16_t n = 5; n <= std::max<int16_t>(6, int16_t(4 + promptLines)); ++n) DelLine(n);
        r = getMove(from, to);
        if (r == in::kMove) break;
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
    int16_t first = -1;
    for (int16_t c = 0; c < ex.candidateCount && c < 2; ++c)
        if (from == NameToSquare(ex.candidates[c])) first = c;
    if (to != target || first < 0) return kWrong;
    DelLine(9);
    MovePiece(from, target);
    MovePiece(NameToSquare(ex.replyFrom), target);
    MyTxt(5, L(L911));
    // The second capture is read again on anything but a move or an icon: the board has
    // changed, so going back to the first capture could no longer be judged right.
    const int16_t other = NameToSquare(ex.candidates[1 - first]);
    for (;;) {
        r = getMove(from, to);
        if (r == in::kMove) {
            if (from != other || to != target) return kWrong;
            MovePiece(from, target);
            return in::kOK;
        }
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
}

int16_t HelpL2(ExSeries& help, const LangText& title) {
    const Exercise& ex = *help.exercise;
    SaveTable();
    SaveBoard();
    _ClearTable();
    _ClearBoard();
    settextcolorvga(1, 1, 0);
    _WrTxt(1, L(title));
    BackCol();
    _MyTxt(2, L(tu000));
    PrintConf(ex.pieces);
    MarkAnswers(ex);
    NRefreshScreen();
    const int16_t r = getContinueSosp();
    _ClearBoard();
    _RestoreTable();
    _RestoreBoard();
    NRefreshScreen();
    return r;
}

// ---- The series runners ----

namespace {
enum class Kind { Mark, Move, Move6, Point };

struct Runner {
    Kind kind;
    const LangText* title = nullptr;         // ExerR
    ExSeries* help = nullptr;                // ExerR
    Exercise* example = nullptr;             // ExerRx
    std::span<const LangText* const> titles{};  // ExerRx, ExerR6
    std::span<const LangText* const> helps{};   // ExerR6, ExerR8
};

void Heading(const Runner& run, std::span<ExSeries> series, int16_t i, int16_t& total, int16_t& lost,
             int16_t& percentage) {
    const auto count = int16_t(series.size());
    switch (run.kind) {
        case Kind::Mark:
            if (i < count / 2) WrTesto1(*run.title);
            else WrTesto2(*run.title);
            WriteExXdiY(int16_t(i + 1), count);
            ShowScore(series[size_t(i)], total, lost, percentage);
            break;
        case Kind::Move:
            MoveHeading(series, i, *run.titles[size_t(i)], total, lost, percentage);
            NRaster();
            NRefreshScreen();
            break;
        case Kind::Move6: MoveHeading(series, i, *run.titles[size_t(i)], total, lost, percentage); break;
        case Kind::Point:
            _ClearBoard();
            _WriteExXdiY(int16_t(i + 1), count);
            ScoreUtil(total, lost, percentage);
            _WriteScore(series[size_t(i)].value, total, percentage);
            break;
    }
}

int16_t Attempt(const Runner& run, ExSeries& e) {
    switch (run.kind) {
        case Kind::Mark: return MakeExL2(e);
        case Kind::Point: return MakeExL8(e);
        default: return MakeExLx(e);
    }
}

// The right answer's display and score. False when the user asked for the menu meanwhile.
bool OnRight(const Runner& run, ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    const Exercise& ex = *e.exercise;
    switch (run.kind) {
        case Kind::Mark:
            RispOk();
            WriteRight(e, total, lost, percentage);
            return true;
        case Kind::Move:
            RispOk();
            MovePiece(FirstSquare(ex), AnswerSquare(ex));
            WriteRight(e, total, lost, percentage);
            TimDelay(kRightPause);
            return true;
        case Kind::Move6:
            MovePiece(FirstSquare(ex), AnswerSquare(ex));
            RispOk();
            WriteRight(e, total, lost, percentage);
            return getContinueSosp() != in::kMenu && !MenuR();
        case Kind::Point:
            PrintPiece(wQ, AnswerSquare(ex));
            RispOk();
            WriteRight(e, total, lost, percentage);
            return getContinueSosp() != in::kMenu && !MenuR();
    }
    return true;
}

// Help, with its cost. Returns the code of the wait.
int16_t OnHelp(const Runner& run, int16_t i, ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    int16_t r = 0;
    switch (run.kind) {
        case Kind::Mark: return HelpL2(*run.help, *run.title);  // free
        case Kind::Move: {
            const Exercise& ex = *run.example;
            SaveBoard();
            SaveTable();
            _ClearBoard();
            ClearTable();
            MyTxt(2, L(tu000));
            PrintConf(ex.pieces);
            NRefreshScreen();
            TimDelay(kShowPause);
            MovePiece(FirstSquare(ex), AnswerSquare(ex));
            r = getContinueSosp();
            RestoreBoth();
            break;
        }
        case Kind::Move6: r = ShowHelpText(run.titles[size_t(i)], *run.helps[size_t(i)]); break;
        case Kind::Point: r = ShowHelpText(nullptr, *run.helps[size_t(i)]); break;
    }
    WritePenalty(e, total, lost, percentage);
    return r;
}

// The answer display; the exercise is then worth nothing. Returns the code of the wait.
int16_t OnAnswer(const Runner& run, ExSeries& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    const Exercise& ex = *e.exercise;
    int16_t r = 0;
    switch (run.kind) {
        case Kind::Mark:
            SaveBoard();
            SaveTable();
            _ClearTable();
            _MyTxt(2, L(LRispEs));
            for (const ExSquare& s : ex.solutions) MarkSquare(NameToSquare(s));
            MyRefTable();
            r = getContinueSosp();
            for (const ExSquare& s : ex.solutions) _SMarkSquare(NameToSquare(s));
            RestoreBoth();
            break;
        case Kind::Move: r = ShowRightMove(ex, LRispEs, 2); break;
        case Kind::Move6: r = ShowRightMove(ex, LRISP_ES, 1); break;
        case Kind::Point:
            SaveBoard();
            SaveTable();
            _ClearTable();
            _MyTxt(1, L(LRISP_ES));
            MyRefTable();
            PrintPiece(wQ, AnswerSquare(ex));
            r = getContinueSosp();
            RestoreBoth();
            break;
    }
    WriteShown(e, total, lost, percentage);
    return r;
}

void RunSeries(const Runner& run, std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    int16_t i = 0;
    for (;;) {
        _DelLine(9);
        if (MenuR()) return;
        i = SelNumRx(series, i);
        if (i == -1) return;
        Heading(run, series, i, total, lost, percentage);
        ExSeries& e = series[size_t(i)];
        for (bool again = true; again;) {
            const int16_t r = Attempt(run, e);
            switch (r) {
                case in::kOK:
                    if (!OnRight(run, e, total, lost, percentage)) return;
                    again = false;
                    break;
                case kWrong:
                    RispWrong();
                    WritePenalty(e, total, lost, percentage);
                    Riprova();
                    break;
                case in::kLeft:
                    i = SelPrev(series, i);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp:
                    // Alt+M leaves at every wait, the help's and the answer's too.
                    if (OnHelp(run, i, e, total, lost, percentage) == in::kMenu) return;
                    break;
                case in::kAnswer:
                    if (OnAnswer(run, e, total, lost, percentage) == in::kMenu) return;
                    break;
                default:
                    if (MenuR()) return;
                    break;
            }
        }
    }
}
}  // namespace

void ExerR(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage, const LangText& title,
           ExSeries& help) {
    RunSeries({.kind = Kind::Mark, .title = &title, .help = &help}, series, total, lost, percentage);
}

void ExerRx(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage, Exercise& example,
            std::span<const LangText* const> titles) {
    RunSeries({.kind = Kind::Move, .example = &example, .titles = titles}, series, total, lost, percentage);
}

void ExerR6(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage,
            std::span<const LangText* const> titles, std::span<const LangText* const> helps) {
    RunSeries({.kind = Kind::Move6, .titles = titles, .helps = helps}, series, total, lost, percentage);
}

void ExerR8(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage,
            std::span<const LangText* const> helps) {
    RunSeries({.kind = Kind::Point, .helps = helps}, series, total, lost, percentage);
}
