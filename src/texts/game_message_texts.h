// The play screen's texts of a running game, in the five languages (index currentLanguage): the
// reports on the panel and what it says for the engine's messages and comments. Texts with a
// number carry its printf field ("%d", "%2d").
#pragma once
#include <array>

#include "texts/language.h"

extern const LangText kGameCheckmate;                     // checkmate
extern const LangText kGameStalemate;                     // "Stalemate"
extern const LangText kGameMateInOneMove;                 // mate announced in one move
extern const LangText kGameMateInMoves;                   // mate announced in n moves
extern const LangText kGameCheck;                         // check
extern const LangText kGameDrawByFiftyMoves;              // fifty-move rule
extern const LangText kGameDrawByRepetition;              // threefold repetition
extern const LangText kGameLoadGame;                      // loading
extern const LangText kGameSaveGame;                      // saving
extern const LangText kGameSaved;                         // saved
extern const LangText kGameWhiteMoves, kGameBlackMoves;
extern const std::array<LangText, 2> kGameEngineColour;   // the colour the engine plays: White, Black
extern const std::array<LangText, 2> kGamePlayerColour;   // the colour the user plays: White, Black
extern const LangText kGameWhiteClock, kGameBlackClock;   // clock labels
extern const LangText kGameLevel;
extern const LangText kGameYourMove;                      // the user's turn
extern const LangText kGameWaitForMyMove;                 // the engine's turn
extern const LangText kGameIllegalMove, kGameYouAreInCheck, kGameWrongInput;
extern const LangText kGameNotLoaded, kGameNotSaved, kGameWrongOption, kGameMoveNotKnown;
// Every table above, for the checks of the font and of the languages.
extern const std::array<const LangText*, 28> kGameMessageTexts;
