/*
 * Connects the scenario screen's buttons to the engine: opening and closing the back log, and
 * skipping with or without a question. The plain buttons register a click listener in Start, while
 * OpenSkipComfirmation runs a coroutine that handles one click from start to finish before
 * awaiting the next. Both ways of skipping end in the player's jump to "Skip".
 */
#include "framework/scenario/AdvScenarioButtons.h"

#include "framework/ext/ExSceneNode.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/trigger/ExTrigger.h"

namespace Vornex::Scenario {

namespace {

// Calls onClick on the component while it lives, for each click of the button on its node.
template <class T>
void ListenToOwnButton(T* component) {
    // A node without a button gets no listener, and the component then stays idle.
    auto* button = component->template GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<T> self(component);
    button->OnClick().AddListener(component, [self] {
        if (self) self->OnClick();
    });
}

}  // namespace

void OpenBackLog::Start() {
    ListenToOwnButton(this);
}

void OpenBackLog::OnClick() {
    if (!engine || engine->IsEnd()) return;
    engine->Host().PlayInterfaceSound(AdvInterfaceSound::Ok);
    if (const auto& scenario = engine->CurrentMasterScenario())
        engine->Host().TrackEvent(AdvTrackedEvent::BackLogOpened, *scenario);
    // The contents are built before the log object is shown; Close removes them again.
    if (auto* backLog = engine->BackLogManager()) backLog->CreateBackLogContents();
    ExSceneNode::SafeSetActive(backLogObject.Get(), true);
}

void Close::Start() {
    ListenToOwnButton(this);
}

// Unlike the other buttons, this one also works after the scenario has ended, and it hides its
// target even without an engine.
void Close::OnClick() {
    if (engine) {
        engine->Host().PlayInterfaceSound(AdvInterfaceSound::Close);
        if (auto* backLog = engine->BackLogManager()) backLog->RemoveContents();
    }
    ExSceneNode::SafeSetActive(targetObject.Get(), false);
}

void AdvScenarioSkip::Start() {
    ListenToOwnButton(this);
}

void AdvScenarioSkip::OnClick() {
    if (!engine || engine->IsEnd()) return;
    ExSceneNode::SafeSetActive(scenarioSkipRootObject.Get(), false);
    engine->ScenarioPlayer()->JumpScenario("Skip");
}

void OpenSkipComfirmation::Start() {
    StartCoroutine(Cycles(engine::Ref<OpenSkipComfirmation>(this)));
}

engine::Task OpenSkipComfirmation::Cycles(engine::Ref<OpenSkipComfirmation> self) {
    // Without a button there is no click to await, so the loop must not begin.
    if (!self->GetComponent<engine::Button>()) co_return;
    while (self) {
        // A co_return inside Cycle ends just that round; the loop goes on while the component
        // lives.
        engine::Task cycle = Cycle(self);
        co_await std::move(cycle);
    }
}

engine::Task OpenSkipComfirmation::Cycle(engine::Ref<OpenSkipComfirmation> self) {
    auto* button = self->GetComponent<engine::Button>();
    engine::TaskHandle click = ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    // The component may be destroyed during any await, so self is tested after each one before its
    // members are touched.
    if (!self) co_return;
    TarvikAdvEngine* e = self->engine.Get();
    if (!e) co_return;
    e->Host().PlayInterfaceSound(AdvInterfaceSound::Ok);
    if (e->IsEnd()) co_return;
    std::string summary;
    const auto& rows = e->DataManager()->CommandDataList();
    if (!rows.empty()) summary = e->Host().ScenarioSummary(rows.front().scenarioId);
    // Shared with the dialog, which writes the answer. It starts as false, so an invalid task,
    // which is not awaited, counts as a no.
    auto yes = std::make_shared<bool>(false);
    engine::Task ask =
        e->Host().AskYesNo("あらすじ", summary + "\n\n物語をスキップしますか？", yes);
    if (ask.Valid()) co_await std::move(ask);
    if (!self || !*yes) co_return;
    // Fetched again because the engine may have gone while the question was open.
    e = self->engine.Get();
    if (!e) co_return;
    if (const auto& scenario = e->CurrentMasterScenario())
        e->Host().TrackEvent(AdvTrackedEvent::SkipConfirmed, *scenario);
    e->ScenarioPlayer()->JumpScenario("Skip");
}

}  // namespace Vornex::Scenario
