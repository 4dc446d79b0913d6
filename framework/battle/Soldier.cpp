/*
 * Carries a fighting unit through combat: its tags, its state changes, the attacks it launches and
 * the hits it takes. A launched attack goes out through the soldier's event, and the registered
 * controller's sink queues it. Hits come back when the controller fills damagedAttackDataList and
 * calls ResolveDamage, which lowers hp and leaves the removal of the dead to the controller. Tags
 * should be set before registration, because the controller files the soldier under the tags it
 * has then.
 */
#include "framework/battle/Soldier.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierController.h"
#include "framework/battle/Timeline.h"

namespace Vornex {

namespace {
// The order must match SoldierTag::Bit, since index i stands for bit 1 << i: EnemyBase at index 3
// gives 8, which is EnemyBaseBit.
constexpr std::string_view kSideTags[] = {SoldierTag::Player, SoldierTag::Enemy,
                                          SoldierTag::PlayerBase, SoldierTag::EnemyBase,
                                          SoldierTag::PlayerWall};
}  // namespace

std::string SoldierTag::Entry(std::int64_t entryId) {
    return "Entry" + std::to_string(entryId);
}

bool AttackDataEvent::Known(const void* owner) const {
    for (const auto& entry : handlers)
        if (entry.owner == owner) return true;
    return false;
}

void AttackDataEvent::Subscribe(const void* owner, Handler handler) {
    if (Known(owner)) return;
    handlers.push_back({owner, std::make_shared<const Handler>(std::move(handler)), {}});
}

void AttackDataEvent::Subscribe(const void* owner, Sink sink) {
    if (Known(owner) || !sink.call) return;
    handlers.push_back({owner, nullptr, sink});
}

void AttackDataEvent::Unsubscribe(const void* owner) {
    std::erase_if(handlers, [owner](const Entry& entry) { return entry.owner == owner; });
}

void AttackDataEvent::Raise(AttackData&& attack) const {
    // A handler may unsubscribe while the event runs: each is held for the call, not copied.
    // The usual one listener (the controller's sink) needs nothing held.
    if (handlers.size() == 1) {
        const Entry& only = handlers.front();
        if (!only.handler) {
            only.sink.call(only.sink.target, std::move(attack));
            return;
        }
        // The shared pointer keeps the function alive even if the handler unsubscribes itself and
        // its entry is erased.
        const std::shared_ptr<const Handler> held = only.handler;
        (*held)(attack);
        return;
    }
    // Iterating over a copy keeps the loop valid when a listener changes the list; one removed
    // meanwhile still gets this attack.
    const auto current = handlers;
    for (const Entry& entry : current) {
        if (entry.handler)
            (*entry.handler)(attack);
        else
            entry.sink.call(entry.sink.target, AttackData(attack));
    }
}

// Deregister clears the controller pointer, so after OnDestroy has run this does nothing.
Soldier::~Soldier() {
    if (controller.value) controller.value->Deregister(this);
}

void Soldier::OnDestroy() {
    // Leaves the registry with its node, so no step meets it again.
    if (controller.value) controller.value->Deregister(this);
}

void Soldier::Initialize() {
    Controlable = true;
    cachedTransform = GetNode();
    if (cachedTransform) cachedLocalPosition = cachedTransform->LocalPosition();
    damagedAttackDataList.clear();
    Appear();
    // Starts with the full interval already waited, so the first target found is attacked without
    // delay.
    attackWaitingTime = attackInterval;
    ChangeState(StateEnum::Waiting, false);
}

void Soldier::SetTags(const std::vector<std::string>& tags,
                      const std::vector<std::string>& targetTags) {
    // Builds a new list instead of editing the old one, because the controller keeps the old one
    // as its record of the tags registered.
    soldierTags = std::make_shared<const std::vector<std::string>>(tags);
    sideTagBits = 0;
    for (std::size_t i = 0; i < std::size(kSideTags); ++i)
        if (std::find(tags.begin(), tags.end(), kSideTags[i]) != tags.end())
            sideTagBits |= static_cast<std::uint8_t>(1u << i);
    targetSoldierTags = SoldierTagsStringBuilder::InternList(targetTags);
    const auto key =
        SoldierTagsStringBuilder::Intern(SoldierTagsStringBuilder::Build(targetSoldierTags));
    targetSoldierTagsString = key.key;
    targetKeyId = key.id;
}

bool Soldier::ContainsSoldierTag(std::string_view tag) const {
    for (std::size_t i = 0; i < std::size(kSideTags); ++i)
        if (tag == kSideTags[i]) return (sideTagBits >> i) & 1u;
    return std::find(soldierTags->begin(), soldierTags->end(), tag) != soldierTags->end();
}

void Soldier::SetCachedLocalPosition(engine::Vector3 position) {
    cachedLocalPosition = position;
    if (cachedTransform) cachedTransform->SetLocalPosition(position);
}

void Soldier::ChangeState(StateEnum st, bool isBlow) {
    // Set before the entry action, so an override sees the new state and may itself change it
    // again. Entering the current state again reruns its action.
    state = st;
    switch (st) {
        case StateEnum::Waiting:
            Wait();
            break;
        case StateEnum::Moving:
            Move();
            break;
        case StateEnum::Attacking:
            Attack();
            break;
        case StateEnum::KnockBacking:
            KnockBack(isBlow);
            break;
    }
}

void Soldier::AddAttackData(AttackData attack, const std::array<std::string, 2>& parameters) {
    if (!OnAttackDataCreated.HasSubscribers()) return;
    // The controller reads the first parameter as the attacker's id and the second as the skill
    // name.
    attack.Parameters()[0] = parameters[0];
    attack.Parameters()[1] = parameters[1];
    OnAttackDataCreated.Raise(std::move(attack));
}

void Soldier::AddDamagedAttackData(const AttackData& attack) {
    damagedAttackDataList.push_back(attack);
}

int Soldier::CalculateTotalAttackPower(const std::vector<AttackData>& attacks) {
    int total = 0;
    for (const auto& a : attacks) total += a.Power();
    return total;
}

void Soldier::ResolveDamage() {
    if (damagedAttackDataList.empty()) return;
    int total = CalculateTotalAttackPower(damagedAttackDataList);
    BattleManager* manager = GetBattleManager();
    if (manager && !manager->CheckUserBasicInfo()) {
        // No account row: the hit changes nothing, and the queue must not grow hit by hit
        // while the dialog takes the player back to the title.
        damagedAttackDataList.clear();
        return;
    }
    // A zero total leaves hp alone and skips Damage, but the queue is still emptied.
    if (manager && manager->IsTutorialState() && HasSideTag(SoldierTag::PlayerBaseBit)) total = 0;
    if (HasSideTag(SoldierTag::EnemyBaseBit)) {
        // With hp 30 and a total of 50, a stopper base drops to 1 and loses the flag; the next
        // such hit takes it to 0. A total of 29 leaves 1 and keeps the flag.
        if (hp - total >= 1) {
            hp -= total;
        } else if (isStopper) {
            hp = 1;
            isStopper = false;
        } else {
            hp = 0;
        }
    } else {
        hp -= total;
        if (hp < 1) hp = 0;
    }
    // Runs after hp is written and before the queue is cleared, so an override can read both.
    if (total > 0) Damage(total);
    damagedAttackDataList.clear();
}

void Soldier::FinishAttacking() {
    // The wait restarts from zero: with an interval of 1.5 and steps of 0.5, the third step with a
    // target in range attacks.
    attackWaitingTime = 0;
    ChangeState(StateEnum::Waiting, false);
}

BattleManager* Soldier::GetBattleManager() const {
    return controller.value ? controller.value->Owner() : nullptr;
}

TimeKeeper* Soldier::GetTimeKeeper() const {
    auto* timeline = GetComponent<SoldierTimeline>();
    return timeline ? timeline->GetTimeKeeper() : nullptr;
}

}  // namespace Vornex
