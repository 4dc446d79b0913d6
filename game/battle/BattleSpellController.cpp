/*
 * Runs one spell button: loads the spell's row, icon and effect, counts its cool-down and plays
 * the spell on the field. A press starts a coroutine chosen by the spell type, then the cool-down,
 * which ends by marking the button ready again. Initialize must come first, since the coroutines
 * read the row it stores. Cool-down and the bus's travel follow the battle's time scale, while the
 * pauses inside the spells run in real time. Soldiers are pooled and may die or sortie again
 * during those pauses, so targets are kept as a reference with a sortie count and checked again
 * before use.
 */
#include "game/battle/BattleSpellController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Image.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BusHitCharacterController.h"
#include "game/battle/EffectManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {
using Gate = BattleGateType;

void PlaySound(const char* clip) {
    // Stays silent when no sound manager exists yet, and does not create one.
    if (auto* sound = SoundManager::ExistingInstance()) sound->Play(clip);
}

bool HasSteelBody(const Vornex::Soldier& s) {
    const auto& e = s.CharacterElementList();
    return std::find(e.begin(), e.end(), Vornex::Soldier::kSteelBodyElement) != e.end();
}

bool FirstTagIs(const Vornex::Soldier& s, std::string_view tag) {
    // Looks at the front tag alone, so a soldier carrying the tag further back does not match, nor
    // does one without tags.
    return !s.SoldierTags().empty() && s.SoldierTags().front() == tag;
}
}  // namespace

// A pooled figure can be live again as another soldier, so a valid reference is not enough: the
// sortie count must still be the one seen when the target was taken.
BattleSoldier* BattleSpellController::Held::Live() const {
    BattleSoldier* s = soldier.Get();
    return s && s->IsSameSortie(sortie) ? s : nullptr;
}

void BattleSpellController::Awake() {
    SetFieldsFromSceneNodes();
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
}

void BattleSpellController::Update() {
    // Set on every frame because the time scale can change mid-battle; the icon's animation then
    // keeps pace with the cool-down, which uses the same clock.
    if (engine::Animator* a = anime.Get(); a && battleManager)
        a->SetSpeed(battleManager->GetTimeKeeper().TimeScale());
}

engine::Node* BattleSpellController::Field() const {
    return battleManager ? battleManager->GetNode() : nullptr;
}

// An empty battle table gives id 0. With defaultToFirst, an id of 0 or less becomes stage 1;
// without it the id is looked up as it is, so callers must be ready for a null row.
std::shared_ptr<MasterStageEntity> BattleSpellController::Stage(bool defaultToFirst) const {
    auto battle = LocalBattleRepository::FindAll();
    std::int64_t id = battle.empty() ? 0 : battle.front()->StageId();
    if (defaultToFirst && id <= 0) id = 1;
    return MasterStageRepository::FindById(id);
}

void BattleSpellController::PlayAnime(const char* state) {
    if (engine::Animator* a = anime.Get()) {
        // Rebinding first puts the animator back to its initial state, so values left by the
        // previous animation do not carry over into this one.
        a->Rebind();
        a->Play(state);
    }
}

void BattleSpellController::SetCover(float fill) {
    if (engine::Image* cover = baMagic00None.Get()) cover->SetFillAmount(fill);
}

// Can be called again to change the spell: the old effect node is destroyed first. effectObject
// ends up as an inactive node in each case, either an empty placeholder or a copy of the template,
// so the spell coroutines can show and hide it without knowing whether a template was found.
void BattleSpellController::Initialize(std::int64_t spellId) {
    if (engine::Node* old = effectObject.Get()) engine::Destroy(old);
    effectObject = engine::Node::Create("SpellEffect");
    battleSpellState = BattleSpellState::Init;
    masterSpellEntity = MasterSpellRepository::FindById(spellId);
    if (!masterSpellEntity) {
        effectObject->SetActive(false);
        return;
    }
    BattleAssets& assets = BattleAssets::Of(GetNode()->GetRuntime());
    const std::string iconName = BattleAssets::IconName(*masterSpellEntity);
    if (assets.HasSprite(iconName)) {
        if (engine::Image* i = icon.Get()) i->SetSprite(iconName);
        if (engine::Image* i = lightIcon.Get()) i->SetSprite(iconName);
    }
    engine::Node* source = nullptr;
    // These ids get their effect made ahead and kept hidden under the field. Other spells that
    // need a template load it when they are cast, and hold the placeholder until then.
    if (spellId == kBlastSpellA || spellId == kBlastSpellB)
        source = assets.LoadBattleEffectTemplate(*masterSpellEntity);
    else if (spellId == kKnockBackSpell)
        source = assets.LoadSpritBattleEffectTemplate(*masterSpellEntity, true);
    if (source && Field()) {
        engine::Destroy(effectObject.Get());
        effectObject = engine::Instantiate(source, Field());
    }
    effectObject->SetActive(false);
}

