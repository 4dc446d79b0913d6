#include "game/battle/EffectManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/WorldLabel.h"
#include "game/battle/BattleAssets.h"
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
    ClearCache();
    const BattleAssets& assets = BattleAssets::Of(GetNode()->GetRuntime());
    for (const auto& [type, path] : TemplatePaths())
        if (engine::Node* t = assets.Template(path)) templateDictionary[type] = t;
}

void EffectManager::SetTemplate(EffectType type, engine::Node* effectTemplate) {
    templateDictionary[type] = effectTemplate;
}

void EffectManager::ClearCache() {
    templateDictionary.clear();
    poolDictionary.clear();
    handOuts.clear();
}

engine::Node* EffectManager::MakeDamageText() {
    // The number is drawn by the engine: without an asset, the node is made here.
    engine::Node* node = engine::Node::Create("DamageLabel", GetNode());
    node->AddComponent<engine::WorldLabel>();
    node->AddComponent<DamageLabelControllerTest>();
    return node;
}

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
        if (reportedMissing.insert(type).second)
            engine::Log::Error("EffectManager: no template of effect " +
                               std::to_string(static_cast<int>(type)));
        made = engine::Node::Create("effect_" + std::to_string(static_cast<int>(type)), GetNode());
    }
    made->SetLocalPosition({0, 0, 0});
    made->SetActive(false);
    poolDictionary[type].emplace_back(made);
    return made;
}

engine::Node* EffectManager::Dequeue(EffectType type) {
    auto& list = poolDictionary[type];
    std::erase_if(list, [](const engine::Ref<engine::Node>& n) { return !n; });
    engine::Node* node = nullptr;
    for (auto& candidate : list)
        if (!candidate->ActiveSelf()) {
            node = candidate.Get();
            break;
        }
    if (!node) node = Enqueue(type);
    auto& [ref, count] = handOuts[node];
    if (ref.Get() != node) {
        ref = node;
        count = 0;
    }
    ++count;
    return node;
}

void EffectManager::DeleteEffect(engine::Node* effect) {
    if (!effect || effect->IsDestroyed() || !GetNode()) return;
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetActive(false);
}

void EffectManager::DeleteEffect(engine::Node* effect, float seconds) {
    if (!effect || !GetNode() || !GetNode()->ActiveInHierarchy()) return DeleteEffect(effect);
    auto it = handOuts.find(effect);
    const std::uint64_t handOut =
        it != handOuts.end() && it->second.first.Get() == effect ? it->second.second : 0;
    StartCoroutine(DeleteEffectLater(engine::Ref<engine::Node>(effect), handOut, seconds));
}

engine::Task EffectManager::DeleteEffectLater(engine::Ref<engine::Node> effect,
                                              std::uint64_t handOut, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::Node* node = effect.Get();
    if (!node) co_return;
    auto it = handOuts.find(node);
    const std::uint64_t now =
        it != handOuts.end() && it->second.first.Get() == node ? it->second.second : 0;
    if (now == handOut) DeleteEffect(node);
}

std::vector<engine::Node*> EffectManager::Pooled(EffectType type) const {
    std::vector<engine::Node*> out;
    auto it = poolDictionary.find(type);
    if (it == poolDictionary.end()) return out;
    for (auto& n : it->second)
        if (n) out.push_back(n.Get());
    return out;
}

std::size_t EffectManager::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& [type, list] : poolDictionary)
        for (const auto& node : list)
            if (node && node->ActiveSelf()) ++n;
    return n;
}

}  // namespace Tarvik
