#include "framework/battle/SoldierController.h"

#include <algorithm>
#include <cmath>

#include "framework/battle/BattleManager.h"
#include "framework/battle/ISkillDamageValue.h"
#include "framework/battle/Soldier.h"
#include "framework/battle/SoldiersSorter.h"
#include "framework/ext/ExNumber.h"

namespace Vornex {

namespace {
const std::vector<Soldier*> kNoSoldiers;
constexpr std::string_view kCriticalSkill = "Critical";

// The soldier a few places on in a pass over a list: its line is on its way by then.
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<Soldier*>& soldiers,
                                                 std::size_t i) {
    constexpr std::size_t kAhead = 4;
    if (i + kAhead < soldiers.size() && soldiers[i + kAhead])
        soldiers[i + kAhead]->PrefetchStepFields();
}

bool IsBase(const Soldier& s) {
    return s.HasSideTag(SoldierTag::PlayerBaseBit) || s.HasSideTag(SoldierTag::EnemyBaseBit);
}

// Inlined into the target search, which calls it for every soldier of every step.
[[gnu::always_inline]] inline bool FindTargetIn(Soldier& soldier,
                                                const std::vector<Soldier*>& targets) {
    if (targets.empty()) return false;
    const float x = soldier.CachedLocalPosition().x;
    const float r = soldier.AttackRange();
    Soldier* found = nullptr;
    if (soldier.GotoRight()) {
        if (x + r < targets.front()->FrontX()) return false;
        for (Soldier* t : targets)
            if (t->Controlable && t->FrontX() - x <= r) {
                found = t;
                break;
            }
    } else {
        if (targets.back()->FrontX() < x - r) return false;
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if ((*it)->Controlable && (*it)->FrontX() - x >= -r) {
                found = *it;
                break;
            }
    }
    if (!found) return false;
    const SoldierTag::Bit opposingBase =
        soldier.GotoRight() ? SoldierTag::EnemyBaseBit : SoldierTag::PlayerBaseBit;
    const float dir = soldier.MoveDirectionX();
    const float front = found->FrontX();
    if (found->HasSideTag(opposingBase) && (front - x) * dir < r) {
        engine::Vector3 p = soldier.CachedLocalPosition();
        p.x = front - 0.99f * r * dir;
        soldier.SetCachedLocalPosition(p);
    }
    return true;
}

}  // namespace

SoldierController::SoldierController(BattleManager* owner) : owner(owner) {}

SoldierController::~SoldierController() {
    // Soldiers outlive no controller: end their registrations here.
    Settle();
    for (Soldier* s : registeredSoldiers) {
        s->OnAttackDataCreated.Unsubscribe(this);
        s->controller.value = nullptr;
        s->registeredTags.value.reset();
    }
}

SoldierController::TagSet* SoldierController::FindTagSet(std::string_view tag) {
    for (auto& set : taggedSoldiers)
        if (set.tag == tag) return &set;
    return nullptr;
}

const SoldierController::TagSet* SoldierController::FindTagSet(std::string_view tag) const {
    for (auto& set : taggedSoldiers)
        if (set.tag == tag) return &set;
    return nullptr;
}

void SoldierController::Register(Soldier* soldier) {
    if (!soldier || soldier->IsDestroyed()) return;
    Settle();
    if (soldier->controller.value && soldier->controller.value != this)
        soldier->controller.value->Deregister(soldier);
    soldier->Initialize();
    // The soldier's event is emptied in Deregister and in this controller's destructor, so the
    // sink never outlives it.
    soldier->OnAttackDataCreated.Subscribe(
        this,
        AttackDataEvent::Sink{[](void* c, AttackData&& attack) {
                                  static_cast<SoldierController*>(c)->Queue(std::move(attack));
                              },
                              this});
    bool known = soldier->controller.value == this;
    soldier->controller.value = this;
    if (!known) {
        registeredSoldiers.push_back(soldier);
        soldier->registeredTags.value = soldier->SoldierTagArray();
    }
    ++membership;
    for (const auto& tag : soldier->SoldierTags()) {
        TagSet* set = FindTagSet(tag);
        if (!set) set = &taggedSoldiers.emplace_back(TagSet{tag, {}});
        if (std::find(set->soldiers.begin(), set->soldiers.end(), soldier) == set->soldiers.end())
            set->soldiers.push_back(soldier);
    }
}

