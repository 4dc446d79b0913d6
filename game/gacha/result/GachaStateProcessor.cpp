/*
 * Runs the draw performance: the opening movie, a reveal and a character view per draw, then the
 * result list and the first-time scenes. Update asks AutoStateUpdate which state is due and, on a
 * change, runs OnExit, clears the order flags and runs OnEnter. Movie ends, taps and pushed views
 * do not switch the state themselves; they leave orders that AutoStateUpdate weighs differently in
 * each state. The information object is shared by all steps: its progress moves on when a
 * character's view is left, and its queue holds the scenes still to come.
 */
#include "game/gacha/result/GachaStateProcessor.h"

#include <random>

#include "framework/data/PathManager.h"
#include "framework/ext/TargetFrameRate.h"
#include "framework/screens/LevelManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/shell/ui/presenter/FirstTimeScenarioEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// The movies' lengths in seconds, the setting a player stand-in plays them by.
struct MovieLength {
    // Appended to the streaming folder without a separator, so the path brings its own leading
    // slash.
    const char* path;
    double seconds;
};
constexpr MovieLength kMovieLengths[] = {
    {GachaStateProcessor::kOpeningMovie, 4.0}, {"/Movie/C002_Silver.mp4", 4.5},
    {"/Movie/C002_Silver_to_Gold.mp4", 7.5},   {"/Movie/C002_Gold.mp4", 5.0},
    {"/Movie/C002_Rainbow.mp4", 5.5},
};

// Registration and playback both build their URLs from this folder, so the strings match. A
// missing path gives an empty prefix.
std::string StreamingFolder() {
    return Vornex::PathManager::StreamingAssetsPath().value_or("");
}

// The scene player's way back: it may outlive the performance, so it holds a weak reference.
class SceneHandle final : public IFirstTimeScenarioProcessor {
public:
    explicit SceneHandle(engine::Ref<GachaStateProcessor> processor) : processor_(processor) {}
    void ChangeToNextState() override {
        if (auto* p = processor_.Get()) p->ChangeToNextState();
    }
    void SkipToTargetState() override {
        if (auto* p = processor_.Get()) p->SkipToTargetState();
    }
    // A performance that is gone, or has no information, counts as not being a single draw.
    bool IsOnce() const override {
        auto* p = processor_.Get();
        return p && p->Information() && p->Information()->IsOnce();
    }

private:
    engine::Ref<GachaStateProcessor> processor_;
};

}  // namespace

void GachaStateProcessor::Awake() {
    TarvikPresenter::Awake();
    SetFieldsFromSceneNodes();
    MakePlayers();
    if (openingSkipButton) openingSkipButton->GetNode()->SetActive(false);
    if (revealSkipButton) revealSkipButton->GetNode()->SetActive(false);
    if (backgroundAnimation) backgroundAnimation->SetActive(false);
}

// Called from Awake and Initialize; the null checks keep a player that already exists.
void GachaStateProcessor::MakePlayers() {
    if (openingMovie && !videoPlayer)
        videoPlayer = openingMovie->GetNode()->GetOrAddComponent<engine::VideoPlayer>();
    if (revealMovie && !videoPlayer2)
        videoPlayer2 = revealMovie->GetNode()->GetOrAddComponent<engine::VideoPlayer>();
}

void GachaStateProcessor::Initialize(GachaResultInformation information) {
    SetFieldsFromSceneNodes();
    MakePlayers();
    const std::string folder = StreamingFolder();
    // URLs registered earlier are left alone, so a further performance does not register them
    // again.
    for (const auto& movie : kMovieLengths)
        if (!engine::VideoPlayer::HasUrl(folder + movie.path))
            engine::VideoPlayer::RegisterUrl(folder + movie.path, movie.seconds);
    information_ = std::move(information);
    isActive = true;
    // Initialize may be given another draw on the same object; a second subscription would have
    // one tap handled twice.
    if (!loopsStarted_) {
        loopsStarted_ = true;
        SubscribeButtonLoop(&GachaStateProcessor::OnClickScreenLoop);
        SubscribeButtonLoop(&GachaStateProcessor::OnClickRevealSkipLoop);
        SubscribeButtonLoop(&GachaStateProcessor::OnClickOpeningSkipLoop);
    }
    // The first state is entered by hand, because Update calls OnEnter only when the state
    // changes.
    currentExecuteState = initializeStateChildType;
    OnEnter(currentExecuteState);
}

