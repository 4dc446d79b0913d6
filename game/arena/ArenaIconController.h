// One rival character's icon on the arena battle's side panel: its battle icon under an
// overlay that fills once the character is defeated, stepped once per battle frame.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "framework/battle/BattleManager.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/CharacterType.h"
#include "game/shell/ui/presenter/IArenaSlotController.h"

namespace Tarvik {

class ArenaIconController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ArenaIconController)
public:
    engine::Ref<engine::Node> icon;
    engine::Ref<engine::Node> iconNone;
    engine::Ref<Vornex::BattleManager> battleManager;
    static constexpr float GaugePowerMax = 1.0f;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> iconNoneImage;
    std::int64_t characterId = 0;

    ArenaIconState GetArenaIconState() const { return arenaIconState; }
    void SetArenaIconState(ArenaIconState state) { arenaIconState = state; }

    // Finds the scene's battle manager and the two images; the state becomes Init.
    void Initialize(IBattlePresenter* presenter);
    void SetParamater(std::int64_t id, CharacterType type);
    // Both images show the character's battle icon; the state loop starts.
    void SetParamaterForArena(std::int64_t id);
    // The overlay's fill becomes 1 - power.
    void GaugeDisplay(float power);
    void ChangeState(ArenaIconState state) { arenaIconState = state; }
    // Init clears the overlay and is Ready; Sortie goes to Battle; Dead fills it and ends.
    void StateAndAnimation();
    void InitAnime() {}

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(icon);
        map.Remap(iconNone);
        map.Remap(iconImage);
        map.Remap(iconNoneImage);
    }

    VORNEX_BIND_FIELDS(ArenaIconController, icon, iconNone)

private:
    engine::Task StateLoop();

    ArenaIconState arenaIconState = ArenaIconState::Init;
    // A copy of the icon runs a loop of its own.
    struct OwnLoop {
        engine::TaskHandle handle;
        OwnLoop() = default;
        OwnLoop(const OwnLoop&) {}
        OwnLoop& operator=(const OwnLoop&) { return *this; }
    } loop;
};

}  // namespace Tarvik
