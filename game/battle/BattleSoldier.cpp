/*
 * Carries one soldier through sortie, attack, damage, knock-back and death. Sortie resets a reused
 * figure and loads its values from the master rows; Appear then records the full hit points and
 * base attack values that later steps compare with or return to. Attack only starts an animation,
 * while the callbacks hooked in Initialize queue the blows and end the attack. Damage decides
 * whether a knock-back is due, Update moves it along, and EndKnockBack either frees the soldier or
 * completes its death. The flags isAttacking and isDamaging keep these phases from overlapping.
 */
#include "game/battle/BattleSoldier.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/Timeline.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattleGateLifeController.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SkillManager.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/shell/core/enums/CharacterType.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace Tarvik {

namespace {
constexpr float kRedFlashSeconds = 0.25f;
constexpr engine::Color kStandardColor{1, 1, 1, 1};
constexpr engine::Color kInvisibleColor{1, 1, 1, 0};
constexpr engine::Vector3 kFarPosition{1000, 1000, 0};
constexpr int kKnockBackBlowOff = 1;
constexpr int kKnockBackSlide = 2;

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or an overflowing
// value gives 0. DamageEffect takes 0 as no attacker.
std::int64_t ParseId(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// The callbacks hang on the whole animation state, so "wait", "move" and "damage" reach them too;
// this test sorts those out.
bool IsAttackAnimation(const engine::TrackEntry& entry) {
    const std::string& name = entry.Animation().name;
    return name == "attack" || name == "skill";
}
}  // namespace

// Lane count, hooks and running tasks are not copied. A copy therefore never gives back a lane
// place it did not take, nor removes the original's handlers.
BattleSoldier::BattleSoldier(const BattleSoldier& other)
    : Soldier(other), ShouldHitShockwave(other.ShouldHitShockwave), IsBoss(other.IsBoss) {}

// OnDestroy empties countedField, so a soldier that went through it is not taken off the lane
// twice.
BattleSoldier::~BattleSoldier() {
    // A soldier never woken gets no OnDestroy; it must not stay counted in its lane.
    if (Vornex::BattleManager* field = countedField.Get()) field->CountInLane(countedLane, -1);
}

// OnDie is dropped uncalled: destroying the node does not count as a death.
void BattleSoldier::OnDestroy() {
    SyncLaneCount(true);
    UnhookAnimationCallbacks();
    OnDie = nullptr;
    Soldier::OnDestroy();
}

void BattleSoldier::OnEnable() {
    Soldier::OnEnable();
    SyncLaneCount();
}

void BattleSoldier::OnTransformParentChanged() {
    Soldier::OnTransformParentChanged();
    SyncLaneCount();
}

// Moves this soldier's single count to where it now belongs: the manager on its direct parent
// node, in lane orderInLayer. Going from lane 2 to 3 under the same manager takes one off lane 2
// and adds one to lane 3. Repeated calls change nothing, so every event that might matter can call
// it. With leaving set, the soldier is only taken off.
void BattleSoldier::SyncLaneCount(bool leaving) {
    Vornex::BattleManager* field = nullptr;
    if (!leaving && GetNode())
        if (engine::Node* parent = GetNode()->Parent())
            if (!parent->IsDestroyed()) field = parent->GetComponent<Vornex::BattleManager>();
    Vornex::BattleManager* counted = countedField.Get();
    // Outside any field the lane does not matter, as nothing is counted there.
    if (counted == field && (!field || countedLane == orderInLayer)) return;
    if (counted) counted->CountInLane(countedLane, -1);
    countedField = field;
    countedLane = orderInLayer;
    if (field) field->CountInLane(orderInLayer, +1);
}

// ---------------------------------------------------------------- lookups

IBattlePresenter* BattleSoldier::Presenter() const {
    // battlePresenter is a plain interface pointer that cannot tell whether its object still
    // exists, so presenterOwner, the same object seen as a component, is tested in its place.
    return presenterOwner ? battlePresenter : nullptr;
}

void BattleSoldier::LookUpScene() {
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
    effectManager = FindInScene<EffectManager>(*GetNode());
    battlePresenter = FindInScene<IBattlePresenter>(*GetNode());
    presenterOwner = dynamic_cast<engine::Component*>(battlePresenter);
    battleChatPresenter = FindInScene<IBattleChatPresenter>(*GetNode());
    chatOwner = dynamic_cast<engine::Component*>(battleChatPresenter);
}

bool BattleSoldier::IsBaseOrWall() const {
    return HasSideTag(Vornex::SoldierTag::PlayerBaseBit) ||
           HasSideTag(Vornex::SoldierTag::EnemyBaseBit) ||
           HasSideTag(Vornex::SoldierTag::PlayerWallBit);
}

bool BattleSoldier::IsArena() const {
    IBattlePresenter* presenter = Presenter();
    return presenter && presenter->BattleScene() == BattleSceneType::Arena;
}

// Decides which tables apply: a quest enemy is looked up by EnemyId, anyone else by characterId.
// With no presenter the scene does not count as an arena, so a soldier lacking the player tag is
// then a quest enemy.
bool BattleSoldier::IsQuestEnemy() const {
    return !HasSideTag(Vornex::SoldierTag::PlayerBit) && !IsArena();
}

std::int64_t BattleSoldier::SkillOwnerId() const {
    return IsQuestEnemy() ? EnemyId : characterId;
}

float BattleSoldier::BattleElapsed() const {
    // With no manager the time is 0, the scale 1 and the delta 0, so nothing that runs on battle
    // time advances.
    return battleManager ? battleManager->GetTimeKeeper().ElapsedTime() : 0.0f;
}

float BattleSoldier::BattleTimeScale() const {
    return battleManager ? battleManager->GetTimeKeeper().TimeScale() : 1.0f;
}

float BattleSoldier::BattleScaledDelta() const {
    return battleManager ? battleManager->GetTimeKeeper().ScaledDeltaTime() : 0.0f;
}

bool BattleSoldier::BattleFinished() const {
    return battleManager && battleManager->HasBattleFinished();
}

bool BattleSoldier::IsSameSortie(std::uint64_t count) const {
    // Figures are reused, so a live node alone does not prove that it is still the same sortie.
    // SetSortieParameter raises sortieCount each time, which makes an older count fail here.
    return !IsDestroyed() && GetNode() && GetNode()->ActiveInHierarchy() && count == sortieCount;
}

void BattleSoldier::ReportOnce(const std::string& what) {
    // Matched by text, so a fault that recurs each frame is logged once per soldier.
    if (std::find(reported.begin(), reported.end(), what) != reported.end()) return;
    reported.push_back(what);
    engine::Log::Error("BattleSoldier '" + (GetNode() ? GetNode()->Name() : std::string()) +
                       "': " + what);
}

// After true, the callers use State() and GetSkeleton() without testing them again, so both the
// validity and the state have to be checked here.
bool BattleSoldier::TakeSkeleton() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* sk = skeletonAnimation.Get();
    if (!sk || !sk->IsValid() || !sk->State()) {
        ReportOnce("no skeleton");
        return false;
    }
    return true;
}

