/*
 * Carries the user's input from the game front to a move on the board. ReadCommand leaves a text
 * and an option; AnswerCommand checks a move text against the generated moves and turns a legal
 * one into userMove with the option kCommandEnterMove. EnterUserMove then puts userMove in the
 * next history slot, and EnterMove makes it, switches the clocks and lets CommentOnPosition look
 * for the end of the game. Tests of moves not yet made run with depth raised by one, and lower it
 * again.
 */
#include "engine/commands.h"

#include "engine/pgn.h"

#include <algorithm>
#include <cstring>

#include "engine/game_driver.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/game_state.h"

CommandText pendingCommand{};
int16_t pendingOption = 0;
int16_t optionRead = 0;

namespace {

// The word of each option.
constexpr std::array<const char*, 15> kOptionWords = {"QUIT",     "NEWGAME",  "TURNBOARD", "PLAYMOVE", "BACKMOVE",
                                                 "LEVEL",    "HINTMOVE", "SAVEGAME",  "LOADGAME", "FORWARDMOVE",
                                                 "EDITBOARD", "PVVALUE", "    ",      " ",        "REVIEWGAME"};

// The piece of userMove's promotion was chosen by the user already (while the engine thought
// ahead), so entering it asks no more.
bool promotionChosen = false;

void SetCommandWord(const char* word) {
    std::strncpy(pendingCommand.data(), word, pendingCommand.size() - 1);
    pendingCommand.back() = 0;
}

// Castling and en passant are special too, but carry king and pawn as their piece.
bool IsPromotion(const ChessMove& m) { return m.special && m.piece >= queen && m.piece <= knight; }

// The user's piece for a promotion of player's pawn.
int16_t UserPromotionPiece() {
    const int16_t p = ActiveGameFront().AskPromotionType();
    return p >= queen && p <= knight ? p : int16_t{queen};
}

void AcceptMoveText() {
    int8_t to, from;
    // A text that does not name two squares is left as it is, without a message.
    if (!CommandSquares(to, from)) return;
    ++depth;
    userMove = kNoMove;
    promotionChosen = false;
    GenerateMoves();
    for (int i = 0; i < bufferCount; ++i)
        if (moveBuffer[i].to == to && moveBuffer[i].from == from) {
            userMove = moveBuffer[i];  // for a promotion the queen's, which EnterMove lets the user change
            break;
        }
    // The test for check runs before depth is lowered again, at the ply the move was generated
    // for.
    const bool legal = IsMove(userMove), inCheck = legal && LeavesKingInCheck(userMove);
    --depth;
    if (!legal || inCheck) {
        userMove = kNoMove;
        ShowError(legal ? GameMessage::YouAreInCheck : GameMessage::IllegalMove);
        ClearCommand();
        return;
    }
    SetCommandToMove();
    // Both are set, since TakeReadOption would otherwise bring back the option read before.
    pendingOption = optionRead = kCommandEnterMove;
}

}  // namespace

void ReadCommand() {
    const int16_t code =
        ActiveGameFront().ReadUserMove(boardTurned, pendingCommand, playingLevel, *commandSwitches, pliesPlayed);
    pendingCommand.back() = 0;
    optionRead = pendingOption = OptionOfInputCode(code);
    if (pendingOption != kCommandNone) SetCommandWord(kOptionWords[pendingOption]);
}

int16_t OptionOfInputCode(int16_t code) {
    switch (code) {
    case 64: return gameEnded ? kCommandNone : kCommandPlayNow;
    case 65: return kCommandTakeBack;
    case 66: return gameEnded ? kCommandNone : kCommandReplay;
    case 67: return gameEnded ? kCommandNone : kCommandHint;
    case 110: return kCommandMenu;
    case 0x3B00: return kCommandNewGame;
    case 0x3C00: return kCommandTurnBoard;
    case 0x3F00: return kCommandLevel;
    case 0x4100: return kCommandSave;
    case 0x4200: return kCommandLoad;
    case 0x3D00: return kCommandReview;
    default: return kCommandNone;
    }
}

void TakeReadOption() { pendingOption = optionRead; }
void ClearCommand() { pendingCommand[0] = 0; }
int16_t LacksCommandWord() { return pendingCommand[0] < 'A' || pendingCommand[0] > 'Z'; }
void SetCommandToMove() { SetCommandWord("Move"); }
int16_t CommandIsMove() { return std::strcmp(pendingCommand.data(), "Move") == 0; }

int8_t SquareFromLetters(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return -1;
    // E4 gives 16 * 3 + 4 = 52, which is 0x34.
    return static_cast<int8_t>(16 * (rank - '1') + (file - 'A'));
}

int16_t CommandSquares(int8_t& to, int8_t& from) {
    if (std::strlen(pendingCommand.data()) != 4) return 0;
    from = SquareFromLetters(pendingCommand[0], pendingCommand[1]);
    to = SquareFromLetters(pendingCommand[2], pendingCommand[3]);
    return from >= 0 && to >= 0;
}

void ShowError(GameMessage message) { ActiveGameFront().ShowMessage(message); }

