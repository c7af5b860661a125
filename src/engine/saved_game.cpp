#include "engine/saved_game.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/game_driver.h"
#include "texts/game_texts.h"
#include "engine/opening_book.h"
#include "engine/pgn.h"
#include "engine/playio.h"
#include "engine/game_state.h"
#include "engine/commands.h"
#include "platform/safefile.h"

std::string savefilename = "CHESS.SAV";

namespace {

// Longer than any saved game: two header lines and 32 piece lines.
constexpr size_t maxsavefile = 4096;

// Everything a load changes, to be put back when the position read is refused.
auto gamestate() {
    return std::tie(board, piecetab, officierno, pawnno, player, opponent, programcolor, moveno, turned, uselib,
                    hintline, hintevalu, depth, movtab, landedearlier, EndGame);
}
template <class... T>
std::tuple<T...> copyof(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

std::string colorname(int color) { return color == white ? "WHITE" : "BLACK"; }

bool writeposition(FILE* f) {
    std::string text = colorname(player) + " to play\n" + colorname(turned ? white : black) + "=Program\n";
    for (int c = white; c <= black; ++c)
        for (const PieceEntry& p : piecetab[c]) {
            if (!p.piece || !onboard(p.square)) continue;
            text += {c == white ? 'W' : 'B', pieceletter[p.piece], ' ', static_cast<char>('A' + (p.square & 7)),
                     static_cast<char>('1' + (p.square >> 4)), '\n'};
        }
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
           ::fsync(::fileno(f)) == 0;
}

// The file's lines, without their line ends; false when it cannot be read whole.
bool readlines(std::vector<std::string>& lines) {
    std::vector<uint8_t> bytes;
    // Only a regular file is read: a FIFO or a device in its place would block or never end.
    if (ReadRegularFile(savefilename, maxsavefile, bytes) != FileRead::Ok) return false;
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

int16_t piecefromletter(char c) {
    for (int16_t p = king; p <= pawn; ++p)
        if (pieceletter[p] == c) return p;
    return empty;
}

// Reads the saved position onto the board; false for a file that is not one.
bool readposition() {
    std::vector<std::string> lines;
    if (!readlines(lines) || lines.size() < 2 || lines[0].empty() || lines[1].empty()) return false;
    const int16_t side = lines[0][0] == 'W' ? white : black;
    const int16_t turn = lines[1][0] == 'W' ? 1 : 0;  // the engine plays White: the user sits at Black's side
    clearboard();
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) continue;
        if (l.size() != 5 || l[2] != ' ') return false;
        const int square = calcsquare(l[3], l[4]);
        if (square < 0) return false;
        // A piece letter outside the table leaves the square empty.
        insPieceInBoard(piecefromletter(l[1]), l[0] == 'W' ? white : black, square);
    }
    player = programcolor = side;
    opponent = 1 - side;
    turned = turn;
    return true;
}

}  // namespace

void insPieceInBoard(int16_t piece, int16_t color, int square) {
    if (!onboard(square)) return;
    board[square].piece = piece;
    board[square].color = color;
}

int16_t saveit() {
    // A new file of our own (never an existing name or a link someone planted), renamed over
    // the old one only once it is complete.
    std::string temporary;
    const int fd = CreateTemporaryBeside(savefilename, temporary);
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) {
            ::close(fd);
            std::remove(temporary.c_str());
        }
        error(saveErr);
        return -1;
    }
    printComments(9, 0);
    bool ok = writeposition(f);
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), savefilename.c_str()) == 0;
    ClearComments();
    if (!ok) {
        std::remove(temporary.c_str());
        error(saveErr);
        return -1;
    }
    printComments(10, 0);  // it stays on the comment line until the next move
    return 1;
}

int16_t loadit() {
    printComments(8, 0);
    const auto before = copyof(gamestate());
    if (!readposition() || !correctBoard()) {
        gamestate() = before;
        ClearComments();
        error(loadErr);
        return 0;
    }
    EndGame = 0;
    moveno = player == black ? 1 : 0;
    programcolor = player;
    recordstart();  // a loaded position begins a game of its own
    return 1;
}
