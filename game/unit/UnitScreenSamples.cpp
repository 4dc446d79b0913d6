#include "game/unit/UnitScreenSamples.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/presenter/ScreenSampleSteps.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/growth/StorageFilterPresenter.h"

namespace Tarvik::UnitScreenSamples {
namespace {

// Taps each switch as a player's finger does, down and up, and waits until each looks off.
bool TurnOff(engine::Runtime& runtime, const std::vector<engine::Button*>& switches) {
    std::vector<engine::Ref<engine::Image>> looks;
    for (engine::Button* button : switches) {
        if (!button) return false;
        looks.emplace_back(button->GetNode()->GetComponent<engine::Image>());
        engine::ScriptedInput finger(runtime);
        finger.Tap(*button->GetNode());
        ScreenSampleSteps::StepUntil(
            runtime, [&finger] { return finger.IsIdle(); }, 30);
        ScreenSampleSteps::StepFrames(runtime, 2);
    }
    return ScreenSampleSteps::StepUntil(
        runtime,
        [&looks] {
            for (const auto& look : looks)
                if (!look || look->GetColor().r > 0.99f) return false;
            return true;
        },
        120);
}

template <class T>
T* Open() {
    auto found = engine::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool LeaveTwoFiltersOut(engine::Runtime& runtime) {
    auto* filter = Open<UnitFilterPresenter>();
    return filter && TurnOff(runtime, {filter->rareButton.Get(), filter->healingButton.Get()});
}

bool LeaveTwoStorageFiltersOut(engine::Runtime& runtime) {
    auto* filter = Open<StorageFilterPresenter>();
    return filter && TurnOff(runtime, {filter->familiarButton.Get(), filter->newButton.Get()});
}

}  // namespace Tarvik::UnitScreenSamples
