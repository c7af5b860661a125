// Texts of lessons 2b-2g: how the king, rook, bishop, queen, knight and pawn move.
#include "texts/texts.h"

// ---- Names, labels, titles ----
const LangText tb2002{"RE", "KING", "ROI", "KOENIG", "REY"};
const LangText tb2001r{"LA TORRE", "THE ROOK", "LA TOUR", "DER TURM", "LA TORRE"};
const LangText tb2001a{"L'ALFIERE", "THE BISHOP", "LE FOU", "DER LAEUFER", "EL ALFIL"};
const LangText tb2001q{"DONNA", "QUEEN", "DAME", "DAME", "DAMA"};
const LangText tb2001kn{"CAVALLO", "KNIGHT", "CAVALIER", "SPRINGER", "CABALLO"};
const LangText tb2001w{"PEDONE", "PAWN", "PION", "BAUER", "PEON"};
const LangText tb2000king{"LEZIONE 2.b", "LESSON 2.b", "LECON 2.b", "LEKTION 2.b", "LECCION 2.b"};
const LangText tb2000r{"LEZIONE 2.c", "LESSON 2.c", "LECON 2.c", "LEKTION 2.c", "LECCION 2.c"};
const LangText tb2000a{"LEZIONE 2.d", "LESSON 2.d", "LECON 2.d", "LEKTION 2.d", "LECCION 2.d"};
const LangText tb2000q{"LEZIONE 2.e", "LESSON 2.e", "LECON 2.e", "LEKTION 2.e", "LECCION 2.e"};
const LangText tb2000kn{"LEZIONE 2.f", "LESSON 2.f", "LECON 2.f", "LEKTION 2.f", "LECCION 2.f"};
const LangText tb2000w{"LEZIONE 2.g", "LESSON 2.g", "LECON 2.g", "LEKTION 2.g", "LECCION 2.g"};
const LangText tb2001{"SUA MAESTA' IL RE", "HIS MAJESTY THE KING", "SA MAJESTE LE ROI", "SEINE MAJESTAET DER KOENIG",
                      "SU MAJESTAD EL REY"};

// ---- Demonstrations ----
const LangText tb2010{"Il movimento del Re", "Movement of the King", "Le deplacement du Roi",
                      "Wie der Koenig zieht", "El movimiento del Rey"};
const LangText tb2011{
    "di una casa in qualsiasi direzione",
    "one square in any direction",
    "d'une case dans n'importe quelle direction",
    "ein Feld in jede Richtung",
    "una casilla en cualquier direccion",
};
const LangText tb2010r{"Il movimento della Torre", "Movement of the Rook", "Le deplacement de la Tour",
                       "Wie der Turm zieht", "El movimiento de la Torre"};
const LangText tb2012r{
    "Si muove di quante case vuoi in verticale o in orizzontale",
    "Moves of any no. of spaces in a vert. or horiz. direction",
    "Va d'autant de cases que tu veux a la verticale ou a l'horizontale",
    "Zieht beliebig viele Felder senkrecht oder waagerecht",
    "Se mueve las casillas que quieras en vertical u horizontal",
};
const LangText tb2010a{"Il movimento dell'Alfiere", "Movement of the Bishop", "Le deplacement du Fou",
                       "Wie der Laeufer zieht", "El movimiento del Alfil"};
const LangText tb2012a{
    "Si muove di quante case vuoi in diagonale",
    "Moves of any no. of spaces in a diagonal dir.",
    "Va d'autant de cases que tu veux en diagonale",
    "Zieht beliebig viele Felder schraeg",
    "Se mueve las casillas que quieras en diagonal",
};
const LangText tb2010q{"Il movimento della Donna", "Movement of the Queen", "Le deplacement de la Dame",
                       "Wie die Dame zieht", "El movimiento de la Dama"};
const LangText tb2012q{
    "Si muove di quante case vuoi in qualsiasi direzione",
    "Moves of any no. of spaces in any direction",
    "Va d'autant de cases que tu veux dans n'importe quelle direction",
    "Zieht beliebig viele Felder in jede Richtung",
    "Se mueve las casillas que quieras en cualquier direccion",
};
const LangText tb2010kn{"Il movimento del Cavallo", "Movement of the Knight", "Le deplacement du Cavalier",
                        "Wie der Springer zieht", "El movimiento del Caballo"};
const LangText tb2012kn{
    "Si muove a L, due case in verticale o in orizzontale e una a destra o a sinistra",
    "Moves in an 'L', 2 horiz. or vert. spaces and 1 space to the right or left",
    "Va en L, deux cases a la verticale ou a l'horizontale et une a droite ou a gauche",
    "Zieht wie ein L, zwei Felder senkrecht oder waagerecht und eins nach rechts oder links",
    "Se mueve en L, dos casillas en vertical u horizontal y una a la derecha o a la izquierda",
};
const LangText tb2010w{"Il movimento del Pedone", "Movement of the Pawn", "Le deplacement du Pion",
                       "Wie der Bauer zieht", "El movimiento del Peon"};
const LangText tb2012w{
    "Avanza di una casa e non puo' tornare indietro.",
    "Moves one square forward and may not turn back.",
    "Avance d'une case et ne peut pas reculer.",
    "Zieht ein Feld vorwaerts und darf nie zurueck.",
    "Avanza una casilla y no puede retroceder.",
};
const LangText tb2019w{
    "Alla sua prima mossa puo' avanzare di 1 o 2 case.",
    "May move 1 or 2 spaces forward on its first move.",
    "A son premier coup, il peut avancer de 1 ou 2 cases.",
    "Beim ersten Zug darf er 1 oder 2 Felder vorruecken.",
    "En su primera jugada puede avanzar 1 o 2 casillas.",
};
const LangText tb2040w{"CATTURA", "CAPTURING", "PRISE", "SCHLAGEN", "CAPTURA"};
const LangText tb2050w{"PROMOZIONE", "PROMOTION", "PROMOTION", "UMWANDLUNG", "PROMOCION"};

const std::array<const LangText*, 28> L2Texts{
    &tb2002,  &tb2001r, &tb2001a,  &tb2001q,  &tb2001kn, &tb2001w,  &tb2000king, &tb2000r,  &tb2000a,  &tb2000q,
    &tb2000kn, &tb2000w, &tb2001,   &tb2010,   &tb2011,   &tb2010r,  &tb2012r,    &tb2010a,  &tb2012a,  &tb2010q,
    &tb2012q, &tb2010kn, &tb2012kn, &tb2010w,  &tb2012w,  &tb2019w,  &tb2040w,    &tb2050w,
};
