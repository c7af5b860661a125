// The play screen's panel while a game runs: the title, who plays which colour, the side to
// move, the waiting message, the level, the clocks, the last two pairs of moves and the
// comments. Each report goes to the line the lesson's output table gives it (0: not shown).
#include <cstdio>
#include <cstring>

#include "engine/game_driver.h"
#include "platform/sound.h"
#include "texts/game_message_texts.h"
#include "engine/game_state.h"
#include "engine/commands.h"
#include "graphics/screen.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "play/games_pgn.h"
#include "platform/sound.h"
#include "play/play_screen.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr uint8_t kPlain = 0, kHeading = 1, kWarning = 6;
constexpr uint32_t kWarningBlinkMs = 200;  // ms on and off

// Report numbers in the output table.
enum : size_t {
    kTitle, kEngineColour, kUserColour, kWhiteClock, kBlackClock, kPreviousPair, kCurrentPair, kComment, kToMove,
    kWaiting, kLevel
};

const char* Localized(const LangText& t) { return t[size_t(currentLanguage)]; }

int16_t ReportLine(size_t report) { return reportLines ? int16_t((*reportLines)[report]) : 0; }

void RefreshReportLine(int16_t line) {
    const int16_t y = PanelLineY(line);
    RefreshRect(kPanelX1, y, kPanelX2, int16_t(y + 8));
}

bool IsOdd(int n) { return n % 2 != 0; }

// The colour the panel says the engine plays (ShowPlayerColours's last word).
int16_t engineColour = 0;

// A finished game (checkmate or stalemate) says so on the side-to-move and waiting lines,
// whatever the driver reports after it, until a new game, a load or a take-back.
bool GameFinished() { return gameEnded != 0; }

void ShowGameFinished(int16_t cause = endCause) {
    if (const int16_t l = ReportLine(kToMove))
        WriteWrappedText(l, Localized(cause == 1 ? kGameCheckmate : kGameStalemate));
    if (const int16_t l = ReportLine(kWaiting)) {
        ClearPanelLineNoRefresh(l);
        ClearPanelLineNoRefresh(int16_t(l + 1));
        WritePanelLineNoRefresh(l, Localized(kPlayGameOver));
        // An exercise game has no F1: the lesson goes on by itself after the box.
        if (!exerciseRules) WritePanelLineNoRefresh(int16_t(l + 1), Localized(kPlayF1NewGame));
        RefreshPanel();
    }
}
}  // namespace

void WriteTitle(int16_t line) {
    if (line < 1 || line > 13) return;
    ClearPanelLineNoRefresh(line);
    const int16_t w = PanelTextWidth(engineName);
    SetTextColourNumber(1, kHeading, 0);
    DrawTextNoRefresh(1, int16_t(55 - w / 2), PanelLineY(line), engineName);
    SetTextColourNumber(1, kPlain, 0);
    RefreshReportLine(line);
}

void ShowPlayerColours(int16_t color) {
    const int16_t e = ReportLine(kEngineColour), u = ReportLine(kUserColour);
    // After the end nobody is to move: the colours stay as they were played.
    if (GameFinished()) return;
    engineColour = int16_t(color & 1);
    if (e == 0 || u == 0) return;
    WriteWrappedTextNoRefresh(e, Localized(kGameEngineColour[size_t(color & 1)]));
    const size_t side = size_t(1 - (color & 1));
    WriteWrappedText(u, playerName.empty() ? std::string(Localized(kGamePlayerColour[side]))
                                           : FillIn(Localized(kGameNamedPlayerColour[side]), playerName));
}

void ShowSideToMove(int16_t side) {
    GameLogLook(false);  // the driver shows the side to move between turns: the position stands
    if (GameFinished()) {
        ShowGameFinished();
        return;
    }
    if (const int16_t l = ReportLine(kToMove))
        WriteWrappedText(l, Localized(side == 1 ? kGameBlackMoves : kGameWhiteMoves));
}

