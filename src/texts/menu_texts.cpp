// Texts of the lesson menu: the title of each line and the number in front of it.
#include "texts/texts.h"

const LangText kMenuLesson1Chessboard{"La scacchiera", "The Chessboard", "L'echiquier", "Das Schachbrett",
                                      "El tablero"};
const LangText kMenuLesson2aPlacementOfThePieces{"Disposizione dei pezzi", "Placement of the pieces",
                                                 "Placement des pieces", "Aufstellung der Figuren",
                                                 "Colocacion de las piezas"};
const LangText kMenuLesson2bKing{"Il Re", "King", "Le Roi", "Der Koenig", "El Rey"};
const LangText kMenuLesson2cRook{"La Torre", "Rook", "La Tour", "Der Turm", "La Torre"};
const LangText kMenuLesson2dBishop{"L'Alfiere", "Bishop", "Le Fou", "Der Laeufer", "El Alfil"};
const LangText kMenuLesson2eQueen{"La Donna", "Queen", "La Dame", "Die Dame", "La Dama"};
const LangText kMenuLesson2fKnight{"Il Cavallo", "Knight", "Le Cavalier", "Der Springer", "El Caballo"};
const LangText kMenuLesson2gPawn{"Il Pedone", "Pawn", "Le Pion", "Der Bauer", "El Peon"};
const LangText kMenuLesson2hReviewExercises{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                      "Uebungen zur Wiederholung", "Ejercicios de repaso"};
const LangText kMenuLesson3aCapturing{"La cattura", "Capturing", "La prise", "Das Schlagen", "La captura"};
const LangText kMenuLesson3bEnPassantCapture{"La presa 'en passant'", "'En passant' capture", "La prise 'en passant'",
                      "Schlagen 'en passant'", "La captura 'al paso'"};
const LangText kMenuLesson4aChecking{"Lo scacco", "Checking", "L'echec", "Schach bieten", "El jaque"};
const LangText kMenuLesson4bCastling{"L'arrocco", "Castling", "Le roque", "Die Rochade", "El enroque"};
const LangText kMenuLesson4cCheckmating{"Lo scacco matto", "Checkmating", "L'echec et mat", "Schachmatt setzen",
                                        "El jaque mate"};
const LangText kMenuLesson5AdvantageousExchanges{"Cambi vantaggiosi", "Advantageous exchanges", "Echanges avantageux",
                                                 "Vorteilhafter Tausch", "Cambios ventajosos"};
const LangText kMenuLesson6Defense{"La difesa", "Defense", "La defense", "Die Verteidigung", "La defensa"};
const LangText kMenuLesson7CheckToTheKing{"Scacco al Re", "Check to the King", "Echec au Roi", "Schach dem Koenig",
                                          "Jaque al Rey"};
const LangText kMenuLesson8Checkmates{"Dare scacco matto", "Checkmates", "Faire mat", "Matt setzen", "Dar mate"};
const LangText kMenuLesson9Attacks{"Gli attacchi", "Attacks", "Les attaques", "Angriffe", "Los ataques"};
const LangText kMenuLesson10CallingADraw{"La patta", "Calling a draw", "La partie nulle", "Das Remis", "Las tablas"};
const LangText kMenuLesson11ReviewExercises{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                       "Uebungen zur Wiederholung", "Ejercicios de repaso"};
const LangText kMenuLesson12SimpleCheckmates{"Matti elementari", "Simple checkmates", "Mats elementaires",
                                             "Einfache Mattbilder", "Mates elementales"};
const LangText kMenuEmptyLine{"", "", "", "", ""};
const LangText kMenuLesson13AgainstTheComputer{"Contro il computer", "Against the computer", "Contre l'ordinateur",
                                               "Gegen den Computer", "Contra el ordenador"};

const char* const kMenuLesson1Number = "1.";
const char* const kMenuLesson2aNumber = "2.a";
const char* const kMenuLesson2bNumber = "2.b";
const char* const kMenuLesson2cNumber = "2.c";
const char* const kMenuLesson2dNumber = "2.d";
const char* const kMenuLesson2eNumber = "2.e";
const char* const kMenuLesson2fNumber = "2.f";
const char* const kMenuLesson2gNumber = "2.g";
const char* const kMenuLesson2hNumber = "2.h";
const char* const kMenuLesson3aNumber = "3.a";
const char* const kMenuLesson3bNumber = "3.b";
const char* const kMenuLesson4aNumber = "4.a";
const char* const kMenuLesson4bNumber = "4.b";
const char* const kMenuLesson4cNumber = "4.c";
const char* const kMenuLesson5Number = "5.";
const char* const kMenuLesson6Number = "6.";
const char* const kMenuLesson7Number = "7.";
const char* const kMenuLesson8Number = "8.";
const char* const kMenuLesson9Number = "9.";
const char* const kMenuLesson10Number = "10.";
const char* const kMenuLesson11Number = "11.";
const char* const kMenuLesson12Number = "12.";
const char* const kMenuEmptyLineNumber = "";
const char* const kMenuLesson13Number = "13.";

// The lines in menu order: the left column (lines 0-11), then the right (12-23).
const std::array<const LangText*, 24> kMenuTitles{
    // left column
    &kMenuLesson1Chessboard, &kMenuLesson2aPlacementOfThePieces, &kMenuLesson2bKing, &kMenuLesson2cRook,
    &kMenuLesson2dBishop, &kMenuLesson2eQueen, &kMenuLesson2fKnight, &kMenuLesson2gPawn,
    &kMenuLesson2hReviewExercises, &kMenuLesson3aCapturing, &kMenuLesson3bEnPassantCapture, &kMenuLesson4aChecking,
    // right column
    &kMenuLesson4bCastling, &kMenuLesson4cCheckmating, &kMenuLesson5AdvantageousExchanges, &kMenuLesson6Defense,
    &kMenuLesson7CheckToTheKing, &kMenuLesson8Checkmates, &kMenuLesson9Attacks, &kMenuLesson10CallingADraw,
    &kMenuLesson11ReviewExercises, &kMenuLesson12SimpleCheckmates, &kMenuEmptyLine,
    &kMenuLesson13AgainstTheComputer,
};
const std::array<const char*, 24> kMenuNumbers{
    kMenuLesson1Number, kMenuLesson2aNumber, kMenuLesson2bNumber, kMenuLesson2cNumber, kMenuLesson2dNumber,
    kMenuLesson2eNumber, kMenuLesson2fNumber, kMenuLesson2gNumber, kMenuLesson2hNumber, kMenuLesson3aNumber,
    kMenuLesson3bNumber, kMenuLesson4aNumber,
    kMenuLesson4bNumber, kMenuLesson4cNumber, kMenuLesson5Number, kMenuLesson6Number, kMenuLesson7Number,
    kMenuLesson8Number, kMenuLesson9Number, kMenuLesson10Number, kMenuLesson11Number, kMenuLesson12Number,
    kMenuEmptyLineNumber, kMenuLesson13Number,
};
