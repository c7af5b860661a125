// Any bytes as a saved game and as the opening library: a load refuses or accepts a valid
// position, and the library gives legal moves or none, never reading outside its bytes. The
// game has no front end here: nothing is shown and no user reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/saved_game.h"
#include "engine/opening_book.h"
#include "engine/game_state.h"

namespace {
bool LegalOrNoMove(const ChessMove& m) { return !IsMove(m) || IsMove(FindMoveByText(MoveText(m))); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("pawn-fuzz-game-" + std::to_string(::getpid()) + ".sav")).string();
    saveFilePath = file;
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    StartNewGame(0);
    if (LoadGame() == 1) {
        // What was accepted is a position the engine can play.
        int kings[2] = {0, 0};
        for (int s = 0; s < 120; ++s)
            if (IsOnBoard(s) && board[s].piece == king) ++kings[board[s].color & 1];
        if (kings[0] != 1 || kings[1] != 1 || AttacksSquare(player, KingSquare(opponent))) std::abort();
        LegalMoves();
    }
    std::remove(file.c_str());

    SetLibraryBytes(std::vector<uint8_t>(data, data + size));
    StartNewGame(0);
    libraryPlyLimit = 200;
    for (const char* m : {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4"}) {
        if (!LegalOrNoMove(LibraryMove())) std::abort();
        PlayGameMove(FindMoveByText(m));
    }
    return 0;
}