// Scales the row's cool-down by the player's ability in ten-thousandths, giving milliseconds:
// 12000 with an ability of 8000 gives 9600. The product needs 64 bits, as 300000 * 10000 is
// already beyond a 32-bit int.
float BattleSpellController::CoolDownLength(int cooldownMsec, int abilityValue) {
    // The product is exact in 64 bits; the quotient is converted once.
    const std::int64_t product = static_cast<std::int64_t>(cooldownMsec) * abilityValue;
    return static_cast<float>(static_cast<double>(product) / 10000.0);
}

void BattleSpellController::StartCoolDownTimer() {
    // Two counting tasks would both count the timer down.
    if (coolDown.IsRunning()) StopCoroutine(coolDown);
    // An inactive node starts no task, so the button then keeps the state it had.
    if (GetNode()->ActiveInHierarchy()) coolDown = StartCoroutine(CoolDownTimer());
}

// Counts timer down in milliseconds, once per frame, and hands over to Ready when it runs out.
// Without a battle manager the delta is 0 and the countdown stands still.
engine::Task BattleSpellController::CoolDownTimer() {
    if (!masterSpellEntity) co_return;
    const float length = CoolDownLength(
        masterSpellEntity->CooldownMsec(),
        MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::SpellChargeSpeed));
    timer = length;
    PlayAnime("cooltime");
    battleSpellState = BattleSpellState::Wait;
    gaugePower = 1;
    while (true) {
        // Tested before the division below, so a length of 0 goes straight to Ready and never
        // divides by zero.
        if (timer <= 0) {
            Ready();
            co_return;
        }
        const float delta = battleManager ? battleManager->GetTimeKeeper().ScaledDeltaTime() : 0;
        // The keeper's delta is in seconds, the timer in milliseconds. With a length of 9600 and
        // 2400 left, the gauge is 0.75 and the cover's fill 0.25.
        timer -= delta * 1000;
        gaugePower = (length - timer) / length;
        SetCover(1 - gaugePower);
        co_await engine::NextFrame();
    }
}

void BattleSpellController::Ready() {
    battleSpellState = BattleSpellState::Ready;
    gaugePower = 0;
    timer = 0;
    SetCover(1);
    PlayAnime("done");
    // The ready sound is held back once the battle is over and during the tutorial step. The
    // tutorial test is an optional callback, so it is checked for being set before it is called.
    const bool finished = battleManager && battleManager->HasBattleFinished();
    const bool tutorial = isTutorialStep2 && isTutorialStep2();
    if (!finished && !tutorial) PlaySound("se_spell_001");
}

void BattleSpellController::PressedButton() {
    // The spell coroutines use the row without testing it, so a button whose row was not found
    // must stop here.
    if (!masterSpellEntity) return;
    PlaySpellEffect();
    if (engine::Animator* a = anime.Get()) a->Rebind();
    PlaySound("se_spell_002");
    if (engine::Animator* a = anime.Get()) a->Play("use");
    StartCoolDownTimer();
}

