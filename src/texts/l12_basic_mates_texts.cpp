// Texts of lesson 12: the two elementary mates, their demonstrations and the exercises
// played against the engine.
#include "texts/texts.h"

// The two halves of the lesson have a label each but share the single title below.
const LangText kLesson12aLabel{"LEZIONE 12a", "LESSON 12a", "LECON 12a", "LEKTION 12a", "LECCION 12a"};
const LangText kLesson12bLabel{"LEZIONE 12b", "LESSON 12b", "LECON 12b", "LEKTION 12b", "LECCION 12b"};
const LangText kLesson12Title{"MATTI ELEMENTARI", "SIMPLE CHECKMATES", "MATS SIMPLES", "EINFACHE MATTS", "MATES SENCILLOS"};
// The material is enough without the white King's help: one Rook holds a line while the other
// gives check on the next, and the King is pushed back a line at a time.
const LangText kLesson12KingAndTwoRooksAgainstKing{
    "Re e 2 Torri contro Re",
    "King and 2 Rooks against King",
    "Roi et 2 Tours contre Roi",
    "Koenig und 2 Tuerme gegen Koenig",
    "Rey y 2 Torres contra Rey",
};
const LangText kLesson12ForceTheKingToTheEdge{
    "La strategia giusta e' spingere il Re sul bordo della scacchiera",
    "The correct strategy is to force the King to the edge of chessboard",
    "La bonne strategie est de pousser le Roi vers le bord de l'echiquier",
    "Die richtige Strategie ist, den Koenig an den Rand des Brettes zu draengen",
    "La estrategia correcta es empujar al Rey hacia el borde del tablero",
};
// A Rook controls its whole rank or file, so the King cannot step across it. That is what makes
// the next check drive him towards the edge instead of letting him slip back.
const LangText kLesson12RookBlocksTheEscape{
    "La Torre blocca la fuga del Re",
    "The Rook blocks the King's escape",
    "La Tour bloque la fuite du Roi",
    "Der Turm versperrt dem Koenig die Flucht",
    "La Torre corta la huida del Rey",
};
const LangText kLesson12BlackMakesHisMove{
    "Il Nero fa la sua mossa",
    "Black makes his move",
    "Les Noirs jouent leur coup",
    "Schwarz macht seinen Zug",
    "Las negras hacen su jugada",
};
// Joins the check and its effect in one message, so it fits only a move that does both.
const LangText kLesson12CheckKingForcedToTheEdge{
    "Scacco. Il Re nero e' spinto verso il bordo",
    "Check. The black King is forced to the edge",
    "Echec. Le Roi noir est repousse vers le bord",
    "Schach. Der schwarze Koenig wird an den Rand gedraengt",
    "Jaque. El Rey negro es empujado hacia el borde",
};
// The edge meant here is a file, not a rank: German says "Linie", the chess word for a file. The
// text is true only where the King is driven to the side of the board.
const LangText kLesson12BlackHasOnlyTheLastColumn{
    "Al Nero resta solo l'ultima colonna",
    "Black has only the last column",
    "Il ne reste aux Noirs que la derniere colonne",
    "Schwarz bleibt nur die letzte Linie",
    "A las negras solo les queda la ultima columna",
};
// Announces the mate as well as the end of the plan, so it belongs to the final move only.
const LangText kLesson12StrategyCompleted{
    "Strategia compiuta. Scacco matto!",
    "Strategy completed. Check Mate!",
    "Strategie reussie. Echec et mat!",
    "Strategie vollendet. Schachmatt!",
    "Estrategia cumplida. Jaque mate!",
};
const LangText kLesson12TryTheStrategy{
    "Prova tu a dare scacco matto con questa strategia",
    "Try and carry out the check mate strategy",
    "Essaie a ton tour de faire mat avec cette strategie",
    "Versuche nun selbst, mit dieser Strategie Matt zu setzen",
    "Intenta dar tu el jaque mate con esta estrategia",
};
// Worded as a yes/no question in all five languages; a rewording has to keep "yes" meaning a
// restart.
const LangText kLesson12StartFromTheOriginalPosition{
    "Vuoi ricominciare dalla posizione iniziale?",
    "Do you want to start from the original position?",
    "Veux tu recommencer depuis la position de depart?",
    "Willst du von der Ausgangsstellung neu beginnen?",
    "Quieres empezar de nuevo desde la posicion inicial?",
};
// With a single Rook the mate cannot be forced without the white King, which is why the texts that
// follow speak of him so often.
const LangText kLesson12KingAndRookAgainstKing{
    "Re e Torre contro Re",
    "King and Rook against King",
    "Roi et Tour contre Roi",
    "Koenig und Turm gegen Koenig",
    "Rey y Torre contra Rey",
};
const LangText kLesson12KingHelpsTheRook{
    "Il Re aiuta la Torre",
    "King helps the Rook",
    "Le Roi aide la Tour",
    "Der Koenig hilft dem Turm",
    "El Rey ayuda a la Torre",
};
// The white King takes away the squares in front of his rival. With the black King on E8 and the
// white one on E6, the squares D7, E7 and F7 are barred, so a Rook's check along the eighth rank
// is mate if the Rook cannot be taken or blocked.
const LangText kLesson12WhiteKingPreventsEscape{
    "Il Re nero non puo' fuggire perche' il Re bianco glielo impedisce",
    "The black King cannot escape because the white King prevents him",
    "Le Roi noir ne peut pas fuir car le Roi blanc l'en empeche",
    "Der schwarze Koenig kann nicht fliehen, denn der weisse Koenig hindert ihn",
    "El Rey negro no puede escapar porque el Rey blanco se lo impide",
};
// Says nearly the same as kLesson12CheckKingForcedToTheEdge but does not mention check, so the two
// are not interchangeable.
const LangText kLesson12RookForcesTheKingToTheEdge{
    "La Torre spinge il Re sul bordo",
    "Rook forces the king to the edge",
    "La Tour repousse le Roi vers le bord",
    "Der Turm draengt den Koenig an den Rand",
    "La Torre empuja al Rey hacia el borde",
};
const LangText kLesson12BlackKingTriesToEscape{
    "Il Re nero tenta di fuggire",
    "The black King tries to escape",
    "Le Roi noir essaie de s'echapper",
    "Der schwarze Koenig versucht zu fliehen",
    "El Rey negro intenta escapar",
};
// "Him" is the black King of the text above; the sentence makes no sense unless that one has been
// read first.
const LangText kLesson12WhiteKingPursuesHim{
    "Il Re bianco lo insegue",
    "The white King pursues him",
    "Le Roi blanc le poursuit",
    "Der weisse Koenig verfolgt ihn",
    "El Rey blanco lo persigue",
};

// Nine tables in each of the two rows, in the order of their definitions above. The count 18 is
// also in the declaration in texts.h. An entry left out would still compile and leave a null
// pointer in the last slot, so count the names when adding or removing a table.
const std::array<const LangText*, 18> kLesson12Texts{
    &kLesson12aLabel,   &kLesson12bLabel,  &kLesson12Title, &kLesson12KingAndTwoRooksAgainstKing, &kLesson12ForceTheKingToTheEdge, &kLesson12RookBlocksTheEscape, &kLesson12BlackMakesHisMove, &kLesson12CheckKingForcedToTheEdge, &kLesson12BlackHasOnlyTheLastColumn,
    &kLesson12StrategyCompleted, &kLesson12TryTheStrategy, &kLesson12StartFromTheOriginalPosition,  &kLesson12KingAndRookAgainstKing, &kLesson12KingHelpsTheRook, &kLesson12WhiteKingPreventsEscape, &kLesson12RookForcesTheKingToTheEdge, &kLesson12BlackKingTriesToEscape, &kLesson12WhiteKingPursuesHim,
};