bool BattleSoldier::PlayAnimation(const char* name, bool loop) {
    if (!TakeSkeleton()) return false;
    engine::AnimationState& state = *skeletonAnimation->State();
    // An unknown name leaves the track untouched and returns false. SetAttackInfo relies on that
    // result to end an attack that cannot play.
    if (!state.Data().FindAnimation(name)) {
        ReportOnce(std::string("no animation '") + name + "'");
        return false;
    }
    state.ClearTrack(0);
    state.SetAnimation(0, name, loop);
    return true;
}

// ---------------------------------------------------------------- preparation

void BattleSoldier::Start() {
    if (!GetNode()) return;
    battleCameraController = FindInScene<BattleCameraController>(*GetNode());
    skillManager = FindInScene<SkillManager>(*GetNode());
    // The stage comes from the first battle row. Without one masterStage stays unset, and
    // KnockBackAction then does not limit the x position.
    if (auto battle = LocalBattleRepository::FindAll(); !battle.empty())
        masterStage = MasterStageRepository::FindById(battle.front()->StageId());
    meshRenderer = GetComponent<engine::Renderer>();
}

void BattleSoldier::InitializeBase() {
    LookUpScene();
}

void BattleSoldier::Initialize(std::int64_t id, int /*lane*/) {
    LookUpScene();
    // Effects left on the figure by its previous sortie.
    std::vector<engine::Node*> children;
    // Collected first, because handing a child back may detach it and shift the indices of the
    // rest.
    for (std::size_t i = 0; i < GetNode()->ChildCount(); ++i)
        children.push_back(GetNode()->GetChild(i));
    EffectManager* effects = effectManager.Get();
    for (engine::Node* child : children) {
        if (effects)
            effects->DeleteEffect(child);
        else
            engine::Destroy(child);
    }
    characterId = id;
    masterCharacter = MasterCharacterRepository::FindById(id);
    masterCharacterSkill = MasterCharacterSkillRepository::FindByCharacterId(id);
    if (TakeSkeleton()) {
        skeletonAnimation->timeScale = 1;
        skeletonAnimation->GetSkeleton()->color = kStandardColor;
        // The bone belongs to the present skeleton, so it is looked up at each Initialize; when
        // null, Update leaves the shadow alone.
        shadowBone = skeletonAnimation->GetSkeleton()->FindBone("null_shadow");
        HookAnimationCallbacks();
    } else {
        shadowBone = nullptr;
    }
    // Sortie fills in both after this call; values set before it would be lost.
    EnemyId = 0;
    ShouldHitShockwave = false;
}

void BattleSoldier::HookAnimationCallbacks() {
    // A reused figure may still carry its old pair of handlers. Adding a second pair would queue
    // every blow twice.
    UnhookAnimationCallbacks();
    engine::AnimationState* state = skeletonAnimation->State();
    // The handlers hold a reference instead of this, so an event that arrives after the soldier is
    // gone does nothing.
    engine::Ref<BattleSoldier> self(this);
    eventHook = state->Event.Add([self](engine::TrackEntry& entry, const engine::EventData& e) {
        if (BattleSoldier* s = self.Get()) s->HandleHitAttackEvent(entry, e);
    });
    completeHook = state->Complete.Add([self](engine::TrackEntry& entry) {
        if (BattleSoldier* s = self.Get()) s->HandleEndAttackEvent(entry);
    });
    hookedState = state;
}

void BattleSoldier::UnhookAnimationCallbacks() {
    engine::SkeletonAnimation* sk = skeletonAnimation.Get();
    // A rebuilt state took its handlers with the old one.
    if (sk && sk->State() && sk->State() == hookedState) {
        sk->State()->Event.Remove(eventHook);
        sk->State()->Complete.Remove(completeHook);
    }
    hookedState = nullptr;
    eventHook = completeHook = 0;
}

