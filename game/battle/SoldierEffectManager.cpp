/*
 * Puts pooled effects and damage numbers on battle soldiers, and picks hit sounds and sparks by a
 * look number. The two sound tables complement each other: looks 10 to 18 and 20 sound through
 * AttackEffectSelect, all others through DamageEffectSelect, so a hit that goes through both is
 * heard once. Effects are dequeued from an EffectManager found through the soldier or its scene.
 * Nothing is kept here between calls; the list of standing damage numbers lives on the soldier.
 */
#include "game/battle/SoldierEffectManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/DamageLabelControllerTest.h"

namespace Tarvik {

namespace {
using S = SoundNameEnum;
using E = EffectManager::EffectType;

// Bases are treated apart below: they skip the steel body style and use fixed offsets instead of
// the soldier's null points.
bool IsBase(const Vornex::Soldier& s) {
    return s.ContainsSoldierTag(Vornex::SoldierTag::PlayerBase) ||
           s.ContainsSoldierTag(Vornex::SoldierTag::EnemyBase);
}

// The soldier's own pool wins; the scene search is the fallback and needs a node to start from.
// Callers have to expect null.
EffectManager* PoolOf(BattleSoldier& soldier) {
    if (EffectManager* e = soldier.Effects()) return e;
    return soldier.GetNode() ? FindInScene<EffectManager>(*soldier.GetNode()) : nullptr;
}

// The random source comes from the soldier's own battle, or from a battle manager found in the
// scene when the soldier has none. Without a node or a manager the hit stays silent.
void PlayTrio(Vornex::Soldier& soldier, SoundNameEnum first) {
    if (!soldier.GetNode()) return;
    engine::Runtime& runtime = soldier.GetNode()->GetRuntime();
    if (Vornex::BattleManager* m = soldier.GetBattleManager())
        BattleSound::PlaySE(runtime, m->Random(), first);
    else if (auto* m2 = FindInScene<Vornex::BattleManager>(*soldier.GetNode()))
        BattleSound::PlaySE(runtime, m2->Random(), first);
}

// The effect is handed to the battle manager at the soldier's position instead of being parented
// to the soldier, so it does not depend on what becomes of that node. The soldier must have a
// node, as its position is read directly.
void ShowOnField(BattleSoldier& soldier, Vornex::BattleManager& manager, E type, int orderInLayer) {
    EffectManager* effects = PoolOf(soldier);
    if (!effects) return;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    SoldierEffectManager::SetOrderInLayer(*effect, orderInLayer, false);
    manager.AddChild(*effect, soldier.GetNode()->Position(), {1, 1, 1});
    effects->DeleteEffect(effect, 1.0f);
}
}  // namespace

// On false, first is left as the caller set it, so it may be used only after a true result.
bool SoldierEffectManager::AttackSoundOf(int look, SoundNameEnum& first) {
    switch (look) {
        case 10:
            first = S::SeGun001;
            return true;
        case 11:
            first = S::SeExplosion001;
            return true;
        case 12:
            first = S::SeBeam001;
            return true;
        case 13:
            first = S::SeFire001;
            return true;
        case 14:
            first = S::SeWater001;
            return true;
        case 15:
            first = S::SeIce001;
            return true;
        case 16:
            first = S::SeThunder001;
            return true;
        case 17:
            first = S::SeWind001;
            return true;
        case 18:
            first = S::SePoison001;
            return true;
        case 20:
            first = S::SeSmoke001;
            return true;
        default:
            return false;
    }
}

// The first switch holds the looks that sound on the target, the second those already sounded by
// the attacker. Look 4 returns DamageCut with the halberd sound and sounds true; look 12 falls
// through to the second switch and returns DamageExprosion with sounds false and first untouched.
EffectManager::EffectType SoldierEffectManager::SparkOf(int look, SoundNameEnum& first,
                                                        bool& sounds) {
    sounds = true;
    switch (look) {
        case 1:
            first = S::SeFist001;
            return E::DamageBasic;
        case 2:
            first = S::SeKatana001;
            return E::DamageCut;
        case 3:
            first = S::SeKnife001;
            return E::DamageCut;
        case 4:
            first = S::SeHalberd001;
            return E::DamageCut;
        case 5:
            first = S::SeHammer001;
            return E::DamageHit;
        case 6:
            first = S::SeFist001;
            return E::DamageHit;
        case 7:
            first = S::SeWood001;
            return E::DamageHit;
        case 8:
            first = S::SeSteel001;
            return E::DamageHit;
        case 9:
            first = S::SeBow001;
            return E::DamageBow;
        case 19:
            first = S::SeStaff001;
            return E::DamageBasic;
        default:
            break;
    }
    sounds = false;
    switch (look) {
        case 10:
            return E::DamageGun;
        case 11:
        case 12:
            return E::DamageExprosion;
        case 13:
            return E::DamageFire;
        case 14:
            return E::DamageWater;
        case 15:
            return E::DamageIce;
        case 16:
            return E::DamageThunder;
        case 17:
            return E::DamageWind;
        case 18:
        case 20:
            return E::DamageBasic;
        default:
            // A look in neither table, such as 0, counts as a plain blow. AttackSoundOf returns
            // false for it, so the sound has to be turned back on here.
            sounds = true;
            first = S::SeFist001;
            return E::DamageBasic;
    }
}

void SoldierEffectManager::AttackEffectSelect(Vornex::Soldier& attacker, int look) {
    SoundNameEnum first{};
    if (AttackSoundOf(look, first)) PlayTrio(attacker, first);
}

EffectManager::EffectType SoldierEffectManager::DamageEffectSelect(Vornex::Soldier& target,
                                                                   int look) {
    SoundNameEnum first{};
    bool sounds = false;
    const E spark = SparkOf(look, first, sounds);
    if (sounds) PlayTrio(target, first);
    return spark;
}

// The result is a SkillType value, or kSteelBodyStyle in its place; PlayEffect takes either as the
// number's style.
int SoldierEffectManager::DamageStyle(const BattleSoldier& soldier) {
    int style = 0;
    for (const auto& attack : const_cast<BattleSoldier&>(soldier).DamagedAttackDataList()) {
        const auto& p = attack.Parameters();
        // A hit with no second parameter, or with "0" there, carries no skill and is passed over.
        // The first other text ends the search even when it names no skill type; the style is then
        // 0.
        if (p.size() > 1 && p[1] != "0") {
            style = static_cast<int>(ExSkillType::StringToSkillType(p[1]));
            break;
        }
    }
    if (IsBase(soldier)) return style;
    const auto& elements = soldier.CharacterElementList();
    const bool steel = std::find(elements.begin(), elements.end(),
                                 Vornex::Soldier::kSteelBodyElement) != elements.end();
    // The steel body style replaces the plain style and that of any skill but a critical, which
    // keeps its own.
    if (steel && style != static_cast<int>(SkillType::Critical))
        style = DamageLabelControllerTest::kSteelBodyStyle;
    return style;
}

void SoldierEffectManager::DamageLabel(BattleSoldier& soldier, int attackPower) {
    EffectManager* effects = PoolOf(soldier);
    engine::Node* node = soldier.GetNode();
    if (!effects || !node) return;
    // The numbers still standing on the soldier; of those, the oldest gives way to a third.
    auto& shown = soldier.DamageLabels();
    // Labels that were given back to the pool may by now stand on another soldier. They have to be
    // dropped before the count below, or the reuse branch could pull one away from there.
    std::erase_if(shown, [&](const engine::Ref<engine::Node>& l) {
        return !l || l->Parent() != node || l->Name() != kDamageLabelName;
    });
    // A third one takes the oldest's place: that node is already on the soldier, so it plays
    // again there instead of going back to the pool and another coming out.
    engine::Node* label = nullptr;
    if (shown.size() > 1) {
        label = shown.front().Get();
        shown.erase(shown.begin());
    } else {
        label = effects->Dequeue(E::DamageText);
    }
    // The newest stands at the back. With A and B showing, a third hit takes A from the front and
    // leaves B, A, so B is the next to give way.
    shown.emplace_back(label);
    auto* number = label->GetComponent<DamageLabelControllerTest>();
    // For a reused label the parent is already this node; for one fresh from the pool this is what
    // makes the check above recognise it on the next hit.
    label->SetParent(node, false);
    const float sx = soldier.ContainsSoldierTag(Vornex::SoldierTag::Enemy) ? -0.1f : 0.1f;
    label->SetLocalScale({sx, 0.1f, 0.1f});
    const int style = DamageStyle(soldier);
    if (auto* text = label->GetComponent<engine::WorldLabel>())
        text->sortingOrder = soldier.OrderInLayer() + 1;
    if (!number) return;
    // A base's number starts from a fixed point 2.5 above its origin, a unit's from the soldier's
    // own top point.
    number->PlayEffect(attackPower,
                       IsBase(soldier) ? engine::Vector3{0, 2.5f, 0} : soldier.NullTopPosition(),
                       style);
}

// The Player tag is tested first, so it decides for a soldier with both tags; with neither tag no
// effect is shown. The debug view is hidden in every case.
void SoldierEffectManager::DeadEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                                      int orderInLayer) {
    if (engine::Node* debug = soldier.GetNode()->Find(kDebugViewName)) debug->SetActive(false);
    if (soldier.ContainsSoldierTag(Vornex::SoldierTag::Player))
        ShowOnField(soldier, manager, E::DeadUnit, orderInLayer);
    else if (soldier.ContainsSoldierTag(Vornex::SoldierTag::Enemy))
        ShowOnField(soldier, manager, E::DeadEnemy, orderInLayer);
}

