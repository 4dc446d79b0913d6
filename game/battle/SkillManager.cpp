/*
 * Decides whether a soldier's skill fires for an attack, applies its effects to caster, allies or
 * target, and works out the damage factor of a hit. Control enters at three points: ChoiceSkill
 * rolls the chance and looks for a valid target, ExecuteSkill runs the caster-side effects, and
 * GetSkillDamageValue, reached from the battle through a forwarder, multiplies the factors and
 * starts the effects on the target. Timed effects are coroutines that hold soldiers with their
 * sortie count. The targeting, random and duration helpers read the shared battle reference, so it
 * has to be set before they run. Ratios in the skill rows are ten-thousandths, times are
 * milliseconds.
 */
#include "game/battle/SkillManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/DamageLabelControllerTest.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"

namespace Tarvik {

namespace {

// Soldiers keep their elements as ints, hence the cast before the search.
bool Has(const std::vector<int>& elements, CharacterElementType e) {
    return std::find(elements.begin(), elements.end(), static_cast<int>(e)) != elements.end();
}

// Finds All at any position, whereas AddByElements gives it its special meaning only in first
// place.
bool ListHasAll(const std::vector<CharacterElementType>& list) {
    return std::find(list.begin(), list.end(), CharacterElementType::All) != list.end();
}

// Once for All in the first place, else once per listed element the soldier has.
template <class T>
void AddByElements(std::vector<T*>& out, T* s, const std::vector<CharacterElementType>& elements) {
    // front() needs a non-empty list; both callers return early when nothing could be read. An All
    // further back is compared like an ordinary element.
    if (elements.front() == CharacterElementType::All) {
        out.push_back(s);
        return;
    }
    // No break here: a soldier sharing two listed elements is added twice, so callers must not
    // take the size of the result as a head count.
    for (CharacterElementType e : elements)
        if (Has(s->CharacterElementList(), e)) out.push_back(s);
}

bool IsBase(const Vornex::Soldier& s) {
    return s.ContainsSoldierTag(Vornex::SoldierTag::PlayerBase) ||
           s.ContainsSoldierTag(Vornex::SoldierTag::EnemyBase);
}

// The first tag stands for the soldier's side, so this is stricter than ContainsSoldierTag, which
// is not tied to a position here.
bool FirstTagIs(const Vornex::Soldier& s, std::string_view tag) {
    return !s.SoldierTags().empty() && s.SoldierTags().front() == tag;
}

// A character's element rows matched by a skill's list: All anywhere, or one shared value.
bool MatchesCharacter(const std::vector<CharacterElementType>& skillElements,
                      std::int64_t characterId) {
    // A character may have several element rows; one in common with the skill is enough.
    auto rows = MasterCharacterElementRepository::GetElementTypeList(characterId);
    // Comes before the loop so that a character without rows is not matched even by All.
    if (rows.empty()) return false;
    for (CharacterElementType e : skillElements)
        if (e == CharacterElementType::All || std::find(rows.begin(), rows.end(), e) != rows.end())
            return true;
    return false;
}

// Gives 0 when the enemy has no row, which the callers pass on to MatchesCharacter as the
// character id.
std::int64_t EnemyCharacterId(std::int64_t enemyId) {
    auto enemy = MasterEnemyRepository::FindById(enemyId);
    return enemy ? enemy->CharacterId() : 0;
}

// The battle's forwarder to the skill component, which may go before the battle does.
class SkillDamageForwarder : public Vornex::ISkillDamageValue {
public:
    explicit SkillDamageForwarder(SkillManager& skills) : skills(&skills) {}
    // Without a live component the factor is 1.0, which leaves a product unchanged.
    float GetSkillDamageValue(bool isPlayerCharacter, Vornex::Soldier& target,
                              int attackCharacterId, const std::string& skillType) override {
        SkillManager* s = skills.Get();
        return s ? s->GetSkillDamageValue(isPlayerCharacter, target, attackCharacterId, skillType)
                 : 1.0f;
    }

private:
    // A reference that does not own the component; Get is asked again at each call because the
    // component may have gone since the last one.
    engine::Ref<SkillManager> skills;
};

}  // namespace

// The same soldier object can serve several sorties, so a live pointer is not enough. Held at
// sortie 3 and now on sortie 4, it gives null and a pending effect is dropped.
BattleSoldier* SkillManager::Held::Live() const {
    BattleSoldier* s = soldier.Get();
    return s && s->IsSameSortie(sortie) ? s : nullptr;
}

SkillManager::Held SkillManager::Hold(BattleSoldier& soldier) {
    return {engine::Ref<BattleSoldier>(&soldier), soldier.SortieCount()};
}

void SkillManager::Awake() {
    // A battle that already has a factor source keeps it; BindTo itself replaces whatever is
    // there.
    if (auto* battle = FindInScene<Vornex::BattleManager>(*GetNode());
        battle && !battle->SkillDamage())
        BindTo(*battle);
}

void SkillManager::BindTo(Vornex::BattleManager& battle) {
    battleManager = &battle;
    // The battle owns the forwarder, not this component, so either can be destroyed first.
    battle.SetSkillDamage(std::make_unique<SkillDamageForwarder>(*this));
}

// Prefers the soldier's own battle and falls back to a component on its parent node. It may return
// null, in which case the callers keep the battle they already had.
Vornex::BattleManager* SkillManager::BattleOf(const Vornex::Soldier& soldier) const {
    if (Vornex::BattleManager* m = soldier.GetBattleManager()) return m;
    const engine::Node* node = soldier.GetNode();
    engine::Node* parent = node ? node->Parent() : nullptr;
    return parent ? parent->GetComponent<Vornex::BattleManager>() : nullptr;
}

EffectManager* SkillManager::Effects() {
    // Looked up on first use and again whenever the reference has become empty, so a result of
    // null is not final.
    if (!effectManager && GetNode()) effectManager = FindInScene<EffectManager>(*GetNode());
    return effectManager.Get();
}

// The id is a character id for players and an enemy id otherwise; each goes through its own link
// table to a skill id. A soldier without a link simply has no skill, which is not logged, while a
// link to an absent row is.
std::shared_ptr<MasterSkillEntity> SkillManager::LookUpSkill(std::int64_t id, bool isPlayer) {
    std::int64_t skillId = 0;
    if (isPlayer) {
        auto link = MasterCharacterSkillRepository::FindByCharacterId(id);
        if (!link) return nullptr;
        skillId = link->SkillId();
    } else {
        auto link = MasterEnemySkillRepository::FindByEnemyId(id);
        if (!link) return nullptr;
        skillId = link->SkillId();
    }
    auto skill = MasterSkillRepository::FindById(skillId);
    // Missing rows share the set with unreadable lists, which are stored under the plain skill id.
    // Negating and subtracting one keeps the two apart even for id 0: 0 becomes -1 and 7 becomes
    // -8.
    if (!skill && reportedSkills.insert(-skillId - 1).second)
        engine::Log::Error("SkillManager: no skill row " + std::to_string(skillId));
    return skill;
}

std::vector<CharacterElementType> SkillManager::CreateElementList(const std::string& text,
                                                                  bool* unreadable) {
    std::vector<CharacterElementType> out;
    std::size_t start = 0;
    // The comparison includes the end, so a text always yields one piece more than it has commas.
    // An empty text gives one empty piece, and "1," gives "1" and an empty one.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string_view piece(text.data() + start, comma - start);
        bool read = false;
        for (const auto& e : EnumEntries(CharacterElementType{})) {
            // Pieces are compared whole and untrimmed: in "1, 2" the second piece is a space and a
            // 2, which does not equal the number "2".
            if (e.name == piece ||
                (!piece.empty() && std::to_string(static_cast<int>(e.value)) == piece)) {
                out.push_back(e.value);
                read = true;
                break;
            }
        }
        if (!read && unreadable) *unreadable = true;
        start = comma + 1;
    }
    return out;
}

