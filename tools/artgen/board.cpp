// The board screen and its family.
//
// The screen is two wooden panels side by side. The console (x 0..113) holds the icons,
// the emblem and the slate on which the lessons write. The board side (x 114..319) is the
// board in a mitred frame with a gilt fillet and the coordinates on the frame. Every set of
// the family shares the palette and the very same cells, because the program saves the
// empty cells from _board once and puts them back under every other set.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board_art.h"
#include "draw.h"
#include "sets.h"

namespace board_art {
namespace {

constexpr int kSideX = 114;  // where the board side begins

// The 64 cells: maple and walnut squares, each cut from its own stretch of wood, parted by
// a dark inlay on the lines the cells share.
void Squares(Pic& p) {
    for (int s = 0; s < 64; ++s) {
        const int x0 = CellX(s), y0 = CellY(s);
        const bool light = (s % 8 + s / 8) % 2 == 1;
        for (int y = 1; y < kCell; ++y)
            for (int x = 1; x < kCell; ++x) {
                const double gx = x + 37.0 * s, gy = y + 11.0 * (s % 5);
                p.at(x0 + x, y0 + y) = light ? WoodAt(gx, gy * 0.8, 101, true, kMaple + 1, kMaple + 3, 1.6)
                                             : WoodAt(gx, gy, 202, true, kWalnut, kWalnut + 4, 1.2);
            }
    }
    for (int k = 0; k <= 8; ++k) {
        p.Fill(kBoardX + kCell * k, kBoardY, kBoardX + kCell * k, kBoardY + 8 * kCell, kInlay);
        p.Fill(kBoardX, kBoardY + kCell * k, kBoardX + 8 * kCell, kBoardY + kCell * k, kInlay);
    }
}

// Which coordinates the frame carries.
enum class Coords { None, White, Black };

// The board side, x 114..319: the frame, the fillet, the coordinates and the cells.
void BoardSide(Pic& p, const PackedFont& font, Coords coords) {
    // A dark seam parts it from the console, so that either shows alone on black.
    p.Fill(kSideX, 0, kSideX, 199, kFrame);
    Panel(p, kSideX + 1, 0, 319, 199, Mitre{19, 10, 9, 13}, 303);
    Fillet(p, kBoardX - 1, kBoardY - 1, kBoardX + 8 * kCell + 1, kBoardY + 8 * kCell + 1);
    Squares(p);
    if (coords == Coords::None) return;
    const bool turned = coords == Coords::Black;
    for (int k = 0; k < 8; ++k) {
        const std::string rank(1, char('1' + (turned ? 7 - k : k)));
        const std::string file(1, char('A' + (turned ? 7 - k : k)));
        const int ry = kBoardY + kCell * (7 - k) + 8;
        font.Draw(p, kSideX + 11 - font.Width(rank) / 2, ry, rank, kGilt + 5, kFrame);
        const int fx = kBoardX + kCell * k + 12 - font.Width(file) / 2;
        font.Draw(p, fx, kBoardY + 8 * kCell + 4, file, kGilt + 5, kFrame);
    }
}

// The slate the lessons write on: black from (8, 81) to (103, 187), the text panel inside
// it, in a groove and a gilt fillet.
void Slate(Pic& p) {
    Box(p, 5, 78, 106, 190, kFrame + 1);
    Box(p, 6, 79, 105, 189, kGilt + 3);
    p.Fill(6, 189, 105, 189, kGilt + 1);
    p.Fill(105, 79, 105, 189, kGilt + 1);
    Box(p, 7, 80, 104, 188, kInk);
    p.Fill(8, 81, 103, 187, kBlack);
}

// The console, x 0..113, with each icon raised or pressed.
void Console(Pic& p, bool pressed) {
    Panel(p, 0, 0, kSideX - 1, 199, Mitre{}, 404);
    for (int k = 0; k < 5; ++k) p.Blit(IconPicture(k, pressed), kIcons[size_t(k)].x1, kIcons[size_t(k)].y1);
    p.Blit(Emblem(), 5, 11);
    Slate(p);
}

Pic Screen(const PackedFont& font, Coords coords, bool pressed = false) {
    Pic p(320, 200, 0);
    Console(p, pressed);
    BoardSide(p, font, coords);
    return p;
}

// The board side alone, from its own left edge.
Pic SideAlone(const PackedFont& font, Coords coords) {
    Pic p(320, 200);
    BoardSide(p, font, coords);
    return Crop(p, kSideX, 0, 319, 199);
}

// Lesson 1's arrows, one cell each, joining from cell to cell: 5 a head pointing up,
// 7 an upright shaft, 6 a head pointing right, 8 a level shaft.
Pic LessonArrow(bool head, bool upright) {
    Pic p(23, 23);
    auto put = [&](int along, int across, int16_t c) {
        // along runs against the arrow's way (0 at the tip's side), across from left to right
        // of the arrow seen pointing up.
        const int x = upright ? across : 22 - along, y = upright ? along : across;
        p.at(x, y) = c;
    };
    const int mid = 11;
    const int shaftFrom = head ? 10 : 0;
    for (int a = shaftFrom; a <= 22; ++a)
        for (int c = mid - 2; c <= mid + 2; ++c) {
            const int16_t v = c == mid - 2 || c == mid + 2 ? int16_t(kPieceLine)
                                                           : int16_t(kLesson + (c == mid - 1 ? 4 : c == mid ? 3 : 1));
            put(a, c, v);
        }
    if (head) {
        // A triangle from the tip at the cell's far edge to a base 15 wide.
        for (int a = 1; a <= 10; ++a) {
            const int half = (a - 1) * 7 / 9;
            for (int c = mid - half - 1; c <= mid + half + 1; ++c) {
                const bool rim = c == mid - half - 1 || c == mid + half + 1 || a == 1 || a == 10;
                int16_t v = kPieceLine;
                if (!rim) v = int16_t(kLesson + (c < mid - half / 2 ? 4 : c <= mid ? 3 : c <= mid + half / 2 ? 2 : 1));
                if (a == 10 && c >= mid - 1 && c <= mid + 1) v = int16_t(kLesson + (c < mid ? 4 : c == mid ? 3 : 1));
                put(a, c, v);
            }
        }
    }
    return p;
}

// Lesson 1's board with every square's name, for the board's corner (134, 10).
Pic NamedBoard(const PackedFont& font) {
    Pic full(320, 200);
    Squares(full);
    for (int s = 0; s < 64; ++s) {
        const std::string name{char('A' + s % 8), char('1' + s / 8)};
        const bool light = (s % 8 + s / 8) % 2 == 1;
        font.Draw(full, CellX(s) + 12 - font.Width(name) / 2, CellY(s) + 8, name, int16_t(light ? kInk : kCream + 5),
                  int16_t(light ? kMaple + 4 : kWalnut));
    }
    return Crop(full, kBoardX, kBoardY, kBoardX + 8 * kCell, kBoardY + 8 * kCell);
}

}  // namespace
}  // namespace board_art