void ShowTurnMessage(int16_t engine) {
    if (GameFinished()) {
        ShowGameFinished();
        return;
    }
    ShowPlayerColours(int16_t(engine == 1 ? gameSideToMove : 1 - gameSideToMove));
    const int16_t l = ReportLine(kWaiting);
    if (l == 0) return;
    // Both lines are cleared: the other message may have taken two.
    ClearPanelLineNoRefresh(l);
    ClearPanelLineNoRefresh(int16_t(l + 1));
    WriteWrappedText(l, Localized(engine == 1 ? kGameWaitForMyMove : kGameYourMove));
}

void ClearTurnMessage() {
    const int16_t l = ReportLine(kWaiting);
    // A finished game keeps saying so; a move about to be entered says whose turn follows
    // as soon as it is shown (ShowTurnAfterMove).
    if (l == 0 || GameFinished() || pendingOption == kCommandEnterMove) return;
    ClearPanelLineNoRefresh(l);
    ClearPanelLineNoRefresh(int16_t(l + 1));
    RefreshPanel();
}

void ShowTurnAfterMove() {
    // A hint is shown and taken back, and a replayed move leaves the turn to the user: the
    // driver reports those itself.
    if (pendingOption == kCommandHint || pendingOption == kCommandReplay) return;
    // A move that ends the game says so as it lands, before its box.
    if (const int16_t end = MateOrStalemate()) {
        ShowGameFinished(end);
        return;
    }
    // The move just made (player is the side to move now) passes the turn from the party the
    // panel named to the other one.
    const bool engineMoved = opponent == engineColour;
    ShowSideToMove(player);
    ShowTurnMessage(engineMoved ? 0 : 1);
}

void ShowLevel(int16_t level) {
    const int16_t l = ReportLine(kLevel);
    if (l == 0) return;
    char s[64];
    std::snprintf(s, sizeof s, Localized(kGameLevel), int(level));
    WriteWrappedText(l, s);
}

void DrawClockLine(int16_t line, const char* label, const char* value) {
    if (line < 1 || line > 13) return;
    ClearPanelLineNoRefresh(line);
    DrawTextNoRefresh(1, 9, PanelLineY(line), label);
    DrawTextNoRefresh(1, 54, PanelLineY(line), value);
    RefreshReportLine(line);
}

void ShowClock(int16_t color, double seconds) {
    const int16_t l = ReportLine(color == 0 ? kWhiteClock : kBlackClock);
    if (l == 0) return;
    const long s = seconds > 0 ? long(seconds) : 0;
    char value[32];
    std::snprintf(value, sizeof value, "%01d.%02d.%02d", int(s / 3600), int(s % 3600 / 60), int(s % 60));
    DrawClockLine(l, Localized(color == 0 ? kGameWhiteClock : kGameBlackClock), value);
}

void FormatListMove(char field[5], const ChessMove& move, int ply) {
    if (ply < 0 || move.piece == empty) return;
    if (move.special && move.piece == king) {
        std::memcpy(field, move.to % 16 == 2 ? "000 " : "00  ", 4);
        return;
    }
    field[0] = char('A' + move.from % 16);
    field[1] = char('1' + move.from / 16);
    field[2] = char('A' + move.to % 16);
    field[3] = char('1' + move.to / 16);
}

void DrawMoveListLine(int16_t line, const char* number, const char* white, const char* black) {
    if (line < 1 || line > 13) return;
    ClearPanelLineNoRefresh(line);
    if (number[0] != 0 && number[0] != ' ') {
        const int16_t y = PanelLineY(line);
        SetTextColourNumber(1, kHeading, 0);
        DrawTextNoRefresh(1, 9, y, number);
        DrawTextNoRefresh(1, 34, y, white);
        DrawTextNoRefresh(1, 69, y, black);
        SetTextColourNumber(1, kPlain, 0);
    }
    RefreshReportLine(line);
}

