// The draw performance: opening movie, a reveal movie and character view per drawn character,
// the result list, first-time scenes and the final list, stepped once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/ui/presenter/IFirstTimeScenarioProcessor.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// BeginningPhase is the starting value of both currentExecuteState and initializeStateChildType.
// OnEnter and OnExit take the phase as an argument, so work tied to one phase is chosen by this
// value.
enum class GachaStateChildType {
    BeginningPhase = 0,
    PreGetCharacterPhase = 1,
    GetCharacterPhase = 2,
    PrimaryResultPhase = 3,
    FirstTimeScenarioPhase = 4,
    SecondaryResultPhase = 5,
};

// Used twice, by openingState and revealState, so the two movies keep separate progress and each
// starts at Init.
enum class VideoPlayerState { Init = 0, Wait = 1, Play = 2, Loop = 3, End = 4 };

// Other code steers the performance through flags: the three public order methods raise a bool and
// return at once, so a caller must not expect the phase to have changed when they come back. The
// matching getters report a raised flag, and CurrentState() tells which phase is running.
class GachaStateProcessor : public TarvikPresenter {
    ENGINE_COMPONENT(GachaStateProcessor)
public:
    // The movie screens; each node gets its video player.
    engine::Ref<engine::Image> openingMovie;
    engine::Ref<engine::Image> revealMovie;
    engine::Ref<engine::Button> screenSkipButton;
    engine::Ref<engine::Button> openingSkipButton;
    engine::Ref<engine::Button> revealSkipButton;
    engine::Ref<engine::Node> backgroundAnimation;

    VORNEX_PRESENTER_FIELDS(GachaStateProcessor, openingMovie, revealMovie, screenSkipButton,
                            openingSkipButton, revealSkipButton, backgroundAnimation)

public:
    static constexpr const char* kOpeningMovie = "/Movie/C001.mp4";
    // RevealMovieIndex() is an index into this table, so valid values run from 0 to 3; 2, for
    // example, is "/Movie/C002_Gold.mp4". The starting value -1 has to be ruled out before
    // indexing.
    static constexpr const char* kRevealMovies[4] = {
        "/Movie/C002_Silver.mp4", "/Movie/C002_Silver_to_Gold.mp4", "/Movie/C002_Gold.mp4",
        "/Movie/C002_Rainbow.mp4"};

    void Initialize(GachaResultInformation information);

    // Raising the flag again before it is consumed changes nothing: two calls count as one order.
    void ChangeToNextState() { changeStateOrderTrigger = true; }
    void SkipToTargetState() { skipStateOrderTrigger = true; }
    void SkipAllGetCharacterState() { getCharacterSkipOrderTrigger = true; }

    bool ChangeStateOrderTrigger() const { return changeStateOrderTrigger; }
    bool SkipStateOrderTrigger() const { return skipStateOrderTrigger; }
    bool GetCharacterSkipOrderTrigger() const { return getCharacterSkipOrderTrigger; }
    bool IsActive() const { return isActive; }
    GachaStateChildType CurrentState() const { return currentExecuteState; }
    // Null while no information is held. Otherwise it points into information_ itself, so the
    // pointer must not outlive this component or a replacement of the value.
    GachaResultInformation* Information() const { return information_ ? &*information_ : nullptr; }
    engine::VideoPlayer* VideoPlayer() const { return videoPlayer.Get(); }
    engine::VideoPlayer* VideoPlayer2() const { return videoPlayer2.Get(); }
    // The reveal movie chosen last (an index into kRevealMovies), -1 before the first.
    int RevealMovieIndex() const { return revealMovieIndex_; }
    bool UseCrushSE() const { return useCrushSE; }
    // The draw behind a reveal's movie choice: a number in [0, 100).
    void SetRandom(std::function<int()> random) { random_ = std::move(random); }
    // Sound cues played, in order, by this performance.
    const std::vector<std::string>& PlayedCues() const { return playedCues_; }

    void OnClickRevealSkip();

protected:
    void Awake() override;
    void Update() override;
    // The opening's skip waits for the level to be shown: its task cannot start before.
    void OnEnable() override { ArmOpeningSkip(); }

private:
    // Called on every OnEnable, so it has to cope with being run more than once on the same
    // component.
    void ArmOpeningSkip();
    bool openingSkipPending_ = false;
    using Self = engine::Ref<GachaStateProcessor>;
    void MakePlayers();
    GachaStateChildType AutoStateUpdate();
    void OnEnter(GachaStateChildType state);
    void OnExit(GachaStateChildType state);
    void OpeningStep();
    void RevealStep();
    void ChooseRevealMovie();
    void EnterFinalList();
    void PopPerformance();
    void Cue(int sound);
    std::shared_ptr<IFirstTimeScenarioProcessor> ScenarioHandle();
    void PushFirstTimeScene();
    // The tasks taking Self are static and receive the reference by value: the coroutine frame
    // keeps its own copy, which can be tested after a wait. A member coroutine would keep only a
    // bare this, which dangles if the component is destroyed while the task is suspended.
    static engine::Task ShowOpeningSkip(Self self);
    engine::Task OnClickRevealSkipLoop();
    static engine::Task RevealSkip(Self self);
    engine::Task OnClickOpeningSkipLoop();
    static engine::Task OpeningSkip(Self self);
    engine::Task OnClickScreenLoop();
    static engine::Task ScreenTap(Self self);

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> videoPlayer2;
    // Mutable so that the const Information() can hand out a pointer through which the caller may
    // change the value.
    mutable std::optional<GachaResultInformation> information_;
    GachaStateChildType currentExecuteState = GachaStateChildType::BeginningPhase;
    GachaStateChildType initializeStateChildType = GachaStateChildType::BeginningPhase;
    bool changeStateOrderTrigger = false;
    bool skipStateOrderTrigger = false;
    bool getCharacterSkipOrderTrigger = false;
    bool isActive = false;
    VideoPlayerState openingState = VideoPlayerState::Init;
    VideoPlayerState revealState = VideoPlayerState::Init;
    std::vector<std::string> videoUrlList;
    bool useCrushSE = false;
    int sePhase = 0;
    bool isEnd = false;
    bool needNotToReadFirstTimeScenario = false;
    bool finalListShown_ = false;
    // -1 means that no reveal movie has been chosen yet; it is not a usable index.
    int revealMovieIndex_ = -1;
    bool loopsStarted_ = false;
    // Empty until a function is set. Calling an empty std::function throws, so it has to be tested
    // or filled before a draw. The result must lie in 0 to 99.
    std::function<int()> random_;
    // PlayedCues() returns a reference to this list, so a holder sees later cues appear and must
    // copy it to keep a snapshot.
    std::vector<std::string> playedCues_;
};

}  // namespace Tarvik