// A row without an element list is read as an empty text. The set insert succeeds once per skill
// id, which keeps a bad row from filling the log on every attack.
std::vector<CharacterElementType> SkillManager::Elements(const MasterSkillEntity& skill) {
    bool unreadable = false;
    auto list = CreateElementList(skill.ElementIds().value_or(""), &unreadable);
    if (unreadable && reportedSkills.insert(skill.Id()).second)
        engine::Log::Error("SkillManager: unreadable element list of skill " +
                           std::to_string(skill.Id()) + ": \"" + skill.ElementIds().value_or("") +
                           "\"");
    return list;
}

bool SkillManager::ProbabilityJudgment(int percent) {
    Vornex::BattleManager* m = battleManager.Get();
    if (!m) return false;
    // The draw runs from 0 to 99, so 100 always passes, 0 never does, and 25 passes for the 25
    // values 0 to 24.
    return m->Random().Next(0, 100) < percent;
}

bool SkillManager::CheckRange(const Vornex::Soldier& caster, const Vornex::Soldier& target) const {
    // Reach is the distance between attack range and damage position, and a gap equal to it still
    // counts. With range 5 and position 1 the reach is 4, so fronts at 10 and 6 are just within
    // it. Absolute values make this the same in both directions.
    return std::fabs(caster.AttackRange() - caster.DamagePositionX()) >=
           std::fabs(caster.FrontX() - target.FrontX());
}

