// Texts of lesson 11, the review exercises. Its exercises borrow the prompts of the lessons
// they review; the two of lessons 5 and 6 are defined here too, weak, so that those lessons'
// own tables take their place once they are in.
#include "shell/testi.h"

const LangText L_10{"LEZIONE 11", "LESSON 11", "LECON 11", "LEKTION 11", "LECCION 11"};
const LangText L_11{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION", "UEBUNGEN ZUR WIEDERHOLUNG",
                    "EJERCICIOS DE REPASO"};

[[gnu::weak]] extern const LangText L5e0{
    "Indica se la presa che puo' fare il pezzo bordato di giallo e' vantaggiosa",
    "Show if the capture the piece outlined in yellow can make is favourable",
    "Indique si la prise que peut faire la piece encadree en jaune est avantageuse",
    "Zeige, ob das Schlagen mit der gelb umrandeten Figur vorteilhaft ist",
    "Indica si la captura que puede hacer la pieza enmarcada en amarillo es ventajosa",
};
[[gnu::weak]] extern const LangText L6e20{
    "Difendi il pezzo in pericolo muovendo un altro pezzo. Attento a non perdere pezzi",
    "Defend the piece in jeopardy by moving another piece. Be careful not to lose pieces",
    "Defends la piece en danger en jouant une autre piece. Fais attention a ne pas perdre de pieces",
    "Verteidige die bedrohte Figur mit dem Zug einer anderen Figur. Pass auf, dass du keine Figur verlierst",
    "Defiende la pieza en peligro moviendo otra pieza. Ten cuidado de no perder piezas",
};

const std::array<const LangText*, 4> L11Texts{&L_10, &L_11, &L5e0, &L6e20};
