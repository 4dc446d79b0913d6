/*
 * Keeps effect nodes for reuse, one list per kind. Dequeue takes the lowest-numbered hidden node
 * from the kind's heap or has Enqueue make one, the caller shows it, and DeleteEffect hides it and
 * queues its index again. Three structures must agree: the slots in creation order, the heap of
 * slot indices and the map from node address to kind and index. Nodes can be destroyed from
 * outside at any time, so a slot is checked through its Ref before use and dead slots are swept
 * out by Compact.
 */
#include "game/battle/EffectManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/WorldLabel.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/BuiltInFigure.h"
#include "game/battle/DamageLabelControllerTest.h"

namespace Tarvik {

namespace {
std::string Prefab(const char* name) {
    return std::string(EffectManager::kPrefabPath) + name;
}
}  // namespace

const std::vector<std::pair<EffectManager::EffectType, std::string>>&
EffectManager::TemplatePaths() {
    using E = EffectType;
    // Initialize looks the templates up by these paths, and Enqueue takes the name of a fallback
    // picture from the part after the last slash.
    static const std::vector<std::pair<EffectType, std::string>> paths{
        {E::Rankup, Prefab("ba_rankup_01")},
        {E::DeadUnit, Prefab("ba_dead_unit_01")},
        {E::DeadEnemy, Prefab("ba_dead_enemy_01")},
        {E::SpawnUnit, Prefab("ba_sortie_unit_01")},
        {E::SpawnEnemy, Prefab("ba_sortie_enemy_01")},
        {E::GateUnit, Prefab("ba_gate_eff_00")},
        {E::GateEnemy, Prefab("ba_gate_eff_01")},
        {E::GetSpirit, Prefab("ba_get_spirit_01")},
        {E::DamageText, kDamageTextPath},
        {E::DamageBasic, ExAttackEffectType::ToTemplate(AttackEffectType::Basic)},
        {E::DamageCut, ExAttackEffectType::ToTemplate(AttackEffectType::Katana)},
        {E::DamageHit, ExAttackEffectType::ToTemplate(AttackEffectType::Punch)},
        {E::DamageBow, ExAttackEffectType::ToTemplate(AttackEffectType::Bow)},
        {E::DamageGun, ExAttackEffectType::ToTemplate(AttackEffectType::Gun)},
        {E::DamageExprosion, ExAttackEffectType::ToTemplate(AttackEffectType::Explosion)},
        {E::DamageFire, ExAttackEffectType::ToTemplate(AttackEffectType::Fire)},
        {E::DamageWater, ExAttackEffectType::ToTemplate(AttackEffectType::Water)},
        {E::DamageIce, ExAttackEffectType::ToTemplate(AttackEffectType::Ice)},
        {E::DamageThunder, ExAttackEffectType::ToTemplate(AttackEffectType::Thunder)},
        {E::DamageWind, ExAttackEffectType::ToTemplate(AttackEffectType::Wind)},
        {E::SkillPinchAttackPower, ExSkillTypeTemplate::ToTemplate(SkillType::PinchAttackPower)},
        {E::SkillAttackDown, ExSkillTypeTemplate::ToTemplate(SkillType::AttackDown)},
        {E::SkillAttackUp, ExSkillTypeTemplate::ToTemplate(SkillType::AttackUp)},
        {E::SkillHeal, ExSkillTypeTemplate::ToTemplate(SkillType::Heal)},
        {E::SkillClear, ExSkillTypeTemplate::ToTemplate(SkillType::Clear)},
    };
    return paths;
}

// Several attack values share one look: 18 gives ba_damage_eff_01 just as 1 does. An unlisted
// value gives an empty string, without even the prefab folder, so a caller can test for it.
std::string ExAttackEffectType::ToTemplate(AttackEffectType type) {
    const char* name = nullptr;
    switch (static_cast<int>(type)) {
        case 1:
        case 18:
        case 19:
        case 20:
            name = "ba_damage_eff_01";
            break;
        case 2:
        case 3:
        case 4:
            name = "ba_damage_eff_02";
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            name = "ba_damage_eff_03";
            break;
        case 9:
            name = "ba_damage_eff_04";
            break;
        case 10:
            name = "ba_damage_eff_05";
            break;
        case 11:
        case 12:
            name = "ba_damage_eff_06";
            break;
        case 13:
            name = "ba_damage_eff_07";
            break;
        case 14:
            name = "ba_damage_eff_08";
            break;
        case 15:
            name = "ba_damage_eff_09";
            break;
        case 16:
            name = "ba_damage_eff_10";
            break;
        case 17:
            name = "ba_damage_eff_11";
            break;
        default:
            return {};
    }
    return Prefab(name);
}

std::string ExSkillTypeTemplate::ToTemplate(SkillType type) {
    switch (type) {
        case SkillType::PinchAttackPower:
            return Prefab("ba_skill_eff_01");
        case SkillType::AttackDown:
            return Prefab("ba_skill_eff_10");
        case SkillType::AttackUp:
            return Prefab("ba_skill_eff_13");
        case SkillType::Heal:
            return Prefab("ba_skill_eff_14");
        case SkillType::Clear:
            return Prefab("ba_skill_eff_15");
        default:
            return {};
    }
}

void EffectManager::Initialize() {
    GetNode()->SetName(kPoolRootName);
    GetNode()->SetPosition({1000, 1000, 0});
    // Must come before the loop, since it empties the dictionary that the loop fills.
    ClearCache();
    const BattleAssets& assets = BattleAssets::Of(GetNode()->GetRuntime());
    for (const auto& [type, path] : TemplatePaths())
        if (engine::Node* t = assets.Template(path)) templateDictionary[type] = t;
}

// Nodes already pooled keep the look they were made with; the new template counts from the next
// Enqueue of the kind.
void EffectManager::SetTemplate(EffectType type, engine::Node* effectTemplate) {
    templateDictionary[type] = effectTemplate;
}

// A node made earlier is unknown to the pool afterwards: DeleteEffect still hides it under the
// root, but it is not handed out again. The fallback pictures and the record of warnings stay, so
// a kind is not reported a second time.
void EffectManager::ClearCache() {
    templateDictionary.clear();
    poolDictionary.clear();
    slotOfNode.clear();
}

engine::Node* EffectManager::MakeDamageText() {
    // The number is drawn by the engine: without an asset, the node is made here.
    engine::Node* node = engine::Node::Create("DamageLabel", GetNode());
    node->AddComponent<engine::WorldLabel>();
    node->AddComponent<DamageLabelControllerTest>();
    return node;
}

namespace {
// Min-heap of slot indices: the lowest index is the first in creation order.
constexpr auto kLowestFirst = std::greater<std::uint32_t>();
}  // namespace

// Answers null for a node the pool never made, one it has forgotten and one whose slot is dead.
// The index is written before the last check, so it means something just when the result is not
// null.
EffectManager::Kind* EffectManager::KindOf(const engine::Node* node, std::uint32_t& index) {
    auto it = slotOfNode.find(node);
    if (it == slotOfNode.end()) return nullptr;
    auto kind = poolDictionary.find(it->second.type);
    if (kind == poolDictionary.end() || it->second.index >= kind->second.slots.size())
        return nullptr;
    index = it->second.index;
    // A destroyed node's address may since belong to another node.
    return kind->second.slots[index].node.Get() == node ? &kind->second : nullptr;
}

// The pointer goes into a vector that Enqueue may grow or Compact may replace, so it must not be
// kept across either of them.
EffectManager::Slot* EffectManager::SlotOf(const engine::Node* node) {
    std::uint32_t index = 0;
    Kind* kind = KindOf(node, index);
    return kind ? &kind->slots[index] : nullptr;
}

// The queued flag keeps an index from entering the heap twice, so giving a node back twice in a
// row is harmless. The heap calls must all use kLowestFirst, or the front is no longer the lowest
// index.
void EffectManager::MarkMayBeFree(Kind& kind, std::uint32_t index) {
    Slot& slot = kind.slots[index];
    if (slot.queued) return;
    slot.queued = true;
    kind.mayBeFree.push_back(index);
    std::push_heap(kind.mayBeFree.begin(), kind.mayBeFree.end(), kLowestFirst);
}

// Closes the gaps left by destroyed nodes without changing the order of the others. With slots 0
// and 2 live and 1 destroyed, the node of slot 2 moves to index 1 and its map entry follows.
// Indices read before this call are stale after it.
void EffectManager::Compact(EffectType type, Kind& kind) {
    std::vector<Slot> live;
    live.reserve(kind.slots.size());
    for (std::uint32_t i = 0; i < kind.slots.size(); ++i) {
        Slot& slot = kind.slots[i];
        if (!slot.node) {
            // Its map entry goes too, unless a newer node of the pool took the address.
            if (auto it = slotOfNode.find(slot.key);
                it != slotOfNode.end() && it->second.type == type && it->second.index == i)
                slotOfNode.erase(it);
            continue;
        }
        slotOfNode[slot.key] = {type, static_cast<std::uint32_t>(live.size())};
        live.push_back(std::move(slot));
    }
    kind.slots = std::move(live);
    // The old heap holds indices from before the move, so it is rebuilt from the queued flags,
    // which travelled with their slots. The next sweep then waits until the list has doubled, or
    // reached 64: 50 live nodes give 100, 10 give 64.
    kind.mayBeFree.clear();
    for (std::uint32_t i = 0; i < kind.slots.size(); ++i)
        if (kind.slots[i].queued) kind.mayBeFree.push_back(i);
    // Ascending order is a valid min-heap already.
    kind.compactAt = std::max<std::size_t>(64, 2 * kind.slots.size());
}

// Picks the node's origin in order: the kind's template, then for DamageText a label built in
// code, then a plain picture. A template whose node has been destroyed counts as missing. The new
// node is queued as free at once, so the next Dequeue can find it.
engine::Node* EffectManager::Enqueue(EffectType type) {
    engine::Node* made = nullptr;
    engine::Node* source = nullptr;
    if (auto t = templateDictionary.find(type); t != templateDictionary.end())
        source = t->second.Get();
    if (source) {
        made = engine::Instantiate(source, GetNode());
        made->SetName(source->Name());
    } else if (type == EffectType::DamageText) {
        made = MakeDamageText();
    } else {
        // No template: the effect's own kit picture (or the placeholder) stands in, said once.
        auto region = fallbackRegions.find(type);
        // The picture is looked for once per kind and the answer kept. A path ending in
        // /ba_rankup_01 gives Battle/ba_rankup_01; the bytes are read just to learn that the file
        // exists.
        if (region == fallbackRegions.end()) {
            std::string name = "Kit/missing";
            for (const auto& [t, path] : TemplatePaths())
                if (t == type) {
                    const std::string picture = "Battle/" + path.substr(path.rfind('/') + 1);
                    std::vector<std::uint8_t> bytes;
                    if (engine::Resources::ReadBytes(picture, {".png"}, bytes)) name = picture;
                }
            region = fallbackRegions.emplace(type, name).first;
            if (reportedMissing.insert(type).second)
                engine::Log::Warning("EffectManager: no template of effect " +
                                     std::to_string(static_cast<int>(type)) + "; drawn with " +
                                     name);
        }
        made = BuiltInFigure::MakePicture(
            *GetNode(), "effect_" + std::to_string(static_cast<int>(type)), region->second);
    }
    made->SetLocalPosition({0, 0, 0});
    made->SetActive(false);
    // Lets a damage number return here at the end of its motion without searching the scene.
    if (auto* number = made->GetComponent<DamageLabelControllerTest>()) number->SetPool(this);
    Kind& kind = poolDictionary[type];
    // Sweeping has to come before the index is taken, because it shortens the list and the new
    // node's index is the list's length.
    if (kind.slots.size() >= kind.compactAt) Compact(type, kind);
    const auto index = static_cast<std::uint32_t>(kind.slots.size());
    kind.slots.push_back({engine::Ref<engine::Node>(made), made});
    // Overwrites any entry left by a destroyed node that had the same address.
    slotOfNode[made] = {type, index};
    MarkMayBeFree(kind, index);
    return made;
}

// The caller must show the node before asking for the next one of its kind. Two calls in a row
// without showing return the same node; once node 0 is shown, the next call drops it from the heap
// and goes on to a higher index or a new node.
engine::Node* EffectManager::Dequeue(EffectType type) {
    Kind& kind = poolDictionary[type];
    Slot* free = nullptr;
    while (!kind.mayBeFree.empty()) {
        Slot& slot = kind.slots[kind.mayBeFree.front()];
        if (engine::Node* node = slot.node.Get(); node && !node->ActiveSelf()) {
            // Stays queued: until its user shows it, it is still the first free one.
            free = &slot;
            break;
        }
        // Shown (it comes back through DeleteEffect) or destroyed.
        slot.queued = false;
        std::pop_heap(kind.mayBeFree.begin(), kind.mayBeFree.end(), kLowestFirst);
        kind.mayBeFree.pop_back();
    }
    // The slot is looked up after Enqueue, which may have moved the whole list. The reference to
    // the kind stays good, as std::map does not move its elements.
    if (!free) free = SlotOf(Enqueue(type));
    ++free->handOuts;
    return free->node.Get();
}

// A node of another origin is also hidden under the root, but KindOf does not know it, so it never
// enters the heap. Hiding a pooled node by SetActive alone does not queue it again once Dequeue
// has dropped it.
void EffectManager::DeleteEffect(engine::Node* effect) {
    if (!effect || effect->IsDestroyed() || !GetNode()) return;
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetActive(false);
    std::uint32_t index = 0;
    if (Kind* kind = KindOf(effect, index)) MarkMayBeFree(*kind, index);
}

void EffectManager::DeleteEffect(engine::Node* effect, float seconds) {
    // Without an active root the wait is skipped and the node goes back at once.
    if (!effect || !GetNode() || !GetNode()->ActiveInHierarchy()) return DeleteEffect(effect);
    const Slot* slot = SlotOf(effect);
    StartCoroutine(
        DeleteEffectLater(engine::Ref<engine::Node>(effect), slot ? slot->handOuts : 0, seconds));
}

engine::Task EffectManager::DeleteEffectLater(engine::Ref<engine::Node> effect,
                                              std::uint64_t handOut, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::Node* node = effect.Get();
    if (!node) co_return;
    // The slot is looked up again because the list may have moved during the wait. If the node was
    // at hand-out 3 when the return was ordered and has since been dequeued again, it is at 4 and
    // is left alone. A node unknown to the pool compares 0 with 0 and is hidden.
    const Slot* slot = SlotOf(node);
    if ((slot ? slot->handOuts : 0) == handOut) DeleteEffect(node);
}

std::vector<engine::Node*> EffectManager::Pooled(EffectType type) const {
    std::vector<engine::Node*> out;
    auto it = poolDictionary.find(type);
    if (it == poolDictionary.end()) return out;
    for (const Slot& slot : it->second.slots)
        if (engine::Node* n = slot.node.Get()) out.push_back(n);
    return out;
}

// Walks each slot of every kind and tests the node's own flag, so a shown node under a hidden
// parent is counted too.
std::size_t EffectManager::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& [type, kind] : poolDictionary)
        for (const Slot& slot : kind.slots)
            if (engine::Node* node = slot.node.Get(); node && node->ActiveSelf()) ++n;
    return n;
}

}  // namespace Tarvik