std::vector<Vornex::Soldier*> SkillManager::CreateTargetSoldierListWithinRange(
    const std::string& elementIds, std::string_view tag, BattleSoldier& caster) {
    std::vector<Vornex::Soldier*> out;
    Vornex::BattleManager* m = battleManager.Get();
    // With no battle the list is empty, which ChoiceSkill reads as no target and so as no skill.
    if (!m) return out;
    bool unreadable = false;
    const auto elements = CreateElementList(elementIds, &unreadable);
    if (elements.empty()) return out;
    for (Vornex::Soldier* s : m->GetSoldierController().GetSoldierListWidthTag(tag)) {
        if (CheckRange(caster, *s)) AddByElements(out, s, elements);
    }
    return out;
}

// Walks the nodes under the battle rather than the soldier controller's lists, and yields
// BattleSoldier pointers that need no cast.
std::vector<BattleSoldier*> SkillManager::FieldSoldiers() const {
    std::vector<BattleSoldier*> out;
    Vornex::BattleManager* m = battleManager.Get();
    if (!m || !m->GetNode()) return out;
    for (BattleSoldier* s : m->GetNode()->GetComponentsInChildren<BattleSoldier>(false))
        if (!IsBase(*s)) out.push_back(s);
    return out;
}

std::vector<BattleSoldier*> SkillManager::CreateTargetBattleSoldierListWithinRange(
    const std::string& elementIds, std::string_view tag, BattleSoldier& caster) {
    std::vector<BattleSoldier*> out;
    const auto elements = CreateElementList(elementIds);
    if (elements.empty()) return out;
    for (BattleSoldier* s : FieldSoldiers()) {
        // The side tag may stand at any position here, unlike in AlliesInReach, which compares
        // first tags.
        if (s->ContainsSoldierTag(tag) && CheckRange(caster, *s)) AddByElements(out, s, elements);
    }
    return out;
}

// Gates are tested by reach alone; the skill's element list plays no part.
bool SkillManager::CheckGateWithinRange(std::string_view tag, BattleSoldier& caster) {
    Vornex::BattleManager* m = battleManager.Get();
    if (!m) return false;
    for (Vornex::Soldier* gate : m->GetSoldierController().GetGateListWidthTag(tag))
        if (CheckRange(caster, *gate)) return true;
    return false;
}

std::vector<BattleSoldier*> SkillManager::AlliesInReach(BattleSoldier& caster) {
    std::vector<BattleSoldier*> out;
    // front() below needs at least one tag; a caster without tags has no side and therefore no
    // allies.
    if (caster.SoldierTags().empty()) return out;
    const std::string side = caster.SoldierTags().front();
    for (BattleSoldier* s : FieldSoldiers())
        if (FirstTagIs(*s, side) && CheckRange(caster, *s)) out.push_back(s);
    return out;
}

// Narrows the allies by reach, then element, then existing buff, and takes the caster out last. An
// empty result means nobody but the caster could profit, so the skill does not fire.
std::vector<BattleSoldier*> SkillManager::AllyTest(BattleSoldier& caster,
                                                   const MasterSkillEntity& skill,
                                                   bool dropAttackUp) {
    std::vector<BattleSoldier*> allies = AlliesInReach(caster);
    if (allies.empty()) return allies;
    const auto elements = Elements(skill);
    if (!ListHasAll(elements)) {
        std::vector<BattleSoldier*> kept;
        for (BattleSoldier* s : allies)
            for (CharacterElementType e : elements)
                if (Has(s->CharacterElementList(), e)) {
                    kept.push_back(s);
                    // Stops at the first shared element so an ally is kept once. TrimToTargetCount
                    // counts entries, and a duplicate would use up a second place.
                    break;
                }
        allies = std::move(kept);
    }
    if (dropAttackUp)
        std::erase_if(allies, [](BattleSoldier* s) {
            // An ally still marked with AttackUp is passed over, so the buff does not stack and
            // goes to others. FactorTask sets this mark and removes it when the time is up.
            const auto& got = s->ReceivedSkillEffectList();
            return std::find(got.begin(), got.end(), SkillType::AttackUp) != got.end();
        });
    std::erase(allies, &caster);
    return allies;
}

