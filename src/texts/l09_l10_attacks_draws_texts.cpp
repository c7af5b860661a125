// Texts of lessons 9 and 10: attacks, stalemate and perpetual check.
#include "texts/texts.h"

// ---- Lesson 9: attacks ----
const LangText kLesson9Label{"LEZIONE 9", "LESSON 9", "LECON 9", "LEKTION 9", "LECCION 9"};
// A LangText has exactly five slots, in the order Italian, English, French, German, Spanish. A
// sixth string would not compile, but a missing one would silently leave a null pointer for
// InLanguage to return.
const LangText kLesson9Title{"ATTACCHI", "ATTACKS", "ATTAQUES", "ANGRIFFE", "ATAQUES"};
// The order of the five strings is the only thing that ties a sentence to its language. With
// currentLanguage at 3, InLanguage returns the fourth string here, the German one; swapping two
// lines would show the wrong language without any compile error.
const LangText kLesson9TwoRooksAttackTheKnight{
    "Le 2 Torri bianche attaccano il Cavallo",
    "The 2 white Rooks attack the Knight",
    "Les 2 Tours blanches attaquent le Cavalier",
    "Die 2 weissen Tuerme greifen den Springer an",
    "Las 2 Torres blancas atacan al Caballo",
};
// This one defender and the two Rooks of the text above are the counts that the next question sums
// up, so the three wordings have to stay in agreement.
const LangText kLesson9KnightDefendedByTheRook{
    "Il Cavallo e' difeso dalla Torre nera",
    "Knight defended by Black Rook",
    "Le Cavalier est defendu par la Tour noire",
    "Der Springer wird vom schwarzen Turm gedeckt",
    "El Caballo esta defendido por la Torre negra",
};
// The counts decide the exchange: a white Rook takes the Knight, the black Rook takes back, and
// the second white Rook takes that one. White gives a Rook and gets a Knight and a Rook. The
// strings are plain ASCII, with an apostrophe or a double vowel in place of accents and umlauts
// (e', Tuerme), and no opening question mark in Spanish.
const LangText kLesson9DoesItPayToTakeTheKnight{
    "Il Cavallo e' attaccato due volte e difeso una volta. Conviene prenderlo?",
    "The Knight's been attacked twice and defended once. Does it pay to take it?",
    "Le Cavalier est attaque deux fois et defendu une fois. Ca vaut le coup de le prendre?",
    "Der Springer wird zweimal angegriffen und einmal gedeckt. Lohnt es sich, ihn zu schlagen?",
    "El Caballo esta atacado dos veces y defendido una vez. Te conviene capturarlo?",
};
// The answer to the question above; the piece gained is the Knight, since the Rooks that come off
// cancel out.
const LangText kLesson9YesWeGainAPiece{
    "Si', perche' guadagniamo un pezzo.",
    "Yes, because we gain a piece.",
    "Oui, car nous gagnons une piece.",
    "Ja, denn wir gewinnen eine Figur.",
    "Si, porque ganamos una pieza.",
};
// The same two-against-one count with the colours turned round: here the attacked piece is
// White's, so it is Black who profits from the exchange.
const LangText kLesson9BishopAttackedTwiceDefendedOnce{
    "L'Alfiere bianco e' attaccato due volte e difeso una volta",
    "The white Bishop's been attacked twice and defended once",
    "Le Fou blanc est attaque deux fois et defendu une fois",
    "Der weisse Laeufer wird zweimal angegriffen und einmal gedeckt",
    "El Alfil blanco esta atacado dos veces y defendido una vez",
};
// Names neither side nor piece, so the wording holds for whichever colour makes the capture.
const LangText kLesson9ItPaysToCapture{
    "Conviene prendere perche' guadagniamo un pezzo",
    "It pays to capture because we gain a piece",
    "Prendre vaut le coup, car nous gagnons une piece",
    "Schlagen lohnt sich, denn wir gewinnen eine Figur",
    "Conviene capturar porque ganamos una pieza",
};
// The rule as an instruction: look for the piece with more attackers than defenders. The text
// gives only the number of attackers, 2.
const LangText kLesson9TakeThePieceAttackedTwice{
    "Prendi il pezzo attaccato 2 volte",
    "Take the piece that's been attacked twice",
    "Prends la piece attaquee 2 fois",
    "Schlage die Figur, die 2mal angegriffen wird",
    "Captura la pieza atacada 2 veces",
};

