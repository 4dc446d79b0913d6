// The battle core's fighting unit: tags, position, ranges, attack timing, hit points and the
// four-state machine; everything visible lives in the overrides of its virtual operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleComponent.h"
#include "framework/battle/SoldierTagsStringBuilder.h"
#include "framework/battle/Unshared.h"

namespace Vornex {

class BattleManager;
class SoldierController;
class TimeKeeper;

namespace SoldierTag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view PlayerBase = "PlayerBase";
inline constexpr std::string_view EnemyBase = "EnemyBase";
inline constexpr std::string_view PlayerWall = "PlayerWall";
// "Entry" followed by the stage-entry id.
std::string Entry(std::int64_t entryId);
// The side and base tags as bits, asked for without comparing text.
enum Bit : std::uint8_t {
    PlayerBit = 1,
    EnemyBit = 2,
    PlayerBaseBit = 4,
    EnemyBaseBit = 8,
    PlayerWallBit = 16,
};
}  // namespace SoldierTag

// Listeners of a soldier's launched attacks, one per owner key; copies start empty.
class AttackDataEvent {
public:
    using Handler = std::function<void(const AttackData&)>;
    // A plain function and its target: the controller's own listener, called on every strike
    // with no handler object to hold and no indirection through std::function.
    struct Sink {
        void (*call)(void* target, AttackData&& attack) = nullptr;
        void* target = nullptr;
    };
    AttackDataEvent() = default;
    AttackDataEvent(const AttackDataEvent&) {}
    AttackDataEvent& operator=(const AttackDataEvent&) { return *this; }
    // A second subscription of the same owner replaces nothing and adds nothing.
    void Subscribe(const void* owner, Handler handler);
    void Subscribe(const void* owner, Sink sink);
    void Unsubscribe(const void* owner);
    bool HasSubscribers() const { return !handlers.empty(); }
    // A lone sink takes the attack itself; otherwise every listener sees it (a sink a copy).
    void Raise(AttackData&& attack) const;

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<const Handler> handler;  // null for a sink
        Sink sink;
    };
    bool Known(const void* owner) const;
    std::vector<Entry> handlers;
};

// Aligned, so that the per-frame fields at its end take one cache line.
class alignas(64) Soldier : public BattleComponent {
    ENGINE_COMPONENT(Soldier)

public:
    enum class StateEnum { Waiting = 0, Moving = 1, Attacking = 2, KnockBacking = 3 };

    // The steel-body element id of the character element types.
    static constexpr int kSteelBodyElement = 4;

    Soldier() = default;
    Soldier(const Soldier&) = default;
    ~Soldier() override;

    // Called by SoldierController::Register.
    void Initialize();
    void SetTags(const std::vector<std::string>& tags, const std::vector<std::string>& targetTags);
    bool ContainsSoldierTag(std::string_view tag) const;
    // One of the side and base tags, by its bit.
    bool HasSideTag(SoldierTag::Bit bit) const { return (sideTagBits & bit) != 0; }

    engine::Node* CachedTransform() const { return cachedTransform; }
    engine::Vector3 CachedLocalPosition() const { return cachedLocalPosition; }
    // Writes the logic's position and copies it to the transform.
    void SetCachedLocalPosition(engine::Vector3 position);
    float MoveDirectionX() const { return moveDirectionX; }
    bool GotoRight() const { return moveDirectionX > 0; }
    void SetGotoRight(bool right) { moveDirectionX = right ? 1.0f : -1.0f; }
    // The point where it is hit: position x + direction × DamagePositionX.
    float FrontX() const { return cachedLocalPosition.x + moveDirectionX * damagePositionX; }

    StateEnum State() const { return state; }
    StateEnum GetState() const { return state; }
    // Writes the state without its entry action.
    void SetState(StateEnum st) { state = st; }
    void ChangeState(StateEnum st, bool isBlow);

    const std::vector<std::string>& SoldierTags() const { return *soldierTags; }
    const SoldierTagList& SoldierTagArray() const { return soldierTags; }
    const std::vector<std::string>& TargetSoldierTags() const { return *targetSoldierTags; }
    const SoldierTagList& TargetSoldierTagArray() const { return targetSoldierTags; }
    const std::string& TargetSoldierTagsString() const { return *targetSoldierTagsString; }
    std::uint32_t TargetSoldierTagsKeyId() const { return targetKeyId; }

    float MoveSpeedPerSeconds() const { return moveSpeedPerSeconds; }
    void SetMoveSpeedPerSeconds(float v) { moveSpeedPerSeconds = v; }
    float AttackRange() const { return attackRange; }
    void SetAttackRange(float v) { attackRange = v; }
    float NonAttackRange() const { return nonAttackRange; }
    void SetNonAttackRange(float v) { nonAttackRange = v; }
    float AttackInterval() const { return attackInterval; }
    void SetAttackInterval(float v) { attackInterval = v; }
    float AttackWaitingTime() const { return attackWaitingTime; }
    float DamagePositionX() const { return damagePositionX; }
    void SetDamagePositionX(float v) { damagePositionX = v; }
    int Hp() const { return hp; }
    void SetHp(int v) { hp = v; }
    int DefaultHp() const { return defaultHp; }
    void SetDefaultHp(int v) { defaultHp = v; }
    int AttackPower() const { return attackPower; }
    void SetAttackPower(int v) { attackPower = v; }
    int AttackCount() const { return attackCount; }
    void SetAttackCount(int v) { attackCount = v; }
    std::vector<int>& CharacterElementList() { return characterElementList; }
    const std::vector<int>& CharacterElementList() const { return characterElementList; }
    float SpiritPowerRatio() const { return spiritPowerRatio; }
    void SetSpiritPowerRatio(float v) { spiritPowerRatio = v; }
    float StopTime() const { return stopTime; }
    void SetStopTime(float v) { stopTime = v; }
    engine::Vector3 NullTopPosition() const { return nullTopPosition; }
    void SetNullTopPosition(engine::Vector3 v) { nullTopPosition = v; }
    engine::Vector3 NullCenterPosition() const { return nullCenterPosition; }
    void SetNullCenterPosition(engine::Vector3 v) { nullCenterPosition = v; }
    bool IsStopper() const { return isStopper; }
    void SetIsStopper(bool v) { isStopper = v; }