void SkillManager::TrimToTargetCount(std::vector<BattleSoldier*>& allies,
                                     const BattleSoldier& caster, int count) const {
    // A negative count is taken as 0, which empties the list; a count at or above the size leaves
    // it untouched.
    const std::size_t n = static_cast<std::size_t>(std::max(0, count));
    while (allies.size() > n) {
        // Distance is measured from the caster's attack range value to the ally's local x, and the
        // smallest is removed. With a range of 5 and allies at 1, 4 and 9 the distances are 4, 1
        // and 4, so the ally at 4 goes first. Among equals the earliest in the list goes.
        auto nearest = std::min_element(
            allies.begin(), allies.end(), [&caster](BattleSoldier* a, BattleSoldier* b) {
                return std::fabs(caster.AttackRange() - a->GetNode()->LocalPosition().x) <
                       std::fabs(caster.AttackRange() - b->GetNode()->LocalPosition().x);
            });
        allies.erase(nearest);
    }
}

float SkillManager::DurationSeconds(int milliseconds, float floorScale) const {
    Vornex::BattleManager* m = battleManager.Get();
    const float scale = m ? m->GetTimeKeeper().TimeScale() : 1.0f;
    // The waits run in real time, so the length is divided by the battle's speed: 3000 ms at scale
    // 2 lasts 1.5 seconds. floorScale replaces a scale of zero or less to avoid dividing by it; it
    // is no lower limit for small positive scales. At scale 0 with 0.01, the same 3000 ms become
    // 300 seconds.
    return static_cast<float>(milliseconds) / 1000.0f / (scale <= 0 ? floorScale : scale);
}

std::shared_ptr<MasterSkillEntity> SkillManager::ChoiceSkill(std::int64_t id, BattleSoldier& caster,
                                                             bool isPlayer, bool isDebug) {
    // Has to come first: the roll and the target searches below read battleManager, and without
    // one they all report failure.
    if (Vornex::BattleManager* m = BattleOf(caster)) battleManager = m;
    masterSkill = LookUpSkill(id, isPlayer);
    if (!masterSkill) return nullptr;
    const MasterSkillEntity& skill = *masterSkill;
    // Option1 is in ten-thousandths and the division drops the rest: 2550 becomes 25 percent, and
    // anything below 100 becomes 0 and cannot pass. In debug the roll is skipped entirely and
    // takes no draw from the battle's random source.
    if (!isDebug && !ProbabilityJudgment(skill.Option1() / 100)) {
        masterSkill = nullptr;
        return nullptr;
    }
    // The side opposing the caster, used by the attacking skills; the ally skills take their side
    // from the caster's first tag instead.
    const std::string side(isPlayer ? Vornex::SoldierTag::Enemy : Vornex::SoldierTag::Player);
    const std::string elementIds = skill.ElementIds().value_or("");
    // Unreadable lists are reported here once per skill; the tests below then see what was read.
    (void)Elements(skill);
    bool fires = false;
    switch (skill.TypeId()) {
        case SkillType::PinchAttackPower: {
            // Apart: their 32-bit product can overflow.
            if (caster.Hp() == 0 || caster.DefaultHp() == 0) break;
            const float ratio =
                static_cast<float>(caster.Hp()) / static_cast<float>(caster.DefaultHp());
            // Fires at or below the threshold. With 25 of 100 HP the ratio is 0.25, so an Option2
            // of 3000, meaning 0.3, lets it through, while 40 HP would not.
            if (ratio > static_cast<float>(skill.Option2()) / 10000.0f) break;
            if (CreateTargetBattleSoldierListWithinRange(elementIds, side, caster).empty()) break;
            // This effect plays at the choice, before the hit; its extra factor is added later in
            // PinchAttackPowerExecute.
            PlayEffect(caster, EffectManager::EffectType::SkillPinchAttackPower, 1);
            fires = true;
            break;
        }
        case SkillType::SpiritPower:
        case SkillType::SpecialAttack:
        case SkillType::Blow:
        case SkillType::AttackDown:
            fires = !CreateTargetSoldierListWithinRange(elementIds, side, caster).empty();
            break;
        case SkillType::GateAttack:
            fires = CheckGateWithinRange(side + "Base", caster);
            break;
        // The roll has already decided; no target has to be in reach.
        case SkillType::Critical:
            fires = true;
            break;
        case SkillType::Stop:
        case SkillType::Slow:
            fires = !CreateTargetBattleSoldierListWithinRange(elementIds, side, caster).empty();
            break;
        case SkillType::GrantAnnul:
        case SkillType::Clear:
            fires =
                !CreateTargetSoldierListWithinRange(elementIds, Vornex::SoldierTag::Player, caster)
                     .empty();
            break;
        // The result is used only as a yes or no. AttackUpExecute runs the same test again at the
        // hit, because reach and buffs may have changed by then.
        case SkillType::AttackUp:
            fires = !AllyTest(caster, skill, true).empty();
            break;
        case SkillType::Heal:
            fires = !AllyTest(caster, skill, false).empty();
            break;
        default:  // DamageCut, Annul, and any value outside the enumeration
            break;
    }
    // Clears the stored row too, so masterSkill does not keep a skill that failed its test.
    if (!fires) {
        masterSkill = nullptr;
        return nullptr;
    }
    // Reached only by a skill that fires, so a failed choice leaves the caster unchanged. A wait
    // time of 1500 sets an interval of 1.5 seconds.
    caster.SetAttackInterval(static_cast<float>(skill.SkillWaitTime()) / 1000.0f);
    // False marks a factor for one attack, true a lasting one as added by FactorTask. A correction
    // of 12000 is stored as 1.2.
    caster.AttackMultiplyList().emplace_back(
        false, static_cast<float>(skill.AttackCorrection()) / 10000.0f);
    return masterSkill;
}

