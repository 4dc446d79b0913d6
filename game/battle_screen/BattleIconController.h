// One icon of the summon bar: the party character's portrait, cost and rank, its state
// (waiting for spirit, ready, on the field, cooling down) and the tap that summons it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/CharacterType.h"

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class BattlePresenter;
class BattleSoldier;
class IBattleChatPresenter;
class MasterCharacterEntity;

enum class BattleIconState {
    Init = 0,
    Charge = 1,
    Wait = 2,
    Ready = 3,
    Sortie = 4,
    Battle = 5,
    Dead = 6,
    End = 7
};

// The state names each of the icon's animators was last told to play.
struct BattleIconLooks {
    std::string portrait, rank, cost, sortie, glow;
};

class BattleIconController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleIconController)
public:
    static constexpr float GaugePowerMax = 1.0f;
    static constexpr int RankDefault = 0;
    static constexpr int RankMax = 5;
    // Artifact soldiers of the player at once; the master ids of artifacts start here.
    static constexpr int ArtifactLimit = 50;
    static constexpr std::int64_t ArtifactIdFloor = 199999;

    BattleIconController() = default;
    BattleIconController(const BattleIconController& other);

    // Bound from the icon template by name.
    engine::Ref<engine::Node> icon;
    engine::Ref<engine::Node> iconNone;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> rankNumberText;
    engine::Ref<engine::Animator> iconAnime;
    engine::Ref<engine::Animator> rankAnime;
    engine::Ref<engine::Animator> costAnime;
    engine::Ref<engine::Animator> sortieAnime;
    engine::Ref<engine::Animator> effectAnime;
    engine::Ref<engine::Image> classImage;
    VORNEX_BIND_FIELDS(BattleIconController, icon, iconNone, costText, rankNumberText, iconAnime,
                       rankAnime, costAnime, sortieAnime, effectAnime, classImage)
public:
    void Initialize(BattlePresenter* presenter, IBattleChatPresenter* chatPresenter);
    void SetParamater(std::int64_t id, CharacterType type);
    // The tap, of the player or the bot: true when it was accepted.
    bool SlotIconClicked();
    void FullRank();

    BattleIconState GetBattleIconState() const { return battleIconState; }
    void SetBattleIconState(BattleIconState state) { battleIconState = state; }
    std::int64_t CharacterId() const { return characterId; }
    CharacterType GetCharacterType() const { return characterType; }
    int Rank() const { return rank; }
    int Cost() const { return cost; }
    int Attack() const { return attack; }
    bool IsSortie() const { return isSortie; }
    float Timer() const { return timer; }
    float GaugePower() const { return gaugePower; }
    float OverlayFill() const;
    const BattleIconLooks& Looks() const { return looks; }
    BattleSoldier* Soldier() const;
    // The icon's row is the one in front (sibling index 1 of the rows' parent).
    bool IsFront() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsUnit() const { return characterType == CharacterType::Unit; }
    bool IsArena() const;
    int Spirit() const;
    float BattleScaledDelta() const;
    void SetParamaterForBattle(std::int64_t id, CharacterType type);
    void SetParamaterForArena(std::int64_t id, CharacterType type);
    bool SlotIconClickedForBattle();
    bool SlotIconClickedForArena();
    void StateAndAnimation();
    void StateAndAnimationForArena();
    BattleSoldier* SummonSoldier();
    void OnSoldierDied();
    void DieForBattle();
    void DieForArena();
    void SetCoolTime();
    void StepCoolDown();
    void RankUp();
    void RankAndCostLooks(bool isCooltime);
    void InitAnime();
    void SortieMark(bool flag);
    void GaugeDisplay(float power);
    void Play(engine::Ref<engine::Animator>& animator, std::string& look, const char* state);
    void WriteLabels();

    engine::Ref<engine::Component> presenterRef;
    BattlePresenter* battlePresenter = nullptr;
    engine::Ref<Vornex::BattleManager> battleManager;
    engine::Ref<engine::Component> chatRef;
    IBattleChatPresenter* battleChatPresenter = nullptr;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    engine::Ref<BattleSoldier> battleSoldier;
    std::uint64_t summonedSortie = 0;
    std::int64_t characterId = 0;
    CharacterType characterType = CharacterType::Unit;
    int cost = 0, defaultCost = 0;
    int attack = 0, defaultAttack = 0;
    float decleaseCoolTime = 1;
    int rank = RankDefault;
    bool isSortie = false;
    BattleIconState battleIconState = BattleIconState::Init;
    bool stateTaskRunning = false;
    // The cool-down: its length, and whether it still counts down or waits for spirit.
    bool coolDownRunning = false;
    bool coolDownCounting = false;
    float coolTime = 0;
    float timer = 0;
    float gaugePower = GaugePowerMax;
    std::function<void()> OnRankUp;
    BattleIconLooks looks;
    engine::Connection clickConnection;
};

}  // namespace Tarvik