// Picks the coroutine by the row's type. An unknown type plays nothing, yet PressedButton still
// starts the cool-down after it.
void BattleSpellController::PlaySpellEffect() {
    if (!GetNode()->ActiveInHierarchy()) return;
    switch (static_cast<SpellType>(masterSpellEntity->TypeId())) {
        case SpellType::Damage:
            StartCoroutine(PlayDamage());
            break;
        case SpellType::KnockBack:
            StartCoroutine(PlayKnockBack());
            break;
        case SpellType::AttackUp:
            StartCoroutine(PlayAttackUp());
            break;
        case SpellType::SpiritUp:
            StartCoroutine(PlaySpiritUp());
            break;
        case SpellType::Wall:
            StartCoroutine(PlayWall());
            break;
        case SpellType::DamageKnockBack:
            StartCoroutine(PlayDamageKnockBack());
            break;
        default:
            break;
    }
}

// Builds the attack shared by the damage and bus spells: its power is the row's Option1 and it is
// aimed at the tag "Enemy".
Vornex::AttackData BattleSpellController::SpellAttackData() const {
    Vornex::AttackData attack({1, 0, 0}, 1, masterSpellEntity->Option1(), 1,
                              std::vector<std::string>{"Enemy"});
    attack.Parameters()[0] = "0";
    attack.Parameters()[1] = "0";
    return attack;
}

// Takes a snapshot of the enemies with their current sortie counts. Enemies that arrive after this
// call are not in it, and those that leave are dropped later by Live.
std::vector<BattleSpellController::Held> BattleSpellController::EnemyTargets() const {
    std::vector<Held> out;
    if (!battleManager) return out;
    for (Vornex::Soldier* s :
         battleManager->GetSoldierController().GetSoldierListWidthTag(Vornex::SoldierTag::Enemy))
        if (auto* b = dynamic_cast<BattleSoldier*>(s)) out.push_back({b, b->SortieCount()});
    return out;
}

// The enemy with the smallest x counts as nearest, since the player's side advances to the right.
// Local positions are compared, but the world x is returned because the effects are placed in
// world space. With no live enemy the enemy gate's x is used, or 0 without a stage row.
float BattleSpellController::NearestEnemyX(const std::vector<Held>& targets) const {
    BattleSoldier* nearest = nullptr;
    for (const Held& h : targets) {
        BattleSoldier* s = h.Live();
        if (s &&
            (!nearest || s->GetNode()->LocalPosition().x < nearest->GetNode()->LocalPosition().x))
            nearest = s;
    }
    if (nearest) return nearest->GetNode()->Position().x;
    auto stage = Stage(false);
    return stage ? stage->GateDistance(Gate::EnemyBase).x : 0.0f;
}

// Counts active children of the field whose first tag is Enemy, bases included. The bus spell uses
// the number only to notice a change, so the bases do no harm there.
int BattleSpellController::GetEnemyCount() const {
    engine::Node* field = Field();
    if (!field) return 0;
    int count = 0;
    for (std::size_t i = 0; i < field->ChildCount(); ++i) {
        engine::Node* child = field->GetChild(i);
        auto* s = child->GetComponent<BattleSoldier>();
        if (s && child->ActiveInHierarchy() && FirstTagIs(*s, Vornex::SoldierTag::Enemy)) ++count;
    }
    return count;
}

engine::Task BattleSpellController::PlayDamage() {
    const std::vector<Held> targets = EnemyTargets();
    const std::int64_t id = masterSpellEntity->Id();
    // Held locally because Initialize can replace effectObject during the waits; the node hidden
    // at the end must be the one shown here.
    engine::Ref<engine::Node> effect = effectObject;
    if (id == kBlastSpellA || id == kBlastSpellB) {
        const float x = NearestEnemyX(targets);
        if (engine::Node* e = effect.Get()) {
            e->SetPosition({x, 0, 0});
            e->SetActive(true);
        }
        // The blow lands after the effect has played for 0.8 or 2 seconds; the other damage spells
        // wait just one frame.
        co_await engine::WaitForSecondsRealtime(id == kBlastSpellA ? 0.8 : 2.0);
    } else {
        co_await engine::NextFrame();
    }
    const Vornex::AttackData attack = SpellAttackData();
    for (const Held& h : targets) {
        BattleSoldier* s = h.Live();
        if (!s || s->State() == Vornex::Soldier::StateEnum::KnockBacking) continue;
        // Copied per target, so the power of 1 given against a steel body does not spill over to
        // the next enemy.
        Vornex::AttackData taken = attack;
        if (HasSteelBody(*s)) taken.SetPower(1);
        // The attack is queued first, then resolved at once, so the hit takes effect here rather
        // than at a later point of the battle's update.
        s->AddDamagedAttackData(taken);
        s->ResolveDamage();
    }
    co_await engine::WaitForSecondsRealtime(1.0);
    if (engine::Node* e = effect.Get()) e->SetActive(false);
}

