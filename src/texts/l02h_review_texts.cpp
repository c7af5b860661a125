// Texts of lesson 2h: the review of the piece lessons. Its grades are shared with the other
// reviews (exercise_texts.cpp).
#include "texts/texts.h"

const LangText tb2000fin{"LEZIONE 2.h", "LESSON 2.h", "LECON 2.h", "LEKTION 2.h", "LECCION 2.h"};
const LangText tb2000f{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION",
                       "UEBUNGEN ZUR WIEDERHOLUNG", "EJERCICIOS DE REPASO"};
const LangText tb2020f{
    "Indica in quali case il pezzo puo' andare in 1 mossa, comprese quelle in cui puo' prendere",
    "Show to which squares the piece may go in 1 move, including those in which it may capture",
    "Indique sur quelles cases la piece peut aller en 1 coup, y compris celles ou elle peut prendre",
    "Zeige, auf welche Felder die Figur in 1 Zug gehen kann, auch die, auf denen sie schlagen kann",
    "Indica a que casillas puede ir la pieza en 1 jugada, incluidas aquellas en las que puede capturar",
};
const LangText tb2101f{"Re", "King", "Roi", "Koenig", "Rey"};
const LangText tb2102f{"Donna", "Queen", "Dame", "Dame", "Dama"};
const LangText tb2103f{"Pedone", "Pawn", "Pion", "Bauer", "Peon"};
const LangText tb2104f{"Cavallo", "Knight", "Cavalier", "Springer", "Caballo"};
const LangText tb2105f{"La Torre", "The Rook", "La Tour", "Der Turm", "La Torre"};
const LangText tb2106f{"Alfiere", "Bishop", "Fou", "Laeufer", "Alfil"};

const std::array<const LangText*, 9> L2hTexts{&tb2000fin, &tb2000f, &tb2101f, &tb2102f, &tb2103f,
                                               &tb2104f,   &tb2105f, &tb2106f, &tb2020f};