void GachaStateProcessor::Update() {
    if (!isActive || !information_) return;
    const GachaStateChildType next = AutoStateUpdate();
    // isActive is tested again because AutoStateUpdate may have ended the performance through
    // PopPerformance.
    if (!isActive || next == currentExecuteState) return;
    OnExit(currentExecuteState);
    // Cleared between OnExit and OnEnter: an order meant for the old state cannot skip the new
    // one, while an order given during OnEnter survives until the next Update.
    changeStateOrderTrigger = false;
    skipStateOrderTrigger = false;
    getCharacterSkipOrderTrigger = false;
    currentExecuteState = next;
    OnEnter(next);
}

void GachaStateProcessor::Cue(int sound) {
    const auto name = SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(sound));
    playedCues_.emplace_back(name);
    SoundManager::Play(name);
}

// With an inactive node the pending flag stays set, so a later call can still start the coroutine.
// Clearing it first keeps the button's delay from being started twice.
void GachaStateProcessor::ArmOpeningSkip() {
    if (!openingSkipPending_ || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    openingSkipPending_ = false;
    StartCoroutine(ShowOpeningSkip(Self(this)));
}

void GachaStateProcessor::OnEnter(GachaStateChildType state) {
    GachaResultInformation& info = *information_;
    switch (state) {
        case GachaStateChildType::BeginningPhase:
            Cue(static_cast<int>(SoundNameEnum::BgmGacha001));
            openingState = VideoPlayerState::Init;
            openingSkipPending_ = true;
            ArmOpeningSkip();
            break;
        case GachaStateChildType::PreGetCharacterPhase:
            useCrushSE = false;
            Cue(static_cast<int>(SoundNameEnum::BgmGacha001));
            revealState = VideoPlayerState::Init;
            isEnd = false;
            // Hidden just for a single ex draw; a single normal draw and an ex draw of several
            // both show it.
            if (revealSkipButton)
                revealSkipButton->GetNode()->SetActive(!(info.IsOnce() && info.IsExGacha()));
            // ChooseRevealMovie picks from this list by position, so the order of kRevealMovies
            // carries meaning.
            videoUrlList.clear();
            for (const char* movie : kRevealMovies)
                videoUrlList.push_back(StreamingFolder() + movie);
            break;
        case GachaStateChildType::GetCharacterPhase: {
            const auto* pair = info.Current();
            if (!pair) break;
            // The hook runs when the level loads, so it gets its own copy instead of a pointer
            // into the information.
            auto character = *pair;
            Self self(this);
            Vornex::LevelManager::OnViewDidLoad([character, self](Vornex::LevelData& level) {
                auto* view = level.FindPresenter<GachaResultGetCharacterPhasePresenter>();
                return view && self ? view->Initialize(character, self) : engine::Task();
            });
            Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::GachaResult), true);
            break;
        }
        case GachaStateChildType::PrimaryResultPhase: {
            // Decided once on entry. With scenes queued the list gets its Next button; with an
            // empty queue it comes up as the final list, and finalListShown_ keeps EnterFinalList
            // from pushing another.
            needNotToReadFirstTimeScenario = info.ResultCharacterQueue().empty();
            finalListShown_ = needNotToReadFirstTimeScenario;
            Self self(this);
            const bool final = needNotToReadFirstTimeScenario;
            Vornex::LevelManager::OnViewDidLoad([self, final](Vornex::LevelData& level) {
                auto* list = level.FindPresenter<GachaResultTenPresenter>();
                return list && self ? list->Initialize(self, final) : engine::Task();
            });
            Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::GachaResult10), true);
            break;
        }
        case GachaStateChildType::FirstTimeScenarioPhase:
            if (backgroundAnimation) backgroundAnimation->SetActive(true);
            PushFirstTimeScene();
            break;
        case GachaStateChildType::SecondaryResultPhase:
            EnterFinalList();
            break;
    }
}

