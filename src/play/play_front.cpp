// The play screen as the game driver's front end: each call of the driver goes to the play
// screen's function for it, the engine's messages become the play screen's texts, and its
// clock is the platform's clock for the engine. Exercise games run through here too.
#include <array>
#include <cstddef>

#include "platform/busy.h"
#include "platform/sound.h"
#include "play/play_screen.h"
#include "texts/game_message_texts.h"

namespace {
// The text of each message, in the order of GameMessage.
constexpr std::array<const LangText*, 7> kMessageTexts = {
    &kGameIllegalMove, &kGameYouAreInCheck, &kGameWrongInput, &kGameWrongOption,
    &kGameMoveNotKnown, &kGameNotSaved, &kGameNotLoaded,
};
static_assert(kMessageTexts.size() == std::size_t(GameMessage::NotLoaded) + 1);

class PlayScreenFront : public GameFront {
public:
    uint64_t ClockMs() override { return PlatEngineClockMs(); }

    int16_t ReadUserMove(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches,
                         int16_t plies) override {
        return ::ReadUserMove(boardTurned, text, level, switches, plies);
    }
    bool PollSpaceBar() override { return ::PollSpaceBar() != 0; }
    bool InputPending() override { return ::InputPending() != 0; }
    int16_t AskPromotionType() override { return ::AskPromotionType(); }
    void ShowMessage(GameMessage m) override { ShowPlayMessage(*kMessageTexts[std::size_t(m)]); }
    bool RunReview() override { return ::RunGameReview(); }

    void ShowSideToMove(int16_t side) override { ::ShowSideToMove(side); }
    void ShowTurnMessage(int16_t engine) override { ::ShowTurnMessage(engine); }
    void ClearTurnMessage() override { ::ClearTurnMessage(); }
    void ShowLevel(int16_t level) override { ::ShowLevel(level); }
    void ShowClock(int16_t color, double seconds) override { ::ShowClock(color, seconds); }
    void ShowMoveList(int16_t n, int16_t color, int p) override { ::ShowMoveList(n, color, p); }
    void ShowComment(GameComment kind, int16_t n) override { ::ShowComment(kind, n); }
    void ClearComment() override { ::ClearComment(); }

    void DrawPosition() override { ::DrawPosition(); }
    void ShowMoveMade(const ChessMove& move) override { ::ShowMoveMade(move); }
    void ShowMoveTakenBack(const ChessMove& move) override { ::ShowMoveTakenBack(move); }
    void RewriteReports() override { ::RewriteReports(); }
    void RotateBoard(int16_t boardTurned) override { ::RotateBoard(boardTurned); }
} playScreen;
}  // namespace

GameFront& PlayScreen() { return playScreen; }

ExerciseResult PlayExerciseGame(const GameOptions& options, const ExerciseRules& rules) {
    spaceBarPressed = 0;   // none left from an earlier game
    newGameRequested = 1;  // the engine's game is no longer lesson 13's
    exerciseRules = &rules;
    exerciseEnd = ExerciseEnd::Played;
    SndPlay(Sound::gameStart);  // each exercise game, a restart too, is heard as it begins
    const int16_t cause = RunGame(playScreen, options);
    exerciseRules = nullptr;
    return {exerciseEnd, cause};
}
