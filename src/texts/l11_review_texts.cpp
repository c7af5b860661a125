// Texts of lesson 11, the review exercises. Its exercises borrow the prompts of the lessons
// they review (L5e0 and L6e20 are lesson 5's and 6's tables).
#include "texts/texts.h"

const LangText L_10{"LEZIONE 11", "LESSON 11", "LECON 11", "LEKTION 11", "LECCION 11"};
const LangText L_11{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION", "UEBUNGEN ZUR WIEDERHOLUNG",
                    "EJERCICIOS DE REPASO"};

const std::array<const LangText*, 4> L11Texts{&L_10, &L_11, &L5e0, &L6e20};