void SoldierController::Deregister(Soldier* soldier) {
    if (!soldier || soldier->controller.value != this) return;
    if (stepDepth > 0) {
        DeregisterNow(soldier);
        return;
    }
    // Outside the step the lists are read by no loop: mark it and leave the lists for Settle.
    std::vector<std::size_t> sets;
    auto note = [&](const std::vector<std::string>& tags) {
        for (const auto& tag : tags)
            for (std::size_t i = 0; i < taggedSoldiers.size(); ++i)
                if (taggedSoldiers[i].tag == tag) {
                    sets.push_back(i);
                    break;
                }
    };
    note(soldier->SoldierTags());
    if (soldier->registeredTags.value) note(*soldier->registeredTags.value);
    leaving.emplace(soldier, std::move(sets));
    soldier->OnAttackDataCreated.Unsubscribe(this);
    soldier->controller.value = nullptr;
    soldier->registeredTags.value.reset();
}

void SoldierController::SettleLeaving() const {
    ++membership;
    std::erase_if(registeredSoldiers, [this](Soldier* s) { return leaving.contains(s); });
    for (std::size_t i = 0; i < taggedSoldiers.size(); ++i)
        std::erase_if(taggedSoldiers[i].soldiers, [this, i](Soldier* s) {
            auto it = leaving.find(s);
            return it != leaving.end() &&
                   std::find(it->second.begin(), it->second.end(), i) != it->second.end();
        });
    for (std::size_t i = 0; i < mergedCount; ++i)
        std::erase_if(margedTargetSoldiers[i].soldiers,
                      [this](Soldier* s) { return leaving.contains(s); });
    leaving.clear();
}

void SoldierController::DeregisterNow(Soldier* soldier) {
    ++membership;
    auto removeFrom = [soldier](const std::vector<std::string>& tags, auto& self) {
        for (const auto& tag : tags)
            if (TagSet* set = self.FindTagSet(tag)) std::erase(set->soldiers, soldier);
    };
    removeFrom(soldier->SoldierTags(), *this);
    if (soldier->registeredTags.value) removeFrom(*soldier->registeredTags.value, *this);
    soldier->OnAttackDataCreated.Unsubscribe(this);
    std::erase(registeredSoldiers, soldier);
    soldier->controller.value = nullptr;
    soldier->registeredTags.value.reset();
    ForgetInStep(soldier);
}

void SoldierController::ForgetInStep(Soldier* soldier) {
    // A soldier that leaves mid-step (and may be destroyed by a callback) must not stay in
    // this step's merged lists, which hold plain pointers.
    for (std::size_t i = 0; i < mergedCount; ++i)
        std::erase(margedTargetSoldiers[i].soldiers, soldier);
}

void SoldierController::OnAttackDataCreated(const AttackData& attack) {
    Queue(AttackData(attack));
}

void SoldierController::Queue(AttackData&& attack) {
    Settle();
    attackDataList.push_back(std::move(attack));
}

void SoldierController::Update(float deltaTime) {
    InStep step(*this);
    UpdateSoldiersPosition(deltaTime);
    mergedCount = 0;
    ++mergeStep;
    FindSoldierTargets(deltaTime);
    ResolveSoldiersAttack();
    DieSoldiers();
    // Index loops read the current list: a callback may register or deregister.
    for (std::size_t i = 0; i < registeredSoldiers.size(); ++i) {
        PrefetchAhead(registeredSoldiers, i);
        registeredSoldiers[i]->Progress();
    }
}

void SoldierController::UpdateSoldiersPosition(float deltaTime) {
    InStep step(*this);
    for (std::size_t i = 0; i < registeredSoldiers.size(); ++i) {
        PrefetchAhead(registeredSoldiers, i);
        Soldier* s = registeredSoldiers[i];
        if (s->Controlable) s->UpdatePosition(deltaTime);
    }
}

const std::vector<Soldier*>* SoldierController::CachedTargets(const std::string& key) const {
    Settle();
    for (std::size_t i = 0; i < mergedCount; ++i)
        if (margedTargetSoldiers[i].key == key) return &margedTargetSoldiers[i].soldiers;
    return nullptr;
}

const std::vector<Soldier*>* SoldierController::CachedTargets(std::uint32_t keyId) const {
    Settle();
    const MergedTargets* entry = EntryOf(keyId);
    return entry ? &entry->soldiers : nullptr;
}

