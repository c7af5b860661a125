// Texts of lesson 2h: the review of the piece lessons. Its grades are shared with the other
// reviews (exercise_texts.cpp).
#include "texts/texts.h"

const LangText kLesson2hLabel{"LEZIONE 2.h", "LESSON 2.h", "LECON 2.h", "LEKTION 2.h", "LECCION 2.h"};
const LangText kLesson2hTitle{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION",
                       "UEBUNGEN ZUR WIEDERHOLUNG", "EJERCICIOS DE REPASO"};
// The captures are named on purpose: a square held by an enemy piece that can be taken counts as
// part of the answer, not only the empty ones.
const LangText kLesson2hShowSquaresIncludingCaptures{
    "Indica in quali case il pezzo puo' andare in 1 mossa, comprese quelle in cui puo' prendere",
    "Show to which squares the piece may go in 1 move, including those in which it may capture",
    "Indique sur quelles cases la piece peut aller en 1 coup, y compris celles ou elle peut prendre",
    "Zeige, auf welche Felder die Figur in 1 Zug gehen kann, auch die, auf denen sie schlagen kann",
    "Indica a que casillas puede ir la pieza en 1 jugada, incluidas aquellas en las que puede capturar",
};
// Singular names in mixed case, kept apart from the capital titles of lessons 2c to 2g.
const LangText kLesson2hKing{"Re", "King", "Roi", "Koenig", "Rey"};
const LangText kLesson2hQueen{"Donna", "Queen", "Dame", "Dame", "Dama"};
const LangText kLesson2hPawn{"Pedone", "Pawn", "Pion", "Bauer", "Peon"};
const LangText kLesson2hKnight{"Cavallo", "Knight", "Cavalier", "Springer", "Caballo"};
// The only piece name of this group with an article, so it does not fit a sentence built for the
// bare nouns.
const LangText kLesson2hTheRook{"La Torre", "The Rook", "La Tour", "Der Turm", "La Torre"};
const LangText kLesson2hBishop{"Alfiere", "Bishop", "Fou", "Laeufer", "Alfil"};

// The order is not that of the definitions: the long instruction is defined third but listed last,
// at index 8.
const std::array<const LangText*, 9> kLesson2hTexts{
    &kLesson2hLabel,   &kLesson2hTitle,  &kLesson2hKing,
    &kLesson2hQueen,   &kLesson2hPawn,   &kLesson2hKnight,
    &kLesson2hTheRook, &kLesson2hBishop, &kLesson2hShowSquaresIncludingCaptures};
