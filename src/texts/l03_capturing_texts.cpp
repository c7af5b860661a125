// Texts of lesson 3: capturing and the en passant capture.
#include "texts/texts.h"

// ---- 3.a: capturing ----
const LangText kLesson3aLabel{"LEZIONE 3.a", "LESSON 3.a", "LECON 3.a", "LEKTION 3.a", "LECCION 3.a"};
// The same five strings serve as the title of 3.b, which adds a second title text to tell the
// lessons apart.
const LangText kLesson3aTitle{"LA PRESA", "CAPTURING", "LA PRISE", "DAS SCHLAGEN", "LA CAPTURA"};
// Asks for the pieces that can be taken, while the review in lesson 2h asks for the squares that
// can be reached, so the two instructions are not interchangeable.
const LangText kLesson3aWhichPiecesMayBeCaptured{
    "Indica quali pezzi puo' prendere in 1 mossa il pezzo indicato",
    "Indicate which pieces may be captured by the indicated piece in 1 move",
    "Indique quelles pieces la piece indiquee peut prendre en 1 coup",
    "Zeige, welche Figuren die angegebene Figur mit 1 Zug schlagen kann",
    "Indica que piezas puede capturar en 1 jugada la pieza indicada",
};

// ---- 3.b: en passant ----
const LangText kLesson3bLabel{"LEZIONE 3.b", "LESSON 3.b", "LECON 3.b", "LEKTION 3.b", "LECCION 3.b"};
const LangText kLesson3bTitle{"LA PRESA", "CAPTURING", "LA PRISE", "DAS SCHLAGEN", "LA CAPTURA"};
// Four languages keep the French term and Spanish has its own, 'AL PASO'. The single quotes are
// part of the text and come back in the sentences below, which use the same term in lower case.
const LangText kLesson3bTitleEnPassant{"'EN PASSANT'", "'EN PASSANT'", "'EN PASSANT'", "'EN PASSANT'", "'AL PASO'"};
// "As stated" points back to the pawn lesson, where the double first step is taught, so this text
// relies on that lesson coming earlier.
const LangText kLesson3bPawnMayMoveTwoSpaces{
    "Come sai, dalla sua casa di partenza il Pedone puo' avanzare di 2 case",
    "As stated, the Pawn may move forward 2 spaces from its starting position",
    "Comme tu le sais, le Pion peut avancer de 2 cases depuis sa case de depart",
    "Wie du weisst, darf der Bauer von seinem Startfeld aus 2 Felder vorruecken",
    "Como ya sabes, el Peon puede avanzar 2 casillas desde su casilla inicial",
};
// The capture is made as if the pawn had stopped halfway: after e2 to e4, a black pawn on d4 takes
// it by moving to e3.
const LangText kLesson3bBlackMayCaptureAsIfOneSpace{
    "Ora muove il Nero e puo' prendere il Pedone Bianco come se fosse avanzato di 1 casa sola",
    "It's Black's turn to move and he may capture the White Pawn as if he'd moved forward 1 space only",
    "C'est aux Noirs de jouer, ils peuvent prendre le Pion Blanc comme s'il n'avait avance que d'une case",
    "Jetzt zieht Schwarz und darf den weissen Bauern schlagen, als waere er nur 1 Feld vorgerueckt",
    "Ahora juegan las negras y pueden capturar el Peon Blanco como si solo hubiera avanzado 1 casilla",
};
const LangText kLesson3bExampleFromARealGame{
    "Vediamo il seguente esempio tratto da una partita vera",
    "Let's look at the following example taken from a real game",
    "Regardons l'exemple suivant, tire d'une vraie partie",
    "Sehen wir uns ein Beispiel aus einer echten Partie an",
    "Veamos el siguiente ejemplo tomado de una partida real",
};
// The same rule with the colours exchanged: a white pawn on e5 answers d7 to d5 by taking on d6.
const LangText kLesson3bWhiteCanCaptureEnPassant{
    "In questa posizione, quando tocca al Bianco, puoi prendere 'en passant'",
    "From this position, when it's White's move, you can capture 'en passant'",
    "Dans cette position, quand c'est aux Blancs de jouer, tu peux prendre 'en passant'",
    "In dieser Stellung kannst du, wenn Weiss am Zug ist, 'en passant' schlagen",
    "En esta posicion, cuando juegan las blancas, puedes capturar 'al paso'",
};
// The answer is the square the enemy pawn passed over, not the one it stands on; in the case of d7
// to d5 that is d6 and not d5.
const LangText kLesson3bWhereToPutTheWhitePawn{
    "Indica dove va il Pedone Bianco dopo la presa 'en passant'",
    "Show where to put the White Pawn after the 'en passant' capture",
    "Indique ou mettre le Pion Blanc apres la prise 'en passant'",
    "Zeige, wohin der weisse Bauer beim Schlagen 'en passant' kommt",
    "Indica donde va el Peon Blanco tras la captura 'al paso'",
};
// Differs from the text above only in the colour of the pawn, so a change of wording belongs in
// both.
const LangText kLesson3bWhereToPutTheBlackPawn{
    "Indica dove va il Pedone Nero dopo la presa 'en passant'",
    "Show where to put the Black Pawn after the 'en passant' capture",
    "Indique ou mettre le Pion Noir apres la prise 'en passant'",
    "Zeige, wohin der schwarze Bauer beim Schlagen 'en passant' kommt",
    "Indica donde va el Peon Negro tras la captura 'al paso'",
};
const LangText kLesson3bGood{"BRAVO !", "GOOD !", "BRAVO !", "SEHR GUT !", "MUY BIEN !"};
// The right lasts for one move only: if the reply to the double step is something else, that pawn
// can no longer be taken this way. Each language is two joined literals, and the blank at the end
// of the first keeps the words apart.
const LangText kLesson3bCaptureEnPassantAtOnce{
    "Ricorda che puoi prendere 'en passant' solo alla tua mossa successiva. Se non prendi subito il "
    "pedone, dopo non potrai piu' farlo.",
    "Remember you may capture 'en passant' as soon as it's your move again. If you don't take the pawn "
    "soon, you can't do so later.",
    "N'oublie pas que tu peux prendre 'en passant' des que c'est de nouveau ton tour. Si tu ne prends "
    "pas le pion tout de suite, tu ne pourras plus le faire.",
    "Denk daran, dass du 'en passant' nur gleich beim naechsten Zug schlagen darfst. Wenn du den Bauern "
    "nicht sofort schlaegst, geht es spaeter nicht mehr.",
    "Recuerda que puedes capturar 'al paso' en cuanto vuelva a ser tu turno. Si no capturas el peon "
    "enseguida, despues ya no podras hacerlo.",
};

// One list covers both parts of the lesson: indexes 0 to 2 belong to 3.a and 3 to 13 to 3.b. A
// text added to 3.a in its place moves the ones of 3.b along.
const std::array<const LangText*, 14> kLesson3Texts{
    &kLesson3aLabel,
    &kLesson3aTitle,
    &kLesson3aWhichPiecesMayBeCaptured,
    &kLesson3bLabel,
    &kLesson3bTitle,
    &kLesson3bTitleEnPassant,
    &kLesson3bPawnMayMoveTwoSpaces,
    &kLesson3bBlackMayCaptureAsIfOneSpace,
    &kLesson3bExampleFromARealGame,
    &kLesson3bWhiteCanCaptureEnPassant,
    &kLesson3bWhereToPutTheWhitePawn,
    &kLesson3bWhereToPutTheBlackPawn,
    &kLesson3bGood,
    &kLesson3bCaptureEnPassantAtOnce,
};