void GachaStateProcessor::OnExit(GachaStateChildType state) {
    switch (state) {
        case GachaStateChildType::BeginningPhase:
            if (auto* player = videoPlayer.Get()) {
                player->renderMode = engine::VideoRenderMode::CameraNearPlane;
                // The opening movie is not stopped here and plays on into the reveal. Without its
                // handler removed, its end would order the reveal to finish.
                player->loopPointReached = nullptr;
            }
            if (openingSkipButton) openingSkipButton->GetNode()->SetActive(false);
            break;
        case GachaStateChildType::PreGetCharacterPhase:
            if (auto* player = videoPlayer2.Get()) {
                player->loopPointReached = nullptr;
                player->Stop();
            }
            if (auto* player = videoPlayer.Get()) player->Stop();
            if (revealSkipButton) revealSkipButton->GetNode()->SetActive(false);
            // A reveal can be left in the middle, and its sound effects must not run on into the
            // next view.
            SoundManager::StopAllSE();
            break;
        case GachaStateChildType::GetCharacterPhase:
            // Advanced on leaving, not on entering, so the view and the IsLast test in
            // AutoStateUpdate still refer to the character on show.
            information_->SetProgressCount(information_->ProgressCount() + 1);
            break;
        default:
            break;
    }
}

// Returns the state that should be current; returning the same one means staying. It is more than
// a query: it advances the movies, pushes and pops levels and can end the performance, so call it
// once per frame.
GachaStateChildType GachaStateProcessor::AutoStateUpdate() {
    GachaResultInformation& info = *information_;
    const bool noPairs = info.ResultCharacterTupleList().empty();
    switch (currentExecuteState) {
        case GachaStateChildType::BeginningPhase:
            OpeningStep();
            if (!changeStateOrderTrigger) return currentExecuteState;
            // Nothing to reveal: straight to the (empty) list, never a blank screen.
            return noPairs ? GachaStateChildType::PrimaryResultPhase
                           : GachaStateChildType::PreGetCharacterPhase;
        case GachaStateChildType::PreGetCharacterPhase:
            RevealStep();
            // Tested before the other orders: the skip button goes past all remaining reveals to
            // the list, and so does running out of characters.
            if (isEnd || !info.Current()) return GachaStateChildType::PrimaryResultPhase;
            // A skip order cuts the movie short just for a skippable draw; otherwise the movie's
            // end is awaited.
            if (skipStateOrderTrigger && info.IsSkipable())
                return GachaStateChildType::GetCharacterPhase;
            if (changeStateOrderTrigger) return GachaStateChildType::GetCharacterPhase;
            return currentExecuteState;
        case GachaStateChildType::GetCharacterPhase: {
            const bool last = info.IsLast();
            // Outranks the other two orders and leaves out the characters still to be shown.
            if (getCharacterSkipOrderTrigger) return GachaStateChildType::PrimaryResultPhase;
            if (!skipStateOrderTrigger && !changeStateOrderTrigger) return currentExecuteState;
            // A single draw has no list. It goes on to the first-time scene if one is queued and
            // the draw is not ex, else the performance ends here.
            if (info.IsOnce()) {
                if (!info.ResultCharacterQueue().empty() && !info.IsExGacha())
                    return GachaStateChildType::FirstTimeScenarioPhase;
                PopPerformance();
                return currentExecuteState;
            }
            return last ? GachaStateChildType::PrimaryResultPhase
                        : GachaStateChildType::PreGetCharacterPhase;
        }
        case GachaStateChildType::PrimaryResultPhase:
            // With no scenes to read this moves on in the next Update without a tap; the list on
            // screen stays.
            if (needNotToReadFirstTimeScenario) return GachaStateChildType::SecondaryResultPhase;
            if (changeStateOrderTrigger && !info.IsExGacha())
                return GachaStateChildType::FirstTimeScenarioPhase;
            return currentExecuteState;
        case GachaStateChildType::FirstTimeScenarioPhase:
            // A skip drops all scenes still queued. A draw of several goes to its final list, a
            // single draw ends.
            if (skipStateOrderTrigger) {
                if (!info.IsOnce()) {
                    Vornex::LevelManager::PopSubLevel();
                    return GachaStateChildType::SecondaryResultPhase;
                }
                PopPerformance();
                return currentExecuteState;
            }
            if (changeStateOrderTrigger) {
                // Cleared by hand, since Update clears the flags only on a state change. While the
                // state stays the same, a flag left set would pop another sub level in the next
                // frame.
                changeStateOrderTrigger = false;
                Vornex::LevelManager::PopSubLevel();
                // With A on screen and B queued, the first order pops A and pushes B; the second
                // pops B, finds the queue empty and leaves the phase.
                if (!info.ResultCharacterQueue().empty()) {
                    PushFirstTimeScene();
                    return currentExecuteState;
                }
                if (!info.IsOnce()) return GachaStateChildType::SecondaryResultPhase;
                PopPerformance();
            }
            return currentExecuteState;
        case GachaStateChildType::SecondaryResultPhase:
            return currentExecuteState;
    }
    return currentExecuteState;
}

