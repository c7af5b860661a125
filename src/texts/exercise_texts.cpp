// Texts of the exercises that several lessons share: headings, prompts and answer displays
// of the exercise runners, the piece names and whose move it is, the grades of a review.
#include "texts/texts.h"

const LangText L_ESERCIZI{"ESERCIZI", "EXERCISES", "EXERCICES", "UEBUNGEN", "EJERCICIOS"};
const LangText tu000{"soluzione possibile", "possible solution", "solution possible", "moegliche Loesung",
                     "posible solucion"};
const LangText LRispEs{"giusto", "right", "juste", "richtig", "correcto"};
const LangText LRISP_ES{"giusto", "right", "juste", "richtig", "correcto"};
const LangText L911{"e ora fai la mossa giusta", "and now do the correct move", "et maintenant joue le bon coup",
                    "und jetzt mach den richtigen Zug", "y ahora haz la jugada correcta"};
const LangText tu002{
    "Indica in quali case puoi andare con una mossa",
    "Show to which squares you can go in one move",
    "Indique sur quelles cases tu peux aller en un coup",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst",
    "Indica a que casillas puedes ir en una jugada",
};
const LangText tu0021{
    "Indica in quali case puoi andare con una mossa, comprese quelle in cui puoi prendere un pezzo",
    "Show to which squares you can go in one move including those in which you can take a piece",
    "Indique sur quelles cases tu peux aller en un coup, y compris celles ou tu peux prendre une piece",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst, auch die, auf denen du eine Figur schlagen kannst",
    "Indica a que casillas puedes ir en una jugada, incluidas aquellas en las que puedes capturar una pieza",
};

// German puts the colour first as everywhere; only "Schwarzer Springer" is one pixel wider than a panel
// line, so that one piece says its colour after the name.
const LangText LNPtb{"Torre Bianca", "White Rook", "Tour Blanche", "Weisser Turm", "Torre Blanca"};
const LangText LNPcb{"Cavallo Bianco", "White Knight", "Cavalier Blanc", "Weisser Springer", "Caballo Blanco"};
const LangText LNPab{"Alfiere Bianco", "White Bishop", "Fou Blanc", "Weisser Laeufer", "Alfil Blanco"};
const LangText LNPdb{"Donna Bianca", "White Queen", "Dame Blanche", "Weisse Dame", "Dama Blanca"};
const LangText LNPpb{"Pedone Bianco", "White Pawn", "Pion Blanc", "Weisser Bauer", "Peon Blanco"};
const LangText LNPtn{"Torre Nera", "Black Rook", "Tour Noire", "Schwarzer Turm", "Torre Negra"};
const LangText LNPcn{"Cavallo Nero", "Black Knight", "Cavalier Noir", "Springer schwarz", "Caballo Negro"};
const LangText LNPan{"Alfiere Nero", "Black Bishop", "Fou Noir", "Schwarzer Laeufer", "Alfil Negro"};
const LangText LNPdn{"Donna Nera", "Black Queen", "Dame Noire", "Schwarze Dame", "Dama Negra"};
const LangText LNPrn{"Re Nero", "Black King", "Roi Noir", "Schwarzer Koenig", "Rey Negro"};
const LangText LNPpn{"Pedone Nero", "Black Pawn", "Pion Noir", "Schwarzer Bauer", "Peon Negro"};

const LangText Lmb{"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss zieht", "Juegan las blancas"};
const LangText Lmn{"Muove il Nero", "Black moves", "Les Noirs jouent", "Schwarz zieht", "Juegan las negras"};

const LangText L8e0{
    "Dai scacco matto. Indica il pezzo da muovere e dove muoverlo",
    "Give checkmate. Show the piece to move and where to move it",
    "Fais echec et mat. Indique la piece a jouer et ou la jouer",
    "Setze matt. Zeige die Figur, die ziehen soll, und wohin",
    "Da jaque mate. Indica la pieza que hay que mover y adonde moverla",
};

const LangText Lb220{"Ti consigliamo di rivedere la lezione", "We advise reviewing the lesson",
                     "Nous te conseillons de revoir la lecon", "Wir raten dir, die Lektion zu wiederholen",
                     "Te aconsejamos repasar la leccion"};
const LangText tb2200f{"DISCRETO", "FAIR", "PASSABLE", "BEFRIEDIGEND", "REGULAR"};
const LangText tb2201f{"OTTIMO", "EXCELLENT", "EXCELLENT", "AUSGEZEICHNET", "EXCELENTE"};
const LangText tb2202f{"ECCEZIONALE!", "OUTSTANDING!", "REMARQUABLE!", "HERVORRAGEND!", "EXTRAORDINARIO!"};

const std::array<const LangText*, 25> ExerciseTexts{
    &L_ESERCIZI, &tu000, &LRispEs, &LRISP_ES, &L911,  &tu002, &tu0021,  &LNPtb,   &LNPcb,   &LNPab,
    &LNPdb,      &LNPpb, &LNPtn,   &LNPcn,    &LNPan, &LNPdn, &LNPrn,   &LNPpn,   &Lmb,     &Lmn,
    &L8e0,       &Lb220, &tb2200f, &tb2201f,  &tb2202f,
};
