// The spell button of a quest battle: the party spell's row, the cool-down with its cover,
// and one task per spell effect on the battle field.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "framework/battle/AttackData.h"
#include "framework/component/ComponentBase.h"
#include "game/data/master/MasterSpellEntity.h"
#include "game/shell/core/enums/SpellType.h"

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class BattleSoldier;
class MasterStageEntity;

enum class BattleSpellState { Init = 0, Wait = 1, Ready = 2 };

class BattleSpellController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleSpellController)
public:
    static constexpr std::int64_t kBlastSpellA = 50101;
    static constexpr std::int64_t kBlastSpellB = 50102;
    static constexpr std::int64_t kKnockBackSpell = 50201;
    static constexpr int kWallLane = 5;

    BattleSpellController() = default;
    // A copy of the layout's template: the settings, never a spell's state or its effect.
    BattleSpellController(const BattleSpellController& other)
        : Vornex::ComponentBase(other), isTutorialStep2(other.isTutorialStep2) {}
    BattleSpellController& operator=(const BattleSpellController&) = delete;

    // Set on the battle screen's layout.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> lightIcon;
    engine::Ref<engine::Image> baMagic00None;
    engine::Ref<engine::Animator> anime;
    engine::Ref<engine::Node> spellIcon;
    VORNEX_BIND_FIELDS(BattleSpellController, icon, lightIcon, baMagic00None, anime, spellIcon)
public:
    // True while the player is in the second tutorial step: the ready sound stays silent.
    std::function<bool()> isTutorialStep2;

    void Initialize(std::int64_t spellId);
    // Starts a cool-down; one still counting stops first.
    void StartCoolDownTimer();
    void PressedButton();
    void Ready();
    BattleSpellState State() const { return battleSpellState; }
    int GetEnemyCount() const;

    float GaugePower() const { return gaugePower; }
    float Timer() const { return timer; }
    engine::Node* EffectObject() const { return effectObject.Get(); }
    const std::shared_ptr<MasterSpellEntity>& Spell() const { return masterSpellEntity; }
    // The cool-down length in milliseconds for a row's cooldownMsec and the ability value.
    static float CoolDownLength(int cooldownMsec, int abilityValue);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Held {
        engine::Ref<BattleSoldier> soldier;
        std::uint64_t sortie = 0;
        BattleSoldier* Live() const;
    };

    engine::Task CoolDownTimer();
    void PlaySpellEffect();
    engine::Task PlayDamage();
    engine::Task PlayKnockBack();
    engine::Task PlayAttackUp();
    engine::Task PlaySpiritUp();
    engine::Task PlayWall();
    engine::Task PlayDamageKnockBack();
    engine::Task AttackUpFlashCorutine(engine::Ref<engine::Node> badge);
    engine::Task DamageKnockBackBusCorutine(engine::Ref<engine::Node> bus, float startX,
                                            float endX);
    engine::Task WatchWallHp(engine::Ref<BattleSoldier> wall);
    engine::Task RemoveWallWhenBare(engine::Ref<engine::Node> wall);
    engine::Task DestroyLater(engine::Ref<engine::Node> node, float seconds);
    engine::Task ReturnEffectLater(engine::Ref<engine::Node> effect, float seconds);

    Vornex::AttackData SpellAttackData() const;
    std::vector<Held> EnemyTargets() const;
    // The x of the enemy nearest the player's gate, or the enemy gate's x.
    float NearestEnemyX(const std::vector<Held>& targets) const;
    std::shared_ptr<MasterStageEntity> Stage(bool defaultToFirst) const;
    engine::Node* Field() const;
    void PlayAnime(const char* state);
    void SetCover(float fill);

    std::shared_ptr<MasterSpellEntity> masterSpellEntity;
    engine::Ref<Vornex::BattleManager> battleManager;
    BattleSpellState battleSpellState = BattleSpellState::Init;
    float gaugePower = 0;
    float timer = 0;
    engine::Ref<engine::Node> effectObject;
    engine::TaskHandle coolDown;
};

}  // namespace Tarvik