// Help texts of the eight exercises.
const LangText kLesson9HelpBishopD6UnderAttack{
    "L'Alfiere in D6 e' sotto attacco",
    "Bishop D6 is under attack",
    "Le Fou en D6 est attaque",
    "Der Laeufer auf D6 wird angegriffen",
    "El Alfil en D6 esta atacado",
};
// Each help has its piece and square written into the sentence, so it is true only for a position
// with that piece on that square. Moving the piece in an exercise means changing all five strings.
const LangText kLesson9HelpKnightC7UnderAttack{
    "Il Cavallo in C7 e' sotto attacco",
    "C7 Knight is under attack",
    "Le Cavalier en C7 est attaque",
    "Der Springer auf C7 wird angegriffen",
    "El Caballo en C7 esta atacado",
};
const LangText kLesson9HelpKnightF4UnderAttack{
    "Il Cavallo in F4 e' sotto attacco",
    "F4 Knight is under attack",
    "Le Cavalier en F4 est attaque",
    "Der Springer auf F4 wird angegriffen",
    "El Caballo en F4 esta atacado",
};
// Differs from the D5 help below by a single digit in each string, so the two are easy to mix up
// when editing.
const LangText kLesson9HelpPawnD4UnderAttack{
    "Il Pedone in D4 e' sotto attacco",
    "D4 Pawn is under attack",
    "Le Pion en D4 est attaque",
    "Der Bauer auf D4 wird angegriffen",
    "El Peon en D4 esta atacado",
};
const LangText kLesson9HelpPawnD5UnderAttack{
    "Il Pedone in D5 e' sotto attacco",
    "D5 Pawn is under attack",
    "Le Pion en D5 est attaque",
    "Der Bauer auf D5 wird angegriffen",
    "El Peon en D5 esta atacado",
};
const LangText kLesson9HelpKnightF6UnderAttack{
    "Il Cavallo in F6 e' sotto attacco",
    "F6 Knight is under attack",
    "Le Cavalier en F6 est attaque",
    "Der Springer auf F6 wird angegriffen",
    "El Caballo en F6 esta atacado",
};
// Has the same wording as kLesson9HelpPawnD4UnderAttack but is a table of its own, with its own
// name and address. A change of wording in one does not reach the other.
const LangText kLesson9HelpPawnD4UnderAttackAgain{
    "Il Pedone in D4 e' sotto attacco",
    "D4 Pawn is under attack",
    "Le Pion en D4 est attaque",
    "Der Bauer auf D4 wird angegriffen",
    "El Peon en D4 esta atacado",
};
// The Rook is feminine in French and Spanish, hence "attaquee" and "atacada" where the other helps
// have "attaque" and "atacado". The helps therefore cannot be built from one pattern by swapping
// in the piece's name.
const LangText kLesson9HelpRookE3UnderAttack{
    "La Torre in E3 e' sotto attacco",
    "E3 Rook is under attack",
    "La Tour en E3 est attaquee",
    "Der Turm auf E3 wird angegriffen",
    "La Torre en E3 esta atacada",
};

// ---- Lesson 10: stalemate, perpetual check, draw ----
const LangText kLesson10Label{"LEZIONE 10", "LESSON 10", "LECON 10", "LEKTION 10", "LECCION 10"};
const LangText kLesson10Title{
    "STALLO, SCACCO PERPETUO, PATTA",
    "STALEMATE, PERPETUAL CHECK, DRAW",
    "PAT, ECHEC PERPETUEL, NULLE",
    "PATT, DAUERSCHACH, REMIS",
    "AHOGADO, JAQUE PERPETUO, TABLAS",
};
const LangText kLesson10InThePositionOfTheBoard{
    "Nella posizione della scacchiera",
    "In the position of the board",
    "Dans la position de l'echiquier",
    "In der Stellung auf dem Brett",
    "En la posicion del tablero",
};
// This text and the next three tell one story: check, the King gets out, White checks again, and
// the game is drawn because this can go on without end.
const LangText kLesson10CheckToTheKing{"Scacco al Re", "Check to the King", "Echec au Roi", "Schach dem Koenig",
                                       "Jaque al Rey"};