void GachaStateProcessor::PushFirstTimeScene() {
    auto& queue = information_->ResultCharacterQueue();
    if (queue.empty()) {
        ChangeToNextState();
        return;
    }
    auto character = queue.front();
    // Removed as its scene is pushed, so the queue counts just the scenes still to come.
    queue.pop_front();
    FirstTimeScenarioEntrance::PushSubLevel(character, ScenarioHandle());
}

std::shared_ptr<IFirstTimeScenarioProcessor> GachaStateProcessor::ScenarioHandle() {
    return std::make_shared<SceneHandle>(Self(this));
}

// Called every frame of the opening. The checks are separate ifs rather than a switch, so a player
// that is prepared at once gets from Init to Loop in a single call. Wait is the one stage that can
// hold things up before playback.
void GachaStateProcessor::OpeningStep() {
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player) return;
    if (openingState == VideoPlayerState::Init) {
        player->source = engine::VideoSource::Url;
        player->url = StreamingFolder() + kOpeningMovie;
        player->playbackSpeed = 1;
        Self self(this);
        // A movie missing from the content shows the placeholder and the performance goes on.
        player->errorReceived = [self](engine::VideoPlayer&, const std::string&) {
            if (!self) return;
            if (self->openingMovie) self->openingMovie->SetSprite("Kit/missing");
            self->ChangeToNextState();
        };
        player->Prepare();
        openingState = VideoPlayerState::Wait;
    }
    if (openingState == VideoPlayerState::Wait) {
        if (!player->IsPrepared()) return;
        openingState = VideoPlayerState::Play;
    }
    if (openingState == VideoPlayerState::Play) {
        player->Play();
        Self self(this);
        player->loopPointReached = [self](engine::VideoPlayer&) {
            if (self) self->ChangeToNextState();
        };
        openingState = VideoPlayerState::Loop;
    }
    // The step to End makes the cue play once, though the time stays above 3 seconds afterwards.
    if (openingState == VideoPlayerState::Loop && player->Time() >= 3.0) {
        Cue(static_cast<int>(SoundNameEnum::SeGacha006));
        openingState = VideoPlayerState::End;
    }
}

