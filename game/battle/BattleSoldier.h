// The game's soldier: the battle core's Soldier filled from master rows and brought to life by
// its skeleton; units, enemies, arena opponents, gate bases and spell walls are all one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/battle/Soldier.h"
#include "game/battle/SkillType.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterSkillEntity.h"
#include "game/data/master/MasterEnemySkillEntity.h"
#include "game/data/master/MasterKnockBackTypeEntity.h"
#include "game/data/master/MasterSkillEntity.h"
#include "game/data/master/MasterStageEntity.h"

namespace engine {
class Bone;
struct EventData;
class Renderer;
class SkeletonAnimation;
class Slot;
class TrackEntry;
}  // namespace engine

namespace Vornex {
class BattleManager;
class SoldierTimeline;
}  // namespace Vornex

namespace Tarvik {

class BattleCameraController;
class EffectManager;
class IBattleChatPresenter;
class IBattlePresenter;
class SkillManager;

class BattleSoldier : public Vornex::Soldier {
    ENGINE_COMPONENT(BattleSoldier)
private:
    // Read by every frame's update: first, beside the soldier's own per-frame fields.
    bool isAttacking = false;
    bool isDamaging = false;

public:
    static constexpr float Gravity = -1.0f;
    static constexpr float DamagingDuration = 0.5f;
    static constexpr const char* kGrayscaleShader = "Custom/Sprite-Grayscale";
    static constexpr const char* kPoolRootName = "CharactersPool";

    BattleSoldier() = default;
    BattleSoldier(const BattleSoldier& other);
    ~BattleSoldier() override;

    // Invoked once when the soldier has died; set by whoever brought it on the field.
    std::function<void()> OnDie;
    // Raised on each damage of a soldier that is not a base.
    std::function<void()> OnDamage;
    bool ShouldHitShockwave = false;
    bool IsBoss = false;

    // What a soldier is brought on the field as.
    struct SortieSpec {
        std::int64_t characterId = 0;
        int lane = 0;
        float laneY = 0;  // the lane's height on the field
        std::vector<std::string> tags;
        float strengthRatio = 1;
        std::int64_t enemyId = 0;
        bool isBoss = false;
        bool shouldHitShockwave = false;
        // The unit's draw order among the lanes (an enemy keeps its renderer's).
        std::optional<int> orderInLayer;
    };
    // Prepares a spawned, inactive figure for its sortie: its rows, bones, lane and draw order.
    // The depth it stands at on the field, or nothing (reported) when the rows it needs are
    // missing: no soldier then, and the caller gives the figure back to the pool.
    std::optional<float> Sortie(const SortieSpec& spec);

    // ---- preparation, in this order (Sortie runs them) ----
    void Initialize(std::int64_t id, int lane);
    // False (and reported) when the rows the sortie needs are missing: no soldier then.
    bool SetSortieParameter(const std::vector<std::string>& tags, float ratio);
    void SetSortieBone();
    engine::Task SetBoneInfo();
    void InitializeLane(int lane, float y);
    float SetSortiePositionZ();
    void SpawnEffect();
    // Gate bases and walls: the scene's manager and screen only.
    void InitializeBase();

    // ---- damage and knock-back ----
    void SpellDamage();
    void RedEffect();
    void PutDamegeSlot(int count);

    // ---- state, for the battle's other parts ----
    std::int64_t CharacterId() const { return characterId; }
    int CharacterType() const { return characterType; }
    int OrderInLayer() const { return orderInLayer; }
    void SetOrderInLayer(int lane) {
        orderInLayer = lane;
        SyncLaneCount();
    }
    float LaneY() const { return laneY; }
    int DefaultAttackPower() const { return defaultAttackPower; }
    // A unit's rank sets the attack its later buffs start from.
    void SetDefaultAttackPower(int v) { defaultAttackPower = v; }
    int KnockBackCounter() const { return knockBackCounter; }
    int KnockBackActionTypeId() const { return knockBackActionTypeId; }
    engine::Vector3 KnockBackVelocity() const { return knockBackVelocity; }
    bool IsDamaging() const { return isDamaging; }
    bool IsAttacking() const { return isAttacking; }
    bool IsSkill() const { return isSkill; }
    bool IsBlow() const { return isBlow; }
    SkillType CurrentSkillType() const { return skillType; }
    std::vector<std::pair<bool, float>>& AttackMultiplyList() { return attackMultiplyList; }
    std::vector<SkillType>& ReceivedSkillEffectList() { return receivedSkillEffectList; }
    engine::SkeletonAnimation* Skeleton() const { return skeletonAnimation.Get(); }
    // The scene's effect pool, looked up when the soldier is prepared; may be null.
    EffectManager* Effects() const { return effectManager.Get(); }
    // The damage numbers last put on this soldier, oldest first (some may have gone back to
    // the pool since): kept here so a hit needs no walk over the soldier's children.
    std::vector<engine::Ref<engine::Node>>& DamageLabels() { return damageLabels; }
    const std::shared_ptr<MasterCharacterEntity>& MasterCharacter() const {
        return masterCharacter;
    }
    // Bumped by every sortie: whoever holds the soldier across a wait acts on it only while
    // the count is the one it saw.
    std::uint64_t SortieCount() const { return sortieCount; }
    // True while this is still the sortie of that count and the node is live.
    bool IsSameSortie(std::uint64_t count) const;