// Looks the row up afresh and neither rolls nor tests again, so it belongs after a ChoiceSkill
// that returned a skill. Types without a case still return their type; several of them take effect
// in GetSkillDamageValue.
SkillType SkillManager::ExecuteSkill(std::int64_t id, BattleSoldier& caster, bool isPlayer) {
    if (Vornex::BattleManager* m = BattleOf(caster)) battleManager = m;
    masterSkill = LookUpSkill(id, isPlayer);
    if (!masterSkill) return kNoSkillType;
    // A second owner keeps the row alive for the effects and the return value even if masterSkill
    // is reassigned meanwhile.
    auto skill = masterSkill;
    switch (skill->TypeId()) {
        case SkillType::PinchAttackPower:
            PinchAttackPowerExecute(caster, *skill);
            break;
        case SkillType::SpiritPower:
            SpiritPowerExecute(caster, *skill,
                               isPlayer ? Vornex::SoldierTag::Enemy : Vornex::SoldierTag::Player);
            break;
        case SkillType::AttackUp:
            AttackUpExecute(caster, *skill);
            break;
        case SkillType::Heal:
            HealExecute(caster, *skill);
            break;
        default:
            break;
    }
    return skill->TypeId();
}

void SkillManager::PinchAttackPowerExecute(BattleSoldier& caster, const MasterSkillEntity& skill) {
    // Comes on top of the factor ChoiceSkill added, so the list then holds both, for instance 1.2
    // and 1.5.
    caster.AttackMultiplyList().emplace_back(false, static_cast<float>(skill.Option3()) / 10000.0f);
}

void SkillManager::SpiritPowerExecute(BattleSoldier& caster, const MasterSkillEntity& skill,
                                      std::string_view targetSide) {
    const float ratio = static_cast<float>(skill.Option2()) / 10000.0f;
    for (Vornex::Soldier* s :
         CreateTargetSoldierListWithinRange(skill.ElementIds().value_or(""), targetSide, caster))
        s->SetSpiritPowerRatio(ratio);
}

