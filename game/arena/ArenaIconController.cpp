/*
 * Shows one character's battle icon and steps a small state machine for its overlay. Initialize
 * must come first: it finds the images that SetParamaterForArena paints and sets the state to
 * Init. SetParamaterForArena then starts StateLoop, which runs StateAndAnimation and waits for the
 * battle's scaled frame time, over and over. Callers just set the state, and the loop acts on it
 * at its next step.
 */
#include "game/arena/ArenaIconController.h"

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

void ArenaIconController::Initialize(IBattlePresenter*) {
    battleManager = GetNode()->GetRuntime().FindObjectOfType<Vornex::BattleManager>();
    SetFieldsFromSceneNodes();
    iconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
    iconNoneImage = iconNone ? iconNone->GetComponent<engine::Image>() : nullptr;
    arenaIconState = ArenaIconState::Init;
}

void ArenaIconController::SetParamater(std::int64_t id, CharacterType) {
    SetParamaterForArena(id);
}

void ArenaIconController::SetParamaterForArena(std::int64_t id) {
    characterId = id;
    // Without the downloaded battle icon the kit's icon of the character stands in.
    std::string sprite = "Icon/chara_" + std::to_string(id);
    // Set only when the battle texture loads; the kit's icon is passed with a default Vector2.
    std::optional<engine::Vector2> size;
    if (auto row = MasterCharacterRepository::FindById(id))
        if (auto texture = row->LoadBattleIconSprite(AssetBundleCategoryType::Battle)) {
            sprite = row->BattleIconAssetName();
            size = engine::Vector2{static_cast<float>(texture->Width()),
                                   static_cast<float>(texture->Height())};
        }
    for (engine::Image* image : {iconImage.Get(), iconNoneImage.Get()})
        if (image) image->SetSprite(sprite, size.value_or(engine::Vector2{}));
    // One loop per icon, however often it is given a character.
    loop.handle.Stop();
    loop.handle = StartCoroutine(StateLoop());
}

void ArenaIconController::GaugeDisplay(float power) {
    // The fill runs against the power: 1 gives 0, a bare icon, and 0 gives 1, a full overlay.
    if (engine::Image* image = iconNoneImage.Get()) image->SetFillAmount(GaugePowerMax - power);
}

void ArenaIconController::StateAndAnimation() {
    // Init, Sortie and Dead each last one step and pass on to a resting state, so the gauge is set
    // once per change and not on every pass.
    switch (arenaIconState) {
        case ArenaIconState::Init:
            GaugeDisplay(1);
            arenaIconState = ArenaIconState::Ready;
            break;
        case ArenaIconState::Sortie:
            arenaIconState = ArenaIconState::Battle;
            break;
        case ArenaIconState::Dead:
            GaugeDisplay(0);
            arenaIconState = ArenaIconState::End;
            break;
        case ArenaIconState::Ready:
        case ArenaIconState::Battle:
        case ArenaIconState::End:
            break;
    }
}

engine::Task ArenaIconController::StateLoop() {
    for (;;) {
        StateAndAnimation();
        Vornex::BattleManager* manager = battleManager.Get();
        // Read again on each pass, so a change in battle speed takes effect at the next wait.
        // Without a manager the wait is 0 seconds.
        const double wait = manager ? manager->GetTimeKeeper().ScaledDeltaTime() : 0.0;
        co_await engine::WaitForSeconds(wait);
    }
}

}  // namespace Tarvik
