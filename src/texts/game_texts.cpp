/*
 * Defines a second set of play-screen messages, with the same wording and the same list order as
 * the kGame texts but in objects of its own, so a correction made in one set does not reach the
 * other. The header has to be included before the definitions: a namespace-scope const is private
 * to its source file unless an earlier extern declaration gives it external linkage. EngineTexts
 * then points at the individual texts and at the rows of the two colour pairs, and copies no
 * wording.
 */
#include "texts/game_texts.h"

// Italian, English, French, German, Spanish.
const LangText commentCM = {"Scacco matto", "Checkmate", "Echec et mat", "Schachmatt", "Jaque mate"};
// Gives the result without a reason, whereas commentFM and commentTR name the rule that ended the
// game.
const LangText commentSM = {"Patta", "Draw", "Partie nulle", "Remis", "Tablas"};
// Needs the number 1 as its argument, because the singular wording still holds a %d. Larger counts
// belong to commentFCtot, whose noun is plural.
const LangText commentFC = {"Matto in %d mossa", "Mate in %d move", "Mat en %d coup", "Matt in %d Zug",
                            "Mate en %d jugada"};
const LangText commentFCtot = {"Matto in %d mosse", "Mate in %d moves", "Mat en %d coups", "Matt in %d Zuegen",
                               "Mate en %d jugadas"};
const LangText commentC = {"Scacco", "Check", "Echec", "Schach", "Jaque"};
const LangText commentFM = {"Patta per la regola delle 50 mosse", "Draw. 50 moves",
                            "Partie nulle par la regle des 50 coups", "Remis nach 50 Zuegen ohne Schlag",
                            "Tablas por la regla de las 50 jugadas"};
const LangText commentTR = {"Patta per triplice ripetizione", "Draw. 3 repetitions",
                            "Partie nulle par triple repetition", "Remis durch dreifache Wiederholung",
                            "Tablas por triple repeticion"};
const LangText commentLC = {"Carica partita", "Load game", "Charger la partie", "Partie laden", "Cargar partida"};
const LangText commentSC = {"Salvo la partita", "Save game", "Enregistrement", "Partie speichern", "Guardar partida"};
const LangText commentSaved = {"Partita salvata", "Game saved", "Partie enregistree", "Partie gespeichert",
                               "Partida guardada"};
const LangText white2play = {"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss zieht", "Juegan las blancas"};
const LangText black2play = {"Muove il Nero", "Black moves", "Les Noirs jouent", "Schwarz zieht", "Juegan las negras"};
// Indexed by the engine's colour, 0 for White and 1 for Black. whoMan follows the same order, so
// with the engine on 0 the user's text is whoMan[1].
const std::array<LangText, 2> whoEngine = {{
    {"Bianco Quarnelith", "White Quarnelith", "Blancs Quarnelith", "Weiss Quarnelith", "Blancas Quarnelith"},
    {"Nero Quarnelith", "Black Quarnelith", "Noirs Quarnelith", "Schwarz Quarnelith", "Negras Quarnelith"},
}};
const std::array<LangText, 2> whoMan = {{
    {"Giocatore Bianco", "White player", "Joueur blanc", "Du spielst Weiss", "Jugador blanco"},
    {"Giocatore Nero", "Black player", "Joueur noir", "Du spielst Schwarz", "Jugador negro"},
}};
const LangText whiteTime = {"BIANCO", "WHITE", "BLANCS", "WEISS", "BLANCAS"};
const LangText blackTime = {"NERO", "BLACK", "NOIRS", "SCHWARZ", "NEGRAS"};
// A one-digit level gets a leading blank from %2d, so levels 1 to 99 take the same number of
// characters within a language.
const LangText levelMsg = {"Livello %2d", "Level %2d", "Niveau %2d", "Stufe %2d", "Nivel %2d"};
// Addresses the user when it is his turn; waitPL is the opposite message, spoken by the engine. Go
// by the wording when choosing between the two.
const LangText waitPC = {"Tocca a te", "It's your move", "A toi de jouer", "Du bist am Zug", "Te toca mover"};
const LangText waitPL = {"Attendi la mia mossa", "Wait for my move", "Attends mon coup", "Warte auf meinen Zug",
                         "Espera mi jugada"};
const LangText wrgMoveMsg = {"Mossa illegale", "Illegal move", "Coup illegal", "Ungueltiger Zug", "Jugada ilegal"};
const LangText wrgMoveCheckMsg = {"Sei sotto scacco", "You're in check", "Tu es en echec", "Du stehst im Schach",
                                  "Estas en jaque"};
// Has the same strings as optErr, yet both are listed in EngineTexts as separate entries.
const LangText wrgInputMsg = {"Scelta sbagliata", "Wrong option", "Choix incorrect", "Falsche Auswahl",
                              "Opcion incorrecta"};
const LangText loadErr = {"Partita non caricata", "Game not loaded", "Partie non chargee", "Partie nicht geladen",
                          "Partida no cargada"};
const LangText saveErr = {"Partita non salvata", "Game not saved", "Partie non enregistree", "Partie nicht gespeichert",
                          "Partida no guardada"};
const LangText optErr = {"Scelta sbagliata", "Wrong option", "Choix incorrect", "Falsche Auswahl", "Opcion incorrecta"};
const LangText moveErr = {"Mossa sconosciuta", "Move not known", "Coup inconnu", "Unbekannter Zug",
                          "Jugada desconocida"};

// A text added above is not covered by the checks until its address is listed here and the 28 is
// raised both here and in the header. The colour pairs are entered row by row, because the
// elements are pointers to a single LangText.
const std::array<const LangText*, 28> EngineTexts{
    &commentCM,    &commentSM,    &commentFC,    &commentFCtot,  &commentC,   &commentFM,    &commentTR,
    &commentLC,    &commentSC,    &commentSaved, &white2play,    &black2play, &whoEngine[0], &whoEngine[1],
    &whoMan[0],    &whoMan[1],    &whiteTime,    &blackTime,     &levelMsg,   &waitPC,       &waitPL,
    &wrgMoveMsg,   &wrgMoveCheckMsg, &wrgInputMsg, &loadErr,     &saveErr,    &optErr,       &moveErr,
};