engine::Task BattleSpellController::PlayKnockBack() {
    const std::vector<Held> targets = EnemyTargets();
    engine::Ref<engine::Node> effect = effectObject;
    const float x = NearestEnemyX(targets);
    if (engine::Node* e = effect.Get()) {
        e->SetPosition({x, 1.13f, 0});
        e->SetActive(true);
    }
    co_await engine::WaitForSecondsRealtime(1.25);
    // The first effect is hidden before the enemies are pushed back; the second template then
    // supplies a mark for each one. When that template is missing, the knock-back still happens,
    // only without marks.
    if (engine::Node* e = effect.Get()) e->SetActive(false);
    engine::Node* after = BattleAssets::Of(GetNode()->GetRuntime())
                              .LoadSpritBattleEffectTemplate(*masterSpellEntity, false);
    for (const Held& h : targets) {
        BattleSoldier* s = h.Live();
        // A soldier already being knocked back is left to finish, so its knock-back is not
        // restarted halfway.
        if (!s || s->State() == Vornex::Soldier::StateEnum::KnockBacking) continue;
        s->StartKnockBacking();
        if (!after) continue;
        engine::Node* mark = engine::Instantiate(after, s->GetNode());
        mark->SetPosition(s->GetNode()->Position() + s->NullTopPosition());
        StartCoroutine(DestroyLater(mark, 2.0f));
    }
}

// Gives the player's active soldiers an attack multiplier for a time and takes it back at the end.
// Soldiers that come on the field after the first second get none, because the field is walked
// once.
engine::Task BattleSpellController::PlayAttackUp() {
    BattleAssets& assets = BattleAssets::Of(GetNode()->GetRuntime());
    engine::Ref<engine::Node> before;
    if (engine::Node* source = assets.LoadSpritBattleEffectTemplate(*masterSpellEntity, true)) {
        engine::Node* made = engine::Instantiate(source, GetNode()->Parent());
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        before = made;
    }
    co_await engine::WaitForSecondsRealtime(1.0);
    // Option1 is in ten-thousandths and Option2 in milliseconds: 15000 and 30000 mean 1.5 times
    // the attack for 30 seconds.
    const float m = static_cast<float>(masterSpellEntity->Option1()) / 10000.0f;
    const float effectSeconds = static_cast<float>(masterSpellEntity->Option2()) / 1000.0f;
    std::vector<Held> targets;
    EffectManager* effects = FindInScene<EffectManager>(*GetNode());
    if (engine::Node* field = Field()) {
        for (std::size_t i = 0; i < field->ChildCount(); ++i) {
            engine::Node* child = field->GetChild(i);
            auto* s = child->GetComponent<BattleSoldier>();
            if (!s || !child->ActiveInHierarchy() || !FirstTagIs(*s, Vornex::SoldierTag::Player))
                continue;
            s->AttackMultiplyList().emplace_back(true, m);
            targets.push_back({s, s->SortieCount()});
            if (!effects) continue;
            engine::Node* effect = effects->Dequeue(EffectManager::EffectType::SkillAttackUp);
            effect->SetActive(true);
            effect->SetParent(child, false);
            effect->SetLocalPosition({0, 0, -0.01f});
            // The effect takes the soldier's draw order so that it is drawn in that soldier's
            // lane; the small negative z offset sets it slightly apart from the figure.
            for (auto* r : effect->GetComponentsInChildren<engine::Renderer>(true))
                r->sortingOrder = s->OrderInLayer();
            StartCoroutine(ReturnEffectLater(effect, effectSeconds));
        }
    }
    if (engine::Node* b = before.Get()) engine::Destroy(b);
    engine::Ref<engine::Node> badge;
    if (engine::Node* source = assets.LoadSpritBattleEffectTemplate(*masterSpellEntity, false);
        source && spellIcon) {
        engine::Node* made = engine::Instantiate(source, spellIcon.Get());
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        badge = made;
    }
    // The last 3 seconds are kept for the flashing badge: 30 seconds become 27 steady and 3
    // flashing. An effect shorter than 3 seconds skips the first wait, but the multiplier still
    // stays for the full 3.
    co_await engine::WaitForSecondsRealtime(std::max(0.0f, effectSeconds - 3.0f));
    if (badge) StartCoroutine(AttackUpFlashCorutine(badge));
    co_await engine::WaitForSecondsRealtime(3.0);
    for (const Held& h : targets) {
        // A soldier that died or sortied again meanwhile starts with its own list.
        BattleSoldier* s = h.Live();
        if (!s) continue;
        auto& list = s->AttackMultiplyList();
        // Removes a single entry of this value, so when two equal casts overlap, each takes back
        // one. Comparing floats exactly works because m is the very value that was added.
        auto it = std::find_if(list.begin(), list.end(),
                               [m](const auto& pair) { return pair.first && pair.second == m; });
        if (it != list.end()) list.erase(it);
    }
    if (engine::Node* b = badge.Get()) engine::Destroy(b);
}

