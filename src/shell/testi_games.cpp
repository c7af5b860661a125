// The text of the record of games: shown when a game could not be written to games.pgn (the
// games written before are untouched).
#include "shell/testi.h"

const LangText _GameNotKept{"Partita non scritta in games.pgn", "Game not written to games.pgn",
                            "Partie non ecrite dans games.pgn", "Partie nicht in games.pgn geschrieben",
                            "Partida no escrita en games.pgn"};
