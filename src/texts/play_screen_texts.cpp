// Texts of the play screen: the confirmations of a new game and of loading, the menu of
// function keys and the level dialog.
#include "texts/texts.h"

// Equal to kPlayF1NewPlay in every language but English, where the menu says "New Play". They are
// separate tables, so the question and the menu line can be worded apart.
const LangText kPlayNewGame{"Nuova partita", "New game", "Nouvelle partie", "Neue Partie", "Nueva partida"};
const LangText kPlayLoadingGame{"Caricare la partita?", "Loading game", "Charger la partie ?", "Partie laden?",
                         "Cargar la partida?"};
const LangText kPlayF1NewPlay{"Nuova partita", "New Play", "Nouvelle partie", "Neue Partie", "Nueva partida"};
// The key is in the table's name but not in the text, so whatever draws the menu has to supply
// "F2" itself. The same holds for the other menu lines.
const LangText kPlayF2RotateTheBoard{"Gira la scacchiera", "Rotate the board", "Tourner l'echiquier", "Brett drehen",
                                     "Girar el tablero"};
const LangText kPlayF5Level{"Livello", "Level", "Niveau", "Stufe", "Nivel"};
const LangText kPlayF7Save{"Salva", "Save", "Enregistrer", "Speichern", "Guardar"};
const LangText kPlayF8Load{"Carica", "Load", "Charger", "Laden", "Cargar"};
// The range is written out in all five strings; allowing other levels means editing each of them.
const LangText kPlayChooseYourLevel{"Scegli il tuo livello da 0 a 9", "Choose your Level from 0 to 9",
                         "Choisis ton niveau de 0 a 9", "Waehle deine Stufe von 0 bis 9", "Elige tu nivel de 0 a 9"};
// A printf format: each language must keep exactly one %d, and the argument must be an int. Level
// 3 gives "Livello attuale 3" in Italian. FillIn is no use here, since it replaces "%s".
const LangText kPlayCurrentLevel{"Livello attuale %d", "Current level %d", "Niveau actuel %d", "Aktuelle Stufe %d",
                         "Nivel actual %d"};
const LangText kPlayGameOver{"Partita finita", "Game over", "Partie terminee", "Partie beendet", "Partida terminada"};
// Unlike the menu lines, this text spells out its key, so it can stand alone; a change of key
// would have to be made in all five strings.
const LangText kPlayF1NewGame{"F1 nuova partita", "F1 new game", "F1 nouvelle partie", "F1 neue Partie",
                          "F1 nueva partida"};
// The key's name is translated (Invio, Entree, Intro) while "OK" stays the same in every language,
// so it should match the label on the button.
const LangText kPlayEnterOrOkToConfirm{"Invio o OK per confermare", "Enter or OK to confirm",
                                       "Entree ou OK pour valider", "Enter oder OK bestaetigt",
                                       "Intro u OK para confirmar"};

// A game that could not be written to games.pgn (the games written before are untouched).
const LangText kPlayGameNotWrittenToGamesPgn{"Partita non scritta in games.pgn", "Game not written to games.pgn",
                            "Partie non ecrite dans games.pgn", "Partie nicht in games.pgn geschrieben",
                            "Partida no escrita en games.pgn"};

// Follows the order of the declarations in texts.h, where the confirmation line comes before the
// two end-of-game lines, not the order of the definitions above. The size 13 must agree with the
// header; with one name too few the last pointer would be null.
const std::array<const LangText*, 13> kPlayScreenTexts{&kPlayNewGame,
                                                       &kPlayLoadingGame,
                                                       &kPlayF1NewPlay,
                                                       &kPlayF2RotateTheBoard,
                                                       &kPlayF5Level,
                                                       &kPlayF7Save,
                                                       &kPlayF8Load,
                                                       &kPlayChooseYourLevel,
                                                       &kPlayCurrentLevel,
                                                       &kPlayEnterOrOkToConfirm,
                                                       &kPlayGameOver,
                                                       &kPlayF1NewGame,
                                                       &kPlayGameNotWrittenToGamesPgn};