// Option2 is the duration and Option3 the factor here; AttackDownExecute reads them the other way
// round.
void SkillManager::AttackUpExecute(BattleSoldier& caster, const MasterSkillEntity& skill) {
    std::vector<BattleSoldier*> allies = AllyTest(caster, skill, true);
    if (allies.empty()) return;
    TrimToTargetCount(allies, caster, skill.GetTargetCount());
    const float seconds = DurationSeconds(skill.Option2(), 0.001f);
    std::vector<Held> held;
    // Plain pointers are fine for the effects played right below, but the task outlasts this call
    // and needs the sortie count with each soldier.
    for (BattleSoldier* s : allies) held.push_back(Hold(*s));
    StartCoroutine(FactorTask(SkillType::AttackUp, std::move(held),
                              static_cast<float>(skill.Option3()) / 10000.0f, seconds));
    for (BattleSoldier* s : allies)
        PlayEffect(*s, EffectManager::EffectType::SkillAttackUp, seconds);
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeBuff001);
    // The caster's own attack gets a factor of zero. The early return above skips this, so an
    // attack that buffs nobody keeps its damage factor.
    caster.AttackMultiplyList().emplace_back(false, 0.0f);
}

void SkillManager::HealExecute(BattleSoldier& caster, const MasterSkillEntity& skill) {
    // Added before the early returns, unlike in AttackUpExecute, so a heal attack carries the zero
    // factor even when no ally is left to heal.
    caster.AttackMultiplyList().emplace_back(false, 0.0f);
    healSoldier = &caster;
    std::vector<BattleSoldier*> allies = AlliesInReach(caster);
    if (allies.empty()) return;
    const auto elements = Elements(skill);
    if (!ListHasAll(elements)) {
        std::vector<BattleSoldier*> kept;
        for (BattleSoldier* s : allies) {
            if (s->Hp() == 0) continue;
            for (CharacterElementType e : elements)
                if (Has(s->CharacterElementList(), e)) {
                    kept.push_back(s);
                    break;
                }
        }
        allies = std::move(kept);
    }
    std::erase(allies, &caster);
    if (allies.empty()) return;
    TrimToTargetCount(allies, caster, skill.GetTargetCount());
    // Rounded up from the caster's default attack power: 5000 with a power of 25 gives 12.5, so
    // 13.
    const int amount =
        static_cast<int>(std::ceil(static_cast<float>(skill.AttackCorrection()) / 10000.0f *
                                   static_cast<float>(caster.DefaultAttackPower())));
    for (BattleSoldier* ally : allies) {
        // Added in 64 bits so the sum cannot overflow before it is capped. With 95 of 100 HP and
        // an amount of 13 the sum is 108 and the ally ends at 100, while the label still shows 13.
        const long long healed = static_cast<long long>(ally->Hp()) + amount;
        ally->SetHp(static_cast<int>(std::min<long long>(ally->DefaultHp(), healed)));
        PlayEffect(*ally, EffectManager::EffectType::SkillHeal, 1);
        if (EffectManager* effects = Effects()) {
            engine::Node* number = effects->Dequeue(EffectManager::EffectType::DamageText);
            number->SetParent(ally->GetNode(), false);
            // The negative x scale mirrors the label for allies tagged Enemy.
            const float sx = ally->ContainsSoldierTag(Vornex::SoldierTag::Enemy) ? -0.1f : 0.1f;
            number->SetLocalScale({sx, 0.1f, 0.1f});
            if (auto* label = number->GetComponent<DamageLabelControllerTest>())
                label->PlayEffect(amount, ally->NullTopPosition(),
                                  static_cast<int>(SkillType::Heal));
        }
    }
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeHeal001);
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's list would dangle after the wait.
engine::Task SkillManager::FactorTask(SkillType type, std::vector<Held> soldiers, float factor,
                                      float seconds) {
    for (const Held& h : soldiers)
        if (BattleSoldier* s = h.Live()) {
            s->AttackMultiplyList().emplace_back(true, factor);
            s->ReceivedSkillEffectList().push_back(type);
        }
    co_await engine::WaitForSecondsRealtime(seconds);
    for (const Held& h : soldiers) {
        // Checked again after the wait. A soldier on a new sortie is skipped, so an entry
        // belonging to that sortie is not removed by mistake.
        BattleSoldier* s = h.Live();
        if (!s) continue;
        // Only the lasting entry this task added: a one-attack entry of the same factor stays.
        auto& list = s->AttackMultiplyList();
        // Exact float comparison works because the stored value is a copy of this factor. When two
        // tasks with an equal factor overlap, each removes one entry, so the number of entries
        // still comes out right.
        auto it = std::find_if(list.begin(), list.end(), [factor](const auto& pair) {
            return pair.first && pair.second == factor;
        });
        if (it != list.end()) list.erase(it);
        auto& got = s->ReceivedSkillEffectList();
        if (auto t = std::find(got.begin(), got.end(), type); t != got.end()) got.erase(t);
    }
}

