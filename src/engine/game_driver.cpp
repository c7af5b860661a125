/*
 * Runs a game between a user and the engine as a state machine on driverState: 0 waits for the
 * user, 1 carries out a command, 2 is the engine's turn and 3 leaves RunGame. Within its turn the
 * engine thinks, plays and then ponders on the expected reply, and can go round again without
 * returning to the user. The played position has depth -1 with past moves in the slots at and
 * below it; searches run at depth 0, and their callers put -1 back. Taking moves back lowers depth
 * further, and DropTakenBackMoves must bring it back before new play.
 */
#include "engine/game_driver.h"

#include <algorithm>

#include "engine/evaluate.h"
#include "engine/levels.h"
#include "engine/saved_game.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "engine/pgn.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "engine/game_state.h"
#include "engine/commands.h"

int16_t driverState = 0;
// Step within EngineTurn: 0 thinks, 1 plays the move found, anything else ponders.
int16_t engineTurnStep = 0;
int16_t boardTurned = 0;
int16_t exerciseGame = 0;
int16_t engineInLibrary = 0;

namespace {
PlaySwitches gameSwitches{};
PlayReportLines gameReportLines{};
}  // namespace

// These point to the copies that RunGame fills from its options.
const PlaySwitches* commandSwitches = &gameSwitches;
const PlayReportLines* reportLines = &gameReportLines;

