// Pawn School in a web browser: the page's options, then the shell. The data folder is
// packaged with the page (as /data); the progress, games.pgn and the saved game are kept in
// the browser's storage, which the browser backend mounts as the program's home.
//
// The page passes its address's options as the command line (index.html?seed=7&fresh):
// --seed N, --fresh, --no-mouse and --mute, as the desktop program has them.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/screen_text.h"
#include "board/board_view.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "play/games_pgn.h"
#include "shell/progress_file.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    PlatOptions opt;
    bool fresh = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            opt.seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--fresh") == 0)
            fresh = true;
        else if (std::strcmp(argv[i], "--no-mouse") == 0)
            opt.mousePresent = false;
        else if (std::strcmp(argv[i], "--mute") == 0)
            opt.muted = true;
    }
    FilSetDataDir("/data");
    if (!PlatInit(opt)) return 1;
    // The shell asks who learns when several children learn here; each child's sound is as
    // they left it (F9), unless the address asks for none this visit.
    ShellSetUp(ProgressDefaultPath(), GameLogUserFile(), "", fresh, opt.muted);
    SetExitHandler(ShellExit);
    PawnMain();
}

// What the page asks of the program, between two of its pauses. The rest is for the browser
// tests and tools/measure.sh: what the screen says and where the board is, as the headless
// scripts' checks read them.
extern "C" {
// The page is being left (hidden, closed or reloaded): the child's place is kept, as the
// desktop program keeps it when it ends.
void pawn_keep_progress() { ProgressAtExit(); }

int pawn_text_on_screen(const char* text) { return TextOnScreen(text) ? 1 : 0; }

const char* pawn_panel_line(int n) {
    static std::string line;
    line = PanelLine(n);
    return line.c_str();
}

const char* pawn_screen_texts() {
    static std::string texts;
    texts = ScreenTexts();
    return texts.c_str();
}

// The piece code the board shows on square 0..63 (a1, b1, ... h8); -1 for none.
int pawn_piece_at(int square) { return BoardPieceAt(int16_t(square)); }

// The middle of a board square on the screen, as x * 1000 + y.
int pawn_square_centre(int square) {
    int16_t x = 0, y = 0;
    BoardSquareCentre(int16_t(square), x, y);
    return x * 1000 + y;
}
}