void SoldierEffectManager::SpiritEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                                        int orderInLayer) {
    ShowOnField(soldier, manager, E::GetSpirit, orderInLayer);
}

// The soldier comes as the framework type here, so the pool is looked up in the scene and not
// through PoolOf. The effect is parented to the soldier and moves with it.
void SoldierEffectManager::RankUpEffect(Vornex::Soldier& soldier, Vornex::BattleManager&) {
    engine::Node* node = soldier.GetNode();
    EffectManager* effects = node ? FindInScene<EffectManager>(*node) : nullptr;
    if (!effects) return;
    engine::Node* effect = effects->Dequeue(E::Rankup);
    effect->SetActive(true);
    effect->SetParent(node, false);
    effect->SetLocalPosition({0, 0, -0.01f});
    BattleSound::Play(node->GetRuntime(), S::SeRankup001);
    effects->DeleteEffect(effect, 1.0f);
}

// No return to the pool is scheduled here, unlike for the rank-up and death effects, so the caller
// has to give the node back.
engine::Node* SoldierEffectManager::DequeueEffect(BattleSoldier& soldier, int orderInLayer,
                                                  EffectManager::EffectType type) {
    EffectManager* effects = PoolOf(soldier);
    if (!effects) return nullptr;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    effect->SetParent(soldier.GetNode(), false);
    const engine::Vector3 centre =
        IsBase(soldier) ? engine::Vector3{} : soldier.NullCenterPosition();
    effect->SetLocalPosition({centre.x, centre.y, -0.01f});
    SetOrderInLayer(*effect, orderInLayer, false);
    return effect;
}

// Every renderer of the effect gets the same order, so differences between them are lost. For a
// soldier at order 3, a spawn effect is drawn at 2, behind it, and any other at 4, in front.
void SoldierEffectManager::SetOrderInLayer(engine::Node& effect, int orderInLayer, bool isSpawn) {
    for (auto* renderer : effect.GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = isSpawn ? orderInLayer - 1 : orderInLayer + 1;
}

// The cases go by the enum's numeric values, so renumbering AttackStyle changes the names
// returned. A value outside 1 to 5 gives "error!".
std::string ExAttackStyle::ToName(AttackStyle style) {
    switch (static_cast<int>(style)) {
        case 1:
            return "近距離";
        case 2:
            return "遠距離";
        case 3:
            return "守備";
        case 4:
            return "支援";
        case 5:
            return "回復";
        default:
            return "error!";
    }
}

}  // namespace Tarvik