// More than a query: it can start blow, stop, slow and attack-down effects, so it should be called
// once per hit. With a cut of 8000 and a special attack of 15000 the result is 0.8 times 1.5, so
// 1.2; with no entries it is 1.
float SkillManager::GetSkillDamageValue(bool isPlayerCharacter, Vornex::Soldier& target,
                                        int attackCharacterId, const std::string& skillType) {
    // Must precede both checks, since CheckAttackSkill may add a gate factor to this list itself.
    valueList.clear();
    if (auto cut = CheckTargetSkill(isPlayerCharacter, target, attackCharacterId))
        valueList.push_back(static_cast<float>(cut->Option2()) / 10000.0f);
    auto skill = CheckAttackSkill(isPlayerCharacter, target, attackCharacterId, skillType);
    if (skill) {
        // Null for a target that is not a BattleSoldier: the status effects are then skipped, but
        // the SpecialAttack and Critical factors still count.
        auto* soldier = dynamic_cast<BattleSoldier*>(&target);
        switch (skill->TypeId()) {
            case SkillType::SpecialAttack:
                valueList.push_back(static_cast<float>(skill->Option2()) / 10000.0f);
                break;
            case SkillType::Critical:
                valueList.push_back(2.0f);
                break;
            case SkillType::Blow:
                if (soldier) BlowExecute(*skill, *soldier);
                break;
            case SkillType::Stop:
                if (soldier) StopExecute(*skill, *soldier);
                break;
            case SkillType::Slow:
                if (soldier) SlowExecute(*skill, *soldier);
                break;
            case SkillType::AttackDown:
                if (soldier) AttackDownExecute(*skill, *soldier);
                break;
            default:
                break;
        }
    }
    float product = 1;
    for (float v : valueList) product *= v;
    return product;
}

std::shared_ptr<MasterSkillEntity> SkillManager::CheckTargetSkill(bool isPlayerCharacter,
                                                                  Vornex::Soldier& target,
                                                                  int attackCharacterId) {
    // isPlayerCharacter describes the target, not the attacker, so the target's own skill is
    // looked up by the matching id.
    auto skill = isPlayerCharacter ? LookUpSkill(target.MasterCharacterId, true)
                                   : LookUpSkill(target.EnemyId, false);
    if (!skill || skill->TypeId() != SkillType::DamageCut) return nullptr;
    // Elements belong to characters. An attacker on the enemy side comes with an enemy id, which
    // has to be translated first.
    const std::int64_t attacker =
        isPlayerCharacter ? EnemyCharacterId(attackCharacterId) : attackCharacterId;
    return MatchesCharacter(Elements(*skill), attacker) ? skill : nullptr;
}

std::shared_ptr<MasterSkillEntity> SkillManager::CheckAttackSkill(bool isPlayerCharacter,
                                                                  Vornex::Soldier& target,
                                                                  int attackCharacterId,
                                                                  const std::string& skillType) {
    if (skillType == "0") return nullptr;
    // The attacker is on the other side from the target, hence the negation.
    auto skill = LookUpSkill(attackCharacterId, !isPlayerCharacter);
    if (!skill) return nullptr;
    // The gate factor goes straight into valueList because such a target has no character to
    // match, and the next check returns null for it.
    if (skill->TypeId() == SkillType::GateAttack && target.MasterCharacterId == 0)
        valueList.push_back(static_cast<float>(skill->Option2()) / 10000.0f);
    // Applies to enemy targets as well: one with an EnemyId but a MasterCharacterId of 0 gets no
    // attack skill.
    if (target.MasterCharacterId == 0) return nullptr;
    const std::int64_t character =
        isPlayerCharacter ? target.MasterCharacterId : EnemyCharacterId(target.EnemyId);
    return MatchesCharacter(Elements(*skill), character) ? skill : nullptr;
}

void SkillManager::BlowExecute(const MasterSkillEntity&, BattleSoldier& target) {
    StartCoroutine(BlowTask(Hold(target)));
}

engine::Task SkillManager::BlowTask(Held target) {
    // The blow begins a frame after the hit, so the soldier is checked for the same sortie before
    // it is touched.
    co_await engine::NextFrame();
    BattleSoldier* s = target.Live();
    if (!s) co_return;
    s->StartBlownAway();
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeWind001);
}

