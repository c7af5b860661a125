// The static exchange: what a capture wins or loses in material when both sides go on
// capturing on its square, each with its least valuable piece, and either may stop when going
// on would cost it; pieces behind the capturers on their lines join in. The search uses it to
// try winning captures early and losing ones late, or not at all at the horizon.
#pragma once

#include "engine/board.h"

// The material balance of the exchange that the move of player starts, in the units of
// kPieceValue (a pawn 256): the captured piece and a promotion's gain, less what the
// recaptures take back. Positive: the move wins material.
int StaticExchange(const ChessMove& move);
