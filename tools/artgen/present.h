// The presentation family's pieces for the set writers: the turning piece render, the
// corner medallion and the turning board.
#pragma once
#include <string>
#include <vector>

#include "stage.h"
#include "turned_pieces.h"

namespace stage {
// A piece (its mesh made by PieceMesh) turned by `angle`, rendered into a w x h window whose top-left is screen (ox, oy):
// its foot's centre at screen y = footY, `scale` pixels a unit, seen from `pitch` above.
std::vector<Rgba> TurningPiece(Piece p, const Mesh& mesh, double angle, int w, int h, int ox, int oy, double footY,
                               double scale, double pitch);
// The 44 x 44 corner emblem of a piece: the piece on dark blue in a gold ring.
Pic Medallion(Piece p, const Mesh& mesh);
// _rot: sixteen frames of the board turning half round, over the backdrop `bg`.
bool MakeTurningBoard(const std::string& dir, const Image& bg);
// _present, _rot and the six piece sets.
bool MakePresentations(const std::string& dir);
}  // namespace stage