namespace {

// driverState never leaves the end of an exercise game once a move has reached it.
void SetDriverState(int16_t c) {
    // PlayEngineMove and Ponder change the state through here, while UserTurn and ExecuteCommand
    // assign it directly.
    if (driverState != 3) driverState = c;
}

void ResetHistory() {
    depth = -1;
    ClearHistory();
    HistorySlot(-1) = kNoMove;
}

void SetUpInitialPosition(int16_t draw) {
    ClearEngineBoard();
    for (int f = 0; f < 8; ++f) {
        board[f] = {kBackRankTypes[f], white, 0};
        board[0x10 + f] = {pawn, white, 0};
        board[0x60 + f] = {pawn, black, 0};
        board[0x70 + f] = {kBackRankTypes[f], black, 0};
    }
    BuildPieceTable();
    player = white;
    opponent = black;
    if (draw) {
        ActiveGameFront().ShowSideToMove(player);
        ActiveGameFront().DrawPosition();
    }
}

void ApplyLevel() {
    // The level indexes kAverageMoveSeconds, so it must be brought into 0 to 9 before the look-up.
    playingLevel = std::clamp<int16_t>(playingLevel, 0, 9);
    ActiveGameFront().ShowLevel(playingLevel);
    averageMoveSeconds = kAverageMoveSeconds[playingLevel];
}

// Must run before StartNewGame, which asks whether a library has been read. The level is unsigned,
// so only its upper end needs a limit.
void PrepareGame(uint8_t level) {
    gameEnded = 0;
    SeedEngineRandom(static_cast<uint32_t>(EngineClockMs() * 2654435761u));
    InitAttackTable();
    playingLevel = std::min<int16_t>(level, 9);
    ReadOpeningLibrary();
    averageMoveSeconds = kAverageMoveSeconds[playingLevel];
}

// Compares the side to move and all 64 squares; the colour of an empty square is ignored.
bool IsInitialPosition() {
    if (player != white) return false;
    for (int f = 0; f < 8; ++f)
        for (int r = 0; r < 8; ++r) {
            const BoardEntry& e = board[16 * r + f];
            const int16_t piece = r == 0 || r == 7   ? kBackRankTypes[f]
                                  : r == 1 || r == 6 ? int16_t{pawn}
                                                     : int16_t{empty};
            if (e.piece != piece || (piece && e.color != (r < 4 ? white : black))) return false;
        }
    return true;
}

void SetUpGivenPosition(const GameOptions& options) {
    // Resets everything with the initial position first; the board, side to move and library limit
    // set below would be overwritten if this came later.
    StartNewGame(0);
    if (exerciseGame) libraryPlyLimit = 0;
    ClearEngineBoard();
    if (options.boardSide != BoardSide::AsLeft) boardTurned = options.boardSide == BoardSide::Black ? 1 : 0;
    player = gameSideToMove = options.sideToMove & 1;
    opponent = 1 - player;
    for (int v = 0; v < 64; ++v) {
        const int code = options.position[v];
        // Codes outside 2 to 13 leave the square empty. The view counts 8 squares a rank and the
        // board 16: v = 12 becomes 1 * 16 + 4 = 20, which is e2.
        if (code >= 2 && code <= 13)
            PlaceEnginePiece(kTypeOfViewCode[code], kColorOfViewCode[code], (v / 8) * 16 + v % 8);
    }
    BuildPieceTable();
    ClearHint();
    if (!IsInitialPosition()) {
        // The library knows games from the initial position only.
        libraryPlyLimit = 0;
        HistorySlot(-1).captured = 0;
    }
    StartGameRecord();  // the game begins from the position set up
}

// Commands are read and answered here until one is left pending for ExecuteCommand, or the menu is
// chosen, which ends the loop in RunGame.
void UserTurn() {
    thinkingOwnMove = 0;
    pondering = 0;
    ActiveGameFront().ShowTurnMessage(0);
    do {
        ReadCommand();
        AnswerCommand();
    } while (!UserCommandPending() && pendingOption != kCommandMenu);
    driverState = pendingOption == kCommandMenu ? 3 : 1;
}

// Steps depth down by one and leaves the move in its slot, so ReplayOne can make it again.
// Clearing gameEnded reopens a finished game, since the end no longer stands on the board.
void TakeBackOne() {
    if (depth <= -kHistorySlots || !IsMove(HistorySlot(depth))) {
        ShowError(GameMessage::MoveNotKnown);
        return;
    }
    gameEnded = 0;
    TakeBackMove(HistorySlot(depth));
    // TakeBackMove has lowered depth, so the same move is now at depth + 1.
    ActiveGameFront().ShowMoveTakenBack(HistorySlot(depth + 1));
    ClearHint();
    ActiveGameFront().ShowMoveList(static_cast<int16_t>(pliesPlayed - 1), opponent, depth);
    CommentOnPosition();
}

// At depth -1 nothing has been taken back, so there is nothing to replay. The move already lies in
// its place among the past moves, so it is made without ShiftHistory: from depth -2, slot -1 is
// played and depth returns to -1.
void ReplayOne() {
    if (depth >= -1 || !IsMove(HistorySlot(depth + 1))) {
        ShowError(GameMessage::MoveNotKnown);
        return;
    }
    MakeMove(HistorySlot(depth + 1));
    ClearHint();
    ActiveGameFront().ShowMoveMade(HistorySlot(depth));
    ActiveGameFront().ShowMoveList(static_cast<int16_t>(pliesPlayed - 1), opponent, depth);
    CommentOnPosition();
}

void ExecuteCommand() {
    GameFront& front = ActiveGameFront();
    front.ClearTurnMessage();
    TakeReadOption();
    // By default a command returns to the user; only the cases that call the engine or end the
    // game set another state.
    driverState = 0;
    switch (pendingOption) {
    case kCommandNone: ShowError(GameMessage::WrongOption); break;
    case kCommandNewGame:
        gameEnded = 0;
        StartNewGame(1);
        front.RewriteReports();
        break;
    case kCommandTurnBoard:
        boardTurned ^= 1;
        front.RotateBoard(boardTurned);
        break;
    case kCommandPlayNow:
        if (!gameEnded) driverState = 2;
        break;
    case kCommandTakeBack: TakeBackOne(); break;
    case kCommandLevel:
        ApplyLevel();
        pendingOption = 0;
        break;
    case kCommandHint:
        if (!gameEnded) {
            ComputeHint();
            ShowHint(hintLine);
        }
        break;
    case kCommandSave: SaveGame(); break;
    case kCommandLoad:
        if (LoadGame()) {
            front.DrawPosition();
            front.RewriteReports();
        }
        break;
    case kCommandReplay:
        if (!gameEnded) ReplayOne();
        break;
    case kCommandEnterMove:
        // A new move starts a new continuation, so the moves kept for replay go first, which also
        // brings depth back to -1.
        DropTakenBackMoves();
        EnterUserMove();
        ShiftHistory();
        // Entering the move may have ended the game with state 3, which must not be overwritten by
        // the engine's turn.
        if (driverState != 3) driverState = 2;
        break;
    case kCommandMenu: driverState = 3; break;
    default: break;  // kCommandEditBoard, kCommandPvValue
    }
    ClearCommand();
}

// Leaves the chosen move in bestLine, from the library if it offers one and otherwise from the
// search, for PlayEngineMove to pick up.
void ThinkOfMove() {
    StartThinkingOwnMove();
    DropTakenBackMoves();
    FindLibraryNode();
    depth = 0;
    engineInLibrary = libraryNode && UseLibraryMove();
    if (!engineInLibrary) FindLevelMove(maxIterations);
    depth = -1;
    engineTurnStep = 1;
}

void PlayEngineMove() {
    HistorySlot(0) = bestLine[0];
    // The line after the engine's move becomes the hint line, shifted by one: bestLine[1], the
    // expected reply, goes to hintLine[0], where Ponder and ComputeHint look for it. The freed
    // last entry is closed with kNoMove.
    for (int i = 1; i <= kMaxPly; ++i) hintLine[i - 1] = bestLine[i];
    hintLine[kMaxPly] = kNoMove;
    hintValue = bestLineValue;
    if (!IsMove(HistorySlot(0))) {
        SetDriverState(0);
        return;
    }
    EnterMove(HistorySlot(0));
    ShiftHistory();
    // The count is in half-moves, so 100 is fifty moves by each side. Pondering follows only while
    // neither draw limit is reached.
    if (FiftyMoveCount() < 100 && RepetitionCount(0) < 3)
        engineTurnStep = 2;
    else
        SetDriverState(0);  // a draw the engine's move completed ends an exercise game
}

// Thinks on the user's time with the expected reply made; the user's move or command ends it.
void Ponder() {
    const ChessMove expected = hintLine[0];
    // The reply is tested as a move of ply 0, so depth is raised just for the test. It must pass
    // as pseudo-legal before the king test is tried.
    ++depth;
    const bool legal = IsMove(expected) && IsPseudoLegal(expected) && !LeavesKingInCheck(expected);
    --depth;
    if (!legal || driverState == 3) {
        SetDriverState(0);
        return;
    }
    ActiveGameFront().ShowTurnMessage(0);
    thinkingOwnMove = 0;
    pondering = 1;
    HistorySlot(0) = expected;
    MakeMove(HistorySlot(0));
    ShiftHistory();
    depth = 0;
    FindLevelMove(maxIterations);
    depth = -1;
    pondering = 0;
    // This flag was cleared before the search, so finding it set means it changed while the search
    // ran. The reply stays on the board, and step 1 plays the result without thinking again.
    if (thinkingOwnMove) {
        // The user played the expected reply: the search became the engine's own.
        ActiveGameFront().ShowTurnMessage(1);
        engineTurnStep = 1;
        return;
    }
    // The shift put the expected reply in slot -1, so it is taken back from there.
    TakeBackMove(HistorySlot(depth));
    DropTakenBackMoves();  // the expected reply was never played: it is not a move to replay
    SetDriverState(UserCommandPending() ? 1 : 0);
}

// Loops while the state stays 2. Each expected reply the user plays leads from pondering straight
// back to playing, so several moves can pass in one call.
void EngineTurn() {
    ActiveGameFront().ShowTurnMessage(1);
    engineTurnStep = 0;
    do {
        switch (engineTurnStep) {
        case 0: ThinkOfMove(); break;
        case 1: PlayEngineMove(); break;
        default: Ponder(); break;
        }
        ActiveGameFront().ShowSideToMove(gameSideToMove);
    } while (driverState == 2);
}

}  // namespace

