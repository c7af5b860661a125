// A board on its own, driven by typed commands, for headless scripts that exercise the board
// view before any lesson uses it. Each command is a line typed by the script and ended with
// Enter; what it answers is written on the panel's line 12:
//   start | clear | put e4 13 | take e4 | mark e4 | unmark e4 | light e4 | unlight
//   hot e4 | unhot e4 | file 3 | unfile 3 | rank 3 | unrank 3 | save | restore
//   move e2 e4 | slow e2 e4 | fast 0|1 | castle oow|oob|ooow|ooob
//   promote e8   -> "PIECE 9" (and the piece put on e8)
//   pick         -> "SQUARE E4" or "CODE 67"
//   getmove      -> "MOVE E2E4" (and the piece slid there) or "CODE 68"
// Usage: board_demo --headless --script FILE [--shots DIR] [--data DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_script.h"
#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/data_files.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/program_exit.h"

namespace {
bool Square(const std::string& w, int16_t& sq) {
    if (w.size() != 2) return false;
    const char f = char(w[0] | 0x20), r = w[1];
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return false;
    sq = NameToSquare(w.c_str());
    return true;
}

void Answer(const std::string& text) {
    FillRect(9, 170, 102, 177, 0);
    DrawText(1, 9, 170, text);
    RefreshScreen();
}

std::string Name(int16_t sq) {
    char n[3];
    WriteSquareName(sq, n);
    return n;
}

// Reads a command; the mouse is looked at meanwhile, as every screen does while it waits,
// so the release of the last click is taken.
std::string ReadLine() {
    std::string line;
    for (;;) {
        while (!KbdHit()) {
            int16_t status, count, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            PlatIdle();
        }
        const int16_t k = ReadKey(1);
        if (k == 13) return line;
        if (k > 0 && k < 128) line += char(k);
    }
}

void Run(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return;
    int16_t a = 0, b = 0;
    const std::string& v = w[0];
    const bool sq1 = w.size() > 1 && Square(w[1], a);
    const bool sq2 = sq1 && w.size() > 2 && Square(w[2], b);
    const int n1 = w.size() > 1 ? std::atoi(w[1].c_str()) : 0;
    const int n2 = w.size() > 2 ? std::atoi(w[2].c_str()) : 0;

    if (v == "start") DrawStartBoard();
    else if (v == "clear") ClearBoard();
    else if (v == "put" && sq1) DrawPiece(int16_t(n2), a);
    else if (v == "take" && sq1) ClearPiece(a);
    else if (v == "mark" && sq1) MarkSquare(a);
    else if (v == "unmark" && sq1) UnmarkSquare(a);
    else if (v == "light" && sq1) LightSquare(a);
    else if (v == "unlight") UnlightSquare();
    else if (v == "hot" && sq1) ShowHotFrame(a);
    else if (v == "unhot" && sq1) HideHotFrame(a);
    else if (v == "file" && n1 >= 1 && n1 <= 8) LightFile(int16_t(n1));
    else if (v == "unfile" && n1 >= 1 && n1 <= 8) UnlightFile(int16_t(n1));
    else if (v == "rank" && n1 >= 1 && n1 <= 8) LightRank(int16_t(n1));
    else if (v == "unrank" && n1 >= 1 && n1 <= 8) UnlightRank(int16_t(n1));
    else if (v == "save") SaveBoard();
    else if (v == "restore") RestoreBoard();
    else if (v == "move" && sq2) MovePiece(a, b);
    else if (v == "slow" && sq2) MovePieceSlowly(a, b);
    else if (v == "fast") fastMoves = int16_t(n1);
    else if (v == "castle" && w.size() > 1 && w[1] == "oow") MoveWhiteKingSideCastling();
    else if (v == "castle" && w.size() > 1 && w[1] == "oob") MoveBlackKingSideCastling();
    else if (v == "castle" && w.size() > 1 && w[1] == "ooow") MoveWhiteQueenSideCastling();
    else if (v == "castle" && w.size() > 1 && w[1] == "ooob") MoveBlackQueenSideCastling();
    else if (v == "promote" && sq1) {
        const int16_t code = ChoosePromotionPiece(a);
        DrawPiece(code, a);
        Answer("PIECE " + std::to_string(code));
        return;
    } else if (v == "pick") {
        const int16_t r = WaitForSquare();
        Answer(r >= 0 && r <= 63 ? "SQUARE " + Name(r) : "CODE " + std::to_string(r));
        return;
    } else if (v == "getmove") {
        int16_t from = 0, to = 0;
        const int16_t r = WaitForMove(from, to);
        if (r == 120) MovePiece(from, to);
        Answer(r == 120 ? "MOVE " + Name(from) + Name(to) : "CODE " + std::to_string(r));
        return;
    } else {
        Answer("BAD");
        return;
    }
    Answer("OK");
}
}  // namespace

int main(int argc, char** argv) {
    PlatOptions opt;
    std::string data = "data";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--headless") opt.headless = true;
        else if (a == "--script" && value) opt.script = argv[++i];
        else if (a == "--shots" && value) opt.shots = argv[++i];
        else if (a == "--data" && value) data = argv[++i];
    }
    if (!opt.headless || opt.script.empty()) {
        std::fprintf(stderr, "usage: board_demo --headless --script FILE [--shots DIR] [--data DIR]\n");
        return 2;
    }
    FilSetDataDir(data);
    std::error_code ec;
    std::filesystem::create_directories(opt.shots, ec);
    if (!ScriptLoad(opt.script, opt.shots)) return 2;
    if (!PlatInit(opt)) return 1;
    ScriptStart();

    if (const int16_t r = StartGraphics(); r != 0) ExitProgram(r);
    if (InitFont() == -1) ExitProgram(2);
    StartMouse();
    StartSquareCursor();
    BuildBoardView();
    if (const int16_t r = LoadScreenSet(".\\spr\\_board.spr"); r != 0) ExitProgram(r);
    DrawSprite(0, 0, 1);
    ShowLoadedPalette();
    RefreshScreen();
    for (;;) Run(ReadLine());
}
