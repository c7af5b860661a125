#include "engine/saved_game.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/game_driver.h"
#include "engine/opening_book.h"
#include "engine/pgn.h"
#include "engine/game_front.h"
#include "engine/game_state.h"
#include "engine/commands.h"
#include "platform/safe_file.h"

std::string saveFilePath = "CHESS.SAV";

namespace {

// Longer than any saved game: two header lines and 32 piece lines.
constexpr size_t kMaxSaveFileBytes = 4096;

// Everything a load changes, to be put back when the position read is refused.
auto LoadableState() {
    return std::tie(board, pieceTable, lastNonPawnSlot, lastUsedSlot, player, opponent, gameSideToMove, pliesPlayed,
                    boardTurned, libraryPlyLimit, hintLine, hintValue, depth, moveHistory, landedEarlier, gameEnded);
}
template <class... T>
std::tuple<T...> CopyOf(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

std::string ColorName(int color) { return color == white ? "WHITE" : "BLACK"; }

bool WritePosition(FILE* f) {
    std::string text = ColorName(player) + " to play\n" + ColorName(boardTurned ? white : black) + "=Program\n";
    for (int c = white; c <= black; ++c)
        for (const PieceEntry& p : pieceTable[c]) {
            if (!p.piece || !IsOnBoard(p.square)) continue;
            text += {c == white ? 'W' : 'B', kPieceLetters[p.piece], ' ', static_cast<char>('A' + (p.square & 7)),
                     static_cast<char>('1' + (p.square >> 4)), '\n'};
        }
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
           ::fsync(::fileno(f)) == 0;
}

// The file's lines, without their line ends; false when it cannot be read whole.
bool ReadLines(std::vector<std::string>& lines) {
    std::vector<uint8_t> bytes;
    // Only a regular file is read: a FIFO or a device in its place would block or never end.
    if (ReadRegularFile(saveFilePath, kMaxSaveFileBytes, bytes) != FileRead::Ok) return false;
    const std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return true;
}

int16_t PieceFromLetter(char c) {
    for (int16_t p = king; p <= pawn; ++p)
        if (kPieceLetters[p] == c) return p;
    return empty;
}

// Reads the saved position onto the board; false for a file that is not one.
bool ReadPosition() {
    std::vector<std::string> lines;
    if (!ReadLines(lines) || lines.size() < 2 || lines[0].empty() || lines[1].empty()) return false;
    const int16_t side = lines[0][0] == 'W' ? white : black;
    const int16_t turn = lines[1][0] == 'W' ? 1 : 0;  // the engine plays White: the user sits at Black's side
    ClearEngineBoard();
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) continue;
        if (l.size() != 5 || l[2] != ' ') return false;
        const int square = SquareFromLetters(l[3], l[4]);
        if (square < 0) return false;
        // A piece letter outside the table leaves the square empty.
        PlaceEnginePiece(PieceFromLetter(l[1]), l[0] == 'W' ? white : black, square);
    }
    player = gameSideToMove = side;
    opponent = 1 - side;
    boardTurned = turn;
    return true;
}

}  // namespace

void PlaceEnginePiece(int16_t piece, int16_t color, int square) {
    if (!IsOnBoard(square)) return;
    board[square].piece = piece;
    board[square].color = color;
}

int16_t SaveGame() {
    // A new file of our own (never an existing name or a link someone planted), renamed over
    // the old one only once it is complete.
    std::string temporary;
    const int fd = CreateTemporaryBeside(saveFilePath, temporary);
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) {
            ::close(fd);
            std::remove(temporary.c_str());
        }
        ShowError(GameMessage::NotSaved);
        return -1;
    }
    GameFront& front = ActiveGameFront();
    front.ShowComment(GameComment::Saving, 0);
    bool ok = WritePosition(f);
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), saveFilePath.c_str()) == 0;
    front.ClearComment();
    if (!ok) {
        std::remove(temporary.c_str());
        ShowError(GameMessage::NotSaved);
        return -1;
    }
    front.ShowComment(GameComment::Saved, 0);  // it stays on the comment line until the next move
    return 1;
}

int16_t LoadGame() {
    GameFront& front = ActiveGameFront();
    front.ShowComment(GameComment::Loading, 0);
    const auto before = CopyOf(LoadableState());
    if (!ReadPosition() || !AcceptPlacedPosition()) {
        LoadableState() = before;
        front.ClearComment();
        ShowError(GameMessage::NotLoaded);
        return 0;
    }
    gameEnded = 0;
    pliesPlayed = player == black ? 1 : 0;
    gameSideToMove = player;
    StartGameRecord();  // a loaded position begins a game of its own
    return 1;
}
