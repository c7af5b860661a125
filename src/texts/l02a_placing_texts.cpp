// Texts of lesson 2a: where the pieces stand at the start and the placement exercises.
#include "texts/texts.h"

const LangText ta2000{"LEZIONE 2.a", "LESSON 2.a", "LECON 2.a", "LEKTION 2.a", "LECCION 2.a"};
const LangText ta2001{"I PEZZI E IL LORO VALORE", "PIECES AND THEIR VALUE", "LES PIECES ET LEUR VALEUR",
                      "DIE FIGUREN UND IHR WERT", "LAS PIEZAS Y SU VALOR"};
const LangText ta2010{"DISPOSIZIONE DEI PEZZI", "PLACEMENT OF THE PIECES", "PLACEMENT DES PIECES",
                      "AUFSTELLUNG DER FIGUREN", "COLOCACION DE LAS PIEZAS"};
const LangText ta2020{"Torri", "Rooks", "Tours", "Tuerme", "Torres"};
const LangText ta2030{"Cavalli", "Knights", "Cavaliers", "Springer", "Caballos"};
const LangText ta2040{"Alfieri", "Bishops", "Fous", "Laeufer", "Alfiles"};
const LangText ta2050{"Re e Donna", "King and Queen", "Roi et Dame", "Koenig und Dame", "Rey y Dama"};
const LangText ta2060{"Pedoni", "Pawns", "Pions", "Bauern", "Peones"};
const LangText ta2210{"Tutti i pezzi", "All the pieces", "Toutes les pieces", "Alle Figuren", "Todas las piezas"};
const LangText ta2120{"Indica la casa del pezzo", "Shows the piece's square", "Montre la case de la piece",
                      "Zeige das Feld der Figur", "Indica la casilla de la pieza"};
const LangText ta2160{"Disposizione corretta", "Correct placement", "Placement correct", "Richtige Aufstellung",
                      "Colocacion correcta"};

const std::array<const LangText*, 11> L2aTexts{&ta2000, &ta2001, &ta2010, &ta2020, &ta2030, &ta2040,
                                                &ta2050, &ta2060, &ta2210, &ta2120, &ta2160};