engine::Task BattleSpellController::AttackUpFlashCorutine(engine::Ref<engine::Node> badge) {
    engine::Node* node = badge.Get();
    if (!node) co_return;
    engine::Ref<engine::Image> image = node->GetComponentInChildren<engine::Image>(true);
    float rate = 0;
    // Runs until PlayAttackUp destroys the badge, which empties the reference. Opacity follows
    // |cos(rate)|, starting at 1; at 0.1 per frame, one pulse takes about 31 frames.
    while (badge && image) {
        engine::Color c = image->GetColor();
        image->SetColor({1, 1, 1, std::abs(std::cos(rate))});
        (void)c;
        rate += 0.1f;
        co_await engine::NextFrame();
    }
}

engine::Task BattleSpellController::PlaySpiritUp() {
    engine::Ref<engine::Node> shown;
    engine::Node* gauge = engine::Node::FindByName("ba_icon_spirit");
    engine::Node* source =
        BattleAssets::Of(GetNode()->GetRuntime()).LoadBattleEffectTemplate(*masterSpellEntity);
    if (gauge && source) {
        engine::Node* made = engine::Instantiate(source, gauge);
        made->SetLocalPosition({0, 0, 0});
        shown = made;
    }
    co_await engine::WaitForSecondsRealtime(0.6);
    // The charge does not depend on the gauge or the template: without them only the visual is
    // left out. The presenter is looked up after the wait, so none is held across it.
    if (auto* presenter = FindInScene<IBattlePresenter>(*GetNode()))
        presenter->SpiritCharge(masterSpellEntity->Option1());
    if (engine::Node* s = shown.Get()) engine::Destroy(s);
}

