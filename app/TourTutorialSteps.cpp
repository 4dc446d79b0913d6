#include "app/TourTutorialSteps.h"

#include <string>

#include "app/RunWatcher.h"
#include "app/TourMoves.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace tarvik_app {

namespace {

using namespace tour;

// A player reads a line or looks at a screen a moment before tapping on.
constexpr int kTapPauseFrames = 10;
// A dialog the tutorial never asks (a refused call's) stops the step after this long.
constexpr int kStrayDialogFrames = 120;

std::int64_t GameStateOf() {
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    return user ? static_cast<std::int64_t>(user->GameState()) : -1;
}

// The tutorial's finish is its last state; an account that never had one has played before.
bool PastTutorial() {
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    if (!user || user->IsNewUser()) return false;
    return user->GameState() == Tarvik::GameState::TutorialFinish || !user->IsTutorialState();
}

// A returning player stands on Home, its account past the tutorial.
bool ReturningOnHome() {
    return Vornex::LevelManager::CurrentStateName() == "Home" &&
           !Vornex::LevelManager::IsTransitioningLevel() && PastTutorial();
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

// Taps on through the tutorial as a player would (its lines, its answers, the finish's
// download) until `done` has held a few frames. A retry dialog is the runner's to answer.
TourMove PlayOn(const std::string& what, std::function<bool(TourContext&)> done) {
    return Until(
        what,
        [done = std::move(done)](TourContext& context, std::string& why) {
            if (done(context)) return ++context.frames > 5 ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            why = "on " + Vornex::LevelManager::CurrentStateName();
            if (!context.input->IsIdle() || ++context.counter % kTapPauseFrames != 0)
                return MoveResult::Wait;
            if (auto open = OpenDialogs(); !open.empty()) {
                Vornex::AlertDialog* top = open.back();
                if (IsRetryDialog(*top)) return MoveResult::Wait;
                if (TextOf(top->messageText) == Tarvik::DownloadPresenter::kCompletedMessage) {
                    const Vornex::AlertDialog::ButtonInfo* positive = nullptr;
                    for (const auto& info : top->ButtonInfoList())
                        if (info.Button && (!positive || info.Id > positive->Id)) positive = &info;
                    if (positive) context.input->Tap(*positive->Button->GetNode());
                    return MoveResult::Wait;
                }
                if (context.counter < kStrayDialogFrames) return MoveResult::Wait;
                why = "the tutorial asks no such question: " + Describe(*top);
                return MoveResult::Fail;
            }
            if (engine::Node* line = StoryTapSurface()) {
                context.input->Tap(*line);
            } else if (Vornex::LevelManager::GetActiveEventSystem()) {
                if (Vornex::LevelData* front = Vornex::LevelManager::ForefrontLevel()) {
                    // The tutorial's download: all of it, as the pop-up offers.
                    if (auto* pop = front->FindPresenter<Tarvik::DownloadPopPresenter>()) {
                        if (pop->allButton && pop->allButton->GetNode()->ActiveInHierarchy())
                            context.input->Tap(*pop->allButton->GetNode());
                    } else if (engine::Node* next = TutorialTapTarget(front)) {
                        context.input->Tap(*next);
                    }
                }
            }
            return MoveResult::Wait;
        },
        60000);
}

// The account's tutorial reached the state and the screen stands: the end of a stage however
// the stage was reached (played whole, or resumed halfway after the tour before was killed).
std::function<bool(TourContext&)> ReachedOn(Tarvik::GameState state, std::string screen) {
    return [state, screen = std::move(screen)](TourContext& context) {
        return GameStateOf() >= static_cast<std::int64_t>(state) && Settled(screen, context);
    };
}

// The account's tutorial state went forward on the step (the server's own is compared after
// every step by the route's table check).
TourMove StateWentOn() {
    return Check("the tutorial's progress went on", [](TourContext& context) {
        const std::int64_t before = context.noted["state"];
        const std::int64_t after = GameStateOf();
        return after > before ? std::string()
                              : "game state " + std::to_string(after) + " after the step, " +
                                    std::to_string(before) + " before";
    });
}

// A stage of the tutorial runs from the account's state `from` until it reaches `until`. An
// account at or past `until` passes it by; one inside it (a tour killed halfway) resumes it on
// whichever of the tutorial's screens the title hands over to, as the device and the server
// left it: the tutorial replays the stage's scenes and repeats no call the server applied.
TourStep TutorialStep(const char* name, const char* screen, const std::string& what,
                      Tarvik::GameState from, Tarvik::GameState until,
                      std::function<bool(TourContext&)> done) {
    TourStep step{name, screen, {}, {}};
    step.passedBy = [until] {
        if (ReturningOnHome()) return true;
        auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
        return user && user->IsTutorialState() && GameStateOf() >= static_cast<std::int64_t>(until);
    };
    step.resumesHere = [from, until] {
        const std::string shown = Vornex::LevelManager::CurrentStateName();
        if (shown != "TutorialBase" && shown != "TutorialUser" && shown != "Battle") return false;
        const std::int64_t state = GameStateOf();
        return state >= static_cast<std::int64_t>(from) && state < static_cast<std::int64_t>(until);
    };
    step.moves.push_back(Note("state", GameStateOf));
    step.moves.push_back(PlayOn(what, std::move(done)));
    step.moves.push_back(StateWentOn());
    return step;
}

}  // namespace

std::vector<TourStep> TutorialSteps() {
    std::vector<TourStep> steps;
    using Tarvik::GameState;
    struct Stage {
        const char* name;
        const char* screen;
        const char* what;
        GameState from, until;
        const char* nextScreen;
    };
    // The prologue starts on a new account (no state yet); each stage ends when the account's
    // state reaches the next stage's and that stage's screen stands.
    const Stage stages[] = {
        {"tutorial prologue", "TutorialBase", "the prologue, read to the tutorial's draw",
         GameState{}, GameState::TutorialStep1, "GachaResultTop"},
        {"tutorial draw", "GachaResultTop",
         "the tutorial's draw, its performance skipped to the battle", GameState::TutorialStep1,
         GameState::TutorialStep2, "Battle"},
        {"tutorial first battle", "Battle", "the first battle with its commentary, to the second",
         GameState::TutorialStep2, GameState::TutorialStep4, "Battle"},
        {"tutorial second battle", "Battle", "the second battle, to the player's profile",
         GameState::TutorialStep4, GameState::TutorialStep6, "TutorialUser"},
    };
    for (const Stage& stage : stages)
        steps.push_back(TutorialStep(stage.name, stage.screen, stage.what, stage.from, stage.until,
                                     ReachedOn(stage.until, stage.nextScreen)));
    TourStep name =
        TutorialStep("tutorial profile", "TutorialUser", "the birthday and the name, to Home",
                     GameState::TutorialStep6, GameState::TutorialFinish,
                     [](TourContext&) { return ReturningOnHome(); });
    // The finish's post ends the tutorial: the account leaves the tutorial's states.
    name.moves.back() = Check("the tutorial is over", [](TourContext&) {
        return PastTutorial() ? std::string()
                              : "game state " + std::to_string(GameStateOf()) + " on Home";
    });
    name.moves.push_back(Check("the player is named", [](TourContext&) {
        auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
        return user && user->Name() && !user->Name()->empty() ? std::string()
                                                              : "the account has no name";
    }));
    steps.push_back(std::move(name));
    return steps;
}

}  // namespace tarvik_app
