/*
 * Brings unit screens into a chosen state by acting as a player would: it finds an open presenter
 * among the live objects, taps its buttons through scripted input and steps the runtime until the
 * change can be seen. The functions that return bool give false when the screen or a button isn't
 * there, or when the wanted look doesn't come in time. ShowEveryUnit taps nothing and changes the
 * saved filter setting directly.
 */
#include "game/unit/UnitScreenSamples.h"

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/growth/StorageFilterPresenter.h"

namespace Tarvik::UnitScreenSamples {
namespace {

// A tap as a player's finger gives it: down and up on the button.
void TapLikeAFinger(engine::Runtime& runtime, engine::Button* button) {
    // The input object lives only in this call, so the tap has to be stepped through here before
    // it goes out of scope.
    engine::ScriptedInput finger(runtime);
    finger.Tap(*button->GetNode());
    ScreenSampleSteps::StepUntil(
        runtime, [&finger] { return finger.IsIdle(); }, 30);
    ScreenSampleSteps::StepFrames(runtime, 2);
}

// Taps each switch and waits until each looks off.
bool TurnOff(engine::Runtime& runtime, const std::vector<engine::Button*>& switches) {
    // The images are collected while tapping and checked together afterwards, so the switches can
    // change their looks side by side. A null switch ends the run at once and leaves the earlier
    // ones already tapped.
    std::vector<engine::Ref<engine::Image>> looks;
    for (engine::Button* button : switches) {
        if (!button) return false;
        looks.emplace_back(button->GetNode()->GetComponent<engine::Image>());
        TapLikeAFinger(runtime, button);
    }
    return ScreenSampleSteps::StepUntil(
        runtime,
        [&looks] {
            // The off look is read from the red channel: 1.0 still counts as on, 0.6 as off. A
            // button without an Image never counts as off, so the wait then ends with false.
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

void ShowEveryUnit(engine::Runtime&) {
    const UnitViewType units = UnitViewType::Weapon;
    // Nothing is saved when no filter is set. Otherwise both filters are emptied and the in-party
    // priority is handed back as it was, because the update takes all three together.
    if (!LocalUserSettingReository::IsEqualFilter(units, std::nullopt, std::nullopt))
        LocalUserSettingReository::UpdateFilterAndSave(
            units, {}, {}, LocalUserSettingReository::Current().GetInPartyPriority(units));
}

bool PickAUnitToForge(engine::Runtime& runtime) {
    // The star-reader: two materials, one held in plenty, one short.
    constexpr std::int64_t kCharacterId = 1004;
    // Set by the lambda below through its reference capture, so it is non-null once StepUntil has
    // returned true.
    UnitGridRowCellView* found = nullptr;
    // The grid fills its rows once the screen is active: its cell may come a few frames late.
    auto shown = [&found] {
        for (UnitGridRowCellView* cell : engine::FindObjectsOfType<UnitGridRowCellView>()) {
            const auto& data = cell->Data();
            auto master = data ? data->GetMasterCharacter() : nullptr;
            // A matching cell is still passed over while it has no button or is inactive in the
            // hierarchy, since a tap needs both.
            if (!master || master->Id() != kCharacterId || !cell->characterButton ||
                !cell->GetNode()->ActiveInHierarchy())
                continue;
            found = cell;
            return true;
        }
        return false;
    };
    if (!ScreenSampleSteps::StepUntil(runtime, shown, 120, 2)) return false;
    TapLikeAFinger(runtime, found->characterButton.Get());
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace Tarvik::UnitScreenSamples
