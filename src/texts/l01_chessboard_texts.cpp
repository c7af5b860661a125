// Texts of lesson 1: the chessboard, its squares, files, ranks and square names.
#include "texts/texts.h"

// The label and the title are in capitals throughout, so accents vanish from them too: "LECON",
// "L'ECHIQUIER".
const LangText kLesson1Label{"LEZIONE 1", "LESSON 1", "LECON 1", "LEKTION 1", "LECCION 1"};
const LangText kLesson1Title{"LA SCACCHIERA", "THE CHESSBOARD", "L'ECHIQUIER", "DAS SCHACHBRETT", "EL TABLERO"};
// Neighbouring literals with no comma between them join into one string, so these eight literals
// make five texts. The blank before a closing quote separates the joined words: "16 pezzi " and
// "ciascuno." A comma added inside a sentence would shift the languages after it, and a comma lost
// between two languages would merge them.
const LangText kLesson1ChessIsABattleBetweenTwoPlayers{
    "Gli scacchi sono una battaglia fra due giocatori, il BIANCO e il NERO, che iniziano la partita con 16 pezzi "
    "ciascuno.",
    "Chess is a battle between two players, the WHITEs and the BLACKs, who start the game with 16 pieces each.",
    "Les echecs sont une bataille entre deux joueurs, les BLANCS et les NOIRS, qui commencent la partie avec 16 "
    "pieces chacun.",
    "Schach ist ein Kampf zwischen zwei Spielern, WEISS und SCHWARZ, die die Partie mit je 16 Figuren beginnen.",
    "El ajedrez es una batalla entre dos jugadores, las BLANCAS y las NEGRAS, que empiezan la partida con 16 "
    "piezas cada uno.",
};
// Only the English sentence is split over two literals; the commas, not the lines, mark where a
// language ends.
const LangText kLesson1BoardOf64Squares{
    "I pezzi si muovono su una scacchiera di 64 case. La scacchiera ha case BIANCHE e NERE alternate.",
    "The pieces are moved on a board made up of 64 squares or spaces. The board is checkered with WHITE and BLACK "
    "squares.",
    "Les pieces se deplacent sur un plateau de 64 cases. Les cases sont tour a tour BLANCHES et NOIRES.",
    "Die Figuren ziehen auf einem Brett aus 64 Feldern. Die Felder sind abwechselnd WEISS und SCHWARZ.",
    "Las piezas se mueven en un tablero de 64 casillas. Las casillas son BLANCAS y NEGRAS alternadas.",
};
// Introduces the two parts of a square's name, which the next texts explain one after the other.
// The words in capitals are the terms being taught, so a translation should keep the emphasis on
// the same ones.
const LangText kLesson1EachSquareHasLetterAndNumber{
    "Ogni casa ha la sua LETTERA e il suo NUMERO.",
    "Each square has its own LETTER and NUMBER.",
    "Chaque case a sa LETTRE et son NUMERO.",
    "Jedes Feld hat seinen BUCHSTABEN und seine ZAHL.",
    "Cada casilla tiene su LETRA y su NUMERO.",
};
// The capitalised words here are the long forms of kLesson1VerticalLabel and
// kLesson1HorizontalLabel. If a language changes its term, change its short label as well.
const LangText kLesson1LettersVerticalNumbersHorizontal{
    "Le lettere indicano le colonne VERTICALI, i numeri le traverse ORIZZONTALI",
    "Letters label the VERTICAL rows, numbers the HORIZONTAL",
    "Les lettres nomment les lignes VERTICALES, les chiffres les HORIZONTALES",
    "Buchstaben bezeichnen die SENKRECHTEN Reihen, Zahlen die WAAGERECHTEN",
    "Las letras indican las columnas VERTICALES, los numeros las filas HORIZONTALES",
};
// Short forms of the terms in the sentence above, cut with a full stop. German has its own pair,
// SENKR. and WAAG., from SENKRECHTEN and WAAGERECHTEN.
const LangText kLesson1VerticalLabel{"VERT.", "VERT.", "VERT.", "SENKR.", "VERT."};
const LangText kLesson1HorizontalLabel{"ORIZZ.", "HORIZ.", "HORIZ.", "WAAG.", "HORIZ."};
// Every language takes two literals here, ten in all for five texts. The sentence fixes the order
// of a name as letter first, then number: the square in column e and row 4 is e4.
const LangText kLesson1SquareNamedByCoordinates{
    "Ogni casa ha un nome dato dalle sue COORDINATE, la lettera della colonna VERTICALE e il numero della "
    "traversa ORIZZONTALE.",
    "Each square has its own name called by its COORDINATES, the VERTICAL row's letter and the HORIZONTAL row's "
    "number.",
    "Chaque case a un nom fait de ses COORDONNEES, la lettre de la colonne VERTICALE et le chiffre de la rangee "
    "HORIZONTALE.",
    "Jedes Feld hat einen Namen aus seinen KOORDINATEN, dem Buchstaben der SENKRECHTEN Reihe und der Zahl der "
    "WAAGERECHTEN Reihe.",
    "Cada casilla tiene un nombre dado por sus COORDENADAS, la letra de la columna VERTICAL y el numero de la "
    "fila HORIZONTAL.",
};
const LangText kLesson1TheseAreTheSquaresNames{
    "Questi sono i nomi delle case",
    "These are the squares' names",
    "Voici les noms des cases",
    "Das sind die Namen der Felder",
    "Estos son los nombres de las casillas",
};
// The task that follows from kLesson1TheseAreTheSquaresNames: there the names are given, here the
// user has to write one.
const LangText kLesson1WriteTheNameOfTheSquare{
    "Scrivi il nome della casa indicata",
    "Write the names of the shown square",
    "Ecris le nom de la case indiquee",
    "Schreibe den Namen des gezeigten Feldes",
    "Escribe el nombre de la casilla indicada",
};
// First half of a hint that kLesson1ThenTheNumber completes. The order matches the way a name is
// written, so for e4 the e is looked for before the 4.
const LangText kLesson1FirstFindTheLetter{
    "Prima trova la lettera",
    "First find the letter",
    "Trouve d'abord la lettre",
    "Suche zuerst den Buchstaben",
    "Primero busca la letra",
};
// Starts in lower case because it carries on the sentence begun by kLesson1FirstFindTheLetter; on
// its own it would read as a fragment.
const LangText kLesson1ThenTheNumber{"poi il numero", "then the number", "puis le chiffre", "dann die Zahl",
                                     "luego el numero"};

// Thirteen texts come from this lesson; the last entry, kExercisesHeading, is declared through the
// included header and defined elsewhere. Only its address is taken, so it does not matter which
// source file is initialised first. When a text is added, raise the 14 too: spare places are
// filled with null pointers.
const std::array<const LangText*, 14> kLesson1Texts{&kLesson1Label,
                                                    &kLesson1Title,
                                                    &kLesson1ChessIsABattleBetweenTwoPlayers,
                                                    &kLesson1BoardOf64Squares,
                                                    &kLesson1EachSquareHasLetterAndNumber,
                                                    &kLesson1LettersVerticalNumbersHorizontal,
                                                    &kLesson1VerticalLabel,
                                                    &kLesson1HorizontalLabel,
                                                    &kLesson1SquareNamedByCoordinates,
                                                    &kLesson1TheseAreTheSquaresNames,
                                                    &kLesson1WriteTheNameOfTheSquare,
                                                    &kLesson1FirstFindTheLetter,
                                                    &kLesson1ThenTheNumber,
                                                    &kExercisesHeading};