// Sets a wall in front of the player's foremost soldier. The wall is itself a BattleSoldier tagged
// Player, so enemies meet it as they would a unit; its death and its worn looks are handled by
// OnDie and WatchWallHp.
engine::Task BattleSpellController::PlayWall() {
    engine::Node* source =
        BattleAssets::Of(GetNode()->GetRuntime()).LoadBattleEffectTemplate(*masterSpellEntity);
    engine::Node* field = Field();
    if (!source || !field || !battleManager) co_return;
    // Read before the new wall is added, so the wall cannot be taken for the foremost soldier and
    // placed relative to itself.
    const auto players =
        battleManager->GetSoldierController().GetSoldierListWidthTag(Vornex::SoldierTag::Player);
    engine::Node* node = engine::Instantiate(source, nullptr);
    auto* wall = node->GetComponent<BattleSoldier>();
    if (!wall) {
        engine::Destroy(node);
        co_return;
    }
    wall->SetTags({"Player", "PlayerWall"}, {});
    wall->SetGotoRight(true);
    wall->InitializeBase();
    wall->SetDefaultHp(masterSpellEntity->Option1());
    // Both values are needed: WatchWallHp measures the current hit points against the default
    // ones.
    wall->SetHp(masterSpellEntity->Option1());
    engine::TaskHandle bones = wall->StartCoroutine(wall->SetBoneInfo());

    auto stage = Stage(false);
    const float gateX = (stage ? stage->GateDistance(Gate::PlayerBase).x : 0.0f) + 0.7f;
    float x = gateX;
    if (!players.empty()) {
        const Vornex::Soldier* front = nullptr;
        for (const Vornex::Soldier* s : players)
            if (!front || s->CachedLocalPosition().x + s->DamagePositionX() >
                              front->CachedLocalPosition().x + front->DamagePositionX())
                front = s;
        x = std::max(front->CachedLocalPosition().x + front->DamagePositionX(), gateX);
    }
    // Subtracting the wall's own offset puts its damage position, not its origin, 0.01 ahead of
    // the front soldier.
    x = x + 0.01f - wall->DamagePositionX();
    if (auto* r = node->GetComponent<engine::Renderer>()) r->sortingOrder = kWallLane;
    wall->InitializeLane(kWallLane, 0);
    battleManager->AddSoldier(wall, {x, 0, 0}, {1, 1, 1});

    engine::Ref<BattleSoldier> wallRef(wall);
    engine::Ref<BattleSpellController> self(this);
    // Captures references instead of raw pointers, because the wall or this controller may be gone
    // by the time the wall dies. Without the controller the wall still plays "out", but its
    // removal is not started.
    wall->OnDie = [wallRef, self] {
        BattleSoldier* w = wallRef.Get();
        BattleSpellController* owner = self.Get();
        if (!w) return;
        if (auto* sk = w->Skeleton();
            sk && sk->State() && sk->State()->Data().FindAnimation("out")) {
            sk->State()->ClearTrack(0);
            sk->State()->SetAnimation(0, "out", false);
        }
        if (owner && owner->GetNode()->ActiveInHierarchy())
            owner->StartCoroutine(owner->RemoveWallWhenBare(w->GetNode()));
    };
    if (auto* sk = wall->Skeleton(); sk && sk->State()) {
        auto& data = sk->State()->Data();
        sk->State()->ClearTrack(0);
        if (data.FindAnimation("in")) sk->State()->SetAnimation(0, "in", false);
        // Queued behind "in", so the standing loop begins when the entrance has ended.
        if (data.FindAnimation("on_00")) sk->State()->AddAnimation(0, "on_00", true, 0);
    }
    co_await engine::NextFrame();
    StartCoroutine(WatchWallHp(wallRef));
    // Its hit point is scaled once the bones were read.
    co_await bones;
    if (BattleSoldier* w = wallRef.Get()) w->SetDamagePositionX(w->DamagePositionX() * 0.25f);
}

