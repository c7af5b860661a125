// Texts of lesson 11, the review exercises. Its exercises borrow the prompts of the lessons
// they review (kLesson5IsTheCaptureFavourable and kLesson6DefendByMovingAnotherPiece are lesson 5's and 6's tables).
#include "texts/texts.h"

const LangText kLesson11Label{"LEZIONE 11", "LESSON 11", "LECON 11", "LEKTION 11", "LECCION 11"};
const LangText kLesson11Title{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION",
                              "UEBUNGEN ZUR WIEDERHOLUNG", "EJERCICIOS DE REPASO"};

const std::array<const LangText*, 4> kLesson11Texts{&kLesson11Label, &kLesson11Title, &kLesson5IsTheCaptureFavourable,
                                                    &kLesson6DefendByMovingAnotherPiece};