void ShowMoveList(int16_t n, int16_t, int p) {
    char prevNumber[8] = "    ", prevWhite[5] = "    ", prevBlack[5] = "    ";
    char curNumber[8] = "    ", curWhite[5] = "    ", curBlack[5] = "    ";
    const int pair = n / 2;
    // The pair before the move's own starts two plies back from White's move, three from
    // Black's.
    const int back = IsOdd(n) ? 3 : 2;
    const int first = p - back, k = n - back;
    if (pair != 0) std::snprintf(prevNumber, sizeof prevNumber, "%02d.", pair);
    FormatListMove(prevWhite, HistorySlotOrNoMove(first), k);
    FormatListMove(prevBlack, HistorySlotOrNoMove(first + 1), k + 1);
    std::snprintf(curNumber, sizeof curNumber, "%02d.", pair + 1);
    FormatListMove(curWhite, HistorySlotOrNoMove(first + 2), k + 2);
    if (IsOdd(n)) FormatListMove(curBlack, HistorySlotOrNoMove(p), n);
    const int16_t l1 = ReportLine(kPreviousPair), l2 = ReportLine(kCurrentPair);
    if (l1 == 0 || l2 == 0) return;
    DrawMoveListLine(l1, prevNumber, prevWhite, prevBlack);
    DrawMoveListLine(l2, curNumber, curWhite, curBlack);
}

void BlinkWarning(int16_t line, const char* text) {
    SetTextColourNumber(1, kWarning, 0);
    ClearPanelLineNoRefresh(line);
    for (int i = 0; i < 4; ++i) {
        WritePanelLine(line, text);
        TimDelay(kWarningBlinkMs);
        ClearPanelLine(line);
        TimDelay(kWarningBlinkMs);
    }
    SetTextColourNumber(1, kPlain, 0);
    ClearPanelLineNoRefresh(line);
}

void ShowComment(GameComment kind, int16_t n) {
    char s[64];
    const int16_t l = ReportLine(kComment);
    switch (kind) {
        case GameComment::Checkmate:
        case GameComment::Stalemate:
            // The panel says that the game is over before the box tells how.
            ShowGameFinished();
            SndPlay(kind == GameComment::Checkmate ? Sound::checkmate : Sound::draw);
            ShowPlayMessage(kind == GameComment::Checkmate ? kGameCheckmate : kGameStalemate);
            break;
        case GameComment::MateIn:
            std::snprintf(s, sizeof s, Localized(n == 1 ? kGameMateInOneMove : kGameMateInMoves), int(n));
            ShowMessageBox(s);
            break;
        case GameComment::Check:
            if (l == 0) break;
            SndPlay(Sound::check);
            BlinkWarning(l, Localized(kGameCheck));
            WriteWrappedText(l, Localized(kGameCheck));
            break;
        case GameComment::FiftyMoves:
        case GameComment::Repetition:
            SndPlay(Sound::draw);
            ShowPlayMessage(kind == GameComment::FiftyMoves ? kGameDrawByFiftyMoves : kGameDrawByRepetition);
            break;
        case GameComment::Loading:
            if (l != 0) WriteWrappedText(l, Localized(kGameLoadGame));
            break;
        case GameComment::Saving:
            if (l != 0) WriteWrappedText(l, Localized(kGameSaveGame));
            break;
        case GameComment::Saved:
            if (l != 0) WriteWrappedText(l, Localized(kGameSaved));
            break;
        case GameComment::None: break;
    }
    // Checkmate, stalemate and the draws end the game: it is kept as it stands.
    if (kind == GameComment::Checkmate || kind == GameComment::Stalemate || kind == GameComment::FiftyMoves ||
        kind == GameComment::Repetition)
        GameLogKeep();
}

void ClearComment() {
    if (const int16_t l = ReportLine(kComment)) ClearPanelLine(l);
}

void RewriteReports() {
    if (const int16_t l = ReportLine(kTitle)) WriteTitle(l);
    if (ReportLine(kWhiteClock) != 0 && ReportLine(kBlackClock) != 0) {
        ShowClock(white, gameClocks[white].elapsed);
        ShowClock(black, gameClocks[black].elapsed);
    }
    for (size_t r : {kEngineColour, kUserColour, kComment, kToMove})
        if (const int16_t l = ReportLine(r)) ClearPanelLineNoRefresh(l);
    if (const int16_t l = ReportLine(kWaiting)) {
        ClearPanelLineNoRefresh(l);
        ClearPanelLineNoRefresh(int16_t(l + 1));
    }
    if (ReportLine(kPreviousPair) != 0 && ReportLine(kCurrentPair) != 0)
        ShowMoveList(int16_t(pliesPlayed - 1), gameSideToMove, -1);
    ShowLevel(playingLevel);
}