// Picks the reveal movie by the rarity of the current character, with a roll for the two higher
// rarities. It relies on videoUrlList having been filled when the phase was entered.
void GachaStateProcessor::ChooseRevealMovie() {
    engine::VideoPlayer* player = videoPlayer2.Get();
    const auto* pair = information_->Current();
    if (!player || !pair) return;
    auto roll = [this] {
        // A set random_ replaces the built-in generator and should keep to the same range of 0 to
        // 99.
        if (random_) return random_();
        static thread_local std::mt19937 engine{std::random_device{}()};
        return std::uniform_int_distribution<int>(0, 99)(engine);
    };
    int index = -1;
    switch (pair->first->RarityId()) {
        case CharacterRarityType::Ex:
        case CharacterRarityType::Rare:
            index = 0;
            break;
        case CharacterRarityType::SuperRare: {
            const int r = roll();
            // Rolls 0 to 19 give movie 2, a 20% chance; 20 to 99 give movie 1.
            index = r < 20 ? 2 : 1;
            break;
        }
        case CharacterRarityType::UltraRare: {
            const int r = roll();
            // Rolls 0 to 9 give movie 3 (10%), 10 to 29 movie 2 (20%) and 30 to 99 movie 1 (70%).
            // The order of the tests matters, since 5 is below both limits.
            index = r < 10 ? 3 : r < 30 ? 2 : 1;
            break;
        }
        default:
            break;
    }
    // Movie 1 is the one with the two extra cues in RevealStep.
    useCrushSE = index == 1;
    revealMovieIndex_ = index;
    player->source = engine::VideoSource::Url;
    // A rarity without a case keeps -1, which must not be used as an index; the player's url then
    // stays as it was.
    if (index >= 0) player->url = videoUrlList[static_cast<std::size_t>(index)];
}

// Goes through the same stages as OpeningStep, but starts over for each character because OnEnter
// sets revealState back to Init. Once the movie plays, the stage stays at End and the rest of the
// method times the cues.
void GachaStateProcessor::RevealStep() {
    engine::VideoPlayer* player = videoPlayer2.Get();
    if (!player) return;
    if (revealState == VideoPlayerState::Init) {
        sePhase = 0;
        ChooseRevealMovie();
        Self self(this);
        player->errorReceived = [self](engine::VideoPlayer&, const std::string&) {
            if (!self) return;
            if (self->revealMovie) self->revealMovie->SetSprite("Kit/missing");
            self->ChangeToNextState();
        };
        player->Prepare();
        revealState = VideoPlayerState::Wait;
    }
    if (revealState == VideoPlayerState::Wait) {
        if (!player->IsPrepared()) return;
        revealState = VideoPlayerState::Play;
    }
    if (revealState == VideoPlayerState::Play) {
        player->Play();
        Self self(this);
        player->loopPointReached = [self](engine::VideoPlayer&) {
            if (self) self->ChangeToNextState();
        };
        revealState = VideoPlayerState::End;
    }
    if (revealState != VideoPlayerState::End) return;
    const double t = player->Time();
    // sePhase makes the cues play once and in order, even after a slow frame: a jump from 3.0 to
    // 5.1 seconds with useCrushSE set plays SeGacha001 and SeGacha008 in one call.
    if (t >= 0.05 && sePhase == 0) {
        Cue(static_cast<int>(SoundNameEnum::SeGacha007));
        sePhase = 1;
    }
    if (t >= 3.14 && sePhase == 1) {
        Cue(static_cast<int>(SoundNameEnum::SeGacha001));
        // The opening movie has been running since before the first reveal and is ended here, 3.14
        // seconds into it.
        if (auto* opening = videoPlayer.Get()) opening->Stop();
        sePhase = 2;
    }
    if (useCrushSE && t >= 5.04 && sePhase == 2) {
        Cue(static_cast<int>(SoundNameEnum::SeGacha008));
        sePhase = 3;
    }
    if (useCrushSE && t >= 6.4 && sePhase == 3) {
        Cue(static_cast<int>(SoundNameEnum::SeGacha002));
        sePhase = 4;
    }
}

