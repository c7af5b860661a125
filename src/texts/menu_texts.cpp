// Texts of the lesson menu: the title of each line and the number in front of it.
#include "texts/texts.h"

const LangText tm1000{"La scacchiera", "The Chessboard", "L'echiquier", "Das Schachbrett", "El tablero"};
const LangText tm200a{"Disposizione dei pezzi", "Placement of the pieces", "Placement des pieces",
                      "Aufstellung der Figuren", "Colocacion de las piezas"};
const LangText tm200b{"Il Re", "King", "Le Roi", "Der Koenig", "El Rey"};
const LangText tm200c{"La Torre", "Rook", "La Tour", "Der Turm", "La Torre"};
const LangText tm200d{"L'Alfiere", "Bishop", "Le Fou", "Der Laeufer", "El Alfil"};
const LangText tm200e{"La Donna", "Queen", "La Dame", "Die Dame", "La Dama"};
const LangText tm200f{"Il Cavallo", "Knight", "Le Cavalier", "Der Springer", "El Caballo"};
const LangText tm200g{"Il Pedone", "Pawn", "Le Pion", "Der Bauer", "El Peon"};
const LangText tm200h{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                      "Uebungen zur Wiederholung", "Ejercicios de repaso"};
const LangText tm300a{"La cattura", "Capturing", "La prise", "Das Schlagen", "La captura"};
const LangText tm300b{"La presa 'en passant'", "'En passant' capture", "La prise 'en passant'",
                      "Schlagen 'en passant'", "La captura 'al paso'"};
const LangText tm400a{"Lo scacco", "Checking", "L'echec", "Schach bieten", "El jaque"};
const LangText tm400b{"L'arrocco", "Castling", "Le roque", "Die Rochade", "El enroque"};
const LangText tm400c{"Lo scacco matto", "Checkmating", "L'echec et mat", "Schachmatt setzen", "El jaque mate"};
const LangText tm500{"Cambi vantaggiosi", "Advantageous exchanges", "Echanges avantageux", "Vorteilhafter Tausch",
                     "Cambios ventajosos"};
const LangText tm600{"La difesa", "Defense", "La defense", "Die Verteidigung", "La defensa"};
const LangText tm700{"Scacco al Re", "Check to the King", "Echec au Roi", "Schach dem Koenig", "Jaque al Rey"};
const LangText tm800{"Dare scacco matto", "Checkmates", "Faire mat", "Matt setzen", "Dar mate"};
const LangText tm900{"Gli attacchi", "Attacks", "Les attaques", "Angriffe", "Los ataques"};
const LangText tm10_00{"La patta", "Calling a draw", "La partie nulle", "Das Remis", "Las tablas"};
const LangText tm11_00{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                       "Uebungen zur Wiederholung", "Ejercicios de repaso"};
const LangText tm12_00{"Matti elementari", "Simple checkmates", "Mats elementaires", "Einfache Mattbilder",
                       "Mates elementales"};
const LangText tm13_00{"", "", "", "", ""};
const LangText tm13_00a{"Contro il computer", "Against the computer", "Contre l'ordinateur", "Gegen den Computer",
                        "Contra el ordenador"};

const char* const tm1000n = "1.";
const char* const tm200an = "2.a";
const char* const tm200bn = "2.b";
const char* const tm200cn = "2.c";
const char* const tm200dn = "2.d";
const char* const tm200en = "2.e";
const char* const tm200fn = "2.f";
const char* const tm200gn = "2.g";
const char* const tm200hn = "2.h";
const char* const tm300an = "3.a";
const char* const tm300bn = "3.b";
const char* const tm400an = "4.a";
const char* const tm400bn = "4.b";
const char* const tm400cn = "4.c";
const char* const tm500n = "5.";
const char* const tm600n = "6.";
const char* const tm700n = "7.";
const char* const tm800n = "8.";
const char* const tm900n = "9.";
const char* const tm10_00n = "10.";
const char* const tm11_00n = "11.";
const char* const tm12_00n = "12.";
const char* const tm13_00n = "";
const char* const tm13_00an = "13.";
