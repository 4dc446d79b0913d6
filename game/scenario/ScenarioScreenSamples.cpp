/*
 * Drives the story and first-time screens into chosen states by stepping the runtime and tapping
 * as a player would. The story steps build on each other: ChooseFirstChapter writes the scenario
 * entry, the PlayTo functions advance the running engine, and OpenBacklog needs the choices
 * PlayToChoices stops at. The stepping functions return whether their state was reached, so a
 * false result means the screen is showing something else.
 */
#include "game/scenario/ScenarioScreenSamples.h"

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::ScenarioScreenSamples {

namespace {
constexpr std::int64_t kFirstChapterScenario = 9001;

// Looked up afresh on each call; null while no StoryPresenter exists or before its Awake has
// stored an engine.
Vornex::Scenario::TarvikAdvEngine* StoryEngine() {
    auto* story = engine::Runtime::Get().FindObjectOfType<StoryPresenter>();
    return story ? story->Engine() : nullptr;
}

// Plays the story on, tapping wherever a row waits for a tap, until the condition holds.
bool PlayUntil(engine::Runtime& runtime,
               const std::function<bool(Vornex::Scenario::TarvikAdvEngine&)>& done) {
    return ScreenSampleSteps::StepUntil(
        runtime,
        [&] {
            auto* e = StoryEngine();
            if (!e || e->HasEnded()) return false;
            // Tested before the tap, so a state that already holds is not tapped past. A missing
            // or ended engine counts as not reached.
            if (done(*e)) return true;
            if (auto* input = e->InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000);
}
}  // namespace

void ChooseFirstChapter(engine::Runtime&) {
    ScenarioEntry::WriteById(kFirstChapterScenario, 1);
}

bool PlayToSpokenLine(engine::Runtime& runtime) {
    auto* story = runtime.FindObjectOfType<StoryPresenter>();
    std::string last;
    int lines = 0;
    const bool spoken = PlayUntil(runtime, [&](Vornex::Scenario::TarvikAdvEngine& e) {
        auto* label = e.ScenarioPlayer()->TargetLabel();
        const std::string text = label ? label->GetText() : std::string();
        if (text.empty() || text == last || !e.ScenarioPlayer()->IsCompleteDisplayText())
            return false;
        last = text;
        ++lines;
        return lines >= 2 && story && story->nameLabel && !story->nameLabel->GetText().empty();
    });
    ScreenSampleSteps::StepFrames(runtime, 60);
    return spoken;
}

bool PlayToChoices(engine::Runtime& runtime) {
    const bool choosing = PlayUntil(runtime, [](Vornex::Scenario::TarvikAdvEngine& e) {
        return e.SelectionManager()->IsActive() &&
               !e.SelectionManager()->SelectionItemList().empty();
    });
    ScreenSampleSteps::StepFrames(runtime, 30);
    return choosing;
}

// Returns false at once unless choices are on screen, since it starts by taking the first of them.
bool OpenBacklog(engine::Runtime& runtime) {
    auto* e = StoryEngine();
    if (!e || !e->SelectionManager()->IsActive() ||
        e->SelectionManager()->SelectionItemList().empty())
        return false;
    e->SelectionManager()->SelectionItemList().front()->OnSelect();
    const bool logged = PlayUntil(runtime, [](Vornex::Scenario::TarvikAdvEngine& engine) {
        return engine.BackLogManager()->ReadTextList().size() >= 4;
    });
    ScreenSampleSteps::StepFrames(runtime, 30);
    auto* open = runtime.FindObjectOfType<Vornex::Scenario::OpenBackLog>();
    if (open) open->OnClick();
    ScreenSampleSteps::StepFrames(runtime, 30);
    // The backlog is opened even when fewer than four entries were read, but the result is true
    // only if both parts succeeded.
    return logged && open;
}

void MeetFirstTimeCharacter(engine::Runtime&) {
    const auto rows = MasterFirstTimeScenarioRepository::FindAll();
    if (rows.empty() || !rows.front()) return;
    auto character = MasterCharacterRepository::FindById(rows.front()->CharacterId());
    if (!character) return;
    // The callback holds its own copy of character, so it does not depend on this function's
    // locals. A level without the presenter gets an empty task.
    Vornex::LevelManager::OnViewDidLoad([character](Vornex::LevelData& level) -> engine::Task {
        auto* scene = level.FindPresenter<FirstTimeScenarioPresenter>();
        if (!scene) return {};
        return scene->Initialize(character, std::function<void()>([] {}));
    });
}

}  // namespace Tarvik::ScenarioScreenSamples
