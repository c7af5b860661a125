/*
 * Supplies the wording for a running chess game: results, mate announcements, loading and saving,
 * whose turn it is, clock labels and refusals. Each text is a constant holding one string per
 * language, and the list at the end gathers their addresses so that a check can walk the set
 * without naming its members. Nothing is formatted here: where a string holds a printf field, the
 * code that shows it has to supply the number. The strings keep to plain ASCII, with accents
 * dropped and umlauts spelled out, as in "Zuegen".
 */
#include "texts/game_message_texts.h"

// Italian, English, French, German, Spanish.
const LangText kGameCheckmate = {"Scacco matto", "Checkmate", "Echec et mat", "Schachmatt", "Jaque mate"};
const LangText kGameDraw = {"Patta", "Draw", "Partie nulle", "Remis", "Tablas"};
// The count is a field even for a single move, so 1 must still be passed: "Mate in 1 move". It is
// apart from kGameMateInMoves because the noun changes with the number: move/moves, Zug/Zuegen,
// jugada/jugadas.
const LangText kGameMateInOneMove = {"Matto in %d mossa", "Mate in %d move", "Mat en %d coup", "Matt in %d Zug",
                                     "Mate en %d jugada"};
const LangText kGameMateInMoves = {"Matto in %d mosse", "Mate in %d moves", "Mat en %d coups", "Matt in %d Zuegen",
                                   "Mate en %d jugadas"};
const LangText kGameCheck = {"Scacco", "Check", "Echec", "Schach", "Jaque"};
// The 50 is part of the wording, not a printf field, so this text takes no argument.
const LangText kGameDrawByFiftyMoves = {"Patta per la regola delle 50 mosse", "Draw. 50 moves",
                                        "Partie nulle par la regle des 50 coups", "Remis nach 50 Zuegen ohne Schlag",
                                        "Tablas por la regla de las 50 jugadas"};
const LangText kGameDrawByRepetition = {"Patta per triplice ripetizione", "Draw. 3 repetitions",
                                        "Partie nulle par triple repetition", "Remis durch dreifache Wiederholung",
                                        "Tablas por triple repeticion"};
const LangText kGameLoadGame = {"Carica partita", "Load game", "Charger la partie", "Partie laden", "Cargar partida"};
const LangText kGameSaveGame = {"Salvo la partita", "Save game", "Enregistrement", "Partie speichern",
                                "Guardar partida"};
const LangText kGameSaved = {"Partita salvata", "Game saved", "Partie enregistree", "Partie gespeichert",
                             "Partida guardada"};
const LangText kGameWhiteMoves = {"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss zieht",
                                  "Juegan las blancas"};
const LangText kGameBlackMoves = {"Muove il Nero", "Black moves", "Les Noirs jouent", "Schwarz zieht",
                                  "Juegan las negras"};
// The outer braces belong to std::array and its inner storage, then each row is one LangText.
// Index 0 is White and 1 is Black; swapping the rows would name the wrong side.
const std::array<LangText, 2> kGameEngineColour = {{
    {"Bianco Quarnelith", "White Quarnelith", "Blancs Quarnelith", "Weiss Quarnelith", "Blancas Quarnelith"},
    {"Nero Quarnelith", "Black Quarnelith", "Noirs Quarnelith", "Schwarz Quarnelith", "Negras Quarnelith"},
}};
const std::array<LangText, 2> kGamePlayerColour = {{
    {"Giocatore Bianco", "White player", "Joueur blanc", "Du spielst Weiss", "Jugador blanco"},
    {"Giocatore Nero", "Black player", "Joueur noir", "Du spielst Schwarz", "Jugador negro"},
}};
const LangText kGameWhiteClock = {"BIANCO", "WHITE", "BLANCS", "WEISS", "BLANCAS"};
const LangText kGameBlackClock = {"NERO", "BLACK", "NOIRS", "SCHWARZ", "NEGRAS"};
// The field pads to two characters, so the text keeps its width: 5 gives "Level  5" with two
// spaces, 12 gives "Level 12".
const LangText kGameLevel = {"Livello %2d", "Level %2d", "Niveau %2d", "Stufe %2d", "Nivel %2d"};
const LangText kGameYourMove = {"Tocca a te", "It's your move", "A toi de jouer", "Du bist am Zug", "Te toca mover"};
const LangText kGameWaitForMyMove = {"Attendi la mia mossa", "Wait for my move", "Attends mon coup",
                                     "Warte auf meinen Zug", "Espera mi jugada"};
const LangText kGameIllegalMove = {"Mossa illegale", "Illegal move", "Coup illegal", "Ungueltiger Zug",
                                   "Jugada ilegal"};
const LangText kGameYouAreInCheck = {"Sei sotto scacco", "You're in check", "Tu es en echec", "Du stehst im Schach",
                                     "Estas en jaque"};
// Reads the same as kGameWrongOption in all five languages, but they are separate objects:
// rewording one leaves the other as it was.
const LangText kGameWrongInput = {"Scelta sbagliata", "Wrong option", "Choix incorrect", "Falsche Auswahl",
                                  "Opcion incorrecta"};
const LangText kGameNotLoaded = {"Partita non caricata", "Game not loaded", "Partie non chargee",
                                 "Partie nicht geladen", "Partida no cargada"};
const LangText kGameNotSaved = {"Partita non salvata", "Game not saved", "Partie non enregistree",
                                "Partie nicht gespeichert", "Partida no guardada"};
const LangText kGameWrongOption = {"Scelta sbagliata", "Wrong option", "Choix incorrect", "Falsche Auswahl",
                                   "Opcion incorrecta"};
const LangText kGameMoveNotKnown = {"Mossa sconosciuta", "Move not known", "Coup inconnu", "Unbekannter Zug",
                                    "Jugada desconocida"};

// The 24 single texts and the two rows of each colour pair make 28. The size must agree with the
// header; an entry too many does not compile, while one too few leaves a null pointer at the end.
const std::array<const LangText*, 28> kGameMessageTexts{
    &kGameCheckmate,         &kGameDraw,              &kGameMateInOneMove,     &kGameMateInMoves,
    &kGameCheck,             &kGameDrawByFiftyMoves,  &kGameDrawByRepetition,  &kGameLoadGame,
    &kGameSaveGame,          &kGameSaved,             &kGameWhiteMoves,        &kGameBlackMoves,
    &kGameEngineColour[0],   &kGameEngineColour[1],   &kGamePlayerColour[0],   &kGamePlayerColour[1],
    &kGameWhiteClock,        &kGameBlackClock,        &kGameLevel,             &kGameYourMove,
    &kGameWaitForMyMove,     &kGameIllegalMove,       &kGameYouAreInCheck,     &kGameWrongInput,
    &kGameNotLoaded,         &kGameNotSaved,          &kGameWrongOption,       &kGameMoveNotKnown,
};
