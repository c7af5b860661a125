/*
 * Stands in for the play screen while a test drives the chess engine: the engine's questions are
 * answered from a script and its reports become lines of text in `log`. Test and front end share
 * the globals of `playfront`, so a test calls reset() first, then sets its script and limits, runs
 * the engine and looks at the log. Inputs queued by the test or by onRead leave through
 * ReadUserMove, while a space bar seen by PollSpaceBar is answered at the next read. The functions
 * at the end turn positions and moves into forms that tests can compare.
 */
#include "game_recording_screen.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/game_front.h"
#include "engine/game_state.h"
#include "engine/opening_book.h"
#include "engine/saved_game.h"
#include "engine/search.h"

namespace playfront {
std::deque<Input> inputs;
std::function<void()> onRead;
std::function<void()> eachRead;
int64_t pendingAfter = 0;
int64_t stopAfter = -1;
int16_t promotion = queen;
uint64_t clockMs = 0;
uint64_t msPerCall = 0;
std::vector<std::string> log;

namespace {
// Counts the looks since the last read, because ReadUserMove sets it back to zero; stopLooks runs
// on across reads until reset().
int64_t pendingLooks = 0;
int64_t stopLooks = 0;
bool spaceSeen = false;
}  // namespace

void reset() {
    inputs.clear();
    onRead = nullptr;
    eachRead = nullptr;
    pendingAfter = 20;
    stopAfter = -1;
    promotion = queen;
    clockMs = 0;
    msPerCall = 1;
    log.clear();
    pendingLooks = stopLooks = 0;
    spaceSeen = false;
    // The test program's own folder, gone again when the program ends.
    struct Folder {
        std::string path;
        Folder()
            : path((std::filesystem::temp_directory_path() / ("pawn-game-" + std::to_string(::getpid()))).string()) {
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            // With an error code remove_all reports a failure instead of throwing, and an
            // exception leaving a destructor would end the program.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    // Made at the first reset() and shared by all later tests, which is why the save file of the
    // test before must be removed below.
    static const Folder folder;
    const std::string& dir = folder.path;
    saveFilePath = dir + "/CHESS.SAV";
    std::remove(saveFilePath.c_str());
    libraryPath = dir + "/NO.LIB";
    SetLibraryBytes({});
    boardTurned = 0;
    playingLevel = 2;
    gameEnded = 0;
    SetGameFront(&Screen());
}

int count(std::string_view prefix) {
    int n = 0;
    // Only the beginning is compared, so "list 1" also counts a line such as "list 12 e2e4".
    for (const std::string& l : log) n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

std::string LogText() {
    std::string t;
    for (const std::string& l : log) t += l + "\n";
    return t;
}

}  // namespace playfront

using namespace playfront;

namespace {
// What the box of each message says in English.
std::string MessageText(GameMessage m) {
    switch (m) {
    case GameMessage::IllegalMove: return "Illegal move";
    case GameMessage::YouAreInCheck: return "You're in check";
    case GameMessage::WrongInput:
    case GameMessage::WrongOption: return "Wrong option";
    case GameMessage::MoveNotKnown: return "Move not known";
    case GameMessage::NotSaved: return "Game not saved";
    case GameMessage::NotLoaded: return "Game not loaded";
    }
    return "?";
}

class RecordingScreen : public GameFront {
public:
    uint64_t ClockMs() override { return clockMs += msPerCall; }

    int16_t ReadUserMove(int16_t, CommandText& text, int16_t&, const PlaySwitches&, int16_t) override {
        pendingLooks = 0;
        if (eachRead) eachRead();
        // The space bar goes before the script: it answers 64 and leaves the queued inputs for the
        // following reads.
        if (spaceSeen) {
            spaceSeen = false;
            log.push_back("read 64");
            return 64;
        }
        // onRead gets one chance to queue an input; if the queue is still empty, the answer is
        // 110.
        if (inputs.empty() && onRead) onRead();
        if (inputs.empty()) {
            log.push_back("read 110");
            return 110;
        }
        const Input in = inputs.front();
        inputs.pop_front();
        if (in.code == 120) {
            text.fill(0);
            // The bound i + 1 keeps the last element zero, so even an overlong text stays
            // terminated.
            for (size_t i = 0; i < in.text.size() && i + 1 < text.size(); ++i) text[i] = in.text[i];
        }
        log.push_back("read " + std::to_string(in.code) + (in.code == 120 ? " " + in.text : "") + " at " +
                      std::to_string(clockMs));
        return in.code;
    }

    bool PollSpaceBar() override {
        // Counting starts only once stopAfter is 0 or more, and 0 and 1 both stop at the first
        // look. The stop fires once, since stopAfter then goes back to -1.
        if (stopAfter >= 0 && ++stopLooks >= stopAfter) {
            stopAfter = -1;
            spaceSeen = true;
            log.push_back("space at depth " + std::to_string(iterationDepth));
            return true;
        }
        return false;
    }

    bool InputPending() override {
        // The script may queue its input here, ahead of the read, but the answer depends on the
        // number of looks alone: with 20, looks 1 to 19 say no, and from the twentieth on it is
        // yes until the next read.
        if (inputs.empty() && onRead) onRead();
        return ++pendingLooks >= pendingAfter;
    }

    int16_t AskPromotionType() override {
        log.push_back("promote");
        return promotion;
    }

    void ShowMessage(GameMessage m) override { log.push_back("msg " + MessageText(m)); }

    void ShowTurnMessage(int16_t e) override { log.push_back("wait " + std::to_string(e)); }
    void ShowLevel(int16_t l) override { log.push_back("level " + std::to_string(l)); }
    void ShowClock(int16_t c, double) override { log.push_back("time " + std::to_string(c)); }
    void ShowMoveList(int16_t n, int16_t, int p) override {
        log.push_back("list " + std::to_string(n) + " " + MoveText(HistorySlotOrNoMove(p)) + " at " +
                      std::to_string(clockMs) + " depth " + std::to_string(iterationDepth));
    }
    void ShowComment(GameComment kind, int16_t n) override {
        log.push_back("comment " + std::to_string(int(kind)) + " " + std::to_string(n));
    }
    void DrawPosition() override { log.push_back("board"); }
    void ShowMoveMade(const ChessMove& m) override { log.push_back("forward " + MoveText(m)); }
    void ShowMoveTakenBack(const ChessMove& m) override { log.push_back("back " + MoveText(m)); }
    void RewriteReports() override { log.push_back("prints"); }
    void RotateBoard(int16_t t) override { log.push_back("rotate " + std::to_string(t)); }
};
}  // namespace

namespace playfront {
namespace {
RecordingScreen screen;
// Every game of the test program is played on it, from the first test on.
[[maybe_unused]] const bool installed = (SetGameFront(&screen), true);
}  // namespace
GameFront& Screen() { return screen; }
}  // namespace playfront

namespace {
// The two dots fill places 0 and 1, so that a letter's place is its code: 'q' is found at 3 and
// 'N' at 11.
constexpr std::string_view kViewCodeLetters = "..kqbnrp" "KQBNRP";  // board-view codes 2..13
}

std::array<int8_t, 64> ViewBoardFromFen(std::string_view fen) {
    std::array<int8_t, 64> b;
    b.fill(-1);
    // A FEN begins with the eighth rank, while the view board begins with a1: a8 is 7 * 8 + 0 =
    // 56, and squares left out stay -1.
    int rank = 7, file = 0;
    for (char c : fen) {
        if (c == ' ') break;
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            const auto code = kViewCodeLetters.find(c);
            // The test for 2 refuses a dot, which would be found at 0, and the bounds keep a
            // malformed FEN from writing outside the array.
            if (code != std::string_view::npos && code >= 2 && rank >= 0 && file < 8)
                b[rank * 8 + file] = static_cast<int8_t>(code);
            ++file;
        }
    }
    return b;
}

std::array<int8_t, 64> InitialViewBoard() { return ViewBoardFromFen(kStartFen); }

const PlaySwitches kAllAllowed{};
const PlayReportLines kLesson13Lines = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};

std::string ScreenMoveText(std::string_view move) {
    std::string t;
    // Four characters leave out a promotion letter: "e7e8q" becomes "E7E8".
    for (char c : move.substr(0, 4)) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::string PositionText() {
    std::string t;
    // Squares are numbered 16 to a rank, so h8 is 7 * 16 + 7 = 119 and IsOnBoard skips the gaps
    // between ranks. Adding 32 makes the letters of the nonzero color small.
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s))
            t += board[s].piece ? static_cast<char>(" KQRBNP"[board[s].piece] + (board[s].color ? 32 : 0)) : '.';
    t += player == white ? " w " : " b ";
    t += std::to_string(CastlingRights(white)) + std::to_string(CastlingRights(black)) + " ";
    // The moves stand in the order LegalMoves gives them, so two texts are equal only if that
    // order agrees too.
    for (const ChessMove& m : LegalMoves()) t += MoveText(m) + " ";
    return t;
}