// The order matters. Initialize clears EnemyId, SetSortieParameter needs it to find the enemy row,
// the bone task needs the node that SetSortieParameter activates, and the z offset needs the lane.
// The result is that z offset, or nullopt when a master row is missing.
std::optional<float> BattleSoldier::Sortie(const SortieSpec& spec) {
    Initialize(spec.characterId, spec.lane);
    EnemyId = spec.enemyId;
    IsBoss = spec.isBoss;
    ShouldHitShockwave = spec.shouldHitShockwave;
    if (!SetSortieParameter(spec.tags, spec.strengthRatio)) return std::nullopt;
    SetSortieBone();
    if (auto* renderer = GetNode()->GetComponent<engine::Renderer>())
        renderer->sortingOrder = spec.lane;
    InitializeLane(spec.lane, spec.laneY);
    if (spec.orderInLayer) SetOrderInLayer(*spec.orderInLayer);
    return SetSortiePositionZ();
}

// Returns false when the character row, or a quest enemy's own row, is missing; the node then
// stays inactive.
bool BattleSoldier::SetSortieParameter(const std::vector<std::string>& tags, float ratio) {
    ++sortieCount;
    attackMultiplyList.clear();
    receivedSkillEffectList.clear();
    SetStopTime(0);
    // Deactivation stops every task of the previous sortie.
    GetNode()->SetActive(false);
    // A motion stop cut off by the deactivation never reaches its own ending, so the animation
    // speed and the shaders it changed are put back here.
    if (engine::SkeletonAnimation* sk = skeletonAnimation.Get()) sk->timeScale = 1;
    RestoreMaterials();
    isAttacking = false;
    isDamaging = false;
    isBlow = false;
    isSkill = false;
    attackImpactCount = 0;
    skillType = kNoSkillType;
    knockBackVelocity = {};
    Controlable = true;

    if (!masterCharacter) {
        engine::Log::Error("BattleSoldier: no character row " + std::to_string(characterId) +
                           "; the soldier does not sortie");
        return false;
    }
    // The first tag alone decides the side. A player soldier targets the enemy tag and goes right;
    // any other list of tags, an empty one included, targets the player tag and goes left.
    const bool player = !tags.empty() && tags.front() == Vornex::SoldierTag::Player;
    SetTags(tags, {player ? std::string(Vornex::SoldierTag::Enemy)
                          : std::string(Vornex::SoldierTag::Player)});
    SetGotoRight(player);
    // A master speed of 100 becomes 100 * 0.01 * 0.2 = 0.2 per second.
    SetMoveSpeedPerSeconds(static_cast<float>(masterCharacter->MoveSpeed()) * 0.01f * 0.2f);
    SetAttackInterval(static_cast<float>(masterCharacter->WaitMsec()) * 0.001f);

    // Hit points round down and attack rounds up: with ratio 0.5, a value of 333 gives 166 hit
    // points but 167 attack. A positive attack with a positive ratio thus never falls to 0.
    auto truncated = [ratio](int v) {
        return static_cast<int>(std::trunc(static_cast<float>(v) * ratio));
    };
    auto raised = [ratio](int v) {
        return static_cast<int>(std::ceil(static_cast<float>(v) * ratio));
    };
    masterEnemySkill = nullptr;
    // Player soldiers take the reinforced values of the character, arena opponents its plain
    // values, and quest enemies the values of their enemy row. Only the last get a
    // masterEnemySkill.
    if (player || IsArena()) {
        SetHp(truncated(player ? masterCharacter->GetReinforcedHp() : masterCharacter->Hp()));
        SetAttackPower(
            raised(player ? masterCharacter->GetReinforcedAttack() : masterCharacter->Attack()));
        knockBackTypeId = masterCharacter->KnockBackTypeId();
    } else {
        auto enemy = MasterEnemyRepository::FindById(EnemyId);
        if (!enemy) {
            engine::Log::Error("BattleSoldier: no enemy row " + std::to_string(EnemyId) +
                               "; the soldier does not sortie");
            return false;
        }
        SetHp(truncated(enemy->Hp()));
        SetAttackPower(raised(enemy->Attack()));
        knockBackTypeId = enemy->KnockBackTypeId();
        EnemyId = enemy->Id();
        masterEnemySkill = MasterEnemySkillRepository::FindByEnemyId(EnemyId);
    }
    CharacterElementList().clear();
    for (const auto element : MasterCharacterElementRepository::GetElementTypeList(characterId))
        CharacterElementList().push_back(static_cast<int>(element));
    MasterCharacterId = characterId;
    // No type id is loaded under -1, so the first Damage that needs the thresholds reads them
    // anew. The remembered hit look goes too, as it belongs to the previous sortie.
    knockBackRowsOf = -1;
    lastHitLook.reset();
    knockBackActionTypeId = static_cast<int>(masterCharacter->KnockBackActionTypeId());
    SetAttackCount(masterCharacter->GetAttackTargetCount());
    SetSpiritPowerRatio(1);
    SetStopTime(0);
    characterType = static_cast<int>(masterCharacter->TypeId());
    // Shown while still far away. No lane position is set here; Sortie hands the caller only the z
    // offset.
    GetNode()->SetPosition(kFarPosition);
    GetNode()->SetActive(true);
    return true;
}