    std::int64_t MasterCharacterId = 0;
    std::int64_t EnemyId = 0;
    AttackDataEvent OnAttackDataCreated;

    void UpdatePosition(float seconds) {
        if (state != StateEnum::Moving) return;
        engine::Vector3 p = cachedLocalPosition;
        p.x += moveSpeedPerSeconds * seconds * moveDirectionX;
        SetCachedLocalPosition(p);
    }
    // Asks for the lines a pass reads (the object's head, with its virtual table and destroyed
    // flag, and the per-step fields) ahead of the pass: the soldiers lie scattered in memory,
    // where no prefetcher guesses the next one.
    void PrefetchStepFields() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&mergeMark);
    }
    // Inline: the target search calls it for every soldier of every step.
    void NoticeTarget(float seconds, bool hasFound) {
        if (stopTime > 0) return;
        if (!hasFound) {
            if (state == StateEnum::Waiting) ChangeState(StateEnum::Moving, false);
            return;
        }
        if (state == StateEnum::Waiting) {
            attackWaitingTime += seconds;
            if (attackWaitingTime >= attackInterval) ChangeState(StateEnum::Attacking, false);
        } else if (state == StateEnum::Moving) {
            attackWaitingTime += seconds;
            ChangeState(
                attackWaitingTime >= attackInterval ? StateEnum::Attacking : StateEnum::Waiting,
                false);
        }
    }
    // Launches an attack; dropped when nobody listens (the soldier is not registered).
    void AddAttackData(AttackData attack, const std::array<std::string, 2>& parameters);
    void AddDamagedAttackData(const AttackData& attack);
    void ResolveDamage();
    void FinishAttacking();
    void StartKnockBacking() { ChangeState(StateEnum::KnockBacking, false); }
    void StartBlownAway() { ChangeState(StateEnum::KnockBacking, true); }
    void FinishKnockBacking() { ChangeState(StateEnum::Waiting, false); }
    std::vector<AttackData>& DamagedAttackDataList() { return damagedAttackDataList; }

    // The controller this soldier is registered with, or null.
    SoldierController* RegisteredController() const { return controller.value; }
    // The manager of that controller, or null.
    BattleManager* GetBattleManager() const;
    // The battle clock reached through this soldier's timeline, or null.
    TimeKeeper* GetTimeKeeper() const;

    // Overrides of the game's soldier.
    virtual void Progress() {}
    virtual void Appear() {}
    virtual void Wait() {}
    virtual void Move() {}
    virtual void Attack() {}
    virtual void KnockBack(bool /*isBlow*/) {}
    virtual void Damage(int /*attackPower*/) {}
    virtual int CalculateTotalAttackPower(const std::vector<AttackData>& attacks);
    virtual void Die() {}

protected:
    void OnDestroy() override;

private:
    friend class SoldierController;

    SoldierTagList soldierTags = std::make_shared<const std::vector<std::string>>();
    // Interned: its attacks point at it for as long as they live, which may be longer.
    SoldierTagList targetSoldierTags = SoldierTagsStringBuilder::InternList({});
    // Interned: an attack shares it by pointer.
    const std::string* targetSoldierTagsString = SoldierTagsStringBuilder::Intern({}).key;
    float nonAttackRange = 0;
    int defaultHp = 0;
    int attackPower = 0;
    int attackCount = 0;
    std::vector<int> characterElementList;
    std::vector<AttackData> damagedAttackDataList;
    float spiritPowerRatio = 1;
    engine::Vector3 nullTopPosition;
    engine::Vector3 nullCenterPosition;
    bool isStopper = false;

    // Registration state, kept by the controller.
    Unshared<SoldierController*> controller;
    Unshared<SoldierTagList> registeredTags;  // the tag sets it was added to

private:
    // Read at each frame only while walking.
    float moveSpeedPerSeconds = 0;
    // Which of the side and base tags the soldier carries: asked on every hit.
    std::uint8_t sideTagBits = 0;
    engine::Node* cachedTransform = nullptr;

    // What every combat step reads or writes of each soldier: one cache line, last, where the
    // game's soldier puts the flags its own update reads. The step walks the whole field
    // several times, and scattered fields cost it a line each.
    alignas(64) Unshared<std::uint64_t> mergeMark;  // dedupe mark of the controller's merge
    engine::Vector3 cachedLocalPosition;
    float moveDirectionX = 1;
    float damagePositionX = 0;
    float attackRange = 0;
    float attackInterval = 0;
    float attackWaitingTime = 0;
    float stopTime = 0;
    std::uint32_t targetKeyId = 0;  // SoldierTagsStringBuilder::KeyId of the target tags
    int hp = 0;
    StateEnum state = StateEnum::Waiting;

public:
    bool Controlable = false;
};

}  // namespace Vornex