namespace {
// Stop and Slow exclude each other: while either mark is present, a new one is ignored and does
// not lengthen the first.
bool HoldsStopOrSlow(BattleSoldier& s) {
    const auto& got = s.ReceivedSkillEffectList();
    return std::find(got.begin(), got.end(), SkillType::Stop) != got.end() ||
           std::find(got.begin(), got.end(), SkillType::Slow) != got.end();
}
void RemoveFirst(BattleSoldier& s, SkillType type) {
    auto& got = s.ReceivedSkillEffectList();
    if (auto it = std::find(got.begin(), got.end(), type); it != got.end()) got.erase(it);
}
}  // namespace

void SkillManager::StopExecute(const MasterSkillEntity& skill, BattleSoldier& target) {
    if (HoldsStopOrSlow(target)) return;
    // DurationSeconds takes the time scale from battleManager, so the target's battle is set
    // before it is called.
    if (Vornex::BattleManager* m = BattleOf(target)) battleManager = m;
    const float seconds = DurationSeconds(skill.Option2(), 0.01f);
    target.SetStopTime(seconds);
    target.ReceivedSkillEffectList().push_back(SkillType::Stop);
    StartCoroutine(StopTask(Hold(target), seconds));
}

engine::Task SkillManager::StopTask(Held target, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // Removes just the mark, which lets the soldier be stopped or slowed again; the length of the
    // stop was given to it through SetStopTime.
    if (BattleSoldier* s = target.Live()) RemoveFirst(*s, SkillType::Stop);
}

void SkillManager::SlowExecute(const MasterSkillEntity& skill, BattleSoldier& target) {
    // Also protects the speed SlowTask saves. From speed 4 a first slow gives 1; a second one on
    // top would save that 1 and put it back as if it were the normal speed.
    if (HoldsStopOrSlow(target)) return;
    if (Vornex::BattleManager* m = BattleOf(target)) battleManager = m;
    StartCoroutine(SlowTask(Hold(target), DurationSeconds(skill.Option2(), 0.01f)));
}

engine::Task SkillManager::SlowTask(Held target, float seconds) {
    BattleSoldier* s = target.Live();
    if (!s) co_return;
    // Kept in the coroutine's frame across the wait and written back at the end, rather than
    // divided out of the slowed value.
    const float speed = s->MoveSpeedPerSeconds();
    s->SetMoveSpeedPerSeconds(speed * kSlowFactor);
    s->ReceivedSkillEffectList().push_back(SkillType::Slow);
    if (engine::SkeletonAnimation* sk = s->Skeleton()) sk->timeScale = kSlowFactor;
    co_await engine::WaitForSecondsRealtime(seconds);
    // The pointer from before the wait may no longer be valid, so it is fetched anew; a soldier on
    // a new sortie keeps its speed.
    s = target.Live();
    if (!s) co_return;
    s->SetMoveSpeedPerSeconds(speed);
    RemoveFirst(*s, SkillType::Slow);
    if (engine::SkeletonAnimation* sk = s->Skeleton()) sk->timeScale = 1;
}

// Has no check for an existing mark, so repeated hits stack, each with its own task and its own
// entry. An Option2 of 7000 gives a factor of 0.7.
void SkillManager::AttackDownExecute(const MasterSkillEntity& skill, BattleSoldier& target) {
    if (Vornex::BattleManager* m = BattleOf(target)) battleManager = m;
    const float seconds = DurationSeconds(skill.Option3(), 0.001f);
    StartCoroutine(FactorTask(SkillType::AttackDown, {Hold(target)},
                              static_cast<float>(skill.Option2()) / 10000.0f, seconds));
    PlayEffect(target, EffectManager::EffectType::SkillAttackDown, seconds);
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeDebuff001);
}

void SkillManager::PlayEffect(BattleSoldier& target, EffectManager::EffectType type,
                              float seconds) {
    // A scene without an effect manager just shows no effect; the skill itself works the same.
    EffectManager* effects = Effects();
    if (!effects) return;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    effect->SetParent(target.GetNode(), false);
    effect->SetLocalPosition({0, 0, -0.01f});
    // Effects come from a pool and are reused on other soldiers, so the sorting order is set on
    // each use to match the current target.
    for (auto* r : effect->GetComponentsInChildren<engine::Renderer>(true))
        r->sortingOrder = target.OrderInLayer();
    effects->DeleteEffect(effect, seconds);
}

}  // namespace Tarvik