// Changes the wall's look as it wears down, until its node is gone. With 1000 default hit points,
// "on_01" starts below 600 and "on_02" below 300. At 0 nothing is chosen, which leaves the "out"
// animation of OnDie undisturbed.
engine::Task BattleSpellController::WatchWallHp(engine::Ref<BattleSoldier> wall) {
    int seen = 0;
    bool first = true;
    while (BattleSoldier* w = wall.Get()) {
        if (first || w->Hp() != seen) {
            first = false;
            seen = w->Hp();
            const char* animation = nullptr;
            if (seen >= 1) {
                // The lower bound is tested first, since a value under 30% is under 60% as well.
                if (static_cast<float>(seen) < static_cast<float>(w->DefaultHp()) * 0.3f)
                    animation = "on_02";
                else if (static_cast<float>(seen) < static_cast<float>(w->DefaultHp()) * 0.6f)
                    animation = "on_01";
            }
            auto* sk = w->Skeleton();
            if (animation && sk && sk->State() && sk->State()->Data().FindAnimation(animation)) {
                // A loop that is already playing is not set again, as each further hit would
                // restart it from its first frame.
                auto current = sk->State()->GetCurrent(0);
                if (!current || current->Animation().name != animation)
                    sk->State()->SetAnimation(0, animation, true);
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Task BattleSpellController::RemoveWallWhenBare(engine::Ref<engine::Node> wall) {
    while (engine::Node* n = wall.Get()) {
        // Waits until nothing is attached to the wall any more, because destroying it would take
        // its children along; the half second then delays the removal itself.
        if (n->ChildCount() == 0) {
            engine::Destroy(n, 0.5f);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Sends a bus across the field and gives enemies a component that handles being hit by it. The
// loop lives as long as the bus node, which DamageKnockBackBusCorutine destroys at the end of its
// run.
engine::Task BattleSpellController::PlayDamageKnockBack() {
    auto stage = Stage(true);
    engine::Node* source =
        BattleAssets::Of(GetNode()->GetRuntime()).LoadBattleEffectTemplate(*masterSpellEntity);
    if (!stage || !source || !battleManager) co_return;
    const engine::Vector3 start =
        stage->GateDistance(Gate::PlayerBase) + engine::Vector3{-10, 0, 0};
    const engine::Vector3 end = stage->GateDistance(Gate::EnemyBase) + engine::Vector3{10, 0, 0};
    engine::Node* busNode = engine::Instantiate(source, nullptr);
    battleManager->AddChild(*busNode, start, {1, 1, 1});
    engine::Ref<engine::Node> bus(busNode);
    StartCoroutine(DamageKnockBackBusCorutine(bus, start.x, end.x));
    const Vornex::AttackData attack = SpellAttackData();
    // No count is ever -1, so the first pass always walks the field; later passes do so when the
    // number of enemies has changed.
    int counted = -1;
    while (bus) {
        const int count = GetEnemyCount();
        if (count != counted) {
            counted = count;
            engine::Node* field = Field();
            for (std::size_t i = 0; field && i < field->ChildCount(); ++i) {
                engine::Node* child = field->GetChild(i);
                auto* s = child->GetComponent<BattleSoldier>();
                if (!s || !child->ActiveInHierarchy()) continue;
                const auto& tags = s->SoldierTags();
                if (tags.empty() || tags[0] != Vornex::SoldierTag::Enemy) continue;
                if (tags.size() > 1 && tags[1] == Vornex::SoldierTag::EnemyBase) continue;
                // An enemy fitted on an earlier pass keeps its component, so a rescan does not
                // give it a second one.
                if (child->GetComponent<BusHitCharacterController>()) continue;
                child->AddComponent<BusHitCharacterController>()->Initialize(bus.Get(), attack);
            }
        }
        co_await engine::NextFrame();
    }
}

// Moves the bus 0.2 per frame, times the time scale. From -15 to 15 that is about 150 frames at
// scale 1; at scale 0 the bus stands still.
engine::Task BattleSpellController::DamageKnockBackBusCorutine(engine::Ref<engine::Node> bus,
                                                               float startX, float endX) {
    float x = startX;
    while (x <= endX) {
        engine::Node* node = bus.Get();
        if (!node) co_return;
        x += 0.2f * (battleManager ? battleManager->GetTimeKeeper().TimeScale() : 1.0f);
        engine::Vector3 p = node->LocalPosition();
        // The last step can pass endX, so the shown position is clamped while x itself goes beyond
        // and ends the loop.
        p.x = std::clamp(x, startX, endX);
        node->SetLocalPosition(p);
        co_await engine::NextFrame();
    }
    if (engine::Node* node = bus.Get()) engine::Destroy(node);
    // The hit components come off, on inactive figures too, or a figure could keep one bound to
    // this finished bus and be passed over by the next.
    if (engine::Node* field = Field())
        for (auto* hit : field->GetComponentsInChildren<BusHitCharacterController>(true))
            hit->DeleteComponent();
}

engine::Task BattleSpellController::DestroyLater(engine::Ref<engine::Node> node, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (engine::Node* n = node.Get()) engine::Destroy(n);
}

engine::Task BattleSpellController::ReturnEffectLater(engine::Ref<engine::Node> effect,
                                                      float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The effect came from the pool through Dequeue, so it is handed to the pool's DeleteEffect
    // instead of being destroyed as DestroyLater does with plain copies.
    if (auto* effects = FindInScene<EffectManager>(*GetNode())) effects->DeleteEffect(effect.Get());
}

}  // namespace Tarvik
