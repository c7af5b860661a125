// The turned pieces in the round, in the classic club shape: lathe solids with their
// carving (gadroons on the foot, the king's fluted crown and cross, the queen's coronet,
// the bishop's mitre slit, the rook's battlements) and the knight's carved head.
// Units: the king stands 96 high; y = 0 is the underside, the axis is x = z = 0.
#pragma once
#include "render3d.h"
#include "stage.h"

namespace stage {
enum class Piece { King, Queen, Bishop, Knight, Rook, Pawn };

Mesh PieceMesh(Piece p, int material);
double PieceHeight(Piece p);
double PieceFoot(Piece p);  // radius of the foot
// True where the piece is cut away (notches and the slit), at a point of the piece.
bool PieceCut(Piece p, V3 loc);
}  // namespace stage