// The order of the checks matters. A user in the tutorial is sent on to it before the ex and list
// checks, so those cannot hold the user here. An ex draw needs nothing more, as its first list
// already had the final buttons.
void GachaStateProcessor::EnterFinalList() {
    if (!Validation::Common::IsValidUserBasicInfo()) return;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (user && user->IsTutorialState()) {
        SoundManager::StopAllVoice();
        Vornex::LevelManager::ResetLevel(LevelConfigFor(LevelState::TutorialBase), true);
        return;
    }
    if (information_->IsExGacha()) return;
    // The list already came up with its final buttons: one list, not a second over it.
    if (finalListShown_) return;
    // Reached after the first-time scenes: the earlier list had Next and was popped, so a new one
    // is pushed with the final buttons.
    finalListShown_ = true;
    Self self(this);
    Vornex::LevelManager::OnViewDidLoad([self](Vornex::LevelData& level) {
        auto* list = level.FindPresenter<GachaResultTenPresenter>();
        return list && self ? list->Initialize(self, true) : engine::Task();
    });
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::GachaResult10), true);
}

void GachaStateProcessor::PopPerformance() {
    // Switched off before the pop, so that Update does nothing more while the level is being
    // removed.
    isActive = false;
    Vornex::LevelManager::PopLevel(true);
}

void GachaStateProcessor::OnClickRevealSkip() {
    if (currentExecuteState != GachaStateChildType::PreGetCharacterPhase) return;
    OfferwallHelper::SetTrackEvent(CustomEventType::Gacha, CustomEventName::GachaSkipCount, "", 0);
    Vornex::TargetFrameRate::Set60();
    // Sets isEnd rather than an order flag, which would lead just to the current character's view.
    isEnd = true;
}

engine::Task GachaStateProcessor::ShowOpeningSkip(Self self) {
    co_await engine::WaitForSecondsRealtime(0.25);
    // The opening may have been left during the quarter second. OnExit has hidden the button by
    // then, and showing it now would leave it standing over the reveal.
    if (!self || self->currentExecuteState != GachaStateChildType::BeginningPhase) co_return;
    if (self->openingSkipButton) self->openingSkipButton->GetNode()->SetActive(true);
}

engine::Task GachaStateProcessor::OnClickRevealSkipLoop() {
    return RevealSkip(Self(this));
}

engine::Task GachaStateProcessor::RevealSkip(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->revealSkipButton.Get());
    // The click animation takes time, in which the object or its button may have gone, so both are
    // tested again before acting.
    if (!self || !IsTapTarget(self->revealSkipButton.Get())) co_return;
    self->OnClickRevealSkip();
}

engine::Task GachaStateProcessor::OnClickOpeningSkipLoop() {
    return OpeningSkip(Self(this));
}

// The opening's skip ends the opening as its movie's end would.
engine::Task GachaStateProcessor::OpeningSkip(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->openingSkipButton.Get());
    if (!self || !IsTapTarget(self->openingSkipButton.Get())) co_return;
    // A tap whose animation outlasts the opening must not cut short the reveal that follows.
    if (self->currentExecuteState == GachaStateChildType::BeginningPhase) self->ChangeToNextState();
}

engine::Task GachaStateProcessor::OnClickScreenLoop() {
    return ScreenTap(Self(this));
}

engine::Task GachaStateProcessor::ScreenTap(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->screenSkipButton.Get());
    if (!self || !IsTapTarget(self->screenSkipButton.Get())) co_return;
    // Unlike the two skip buttons this tests no state: AutoStateUpdate decides what a skip order
    // leads to, and the opening does not look at skipStateOrderTrigger.
    self->SkipToTargetState();
}

}  // namespace Tarvik
