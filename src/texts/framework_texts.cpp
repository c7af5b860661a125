// Texts of the lesson framework: the panel's prompt and scores, the feedback on answers,
// the choices between the parts of a lesson, and the pop-ups.
#include "texts/texts.h"

const LangText t0000{"premi un tasto", "press any key", "tape une touche", "Druecke eine Taste", "pulsa una tecla"};
const LangText t0001{"Punti eserc.", "Exer. points", "Points exerc.", "Aufg. Punkte", "Puntos ejerc."};
const LangText t0002{"Tot.", "Tot.", "Tot.", "Ges.", "Tot."};
const LangText t0003{"Perc.", "Perc.", "Pourc.", "Proz.", "Porc."};
const LangText t0004{"Eserc.", "Exer.", "Exerc.", "Aufg.", "Ejerc."};
const LangText t00041{"di", "of", "sur", "von", "de"};
const LangText t0005{"GIUSTO !", "RIGHT !", "JUSTE !", "RICHTIG !", "CORRECTO !"};
const LangText t0006{"SBAGLIATO !", "WRONG !", "FAUX !", "FALSCH !", "INCORRECTO !"};
const LangText t0007{"Riprova", "Try again", "Essaie encore", "Noch einmal", "Prueba otra vez"};

const LangText t0161{
    "Ti consigliamo di rifare la seconda serie di esercizi. La prima volta il tuo punteggio non e' stato buono",
    "We advise redoing the second set of exercises. You didn't score well the first time around",
    "Nous te conseillons de refaire la deuxieme serie d'exercices. Ton score n'etait pas bon la premiere fois",
    "Wir raten dir, die zweite Reihe der Uebungen noch einmal zu machen. Beim ersten Mal war dein Ergebnis "
    "nicht gut",
    "Te aconsejamos repetir la segunda serie de ejercicios. La primera vez no obtuviste una buena puntuacion",
};
const LangText t0170{
    "Ti consigliamo di ripetere la lezione e i relativi esercizi. La prima volta il tuo punteggio non e' stato "
    "buono",
    "We advise repeating the lesson and related exercises. You didn't score well the first time around",
    "Nous te conseillons de refaire la lecon et ses exercices. Ton score n'etait pas bon la premiere fois",
    "Wir raten dir, die Lektion und ihre Uebungen zu wiederholen. Beim ersten Mal war dein Ergebnis nicht gut",
    "Te aconsejamos repetir la leccion y sus ejercicios. La primera vez no obtuviste una buena puntuacion",
};

const LangText t0181{"per continuare", "to continue", "pour continuer", "zum Weitermachen", "para continuar"};
const LangText t0182{"Freccia destra", "Right Arrow", "Fleche droite", "Pfeil rechts", "Flecha derecha"};
const LangText t0183{"per ripetere", "to repeat", "pour repeter", "zum Wiederholen", "para repetir"};
const LangText t0184{"Freccia sinistra", "Left Arrow", "Fleche gauche", "Pfeil links", "Flecha izquierda"};
const LangText t0190{
    "premi OK per fare la seconda serie di esercizi, un tasto qualsiasi per tornare al menu'",
    "press OK to do the second set of exercises, any key to go to the menu",
    "appuie sur OK pour faire la deuxieme serie d'exercices, n'importe quelle touche pour revenir au menu",
    "druecke OK fuer die zweite Reihe der Uebungen, eine beliebige Taste fuehrt zum Menue",
    "pulsa OK para hacer la segunda serie de ejercicios, cualquier tecla para volver al menu",
};

const LangText t0000end{"Esci", "Quit", "Quitter", "Beenden", "Salir"};
const LangText t0001end{"Sei sicuro?", "Are you sure?", "Tu confirmes?", "Bist du sicher?", "Estas seguro?"};
const LangText t000ch{"scegli un pezzo", "choose a piece", "choisis une piece", "waehle eine Figur", "elige una pieza"};
const LangText YL{"Si'", "Yes", "Oui", "Ja", "Si"};
const LangText NL{"No", "No", "Non", "Nein", "No"};

const std::array<const LangText*, 21> FrameTexts{
    &t0000, &t0001, &t0002, &t0003, &t0004, &t00041, &t0005, &t0006, &t0007, &t0161, &t0170,
    &t0181, &t0182, &t0183, &t0184, &t0190, &t0000end, &t0001end, &t000ch, &YL, &NL,
};
