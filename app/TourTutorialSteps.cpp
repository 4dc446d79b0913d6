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

// The screen stands with nothing in the way.
std::function<bool(TourContext&)> On(std::string screen) {
    return [screen = std::move(screen)](TourContext& context) { return Settled(screen, context); };
}

// The next battle stands once the one before showed its result.
std::function<bool(TourContext&)> AfterResultOn(std::string screen) {
    return [screen = std::move(screen)](TourContext& context) {
        if (Vornex::LevelManager::CurrentStateName() == "BattleResult") context.noted["result"] = 1;
        return context.noted["result"] == 1 && Settled(screen, context);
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

TourStep TutorialStep(const char* name, const char* screen, const std::string& what,
                      std::function<bool(TourContext&)> done) {
    TourStep step{name, screen, {}, ReturningOnHome};
    step.moves.push_back(Note("state", GameStateOf));
    step.moves.push_back(PlayOn(what, std::move(done)));
    step.moves.push_back(StateWentOn());
    return step;
}

}  // namespace

std::vector<TourStep> TutorialSteps() {
    std::vector<TourStep> steps;
    struct Stage {
        const char* name;
        const char* screen;
        const char* what;
        std::function<bool(TourContext&)> done;
    };
    const Stage stages[] = {
        {"tutorial prologue", "TutorialBase", "the prologue, read to the tutorial's draw",
         On("GachaResultTop")},
        {"tutorial draw", "GachaResultTop",
         "the tutorial's draw, its performance skipped to the battle", On("Battle")},
        {"tutorial first battle", "Battle", "the first battle with its commentary, to the second",
         AfterResultOn("Battle")},
        {"tutorial second battle", "Battle", "the second battle, to the player's profile",
         AfterResultOn("TutorialUser")},
    };
    for (const Stage& stage : stages)
        steps.push_back(TutorialStep(stage.name, stage.screen, stage.what, stage.done));
    TourStep name =
        TutorialStep("tutorial profile", "TutorialUser", "the birthday and the name, to Home",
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