void StartNewGame(int16_t draw) {
    engineInLibrary = 0;
    maxIterations = kMaxPly;
    SetUpInitialPosition(draw);
    ResetHistory();
    libraryPlyLimit = HasLibrary() ? 200 : 0;
    // Must follow ResetHistory, which overwrites this slot with kNoMove.
    HistorySlot(-1).captured = 1;  // a game from the initial position: the library may be used
    ResetGameClocks();
    gameSideToMove = white;
    pliesPlayed = 0;
    ClearHint();
    ClearPositionalValues();
    ResetNodes(nodes);
    ClearTable();  // a new game owes nothing to the last one, so a seed replays it alike
    searchClock.elapsed = 0;
    driverState = 0;
    StartGameRecord();
}

// Returns nonzero if play can start from the pieces on the board. The piece tests come first and
// change nothing when they fail; the check test needs the rebuilt table, so by then the history
// and hint are already reset.
int16_t AcceptPlacedPosition() {
    int count[2] = {0, 0}, kings[2] = {0, 0};
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s) || !board[s].piece) continue;
        const int c = board[s].color & 1;
        ++count[c];
        if (board[s].piece == king) ++kings[c];
        if (board[s].piece == pawn && OnLastRank(s)) return 0;  // it would step off the board
    }
    for (int c = white; c <= black; ++c)
        if (count[c] > kPieceSlots || kings[c] != 1) return 0;
    ResetHistory();
    BuildPieceTable();
    libraryPlyLimit = 0;
    ClearHint();
    return !AttacksSquare(player, KingSquare(opponent));
}