    // ---- overrides ----
    void Appear() override;
    void Wait() override;
    void Move() override;
    void Attack() override;
    void KnockBack(bool blowFlag) override;
    void Damage(int attackPower) override;
    void Die() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnTransformParentChanged() override;

private:
    void HandleHitAttackEvent(engine::TrackEntry& entry, const engine::EventData& event);
    void HandleEndAttackEvent(engine::TrackEntry& entry);
    void HookAnimationCallbacks();
    void UnhookAnimationCallbacks();
    void InitSkeletonAnimation();
    void SetAttackInfo();
    // Track 0 replaced; false (reported once per figure) without a skeleton or that animation.
    bool PlayAnimation(const char* name, bool loop);
    void ReportOnce(const std::string& what);
    bool TakeSkeleton();
    bool IsBaseOrWall() const;
    bool IsArena() const;
    bool IsQuestEnemy() const;
    std::int64_t SkillOwnerId() const;
    float BattleElapsed() const;
    float BattleTimeScale() const;
    float BattleScaledDelta() const;
    bool BattleFinished() const;
    void KnockBackAction();
    void EndKnockBack();
    void DeadSpiritEffect();
    void RestoreMaterials();
    IBattlePresenter* Presenter() const;
    // The scene's manager, screen and effect pool; the screen's components may be missing.
    void LookUpScene();

    engine::Task SpawnEffectCoroutine();
    engine::Task ShockWave();
    // The hit spark of the attack at the back of the damage queue, read before it empties.
    void DamageEffect();
    engine::Task GiveSparkBack(engine::Ref<engine::Node> spark);
    engine::Task RedEffectCoroutine();
    engine::Task MotionStop();

    // Brings this soldier's entry in its field's lane counts in line with where it stands.
    void SyncLaneCount(bool leaving = false);

    engine::Ref<Vornex::BattleManager> battleManager;
    // The field and lane this soldier is counted in, if any.
    engine::Ref<Vornex::BattleManager> countedField;
    int countedLane = 0;
    engine::Ref<SkillManager> skillManager;
    engine::Ref<EffectManager> effectManager;
    engine::Ref<engine::Component> presenterOwner;
    IBattlePresenter* battlePresenter = nullptr;
    engine::Ref<engine::Component> chatOwner;
    IBattleChatPresenter* battleChatPresenter = nullptr;
    engine::Ref<BattleCameraController> battleCameraController;
    engine::Ref<Vornex::SoldierTimeline> soldierTimeline;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<engine::Ref<engine::Node>> damageLabels;
    // One red flash per soldier: a hit restarts its timer instead of starting another task.
    engine::TaskHandle redEffect;
    float redTimer = 0;
    // The hit spark shown on this soldier and its kind: hits in a row refresh it in place.
    engine::Ref<engine::Node> hitSpark;
    int hitSparkKind = 0;
    engine::Ref<engine::Renderer> meshRenderer;
    // The animation state the callbacks are hooked to, and their ids.
    const void* hookedState = nullptr;
    int eventHook = 0;
    int completeHook = 0;

    float attackingStartTime = 0;
    float damagingStartTime = 0;
    std::int64_t characterId = 0;
    int characterType = 0;
    engine::Vector3 knockBackVelocity;
    float laneY = 0;
    int orderInLayer = 0;
    int defaultAttackPower = 0;
    int knockBackTypeId = 0;
    int knockBackActionTypeId = 0;
    float defaultAttackInterval = 0;
    int knockBackCounter = 0;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    std::shared_ptr<MasterCharacterSkillEntity> masterCharacterSkill;
    std::shared_ptr<MasterEnemySkillEntity> masterEnemySkill;
    std::shared_ptr<MasterSkillEntity> masterSkill;
    std::shared_ptr<MasterStageEntity> masterStage;
    // The knock-back rows of knockBackTypeId, read at the first hit: a crowd's every hit would
    // otherwise query the table.
    std::optional<std::vector<std::shared_ptr<MasterKnockBackTypeEntity>>> knockBackRows;
    int knockBackRowsOf = -1;
    // The hit look of the last attacker and skill that struck this soldier: the next hit of the
    // same pair spares the master look-ups.
    struct LastHitLook {
        std::int64_t attacker = 0;
        SkillType skill = kNoSkillType;
        bool victimIsEnemy = false;
        int effectType = 0;
    };
    std::optional<LastHitLook> lastHitLook;
    engine::Bone* shadowBone = nullptr;
    std::vector<engine::Slot*> damageSlotList;
    SkillType skillType = kNoSkillType;
    std::vector<std::pair<bool, float>> attackMultiplyList;
    std::vector<SkillType> receivedSkillEffectList;
    bool isBlow = false;
    bool isSkill = false;
    int attackImpactCount = 0;
    std::uint64_t sortieCount = 0;
    // Shader names of the renderer's materials while a stop greys them.
    std::vector<std::string> savedShaders;
    std::vector<std::string> reported;
};

}  // namespace Tarvik