const LangText kLesson10KingGetsOutOfCheck{
    "Il Re esce dallo scacco",
    "King gets out of check",
    "Le Roi sort de l'echec",
    "Der Koenig entkommt dem Schach",
    "El Rey sale del jaque",
};
const LangText kLesson10WhiteKeepsChecking{
    "Il Bianco continua a dare scacco al Re",
    "White continues to check the King",
    "Les Blancs continuent a mettre le Roi en echec",
    "Weiss bietet dem Koenig weiter Schach",
    "Las blancas siguen dando jaque al Rey",
};
// Neither side is mated here: the draw comes from checks that Black cannot stop. It is one of the
// longest messages, and TextTable records a width or a number of lines for a text's place, so a
// longer translation may no longer fit.
const LangText kLesson10PerpetualCheckIsADraw{
    "Si e' creato uno scacco perpetuo, il Nero non puo' sfuggire, la partita e' patta",
    "A perpetual check situation has evolved. Black can't escape, a draw is called",
    "C'est un echec perpetuel, les Noirs ne peuvent pas s'echapper, la partie est nulle",
    "Ein Dauerschach ist entstanden, Schwarz kann nicht entkommen, die Partie ist remis",
    "Es un jaque perpetuo, las negras no pueden escapar, la partida es tablas",
};
// kExerciseWhiteMoves, declared in texts.h, has the same English wording but is a separate table,
// so a change here does not alter that one.
const LangText kLesson10WhiteMoves{"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss zieht",
                                   "Juegan las blancas"};
// Both halves of the sentence matter: with no legal move the King would be mated if he were in
// check, and it is the absence of check that makes the game a draw. The German string is the
// longest, about 100 characters, and so the first to outgrow its place.
const LangText kLesson10StalemateIsADraw{
    "E' stallo, il Re nero non puo' muoversi ma non e' sotto scacco. La partita e' patta",
    "It's a stalemate, the black King can't move, but it's not under check. A draw is called",
    "C'est pat, le Roi noir ne peut pas bouger mais il n'est pas en echec. La partie est nulle",
    "Das ist Patt, der schwarze Koenig kann nicht ziehen, steht aber nicht im Schach. Die Partie ist remis",
    "Es ahogado, el Rey negro no puede moverse pero no esta en jaque. La partida es tablas",
};

// Holds the addresses of the tables, not copies: 17 of lesson 9, then 9 of lesson 10. The size 26
// is repeated in texts.h and must change in both places. Too many entries fail to compile, but too
// few leave null pointers at the end, which a loop over the list would then dereference. A new
// table also needs its extern declaration in the header, because a const at namespace scope is
// otherwise private to its source file.
const std::array<const LangText*, 26> kLessons9And10Texts{
    &kLesson9Label,
    &kLesson9Title,
    &kLesson9TwoRooksAttackTheKnight,
    &kLesson9KnightDefendedByTheRook,
    &kLesson9DoesItPayToTakeTheKnight,
    &kLesson9YesWeGainAPiece,
    &kLesson9BishopAttackedTwiceDefendedOnce,
    &kLesson9ItPaysToCapture,
    &kLesson9TakeThePieceAttackedTwice,
    &kLesson9HelpBishopD6UnderAttack,
    &kLesson9HelpKnightC7UnderAttack,
    &kLesson9HelpKnightF4UnderAttack,
    &kLesson9HelpPawnD4UnderAttack,
    &kLesson9HelpPawnD5UnderAttack,
    &kLesson9HelpKnightF6UnderAttack,
    &kLesson9HelpPawnD4UnderAttackAgain,
    &kLesson9HelpRookE3UnderAttack,
    &kLesson10Label,
    &kLesson10Title,
    &kLesson10InThePositionOfTheBoard,
    &kLesson10CheckToTheKing,
    &kLesson10KingGetsOutOfCheck,
    &kLesson10WhiteKeepsChecking,
    &kLesson10PerpetualCheckIsADraw,
    &kLesson10WhiteMoves,
    &kLesson10StalemateIsADraw,
};