void BattleSoldier::SetSortieBone() {
    if (GetNode()->ActiveInHierarchy()) StartCoroutine(SetBoneInfo());
}

engine::Task BattleSoldier::SetBoneInfo() {
    // The bones are read one frame after the node is shown, so until then the ranges keep their
    // earlier values.
    co_await engine::NextFrame();
    if (!TakeSkeleton()) co_return;
    engine::Skeleton& skeleton = *skeletonAnimation->GetSkeleton();
    if (engine::Bone* b = skeleton.FindBone("null_attack"))
        SetAttackRange(b->X());
    else
        ReportOnce("no bone 'null_attack'");
    // This bone is optional. Without it the non-attack range is 0, which makes
    // HandleHitAttackEvent build front attacks.
    engine::Bone* band = skeleton.FindBone("null_attack2");
    SetNonAttackRange(band ? band->X() : 0.0f);
    if (engine::Bone* b = skeleton.FindBone("null_collision")) SetDamagePositionX(b->X());
    if (engine::Bone* b = skeleton.FindBone("null_top")) SetNullTopPosition({b->X(), b->Y(), 0});
    if (engine::Bone* b = skeleton.FindBone("null_center"))
        SetNullCenterPosition({b->X(), b->Y(), 0});
}

void BattleSoldier::InitializeLane(int lane, float y) {
    laneY = y;
    // Set before the sync, which reads orderInLayer to know the lane to count in.
    orderInLayer = lane;
    SyncLaneCount();
}

float BattleSoldier::SetSortiePositionZ() {
    if (!battleManager || !battleManager->GetNode()) return 0;
    // Sortie may have changed orderInLayer since InitializeLane, so the count is brought up to
    // date before it is read.
    SyncLaneCount();
    int count = battleManager->SoldiersInLane(orderInLayer);
    // The soldier does not count itself: four in the lane including this one leave three others,
    // giving -0.03.
    if (countedField.Get() == battleManager.Get() && countedLane == orderInLayer) --count;
    return -0.01f * static_cast<float>(count);
}

void BattleSoldier::SpawnEffect() {
    if (!GetNode()->ActiveInHierarchy()) return;
    StartCoroutine(SpawnEffectCoroutine());
    EffectManager* effects = effectManager.Get();
    if (!effects) return;
    EffectManager::EffectType type;
    // A soldier with neither side tag has already started its scale-in above and gets no effect.
    if (HasSideTag(Vornex::SoldierTag::PlayerBit))
        type = EffectManager::EffectType::SpawnUnit;
    else if (HasSideTag(Vornex::SoldierTag::EnemyBit))
        type = EffectManager::EffectType::SpawnEnemy;
    else
        return;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition({0, 0, -0.01f});
    SoldierEffectManager::SetOrderInLayer(*effect, orderInLayer, true);
    effects->DeleteEffect(effect, 1.0f);
}