const std::vector<Soldier*>& SoldierController::CachedOrMerged(const Soldier& soldier) {
    Settle();
    const std::uint32_t keyId = soldier.TargetSoldierTagsKeyId();
    if (const MergedTargets* entry = EntryOf(keyId)) return entry->soldiers;
    // Reuse a spare entry's storage: no allocation per step once warmed up.
    if (mergedCount == margedTargetSoldiers.size()) margedTargetSoldiers.emplace_back();
    if (keyId >= keySlots.size()) keySlots.resize(keyId + 1);
    keySlots[keyId] = {mergeStep, static_cast<std::uint32_t>(mergedCount)};
    MergedTargets& entry = margedTargetSoldiers[mergedCount++];
    const std::vector<std::string>* tags = &soldier.TargetSoldierTags();
    // The same tags over the same registry, with nobody destroyed since, merge into last
    // step's list: when its fronts still compare as they did, the list stands as it is.
    if (entry.keyId == keyId && entry.tags == tags && entry.membership == membership &&
        Unchanged(entry))
        return entry.soldiers;
    entry.key = soldier.TargetSoldierTagsString();
    entry.keyId = keyId;
    entry.tags = tags;
    entry.membership = membership;
    MergeInto(*tags, entry.soldiers, &entry.sorted);
    return entry.soldiers;
}

bool SoldierController::Unchanged(const MergedTargets& entry) {
    for (const Soldier* s : entry.soldiers)
        if (s->IsDestroyed()) return false;
    return entry.soldiers.size() < 2 || entry.sorted.StillSorted(entry.soldiers);
}

void SoldierController::FindSoldierTargets(float deltaTime) {
    InStep step(*this);
    for (std::size_t i = 0; i < registeredSoldiers.size(); ++i) {
        PrefetchAhead(registeredSoldiers, i);
        Soldier* s = registeredSoldiers[i];
        if (!s->Controlable || s->TargetSoldierTagsKeyId() == 0) continue;
        // The list is cached under its key at first use in the step, even when a later base
        // snap moves a soldier in it; found by the key's id, without a call, after that.
        const MergedTargets* cached = EntryOf(s->TargetSoldierTagsKeyId());
        const std::vector<Soldier*>& targets = cached ? cached->soldiers : CachedOrMerged(*s);
        bool found = FindTargetIn(*s, targets);
        s->NoticeTarget(deltaTime, found);
    }
}

void SoldierController::MergeInto(const std::vector<std::string>& tags, std::vector<Soldier*>& out,
                                  SortedFronts* sorted) {
    Settle();
    out.clear();
    if (tags.empty() || registeredSoldiers.empty()) return;
    // Dedupe by mark: the first occurrence stays, in one pass.
    const std::uint64_t mark = ++mergeGeneration;
    for (const auto& tag : tags) {
        const TagSet* set = FindTagSet(tag);
        if (!set) continue;
        for (std::size_t i = 0; i < set->soldiers.size(); ++i) {
            PrefetchAhead(set->soldiers, i);
            Soldier* s = set->soldiers[i];
            if (!s || s->IsDestroyed() || s->mergeMark.value == mark) continue;
            s->mergeMark.value = mark;
            out.push_back(s);
        }
    }
    if (out.size() < 2) return;
    if (sorted)
        sorted->Sort(out);
    else
        SoldiersSorter::SortForLocalPositionX(out);
}

std::vector<Soldier*> SoldierController::MergeTaggedSoldiers(const std::vector<std::string>& tags) {
    std::vector<Soldier*> out;
    MergeInto(tags, out);
    return out;
}

bool SoldierController::FindTarget(Soldier& soldier, const std::vector<Soldier*>& targets) const {
    return FindTargetIn(soldier, targets);
}

bool SoldierController::HitAttack(const Soldier& soldier, const AttackData& attack) {
    const float front = soldier.FrontX();
    const float half = attack.Width() * 0.5f;
    return front >= attack.Position().x - half && front <= attack.Position().x + half;
}