// A command that cannot be answered yet stays in pendingCommand: a move text while thinkingOwnMove
// is set, or a hint while hintLine is empty.
void AnswerCommand() {
    if (pendingOption == kCommandNone) {
        if (LacksCommandWord()) {
            ShowError(GameMessage::WrongInput);
            ClearCommand();
        } else if (!thinkingOwnMove) {
            AcceptMoveText();
        }
    } else if (pendingOption == kCommandHint) {
        if (thinkingOwnMove) {
            ShowHint(bestLine);
            ClearCommand();
        } else if (IsMove(hintLine[0])) {
            ShowHint(hintLine);
            ClearCommand();
        }
    }
}

// --- Game moves --------------------------------------------------------------------------

void StopGameClock() {
    if (gameClockRunning) {
        UpdateClock(gameClocks[runningClockColor]);
        ActiveGameFront().ShowClock(runningClockColor, gameClocks[runningClockColor].elapsed);
    }
    gameClockRunning = 0;
}

void StartGameClock(int16_t color) {
    // The running clock is stopped first, so its time is booked to the old colour before
    // runningClockColor changes.
    StopGameClock();
    runningClockColor = color;
    gameClockRunning = 1;
    StartClock(gameClocks[color]);
}

void EnterMove(ChessMove& move) {
    GameFront& front = ActiveGameFront();
    const int p = depth + 1;  // the move's slot
    front.ClearComment();
    // The question is put only with driverState 0, and not again when IsExpectedReply has already
    // asked.
    if (IsPromotion(move) && move.piece == queen && driverState == 0 && !promotionChosen)
        move.piece = UserPromotionPiece();
    promotionChosen = false;
    front.ShowMoveList(pliesPlayed, gameSideToMove, p);
    MakeMove(move);
    MarkEngineMove();
    front.ShowMoveMade(move);
    CommentOnPosition();
    StartGameClock(gameSideToMove);
}

void EnterUserMove() {
    // EnterMove gets the history slot itself, so a piece chosen for a promotion is stored there
    // and not in userMove.
    HistorySlot(depth + 1) = userMove;
    ClearHint();
    EnterMove(HistorySlot(depth + 1));
    MarkUserMove();
}

// The user's move while the engine thinks ahead on its expected reply (in slot depth + 1,
// taken off the board): true when it is that reply. A promotion's piece is the user's choice
// even then.
bool IsExpectedReply() {
    const ChessMove& expected = HistorySlot(depth + 1);
    // The user is asked here only if the expected reply promotes on the same squares; otherwise
    // the moves differ anyway and the question is left to EnterMove.
    if (IsPromotion(userMove) && userMove.from == expected.from && userMove.to == expected.to &&
        IsPromotion(expected)) {
        userMove.piece = UserPromotionPiece();
        promotionChosen = true;
    }
    return MovesEqual(userMove, expected);
}

// Returns 0 when the player has a legal move, 1 for checkmate and 2 for stalemate; the loop stops
// at the first legal move.
int16_t MateOrStalemate() {
    ++depth;
    GenerateMoves();
    bool canMove = false;
    for (int i = 0; i < bufferCount && !canMove; ++i) canMove = !LeavesKingInCheck(moveBuffer[i]);
    --depth;
    if (canMove) return 0;
    return AttacksSquare(opponent, KingSquare(player)) ? 1 : 2;
}

void CommentOnPosition() {
    const bool canMove = MateOrStalemate() == 0;
    const bool inCheck = AttacksSquare(opponent, KingSquare(player));
    GameComment comment = GameComment::None;
    int16_t n = 0;
    if (!canMove) {
        gameEnded = 1;
        if (exerciseGame) driverState = 3;
        endCause = inCheck ? 1 : 2;
        comment = inCheck ? GameComment::Checkmate : GameComment::Stalemate;
    } else if (hintValue >= 29824) {
        comment = GameComment::MateIn;
        // With hintValue 31424 this gives (31936 - 31424) / 256 = 2; the lowest value accepted,
        // 29824, gives 8.
        n = static_cast<int16_t>((31936 - hintValue) / 256);
    }
    // A check replaces the announcement of a mate.
    if (inCheck && canMove) {
        comment = GameComment::Check;
    } else if (canMove || !inCheck) {  // a checkmate stays one, whatever the counts say
        // The count is in single moves of one side, so 100 are fifty by each.
        if (FiftyMoveCount() >= 100) {
            if (exerciseGame) driverState = 3;
            endCause = 5;
            comment = GameComment::FiftyMoves;
        } else if (RepetitionCount(0) >= 3) {
            if (exerciseGame) driverState = 3;
            endCause = 3;
            comment = GameComment::Repetition;
        }
    }
    if (comment != GameComment::None) ActiveGameFront().ShowComment(comment, n);
}

void ShowHint(const std::array<ChessMove, kMaxPly + 1>& line) {
    const ChessMove m = line[0];
    if (!IsMove(m)) return;
    ++depth;
    // IsPseudoLegal comes first, so LeavesKingInCheck is not asked about a move that does not fit
    // the present board.
    const bool legal = IsPseudoLegal(m) && !LeavesKingInCheck(m);
    --depth;
    if (!legal) return;
    GameFront& front = ActiveGameFront();
    // Each pass makes the move and takes it back, so the user sees it twice and the position ends
    // unchanged.
    for (int i = 0; i < 2; ++i) {
        MakeMove(m);
        front.ShowMoveMade(m);
        TakeBackMove(m);
        front.ShowMoveTakenBack(m);
    }
}