// Unfolds the figure sideways from width 0 in five steps of 0.2, the first at once and one more
// per frame, regardless of the battle's time scale. Enemies end at x scale -1, which mirrors them.
engine::Task BattleSoldier::SpawnEffectCoroutine() {
    const float target = HasSideTag(Vornex::SoldierTag::PlayerBit) ? 1.0f : -1.0f;
    const engine::Vector3 from{0, 1, 1};
    const engine::Vector3 to{target, 1, 1};
    GetNode()->SetLocalScale(from);
    float t = 0;
    while (true) {
        t = std::min(t + 0.2f, 1.0f);
        GetNode()->SetLocalScale(engine::Vector3::Lerp(from, to, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------- the state machine

void BattleSoldier::Appear() {
    soldierTimeline = GetComponent<Vornex::SoldierTimeline>();
    // The present values become the reference for the half-life mark, the knock-back thresholds
    // and the reset in Attack, so Appear has to come after the sortie has set them.
    SetDefaultHp(Hp());
    defaultAttackPower = AttackPower();
    defaultAttackInterval = AttackInterval();
    masterSkill = nullptr;
    knockBackCounter = 0;
    if (IsBaseOrWall()) return;
    InitSkeletonAnimation();
    if (GetNode()->ActiveInHierarchy()) StartCoroutine(ShockWave());
}

void BattleSoldier::InitSkeletonAnimation() {
    // Marks shown in an earlier sortie are made invisible again below. If "wait" cannot play, the
    // list stays empty and PutDamegeSlot has nothing to show.
    damageSlotList.clear();
    if (!PlayAnimation("wait", true)) return;
    engine::Skeleton& skeleton = *skeletonAnimation->GetSkeleton();
    if (engine::Slot* shadow = skeleton.FindSlot("shadow_01")) shadow->color = kStandardColor;
    for (const char* name : {"damage_01", "damage_02", "damage_03"}) {
        engine::Slot* slot = skeleton.FindSlot(name);
        if (slot) slot->color = kInvisibleColor;
        // A missing slot is kept as null, so that the index still matches the order of the names;
        // PutDamegeSlot skips it.
        damageSlotList.push_back(slot);
    }
}

void BattleSoldier::Wait() {
    if (IsBaseOrWall()) return;
    PlayAnimation("wait", true);
}

void BattleSoldier::Move() {
    if (IsBaseOrWall()) return;
    PlayAnimation("move", true);
}

void BattleSoldier::Attack() {
    if (isAttacking) return;
    // The last attack may have left a multiplied power and a skill's waiting time behind.
    SetAttackPower(defaultAttackPower);
    SetAttackInterval(defaultAttackInterval);
    SetSpiritPowerRatio(1);
    // Multipliers whose first member no longer refers to anything are dropped, so they stop
    // affecting the product.
    std::erase_if(attackMultiplyList, [](const auto& pair) { return !pair.first; });
    isSkill = false;
    masterSkill = nullptr;
    if (SkillManager* skills = skillManager.Get()) {
        if (!IsQuestEnemy() && masterCharacterSkill)
            masterSkill = skills->ChoiceSkill(characterId, *this, true, false);
        else if (IsQuestEnemy() && masterEnemySkill)
            masterSkill = skills->ChoiceSkill(EnemyId, *this, false, false);
    }
    // Being set only together with masterSkill, isSkill lets SetAttackInfo use the row without a
    // null test.
    isSkill = masterSkill != nullptr;
    SetAttackInfo();
}

void BattleSoldier::SetAttackInfo() {
    skillType = kNoSkillType;
    const char* animation = "attack";
    if (isSkill) {
        const int motion = HasSideTag(Vornex::SoldierTag::PlayerBit)
                               ? (masterCharacterSkill ? masterCharacterSkill->SkillMotionId() : 0)
                               : (masterEnemySkill ? masterEnemySkill->SkillMotionId() : 0);
        // A skill with no motion id keeps the "attack" animation but still counts as a skill; the
        // callbacks accept both names.
        if (motion >= 1) animation = "skill";
        SetAttackCount(masterSkill->GetTargetCount());
        SetAttackInterval(static_cast<float>(masterSkill->SkillWaitTime()) * 0.001f);
        if (chatOwner) battleChatPresenter->RequestChat(3, characterId);
    } else if (masterCharacter) {
        SetAttackCount(masterCharacter->GetAttackTargetCount());
        SetAttackInterval(static_cast<float>(masterCharacter->WaitMsec()) * 0.001f);
    }
    attackingStartTime = BattleElapsed();
    attackImpactCount = 0;
    if (!PlayAnimation(animation, false)) {
        // Nothing would ever end it: the attack is over at once.
        isAttacking = false;
        FinishAttacking();
        return;
    }
    // Set only once the animation really plays, because its completion is what clears the flag.
    isAttacking = true;
}

void BattleSoldier::HandleHitAttackEvent(engine::TrackEntry& entry, const engine::EventData&) {
    // Damage and KnockBack clear isAttacking, so events of an interrupted attack are ignored.
    if (!isAttacking || !IsAttackAnimation(entry)) return;
    const std::int64_t id = SkillOwnerId();
    // One animation may raise several events. Each of them queues an attack, but the skill itself
    // runs only on the first, and its skillType is kept for the others.
    if (attackImpactCount == 0) {
        if (isSkill && skillManager)
            skillType = skillManager->ExecuteSkill(id, *this, !IsQuestEnemy());
        attackImpactCount += 1;
    }
    // Always worked out from the base power, so several blows of one attack do not compound. A
    // base of 101 with multipliers 1.5 and 0.5 gives 75.75, raised to 76.
    float product = 1;
    for (const auto& [kept, value] : attackMultiplyList) product *= value;
    SetAttackPower(static_cast<int>(std::ceil(static_cast<float>(defaultAttackPower) * product)));
    Vornex::AttackData attack =
        NonAttackRange() <= 0
            ? Vornex::AttackData::CreateForFrontAttack(*this, AttackPower(), AttackCount())
            : Vornex::AttackData::CreateForRangeAttack(*this, AttackPower(), AttackCount());
    // The order of the two texts is fixed: DamageEffect reads the first as the attacker's id and
    // the second as the skill name.
    AddAttackData(std::move(attack), {std::to_string(id), ExSkillType::Name(skillType)});
    int effectType = masterCharacter ? static_cast<int>(masterCharacter->AttackEffectTypeId()) : 0;
    if (isSkill) {
        const std::int64_t skillId =
            IsQuestEnemy() ? (masterEnemySkill ? masterEnemySkill->SkillId() : 0)
                           : (masterCharacterSkill ? masterCharacterSkill->SkillId() : 0);
        // A skill's own effect type replaces the character's; without a skill row the character's
        // stays.
        if (auto row = MasterSkillRepository::FindById(skillId))
            effectType = static_cast<int>(row->AttackEffectTypeId());
    }
    SoldierEffectManager::AttackEffectSelect(*this, effectType);
}

void BattleSoldier::HandleEndAttackEvent(engine::TrackEntry& entry) {
    if (!isAttacking || !IsAttackAnimation(entry)) return;
    // Cleared before the base class is told, since Attack refuses to start while the flag is set.
    isAttacking = false;
    FinishAttacking();
}

engine::Task BattleSoldier::ShockWave() {
    co_await engine::WaitForSeconds(0.25);
    // The quarter second above delays the boss steps as well, and those run with or without a
    // shock wave.
    if (ShouldHitShockwave && battleManager) {
        for (Vornex::Soldier* s : battleManager->GetSoldierController().GetSoldierListWidthTag(
                 Vornex::SoldierTag::Player))
            s->StartKnockBacking();
        engine::Node* wave = engine::Node::Create("ba_wave_01");
        wave->SetPosition(GetNode()->Position() + engine::Vector3{0, 0.8f, 0});
        engine::Destroy(wave, 2.0f);
        if (BattleCameraController* camera = battleCameraController.Get()) camera->StartShake();
    }
    if (IsBoss) {
        if (IBattlePresenter* presenter = Presenter()) {
            // The music is switched only if the boss track is not already playing, so a second
            // boss does not restart it.
            if (!presenter->PlayingBossBgm()) presenter->ChageBgm(true);
            presenter->HpStopper(false);
        }
    }
}

void BattleSoldier::Die() {
    // Only bases and walls report their death here. Other soldiers do so at the end of their last
    // knock-back, in EndKnockBack.
    if (IsBaseOrWall() && OnDie) OnDie();
}

// ---------------------------------------------------------------- damage and knock-back

void BattleSoldier::Damage(int attackPower) {
    // attackPower is used only for the damage label. The decisions below read Hp(), which has to
    // have the loss taken off already.
    if (!BattleFinished()) {
        const auto& settings = LocalUserSettingReository::FindAll();
        if (!settings.empty() && settings.front()->IsEnabledBattleDamage())
            SoldierEffectManager::DamageLabel(*this, attackPower);
        // It reads the damage queue before ResolveDamage empties it.
        if (GetNode()->ActiveInHierarchy()) DamageEffect();
    }
    if (HasSideTag(Vornex::SoldierTag::PlayerBaseBit) ||
        HasSideTag(Vornex::SoldierTag::EnemyBaseBit)) {
        // Gates end here: they show the loss on their gauge, with no flash, OnDamage call or
        // knock-back.
        if (auto* gate = GetComponent<BattleGateLifeController>()) gate->Damage(Hp());
        return;
    }
    RedEffect();
    if (OnDamage) OnDamage();
    // Walls flash and report the damage, but get no damage marks and are not pushed back.
    if (HasSideTag(Vornex::SoldierTag::PlayerWallBit)) return;
    if (static_cast<float>(Hp()) <= static_cast<float>(DefaultHp()) * 0.5f) PutDamegeSlot(1);
    if (StopTime() > 0 && GetNode()->ActiveInHierarchy()) StartCoroutine(MotionStop());
    // A dead soldier is knocked back whatever its thresholds, because EndKnockBack is where its
    // death is completed.
    if (Hp() < 1) {
        isAttacking = false;
        StartKnockBacking();
        return;
    }
    // The rows are kept between hits and read again only when the type id differs from the loaded
    // one.
    if (knockBackRowsOf != knockBackTypeId) {
        knockBackRows = MasterKnockBackTypeRepository::FindAllByKnockBackTypeId(knockBackTypeId);
        knockBackRowsOf = knockBackTypeId;
    }
    if (const auto& rows = knockBackRows;
        rows && knockBackCounter < static_cast<int>(rows->size())) {
        const auto& row = (*rows)[static_cast<std::size_t>(knockBackCounter)];
        // The ratio counts in ten-thousandths: 2000 full hit points with a ratio of 7000 give a
        // threshold of 1400. The product is taken in 64 bits, as it can exceed an int.
        const std::int64_t threshold =
            static_cast<std::int64_t>(DefaultHp()) * row->KnockBackHpRatio() / 10000;
        if (Hp() <= threshold) {
            // One row is used up per hit. A hit that falls below two thresholds starts one
            // knock-back, and the second threshold is left for the next hit.
            ++knockBackCounter;
            isAttacking = false;
            StartKnockBacking();
        }
    }
    // Only survivors of the hit get here. A killed soldier keeps its ratio, which DeadSpiritEffect
    // still needs.
    SetSpiritPowerRatio(1);
}

void BattleSoldier::KnockBack(bool blowFlag) {
    // A knock-back already under way is not restarted; SpellDamage clears isDamaging first to get
    // past this.
    if (HasSideTag(Vornex::SoldierTag::PlayerWallBit) || isDamaging) return;
    isBlow = blowFlag;
    if (!blowFlag) PlayAnimation("damage", true);
    isDamaging = true;
    isAttacking = false;
    Controlable = false;
    damagingStartTime = BattleElapsed();
    // The push goes against the walking direction: with d = 1 a slide starts at x -11, and the
    // default hop at x -4 and y 6.
    const float d = MoveDirectionX();
    if (blowFlag)
        knockBackVelocity = {-10 * d, 0, 0};
    else if (knockBackActionTypeId == kKnockBackSlide)
        knockBackVelocity = {-11 * d, 0, 0};
    else if (knockBackActionTypeId == kKnockBackBlowOff)
        knockBackVelocity = {-5 * d, 5, 0};
    else
        knockBackVelocity = {-4 * d, 6, 0};
}

void BattleSoldier::SpellDamage() {
    isAttacking = false;
    isDamaging = false;
    StartKnockBacking();
}

void BattleSoldier::Update() {
    // Counted here, not by the stop's task: a stop that froze nothing must end too.
    if (StopTime() > 0) SetStopTime(StopTime() - BattleScaledDelta());
    // The stop time above is counted for bases and walls too, but they are never moved.
    if (!isDamaging || IsBaseOrWall()) return;
    KnockBackAction();
    // The step may have ended the knock-back and even handed the figure back through OnDie, so the
    // shadow must not be touched then.
    if (!isDamaging) return;
    // The shadow stays on the lane while the body is in the air: with laneY 1 and the body at 2.5,
    // the bone is set to -1.5.
    if (shadowBone && skeletonAnimation)
        shadowBone->SetWorldPosition({shadowBone->WorldX(), laneY - CachedLocalPosition().y});
}

void BattleSoldier::KnockBackAction() {
    if (BattleElapsed() > damagingStartTime + DamagingDuration) {
        EndKnockBack();
        return;
    }
    const float s = BattleTimeScale();
    const float delta = BattleScaledDelta();
    engine::Vector3 p = CachedLocalPosition();
    engine::Vector3& v = knockBackVelocity;
    // At or below the lane the soldier is set on it and bounces, losing speed. At scale 1 a
    // velocity of (-4, -2) becomes (-3.6, 1.7).
    if (p.y <= laneY) {
        p.y = laneY;
        // Both factors apply twice at any scale but 1, paused frames included.
        if (s == 1.0f)
            v = {v.x * 0.9f, v.y * -0.85f, 0};
        else
            v = {v.x * 0.81f, v.y * -0.7225f, 0};
    } else {
        v.y -= s;
    }
    p += v * delta;
    // Only bosses and blown soldiers are held between the gates. A gate distance of 5 gives m =
    // 4.25, so x stays within -4.25 and 4.25. std::clamp needs m to be at least 0, hence a
    // distance of 0.75 or more.
    if ((IsBoss || isBlow) && masterStage) {
        const float m = masterStage->GateDistance(BattleGateType::EnemyBase).x - 0.7f - 0.05f;
        p.x = std::clamp(p.x, -m, m);
    }
    SetCachedLocalPosition(p);
}

void BattleSoldier::EndKnockBack() {
    isDamaging = false;
    Controlable = true;
    isBlow = false;
    isSkill = false;
    FinishKnockBacking();
    engine::Vector3 p = CachedLocalPosition();
    // The time may run out in mid-air, so the soldier is put back on its lane.
    p.y = laneY;
    SetCachedLocalPosition(p);
    // Survivors are done here; everything below belongs to a death.
    if (Hp() > 0) return;
    if (battleManager)
        battleManager->RemoveSoldier(*this,
                                     BattlePoolManager::Of(GetNode()->GetRuntime()).Parent());
    // Without a handler the soldier is still removed from the battle, but shows no death effects
    // and gives no spirit.
    if (!OnDie) return;
    if (battleManager) SoldierEffectManager::DeadEffect(*this, *battleManager, orderInLayer);
    DeadSpiritEffect();
    UnhookAnimationCallbacks();
    if (engine::SkeletonAnimation* sk = skeletonAnimation.Get()) sk->timeScale = 1;
    // The handler may hand the figure back and sortie it again at once: nothing after it.
    auto onDie = OnDie;
    // A copy is called because the handler may replace or clear OnDie, as OnDestroy does, while it
    // is still running.
    onDie();
}

void BattleSoldier::DeadSpiritEffect() {
    if (!HasSideTag(Vornex::SoldierTag::EnemyBit) || IsArena()) return;
    if (battleManager) SoldierEffectManager::SpiritEffect(*this, *battleManager, orderInLayer);
    auto enemy = MasterEnemyRepository::FindByCharacterId(characterId);
    IBattlePresenter* presenter = Presenter();
    if (!enemy || !presenter) return;
    // The gain is cut to a whole number: 15 with a ratio of 1.5 charges 22. The ratio is then
    // reset so it cannot carry over to another gain.
    presenter->SpiritCharge(static_cast<int>(
        std::trunc(static_cast<float>(enemy->GainSpiritPower()) * SpiritPowerRatio())));
    SetSpiritPowerRatio(1);
}

void BattleSoldier::DamageEffect() {
    const auto& queue = DamagedAttackDataList();
    if (queue.empty()) return;
    const std::int64_t attacker = ParseId(queue.back().Parameters()[0]);
    if (attacker <= 0) return;
    SkillType skill = kNoSkillType;
    for (const auto& attack : queue) {
        const std::string& name = attack.Parameters()[1];
        if (!name.empty() && name != "0") {
            skill = ExSkillType::StringToSkillType(name);
            break;
        }
    }
    const bool victimIsEnemy = HasSideTag(Vornex::SoldierTag::EnemyBit);
    int effectType = 0;
    // Repeated hits of the same attacker and skill skip the table lookups. The side is part of the
    // key because the same number can be a character id or an enemy id.
    if (lastHitLook && lastHitLook->attacker == attacker && lastHitLook->skill == skill &&
        lastHitLook->victimIsEnemy == victimIsEnemy) {
        effectType = lastHitLook->effectType;
    } else if (skill == kNoSkillType) {
        std::int64_t attackerCharacter = attacker;
        // When the victim is not an enemy, the id is taken as an enemy id, and its row leads to
        // the character with the effect type.
        if (!victimIsEnemy) {
            auto enemy = MasterEnemyRepository::FindById(attacker);
            if (!enemy) return;
            attackerCharacter = enemy->CharacterId();
        }
        auto character = MasterCharacterRepository::FindById(attackerCharacter);
        if (!character) return;
        effectType = static_cast<int>(character->AttackEffectTypeId());
    } else {
        std::int64_t skillId = 0;
        if (victimIsEnemy) {
            auto row = MasterCharacterSkillRepository::FindByCharacterId(attacker);
            if (!row) return;
            skillId = row->SkillId();
        } else {
            auto row = MasterEnemySkillRepository::FindByEnemyId(attacker);
            if (!row) return;
            skillId = row->SkillId();
        }
        auto skillRow = MasterSkillRepository::FindById(skillId);
        if (!skillRow) return;
        effectType = static_cast<int>(skillRow->AttackEffectTypeId());
    }
    // Reached only when every lookup succeeded, so a failed one is never remembered and is tried
    // again at the next hit.
    lastHitLook = LastHitLook{attacker, skill, victimIsEnemy, effectType};
    const EffectManager::EffectType kind =
        SoldierEffectManager::DamageEffectSelect(*this, effectType);
    // A spark of the same kind still on this soldier plays on: a crowd's hits would otherwise
    // take a new node from the pool for every strike.
    if (engine::Node* shown = hitSpark.Get(); shown && shown->ActiveSelf() &&
                                              shown->Parent() == GetNode() &&
                                              hitSparkKind == static_cast<int>(kind))
        return;
    engine::Node* effect = SoldierEffectManager::DequeueEffect(*this, orderInLayer, kind);
    if (!effect) return;
    hitSpark = effect;
    hitSparkKind = static_cast<int>(kind);
    StartCoroutine(GiveSparkBack(engine::Ref<engine::Node>(effect)));
}

// Holds the spark by reference, because it may be destroyed during the frame waited. If the task
// is stopped first, a spark still on the figure is handed back by the sweep of children in
// Initialize.
engine::Task BattleSoldier::GiveSparkBack(engine::Ref<engine::Node> spark) {
    co_await engine::NextFrame();
    if (EffectManager* effects = effectManager.Get()) effects->DeleteEffect(spark.Get(), 2.0f);
}

void BattleSoldier::RedEffect() {
    if (!skeletonAnimation || !skeletonAnimation->IsValid()) return;
    if (!GetNode()->ActiveInHierarchy()) return;
    redTimer = kRedFlashSeconds;
    // A hit during a flash only refills the timer, so a single task ever writes the colour.
    if (!redEffect.IsRunning()) redEffect = StartCoroutine(RedEffectCoroutine());
}

engine::Task BattleSoldier::RedEffectCoroutine() {
    co_await engine::NextFrame();
    while (redTimer > 0) {
        if (engine::SkeletonAnimation* sk = skeletonAnimation.Get(); sk && sk->GetSkeleton()) {
            // Green and blue start at 1 - 0.75 * 0.25 / 0.3 = 0.375 and rise to 1 as the timer
            // runs out. The alpha is left as it is.
            const float v = 1 - 0.75f * redTimer / 0.3f;
            sk->GetSkeleton()->color = {1, v, v, sk->GetSkeleton()->color.a};
        }
        redTimer -= BattleScaledDelta();
        co_await engine::NextFrame();
    }
    if (engine::SkeletonAnimation* sk = skeletonAnimation.Get(); sk && sk->GetSkeleton())
        sk->GetSkeleton()->color = {1, 1, 1, sk->GetSkeleton()->color.a};
}

void BattleSoldier::PutDamegeSlot(int count) {
    for (int i = 0; i < count && i < static_cast<int>(damageSlotList.size()); ++i)
        if (engine::Slot* slot = damageSlotList[static_cast<std::size_t>(i)])
            slot->color = kStandardColor;
}

void BattleSoldier::RestoreMaterials() {
    engine::Renderer* renderer = meshRenderer.Get();
    if (renderer && !savedShaders.empty()) {
        const auto& materials = renderer->Materials();
        // Names and materials are paired by index, and both sizes are checked in case the
        // renderer's list has changed since.
        for (std::size_t i = 0; i < materials.size() && i < savedShaders.size(); ++i)
            if (materials[i]) materials[i]->SetShaderName(savedShaders[i]);
    }
    savedShaders.clear();
}

engine::Task BattleSoldier::MotionStop() {
    engine::SkeletonAnimation* sk = skeletonAnimation.Get();
    const float scale = sk ? sk->timeScale : 1.0f;
    const float speed = MoveSpeedPerSeconds();
    // Either value is 0 while another stop is running. A second task would save those zeros and
    // later restore them, leaving the soldier frozen.
    if (scale == 0 || speed == 0) co_return;
    if (sk) sk->timeScale = 0;
    SetMoveSpeedPerSeconds(0);
    if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
    // Saved only when nothing is saved yet, so the grayscale name is never kept as an original.
    if (engine::Renderer* renderer = meshRenderer.Get(); renderer && savedShaders.empty())
        for (const auto& material : renderer->Materials())
            savedShaders.push_back(material ? material->ShaderName() : std::string());
    // Update counts the time down and this task only waits for it, so a new stop time set
    // meanwhile prolongs the same freeze.
    while (StopTime() > 0) {
        if (engine::Renderer* renderer = meshRenderer.Get())
            for (const auto& material : renderer->Materials())
                if (material) material->SetShaderName(kGrayscaleShader);
        co_await engine::NextFrame();
    }
    // Fetched again, since the component may have gone during the wait.
    if (engine::SkeletonAnimation* now = skeletonAnimation.Get()) now->timeScale = scale;
    SetMoveSpeedPerSeconds(speed);
    RestoreMaterials();
}

}  // namespace Tarvik
