/*
 * Supplies the wording of the engine's messages in five languages. A string's place in its
 * LangText is what ties it to a language, so a translation put in the wrong place appears under
 * another language. The strings keep to plain ASCII, writing ue for the German umlaut and leaving
 * accents out. Some are printf formats that need a number filled in, and the table at the end
 * gathers pointers to all the texts.
 */
#include "engine/msgfile.h"

// Italian, English, French, German, Spanish.
const LangText commentCM = {"Scacco matto", "Checkmate", "Echec et mat", "Schachmatt", "Jaque mate"};
// Names no reason for the draw, unlike commentFM and commentTR, which give theirs.
const LangText commentSM = {"Patta", "Draw", "Nulle", "Remis", "Tablas"};
// The singular form, for a mate in 1; commentFCtot is the plural. Each translation must keep
// exactly one %d, because the same int argument is formatted whatever the language.
const LangText commentFC = {"Matto in %d mossa", "Mate in %d move", "Mat en %d coup", "Matt in %d Zug",
                            "Mate en %d jugada"};
const LangText commentFCtot = {"Matto in %d mosse", "Mate in %d moves", "Mat en %d coups", "Matt in %d Zuegen",
                               "Mate en %d jugadas"};
const LangText commentC = {"Scacco", "Check", "Echec", "Schach", "Jaque"};
const LangText commentFM = {"Patta. 50 mosse", "Draw. 50 moves", "Nulle. 50 coups", "Remis. 50 Zuege",
                            "Tablas. 50 jug."};
const LangText commentTR = {"Patta. 3 ripet.", "Draw. 3 repet.", "Nulle. 3 repet.", "Remis. 3 Wiederh.",
                            "Tablas. 3 repet."};
const LangText commentLC = {"Carica partita", "Load game", "Charger partie", "Partie laden", "Cargar partida"};
const LangText commentSC = {"Salva partita", "Save game", "Sauver partie", "Partie speichern", "Guardar partida"};
const LangText commentSaved = {"Partita salvata", "Game saved", "Partie enregistree", "Partie gespeichert",
                               "Partida guardada"};
const LangText white2play = {"Muove il Bianco", "White moves", "Les blancs jouent", "Weiss zieht", "Juegan blancas"};
const LangText black2play = {"Muove il Nero", "Black moves", "Les noirs jouent", "Schwarz zieht", "Juegan negras"};
// The engine's name is cut where the colour's word leaves it too little room on the line.
const std::array<LangText, 2> whoEngine = {{
    {"Bianco Quarnelith", "White Quarnelith", "Blancs Quarnelith", "Weiss Quarnelith", "Blancas Quarnel."},
    {"Nero Quarnelith", "Black Quarnelith", "Noirs Quarnelith", "Schwarz Quarnel.", "Negras Quarnelith"},
}};
// Entry 0 is White and entry 1 Black, as in whoEngine, so one colour index fits both arrays.
const std::array<LangText, 2> whoMan = {{
    {"Giocatore Bianco", "White player", "Joueur blanc", "Spieler Weiss", "Jugador blanco"},
    {"Giocatore Nero", "Black player", "Joueur noir", "Spieler Schwarz", "Jugador negro"},
}};
const LangText whiteTime = {"BIANCO", "WHITE", "BLANCS", "WEISS", "BLANCAS"};
const LangText blackTime = {"NERO", "BLACK", "NOIRS", "SCHWARZ", "NEGRAS"};
// The width of 2 pads a single digit with a space, so level 3 gives "Level  3" and takes as much
// room as a two-digit number.
const LangText levelMsg = {"Livello %2d", "Level %2d", "Niveau %2d", "Stufe %2d", "Nivel %2d"};
const LangText waitPC = {"Tocca a te", "It's your move", "A vous de jouer", "Sie sind am Zug", "Te toca mover"};
const LangText waitPL = {"Attendi la mia mossa", "Wait for my move", "Attendez mon coup", "Warten Sie auf meinen Zug",
                         "Espera mi jugada"};
const LangText wrgMoveMsg = {"Mossa illegale", "Illegal move", "Coup illegal", "Ungueltiger Zug", "Jugada ilegal"};
const LangText wrgMoveCheckMsg = {"Sei sotto scacco", "You're in check", "Vous etes en echec", "Sie stehen im Schach",
                                  "Estas en jaque"};
const LangText wrgInputMsg = {"Opzione errata", "Wrong option", "Option erronee", "Falsche Auswahl", "Opcion erronea"};
const LangText loadErr = {"Partita non caricata", "Game not loaded", "Partie non chargee", "Partie nicht geladen",
                          "Partida no cargada"};
// Saving has a text for success too, commentSaved; for loading there is only the failure text
// loadErr.
const LangText saveErr = {"Partita non salvata", "Game not saved", "Partie non sauvee", "Partie nicht gespeichert",
                          "Partida no guardada"};
// Worded like wrgInputMsg in all five languages but a separate object, so a change to one leaves
// the other as it was.
const LangText optErr = {"Opzione errata", "Wrong option", "Option erronee", "Falsche Auswahl", "Opcion erronea"};
const LangText moveErr = {"Mossa sconosciuta", "Move not known", "Coup inconnu", "Zug unbekannt",
                          "Jugada desconocida"};

// Holds addresses, not copies, so the texts are not duplicated. The size is written out: a text
// added here needs a larger count or the code does not compile, while a count larger than the list
// leaves null pointers at the end.
const std::array<const LangText*, 28> EngineTexts{
    &commentCM,    &commentSM,    &commentFC,    &commentFCtot,  &commentC,   &commentFM,    &commentTR,
    &commentLC,    &commentSC,    &commentSaved, &white2play,    &black2play, &whoEngine[0], &whoEngine[1],
    &whoMan[0],    &whoMan[1],    &whiteTime,    &blackTime,     &levelMsg,   &waitPC,       &waitPL,
    &wrgMoveMsg,   &wrgMoveCheckMsg, &wrgInputMsg, &loadErr,     &saveErr,    &optErr,       &moveErr,
};