void SoldierController::ResolveSoldiersAttack() {
    InStep step(*this);
    dyingScratch.clear();
    ISkillDamageValue* skills = owner ? owner->SkillDamage() : nullptr;
    // Attacks launched by a callback of this phase join it: the list is read at each index.
    for (std::size_t a = 0; a < attackDataList.size(); ++a) {
        // A callback's launch may move the list: its values are read here once, and each hit
        // is copied from the list's entry as it stands.
        const AttackData& attack = attackDataList[a];
        const std::vector<Soldier*>* list = CachedTargets(attack.TargetSoldierTagsKeyId());
        if (!list || list->empty()) continue;
        const float from = attack.Position().x - attack.Width() * 0.5f;
        const float to = attack.Position().x + attack.Width() * 0.5f;
        const int attackPower = attack.Power();
        const int count = attack.Count();
        // The parameter array lives as long as the entry, wherever the list moves it.
        const std::string& skillName = attack.Parameters()[1];
        const int attackerId = skills ? ExNumber::ToInt(attack.Parameters()[0], 0) : 0;
        const bool fromLast = list->front()->GotoRight();
        int hits = 0;
        // Walk by index over the live list: a hit's callback may take a soldier off it.
        const std::size_t n = list->size();
        for (std::size_t k = 0; k < n && k < list->size(); ++k) {
            Soldier* t = fromLast ? (*list)[list->size() - 1 - k] : (*list)[k];
            if (!t->Controlable || t->Hp() <= 0) continue;
            const float front = t->FrontX();
            if (!(front >= from && front <= to)) continue;
            int power = attackPower;
            const auto& elements = t->CharacterElementList();
            bool steel = std::find(elements.begin(), elements.end(), Soldier::kSteelBodyElement) !=
                         elements.end();
            if (steel && skillName != kCriticalSkill) power = 1;
            float m = 1;
            if (skills) {
                if (t->HasSideTag(SoldierTag::PlayerBit) ||
                    t->HasSideTag(SoldierTag::PlayerBaseBit))
                    m = skills->GetSkillDamageValue(true, *t, attackerId, skillName);
                else if (t->HasSideTag(SoldierTag::EnemyBit) ||
                         t->HasSideTag(SoldierTag::EnemyBaseBit))
                    m = skills->GetSkillDamageValue(false, *t, attackerId, skillName);
            }
            if (power != 1) power = static_cast<int>(std::ceil(m * static_cast<float>(power)));
            // The hit is the attack with its own power, made in the target's queue at once.
            t->damagedAttackDataList.push_back(attackDataList[a]);
            t->damagedAttackDataList.back().SetPower(power);
            t->ResolveDamage();
            if (t->Hp() < 1) dyingScratch.emplace_back(t);
            if (++hits == count) break;
        }
    }
    attackDataList.clear();
    dyingSoldiers.swap(dyingScratch);
    dyingScratch.clear();
}

void SoldierController::DieSoldiers() {
    InStep step(*this);
    for (std::size_t i = 0; i < dyingSoldiers.size(); ++i) {
        // A Die() before may have destroyed a later one.
        Soldier* s = dyingSoldiers[i].Get();
        if (!s) continue;
        // The player base stays registered so the battle can be continued with it.
        if (!s->HasSideTag(SoldierTag::PlayerBaseBit)) Deregister(s);
        s->Die();
    }
}

bool SoldierController::ExistsSoldierWidthTag(std::string_view tag) const {
    Settle();
    const TagSet* set = FindTagSet(tag);
    return set && !set->soldiers.empty();
}

const std::vector<Soldier*>& SoldierController::TaggedSoldiers(std::string_view tag) const {
    Settle();
    const TagSet* set = FindTagSet(tag);
    return set ? set->soldiers : kNoSoldiers;
}

std::vector<Soldier*> SoldierController::GetSoldierListWidthTag(std::string_view tag) const {
    Settle();
    std::vector<Soldier*> out;
    for (Soldier* s : registeredSoldiers)
        if (s->ContainsSoldierTag(tag) && !IsBase(*s)) out.push_back(s);
    return out;
}

int SoldierController::CountSoldierWidthTag(std::string_view tag) const {
    Settle();
    int n = 0;
    for (Soldier* s : registeredSoldiers)
        if (s->ContainsSoldierTag(tag) && !IsBase(*s)) ++n;
    return n;
}

std::vector<Soldier*> SoldierController::GetGateListWidthTag(std::string_view tag) const {
    Settle();
    std::vector<Soldier*> out;
    for (Soldier* s : registeredSoldiers)
        if (s->ContainsSoldierTag(tag)) out.push_back(s);
    return out;
}

std::vector<Soldier*> SoldierController::GetSoldierList() const {
    Settle();
    std::vector<Soldier*> out;
    for (Soldier* s : registeredSoldiers)
        if (!IsBase(*s) && !s->ContainsSoldierTag(SoldierTag::PlayerWall)) out.push_back(s);
    return out;
}

Soldier* SoldierController::GetPlayerBase() const {
    Settle();
    for (Soldier* s : registeredSoldiers)
        if (s->ContainsSoldierTag(SoldierTag::PlayerBase)) return s;
    return nullptr;
}

Soldier* SoldierController::GetEnemyBase() const {
    Settle();
    for (Soldier* s : registeredSoldiers)
        if (s->ContainsSoldierTag(SoldierTag::EnemyBase)) return s;
    return nullptr;
}

}  // namespace Vornex