bool MakeBoardFamily(const std::string& dir) {
    using namespace board_art;
    PackedFont font;
    if (!font.Load(dir + "/../font8.chv")) {
        std::fprintf(stderr, "artgen: the board needs the packed font %s/../font8.chv\n", dir.c_str());
        return false;
    }
    const Palette pal = BoardPalette();
    const Pic screen = Screen(font, Coords::White);
    const Pic pressed = Screen(font, Coords::White, true);
    const Pic pointer = Pointer(kWhite, kShadow);

    auto pressedIcons = [&](SpriteSet& s) {
        for (int k = 0; k < 5; ++k) {
            const IconBox& b = kIcons[size_t(k)];
            s.Add(14 + k, Crop(pressed, b.x1, b.y1, b.x2, b.y2));
        }
    };

    SpriteSet board;
    board.pal = pal;
    board.Add(1, screen);
    for (int code = 2; code <= 13; ++code) board.Add(code, PieceSprite(code));
    pressedIcons(board);
    board.Add(20, pointer);
    if (!WriteSet(dir, "_board", board)) return false;

    SpriteSet pointerSet;
    pointerSet.pal = pal;
    pointerSet.Add(20, pointer);
    if (!WriteSet(dir, "_ms", pointerSet)) return false;

    // The turned board's side: the same cells, the coordinates read from Black's side.
    SpriteSet turnedSideSet;
    turnedSideSet.pal = pal;
    turnedSideSet.Add(1, SideAlone(font, Coords::Black));
    if (!WriteSet(dir, "_cord", turnedSideSet)) return false;

    SpriteSet lesson1Set;
    lesson1Set.pal = pal;
    lesson1Set.Add(3, screen);
    lesson1Set.Add(5, LessonArrow(true, true));
    lesson1Set.Add(6, LessonArrow(true, false));
    lesson1Set.Add(7, LessonArrow(false, true));
    lesson1Set.Add(8, LessonArrow(false, false));
    pressedIcons(lesson1Set);
    lesson1Set.Add(19, pointer);
    if (!WriteSet(dir, "_l1", lesson1Set)) return false;

    // The board before its coordinates are shown, drawn at (110, 0).
    SpriteSet bareBoardSideSet;
    bareBoardSideSet.pal = pal;
    bareBoardSideSet.Add(1, SideAlone(font, Coords::None), kSideX - 110, 0);
    if (!WriteSet(dir, "_nob", bareBoardSideSet)) return false;

    SpriteSet namedBoardSet;
    namedBoardSet.pal = pal;
    namedBoardSet.Add(4, NamedBoard(font));
    pressedIcons(namedBoardSet);
    namedBoardSet.Add(19, pointer);
    return WriteSet(dir, "_nomi", namedBoardSet);
}