// Closes the gap left by moves taken back. At depth -3 the shift is 2: slot -1 receives slot -3,
// slot -2 receives slot -4, and the two oldest slots become kNoMove. Going from -1 downwards reads
// each slot before it is overwritten.
void DropTakenBackMoves() {
    const int shift = -1 - depth;
    if (shift <= 0) return;
    for (int p = -1; p >= -kHistorySlots; --p)
        HistorySlot(p) = p - shift >= -kHistorySlots ? HistorySlot(p - shift) : kNoMove;
    depth = -1;
}

void ComputeHint() {
    // A hint left by the engine's last search is reused; the functions that change the position
    // call ClearHint so that no stale one remains.
    if (IsMove(hintLine[0])) return;
    DropTakenBackMoves();
    FindLibraryNode();
    depth = 0;
    if (!(libraryNode && UseLibraryMove())) {
        thinkingOwnMove = 1;
        pondering = 0;
        FindMove(1);
    }
    depth = -1;
    hintLine[0] = bestLine[0];
    hintLine[1] = kNoMove;
    // The search scored the position for the side asking, while PlayEngineMove stores hintValue
    // from the engine's side, hence the sign change: 50 for the user is kept as -50.
    hintValue = static_cast<int16_t>(-bestLineValue);
}

// Without newGame the game already in memory goes on. Either way the loop opens with the user's
// turn, even if the engine's colour is to move; the engine starts once a command such as
// kCommandPlayNow sets state 2.
int16_t RunGame(GameFront& front, const GameOptions& options) {
    SetGameFront(&front);
    gameSwitches = options.switches;
    gameReportLines = options.reportLines;
    exerciseGame = options.exerciseGame;
    if (options.newGame) {
        PrepareGame(options.level);
        SetUpGivenPosition(options);
    }
    front.RewriteReports();
    front.DrawPosition();
    driverState = 0;
    while (driverState != 3) {
        switch (driverState) {
        case 0: UserTurn(); break;
        case 1: ExecuteCommand(); break;
        default: EngineTurn(); break;
        }
        front.ShowSideToMove(gameSideToMove);
    }
    return endCause;
}
