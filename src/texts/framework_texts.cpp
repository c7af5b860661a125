// Texts of the lesson framework: the panel's prompt and scores, the feedback on answers,
// the choices between the parts of a lesson, and the pop-ups.
#include "texts/texts.h"

// Holds the short labels, feedback, advice and pop-up words that lessons share, each in five
// languages picked by number. ShellExit, for one, passes kQuit[currentLanguage] to its question,
// so with currentLanguage at 1 the child reads "Quit". The pointer array at the end lists the same
// constants for AllTextTables, which offers them as "framework".
const LangText kPressAnyKey{"premi un tasto", "press any key", "tape une touche", "Druecke eine Taste",
                            "pulsa una tecla"};
const LangText kExercisePointsLabel{"Punti eserc.", "Exer. points", "Points exerc.", "Aufg. Punkte", "Puntos ejerc."};
const LangText kTotalLabel{"Tot.", "Tot.", "Tot.", "Ges.", "Tot."};
const LangText kPercentageLabel{"Perc.", "Perc.", "Pourc.", "Proz.", "Porc."};
const LangText kExerciseLabel{"Eserc.", "Exer.", "Exerc.", "Aufg.", "Ejerc."};
// A bare word with no spaces and no "%s", so the numbers and the gaps around it have to come from
// the code that draws it.
const LangText kExerciseOf{"di", "of", "sur", "von", "de"};
const LangText kRightAnswer{"GIUSTO !", "RIGHT !", "JUSTE !", "RICHTIG !", "CORRECTO !"};
const LangText kWrongAnswer{"SBAGLIATO !", "WRONG !", "FAUX !", "FALSCH !", "INCORRECTO !"};
const LangText kTryAgain{"Riprova", "Try again", "Essaie encore", "Noch einmal", "Prueba otra vez"};

// The German text is two literals that the compiler joins. The space after "Ergebnis" keeps the
// words apart, and a comma between the pieces would make two entries and push Spanish out of its
// place.
const LangText kAdviseRedoingSecondSetOfExercises{
    "Ti consigliamo di rifare la seconda serie di esercizi. La prima volta il tuo punteggio non e' stato buono",
    "We advise redoing the second set of exercises. You didn't score well the first time around",
    "Nous te conseillons de refaire la deuxieme serie d'exercices. Ton score n'etait pas bon la premiere fois",
    "Wir raten dir, die zweite Reihe der Uebungen noch einmal zu machen. Beim ersten Mal war dein Ergebnis "
    "nicht gut",
    "Te aconsejamos repetir la segunda serie de ejercicios. La primera vez no obtuviste una buena puntuacion",
};
// Advises the whole lesson, where the text above advises only the second set; the second sentence
// is the same in both. Here the Italian is the split one: a comma after its first piece would put
// "buono" at index 1, where English belongs.
const LangText kAdviseRepeatingLessonAndExercises{
    "Ti consigliamo di ripetere la lezione e i relativi esercizi. La prima volta il tuo punteggio non e' stato "
    "buono",
    "We advise repeating the lesson and related exercises. You didn't score well the first time around",
    "Nous te conseillons de refaire la lecon et ses exercices. Ton score n'etait pas bon la premiere fois",
    "Wir raten dir, die Lektion und ihre Uebungen zu wiederholen. Beim ersten Mal war dein Ergebnis nicht gut",
    "Te aconsejamos repetir la leccion y sus ejercicios. La primera vez no obtuviste una buena puntuacion",
};

const LangText kToContinue{"per continuare", "to continue", "pour continuer", "zum Weitermachen", "para continuar"};
const LangText kRightArrow{"Freccia destra", "Right Arrow", "Fleche droite", "Pfeil rechts", "Flecha derecha"};
const LangText kToRepeat{"per ripetere", "to repeat", "pour repeter", "zum Wiederholen", "para repetir"};
const LangText kLeftArrow{"Freccia sinistra", "Left Arrow", "Fleche gauche", "Pfeil links", "Flecha izquierda"};
// Offers two ways on in one text. "OK" stays untranslated in all five languages.
const LangText kPressOkForSecondSetAnyKeyForMenu{
    "premi OK per fare la seconda serie di esercizi, un tasto qualsiasi per tornare al menu'",
    "press OK to do the second set of exercises, any key to go to the menu",
    "appuie sur OK pour faire la deuxieme serie d'exercices, n'importe quelle touche pour revenir au menu",
    "druecke OK fuer die zweite Reihe der Uebungen, eine beliebige Taste fuehrt zum Menue",
    "pulsa OK para hacer la segunda serie de ejercicios, cualquier tecla para volver al menu",
};

const LangText kQuit{"Esci", "Quit", "Quitter", "Beenden", "Salir"};
// Names no action, so it suits any confirmation; the action has its own text, such as kQuit.
const LangText kAreYouSure{"Sei sicuro?", "Are you sure?", "Tu confirmes?", "Bist du sicher?", "Estas seguro?"};
const LangText kChooseAPiece{"scegli un pezzo", "choose a piece", "choisis une piece", "waehle eine Figur",
                             "elige una pieza"};
// The first letters are S, Y, O, J and S, none of them the N that opens kNoLabel in every
// language, so one letter is enough to tell the answers apart.
const LangText kYesLabel{"Si'", "Yes", "Oui", "Ja", "Si"};
const LangText kNoLabel{"No", "No", "Non", "Nein", "No"};

// Holds addresses, not copies, so a wording changed above is seen here at once. A new message
// needs its line here and a size of 22.
const std::array<const LangText*, 21> kFrameworkTexts{
    &kPressAnyKey,
    &kExercisePointsLabel,
    &kTotalLabel,
    &kPercentageLabel,
    &kExerciseLabel,
    &kExerciseOf,
    &kRightAnswer,
    &kWrongAnswer,
    &kTryAgain,
    &kAdviseRedoingSecondSetOfExercises,
    &kAdviseRepeatingLessonAndExercises,
    &kToContinue,
    &kRightArrow,
    &kToRepeat,
    &kLeftArrow,
    &kPressOkForSecondSetAnyKeyForMenu,
    &kQuit,
    &kAreYouSure,
    &kChooseAPiece,
    &kYesLabel,
    &kNoLabel,
};
