// Saved games: the position in the text file "CHESS.SAV" in the working directory.
#pragma once
#include <cstdint>
#include <string>

// The file saving and loading use; tests point it elsewhere.
extern std::string saveFilePath;

// Writes the position (side to move, the engine's colour, one line per piece) through a
// temporary file renamed over the old one: 1, or -1 ("Game not saved", the old file kept).
int16_t SaveGame();
// Reads the saved position and, when it is a valid one, makes it the game: 1, or 0 ("Game
// not loaded", the game in progress left exactly as it was).
int16_t LoadGame();
void PlaceEnginePiece(int16_t piece, int16_t color, int square);
