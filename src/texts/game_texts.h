// The engine's messages on the play screen, in the five languages (index Lang). Texts with
// a number carry its printf field ("%d", "%2d").
#pragma once
#include <array>

#include "texts/language.h"

extern const LangText commentCM;     // checkmate
extern const LangText commentSM;     // stalemate
extern const LangText commentFC;     // mate announced in one move
extern const LangText commentFCtot;  // mate announced in n moves
extern const LangText commentC;      // check
extern const LangText commentFM;     // fifty-move rule
extern const LangText commentTR;     // threefold repetition
extern const LangText commentLC;     // loading
extern const LangText commentSC;     // saving
extern const LangText commentSaved;  // saved
extern const LangText white2play, black2play;
extern const std::array<LangText, 2> whoEngine;  // the colour the engine plays: White, Black
extern const std::array<LangText, 2> whoMan;     // the colour the user plays: White, Black
extern const LangText whiteTime, blackTime;      // clock labels
extern const LangText levelMsg;
extern const LangText waitPC;  // the user's turn
extern const LangText waitPL;  // the engine's turn
extern const LangText wrgMoveMsg, wrgMoveCheckMsg, wrgInputMsg;
extern const LangText loadErr, saveErr, optErr, moveErr;
// Every table above, for the checks of the font and of the languages.
extern const std::array<const LangText*, 28> EngineTexts;
