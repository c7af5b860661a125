// Texts of lesson 2a: where the pieces stand at the start and the placement exercises.
#include "texts/texts.h"

const LangText kLesson2aLabel{"LEZIONE 2.a", "LESSON 2.a", "LECON 2.a", "LEKTION 2.a", "LECCION 2.a"};
const LangText kLesson2aTitle{"I PEZZI E IL LORO VALORE", "PIECES AND THEIR VALUE", "LES PIECES ET LEUR VALEUR",
                      "DIE FIGUREN UND IHR WERT", "LAS PIEZAS Y SU VALOR"};
// Heading for placing the pieces; the names after it are the groups to be placed.
const LangText kLesson2aPlacementOfThePieces{"DISPOSIZIONE DEI PEZZI", "PLACEMENT OF THE PIECES",
                                             "PLACEMENT DES PIECES", "AUFSTELLUNG DER FIGUREN",
                                             "COLOCACION DE LAS PIEZAS"};
// The group names run in the order of the starting row from the corner inwards: rooks on a1 and
// h1, knights on b1 and g1, bishops on c1 and f1, then the royal pair and the pawns in front.
const LangText kLesson2aRooks{"Torri", "Rooks", "Tours", "Tuerme", "Torres"};
// The German "Springer" is also the plural, so it rightly equals the singular in lesson 2h; the
// same goes for "Laeufer" below.
const LangText kLesson2aKnights{"Cavalli", "Knights", "Cavaliers", "Springer", "Caballos"};
const LangText kLesson2aBishops{"Alfieri", "Bishops", "Fous", "Laeufer", "Alfiles"};
// One text for two pieces, since each side has a single king and a single queen, while the other
// groups are plurals.
const LangText kLesson2aKingAndQueen{"Re e Donna", "King and Queen", "Roi et Dame", "Koenig und Dame", "Rey y Dama"};
const LangText kLesson2aPawns{"Pedoni", "Pawns", "Pions", "Bauern", "Peones"};
const LangText kLesson2aAllThePieces{"Tutti i pezzi", "All the pieces", "Toutes les pieces", "Alle Figuren",
                                     "Todas las piezas"};
const LangText kLesson2aShowThePiecesSquare{"Indica la casa del pezzo", "Shows the piece's square",
                                            "Montre la case de la piece", "Zeige das Feld der Figur",
                                            "Indica la casilla de la pieza"};
const LangText kLesson2aCorrectPlacement{"Disposizione corretta", "Correct placement", "Placement correct",
                                         "Richtige Aufstellung", "Colocacion correcta"};

// Lists the eleven texts in the order of their definitions. A new group name needs its address
// here and a higher count, or the checks that use the list will not see it.
const std::array<const LangText*, 11> kLesson2aTexts{&kLesson2aLabel,
                                                     &kLesson2aTitle,
                                                     &kLesson2aPlacementOfThePieces,
                                                     &kLesson2aRooks,
                                                     &kLesson2aKnights,
                                                     &kLesson2aBishops,
                                                     &kLesson2aKingAndQueen,
                                                     &kLesson2aPawns,
                                                     &kLesson2aAllThePieces,
                                                     &kLesson2aShowThePiecesSquare,
                                                     &kLesson2aCorrectPlacement};
