/*
 * Drives one summon slot: its cost and attack by rank, its cool-down gauge, its animator looks and
 * the soldier it puts on the field. Initialize binds the presenter and the battle, SetParamater
 * loads the character and starts the state machine that Update steps. In a normal battle an
 * accepted tap summons or ranks up, spends spirit and begins the cool-down; the soldier's OnDie
 * callback brings its death back to the slot. An arena slot takes a shorter path, with a single
 * sortie that costs no spirit.
 */
#include "game/battle_screen/BattleIconController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleScreenRules.h"
#include "game/data/master/MasterCharacterRankupEntity.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/shell/core/enums/CharacterTalkType.h"

namespace Tarvik {

// Only the base is copied. The slot's references, callbacks and click connection are not carried
// over, so a copy needs its own Initialize.
BattleIconController::BattleIconController(const BattleIconController& other)
    : Vornex::ComponentBase(other) {}

void BattleIconController::Initialize(BattlePresenter* presenter,
                                      IBattleChatPresenter* chatPresenter) {
    SetFieldsFromSceneNodes();
    battlePresenter = presenter;
    // This reference tells whether the presenter still exists; it is tested before the raw pointer
    // beside it is used.
    presenterRef = engine::Ref<engine::Component>(presenter);
    battleChatPresenter = chatPresenter;
    // The chat interface is not itself a component, so the cast reaches the object whose lifetime
    // can be followed.
    chatRef = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(chatPresenter));
    battleManager =
        engine::Ref<Vornex::BattleManager>(presenter ? presenter->BattleManager() : nullptr);
    decleaseCoolTime = static_cast<float>(BattleScreenRules::Ratio(
        MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::DecleaseCoolTime)));
    isSortie = false;
    SortieMark(false);
    // An arena slot starts at the top rank, as its tap has no rank-up step.
    rank = IsArena() ? RankMax : RankDefault;
    battleIconState = BattleIconState::Init;
    InitAnime();
    if (auto* button = GetNode()->GetComponent<engine::Button>()) {
        // The listener holds a reference instead of this, so a click after the slot is gone does
        // nothing. Slots outside the front row ignore the button.
        engine::Ref<BattleIconController> self(this);
        clickConnection = button->OnClick().AddListener([self] {
            BattleIconController* icon = self.Get();
            if (icon && icon->IsFront()) icon->SlotIconClicked();
        });
    }
}

bool BattleIconController::IsArena() const {
    return presenterRef && battlePresenter->BattleScene() == BattleSceneType::Arena;
}

int BattleIconController::Spirit() const {
    return presenterRef ? battlePresenter->GetSpiritValue() : 0;
}

// Cool-downs run on the battle's own time and stand still when there is no battle manager.
float BattleIconController::BattleScaledDelta() const {
    Vornex::BattleManager* m = battleManager.Get();
    return m ? m->GetTimeKeeper().ScaledDeltaTime() : 0;
}

BattleSoldier* BattleIconController::Soldier() const {
    return battleSoldier.Get();
}

// The front row is the one at sibling index 1 in its container, so the order of the rows decides
// which slots can be tapped.
bool BattleIconController::IsFront() const {
    engine::Node* row = GetNode()->Parent();
    return row && row->Parent() && row->GetSiblingIndex() == 1;
}

float BattleIconController::OverlayFill() const {
    return GaugePowerMax - gaugePower;
}

void BattleIconController::SetParamater(std::int64_t id, CharacterType type) {
    if (IsArena())
        SetParamaterForArena(id, type);
    else
        SetParamaterForBattle(id, type);
}

void BattleIconController::SetParamaterForBattle(std::int64_t id, CharacterType type) {
    characterId = id;
    characterType = type;
    masterCharacter = id > 0 ? MasterCharacterRepository::FindById(id) : nullptr;
    if (!masterCharacter) {
        // An id of zero or below is an empty slot and passes silently; a positive id without a row
        // is logged. Either way the method ends before the state machine is started.
        if (id > 0) engine::Log::Error("summon bar: no character row " + std::to_string(id));
        return;
    }
    cost = defaultCost = masterCharacter->SortieCost();
    attack = defaultAttack = masterCharacter->GetReinforcedAttack();
    WriteLabels();
    // The same picture goes on both images: the icon itself and the cover that GaugeDisplay
    // uncovers.
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
        image->SetSprite("Icon/chara_" + std::to_string(id));
    if (auto* image = iconNone ? iconNone->GetComponent<engine::Image>() : nullptr)
        image->SetSprite("Icon/chara_" + std::to_string(id));
    // The class mark only where the app has its picture; the layout's mark stays otherwise.
    if (engine::Image* mark = classImage.Get(); mark && masterCharacter->AttackStyleIconSprite()) {
        mark->SetSprite(masterCharacter->AttackStyleIconPath());
        mark->SetColor(engine::Color::White());
    }
    stateTaskRunning = true;
    isSortie = false;
    SortieMark(false);
}

// Takes the plain attack instead of the reinforced one and leaves cost and labels alone, since an
// arena summon is not paid for.
void BattleIconController::SetParamaterForArena(std::int64_t id, CharacterType type) {
    characterId = id;
    characterType = type;
    masterCharacter = id > 0 ? MasterCharacterRepository::FindById(id) : nullptr;
    if (!masterCharacter) return;
    attack = defaultAttack = masterCharacter->Attack();
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
        image->SetSprite("Icon/chara_" + std::to_string(id));
    stateTaskRunning = true;
}

void BattleIconController::Update() {
    // The cool-down is stepped first, so a state it sets on finishing is handled by the state
    // machine in the same frame.
    if (coolDownRunning) StepCoolDown();
    if (!stateTaskRunning) return;
    if (IsArena())
        StateAndAnimationForArena();
    else
        StateAndAnimation();
}

// Wait and Ready alternate as spirit falls below the cost or reaches it. With a cost of 50, a drop
// from 60 to 40 gives Wait, and reaching 50 gives Ready again. Charge and Battle have no case
// here: StepCoolDown leads out of the first and the soldier's death out of the second.
void BattleIconController::StateAndAnimation() {
    const int spirit = Spirit();
    switch (battleIconState) {
        case BattleIconState::Init:
            Play(iconAnime, looks.portrait, "off");
            Play(costAnime, looks.cost, "cooltime");
            Play(rankAnime, looks.rank, "off");
            GaugeDisplay(GaugePowerMax);
            battleIconState = BattleIconState::Ready;
            break;
        case BattleIconState::Wait:
            // A unit at the top rank that stands on the field has nothing left to buy, so its slot
            // rests in Battle until the soldier dies.
            if (IsUnit() && rank >= RankMax && isSortie) {
                Play(iconAnime, looks.portrait, "off");
                Play(costAnime, looks.cost, "off");
                battleIconState = BattleIconState::Battle;
            } else if (spirit >= cost) {
                Play(iconAnime, looks.portrait, "cooltime");
                if (IsUnit() && rank >= RankMax && !isSortie)
                    Play(rankAnime, looks.rank, "max_cooltime");
                RankAndCostLooks(false);
                SortieMark(isSortie);
                if (IsFront()) Play(effectAnime, looks.glow, "on");
                battleIconState = BattleIconState::Ready;
            }
            break;
        case BattleIconState::Ready:
            if (spirit < cost) {
                Play(iconAnime, looks.portrait, "off");
                RankAndCostLooks(true);
                SortieMark(isSortie);
                battleIconState = BattleIconState::Wait;
            }
            break;
        case BattleIconState::Sortie:
            battleIconState = BattleIconState::Battle;
            break;
        case BattleIconState::Dead:
            if (rank >= RankMax) {
                Play(iconAnime, looks.portrait, "off");
                Play(costAnime, looks.cost, "cooltime");
            }
            // The slot goes on to Wait whatever its rank; on the next update that state decides
            // between Ready and Battle.
            battleIconState = BattleIconState::Wait;
            break;
        default:
            break;
    }
}

// Runs one way from the tap on: Sortie, Battle, Dead, End. End has no case, so the slot stays
// there.
void BattleIconController::StateAndAnimationForArena() {
    switch (battleIconState) {
        case BattleIconState::Init:
            Play(iconAnime, looks.portrait, "on");
            GaugeDisplay(GaugePowerMax);
            battleIconState = BattleIconState::Ready;
            break;
        case BattleIconState::Wait:
            battleIconState = BattleIconState::Ready;
            break;
        case BattleIconState::Sortie:
            battleIconState = BattleIconState::Battle;
            break;
        case BattleIconState::Dead:
            battleIconState = BattleIconState::End;
            break;
        default:
            break;
    }
}

bool BattleIconController::SlotIconClicked() {
    if (!presenterRef || !masterCharacter) return false;
    return IsArena() ? SlotIconClickedForArena() : SlotIconClickedForBattle();
}

bool BattleIconController::SlotIconClickedForBattle() {
    if (battleIconState != BattleIconState::Ready) return false;
    if (rank >= RankMax && isSortie) return false;
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager) return false;
    // The limit counts the artifacts standing on the player's side, whichever slot they came from.
    // At the limit the tap is refused with a notice, before anything is spent.
    if (!IsUnit()) {
        int artifacts = 0;
        for (Vornex::Soldier* s : manager->GetSoldierController().GetSoldierListWidthTag("Player"))
            if (auto* b = dynamic_cast<BattleSoldier*>(s); b && b->CharacterId() > ArtifactIdFloor)
                ++artifacts;
        if (artifacts >= ArtifactLimit) {
            battlePresenter->ViewUpperLimitText();
            return false;
        }
    }
    // A unit already on the field is not summoned again, so the tap only ranks it up. An artifact
    // slot summons on each accepted tap.
    if (!isSortie || !IsUnit()) {
        BattleSoldier* summoned = SummonSoldier();
        // A failed summon leaves before the spirit is spent and the cool-down begins.
        if (!summoned) return false;
        battleSoldier = engine::Ref<BattleSoldier>(summoned);
        BattleSound::Play(GetNode()->GetRuntime(), IsUnit() ? SoundNameEnum::SeUnitsally001
                                                            : SoundNameEnum::SeArtifactsally001);
    }
    // The order matters. The spirit is taken at the cost the player saw, before RankUp replaces it
    // with the next one. RankUp in turn reads isSortie as it was before this tap, to tell a first
    // or repeated summon from a rank-up on the field.
    battlePresenter->SpiritConsume(cost);
    SetCoolTime();
    RankUp();
    isSortie = true;
    SortieMark(true);
    if (IsUnit() && rank >= RankMax) Play(rankAnime, looks.rank, "max");
    battlePresenter->OnAcceptedTap(characterId);
    return true;
}

bool BattleIconController::SlotIconClickedForArena() {
    if (battleIconState != BattleIconState::Ready || isSortie) return false;
    battleIconState = BattleIconState::Sortie;
    BattleSoldier* summoned = SummonSoldier();
    if (summoned) battleSoldier = engine::Ref<BattleSoldier>(summoned);
    if (IsUnit()) BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeUnitsally001);
    isSortie = true;
    SortieMark(true);
    return true;
}

BattleSoldier* BattleIconController::SummonSoldier() {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager || !masterCharacter) return nullptr;
    const int lane = masterCharacter->GetSortieLane(&manager->Random());
    const engine::Vector3 position = masterCharacter->GetPlayerSortiePosition(lane);
    auto* spawner = GetNode()->GetRuntime().FindObjectOfType<CharacterSpawner>();
    engine::Node* node = spawner ? spawner->Spawn(characterId) : nullptr;
    if (!node) return nullptr;
    // Kept inactive until the sortie is set up and the battle has placed it, so it is not seen at
    // its pooled position.
    node->SetActive(false);
    auto* soldier = node->GetComponent<BattleSoldier>();
    if (!soldier) {
        BattlePoolManager::Of(node->GetRuntime()).DeleteCharacter(node);
        return nullptr;
    }
    BattleSoldier::SortieSpec spec;
    spec.characterId = characterId;
    spec.lane = lane;
    spec.laneY = position.y;
    spec.tags = {"Player"};
    spec.orderInLayer = lane;
    const std::optional<float> z = soldier->Sortie(spec);
    // The sortie was refused; the node goes back to the pool instead of staying behind unused.
    if (!z) {
        BattlePoolManager::Of(node->GetRuntime()).DeleteCharacter(node);
        return nullptr;
    }
    manager->AddSoldier(soldier, {position.x, position.y, *z}, {1, 1, 1});
    node->SetActive(true);
    soldier->SpawnEffect();
    if (chatRef && battleChatPresenter)
        battleChatPresenter->RequestChat(static_cast<int>(CharacterTalkType::Sally), characterId);
    engine::Ref<BattleIconController> self(this);
    // The soldier may outlive the slot, so the callback holds a reference and does nothing once
    // the slot is gone.
    soldier->OnDie = [self] {
        if (BattleIconController* icon = self.Get()) icon->OnSoldierDied();
    };
    // Pooled figures are used again; this number lets OnDestroy recognise the sortie that this
    // slot started.
    summonedSortie = soldier->SortieCount();
    engine::Ref<BattleSoldier> held(soldier);
    engine::Ref<Vornex::BattleManager> heldManager(manager);
    // Each summon replaces this callback, so the rank-up effect plays on the latest soldier.
    OnRankUp = [held, heldManager] {
        if (held && heldManager)
            SoldierEffectManager::RankUpEffect(*held.Get(), *heldManager.Get());
    };
    return soldier;
}

void BattleIconController::OnSoldierDied() {
    BattleSoldier* soldier = battleSoldier.Get();
    if (IsArena())
        DieForArena();
    else
        DieForBattle();
    if (chatRef && battleChatPresenter)
        battleChatPresenter->RequestChat(static_cast<int>(CharacterTalkType::Death), characterId);
    if (!soldier) return;
    engine::Node* node = soldier->GetNode();
    // Labels are gathered before any is given back, since that can take them off the node and
    // shift the child indexes. They leave before the figure does, so they are not carried along
    // into the character pool.
    std::vector<engine::Node*> labels;
    for (std::size_t i = 0; i < node->ChildCount(); ++i)
        if (node->GetChild(i)->Name() == SoldierEffectManager::kDamageLabelName)
            labels.push_back(node->GetChild(i));
    auto* effects = node->GetRuntime().FindObjectOfType<EffectManager>();
    for (engine::Node* label : labels)
        if (effects) effects->DeleteEffect(label);
    BattlePoolManager::Of(node->GetRuntime()).DeleteCharacter(node);
}

void BattleIconController::DieForBattle() {
    // The rank is kept after death, and summoning again costs a tenth of the base cost more per
    // rank: base 50 at rank 3 gives 50 + 15 = 65.
    cost = defaultCost +
           static_cast<int>(static_cast<float>(defaultCost) * static_cast<float>(rank) * 0.1f);
    attack = defaultAttack;
    WriteLabels();
    isSortie = false;
    SortieMark(false);
    // A cool-down in progress is not cut short by the death; StepCoolDown ends it. Artifacts keep
    // their state, as their slot does not wait for a death.
    if (IsUnit() && battleIconState != BattleIconState::Charge)
        battleIconState = BattleIconState::Dead;
}

void BattleIconController::DieForArena() {
    // Staying marked as sortied is what rules out a second arena summon.
    isSortie = true;
    SortieMark(true);
    Play(iconAnime, looks.portrait, "off");
    GaugeDisplay(0);
    battleIconState = BattleIconState::Dead;
}

void BattleIconController::SetCoolTime() {
    if (battleIconState == BattleIconState::Charge) return;
    battleIconState = BattleIconState::Charge;
    // Whole milliseconds, with the fraction dropped: 5001 at a ratio of 0.5 gives 2500.
    coolTime = static_cast<float>(
        std::trunc(static_cast<float>(masterCharacter->CooldownMsec()) * decleaseCoolTime));
    timer = coolTime;
    coolDownRunning = true;
    // Two flags, because time and spirit are waited for in turn: coolDownCounting ends with the
    // time, coolDownRunning only when there is also enough spirit.
    coolDownCounting = true;
    Play(iconAnime, looks.portrait, "off");
    if (IsUnit())
        RankAndCostLooks(true);
    else
        Play(costAnime, looks.cost, "cooltime");
    SortieMark(isSortie);
    // A cool-down of nothing is over at once.
    if (coolTime <= 0) {
        timer = 0;
        gaugePower = GaugePowerMax;
        GaugeDisplay(gaugePower);
        // Only the counting ends here. coolDownRunning stays set, so StepCoolDown still checks the
        // spirit and takes the slot out of Charge.
        coolDownCounting = false;
    } else {
        gaugePower = 0;
        GaugeDisplay(gaugePower);
    }
}

void BattleIconController::StepCoolDown() {
    if (coolDownCounting) {
        timer -= BattleScaledDelta() * 1000.0f;
        // The gauge shows the elapsed share: 1000 left of 4000 gives 0.75. The last step can take
        // the timer below zero, which the upper bound absorbs.
        gaugePower =
            coolTime > 0 ? std::min(GaugePowerMax, (coolTime - timer) / coolTime) : GaugePowerMax;
        GaugeDisplay(gaugePower);
        if (timer >= 0) return;
        coolDownCounting = false;
    }
    // Time is up but the spirit is short: the slot stays in Charge with a full gauge and tries
    // again on the next update.
    if (Spirit() < cost) return;
    coolDownRunning = false;
    Play(iconAnime, looks.portrait, "cooltime");
    if (IsUnit() && rank < RankMax) RankAndCostLooks(false);
    SortieMark(isSortie);
    if (IsFront()) Play(effectAnime, looks.glow, "on");
    // A top-rank unit goes through Dead, which sets its portrait and cost looks, and then Wait,
    // which moves on to Battle if the soldier still stands. Other slots go straight to Wait.
    battleIconState = IsUnit() && rank >= RankMax ? BattleIconState::Dead : BattleIconState::Wait;
}

void BattleIconController::RankUp() {
    if (!IsUnit()) return;
    const auto costFactors = MasterCharacterRankupEntity::GetRankupCostFactorList(characterId);
    const auto attackFactors = MasterCharacterRankupEntity::GetRankupAttackFactorList(characterId);
    auto apply = [&](int index) {
        // The index is held within the RankMax factors. The step from rank 2 to 3 reads index 2,
        // and summoning again at rank 3 reads 3 - 1 = 2, so the unit returns with the same cost
        // and attack.
        const auto i = static_cast<std::size_t>(std::clamp(index, 0, RankMax - 1));
        cost = BattleScreenRules::Scale(defaultCost, costFactors.at(i));
        attack = BattleScreenRules::Scale(defaultAttack, attackFactors.at(i));
        // A soldier on the field gets the new attack at once, both as its default and as its
        // current value.
        if (BattleSoldier* s = battleSoldier.Get()) {
            s->SetDefaultAttackPower(attack);
            s->SetAttackPower(attack);
        }
    };
    // Off the field with a rank already earned means the unit fell and was summoned anew: its
    // factors are applied again, without a further rank or spirit rank-up.
    const bool resummon = !isSortie && rank >= 1;
    if (resummon) {
        apply(rank - 1);
    } else {
        apply(rank);
        ++rank;
        if (presenterRef) battlePresenter->SpiritRankUp();
        RankAndCostLooks(true);
        // isSortie is still false on a first summon, so the effect plays only for a soldier that
        // was already standing.
        if (isSortie && OnRankUp) OnRankUp();
    }
    WriteLabels();
}

void BattleIconController::FullRank() {
    if (characterId <= 0) return;
    if (IsUnit() && presenterRef) {
        // The shared spirit manager ranks up once for each rank this slot still lacks: from rank
        // 2, RankMax - 2 times.
        for (int i = rank; i < RankMax; ++i)
            battlePresenter->BattlePresenterSpiritManager().RankUp();
        rank = RankMax;
        battlePresenter->SpiritRankUp();
    }
    timer = 0;
    gaugePower = GaugePowerMax;
    coolDownRunning = false;
    GaugeDisplay(gaugePower);
    // Any cool-down is dropped, and Wait lets the state machine choose the next state by spirit
    // and sortie.
    battleIconState = BattleIconState::Wait;
}

// At the top rank the cost is hidden while the soldier is out, since no further tap is accepted.
// Below rank 1 there is no rank to show, so that mark is off.
void BattleIconController::RankAndCostLooks(bool isCooltime) {
    if (rank >= RankMax) {
        Play(costAnime, looks.cost, isCooltime || isSortie ? "off" : "on");
        Play(rankAnime, looks.rank, isSortie ? "max" : "max_cooltime");
    } else if (rank >= 1) {
        Play(costAnime, looks.cost, isCooltime ? "cooltime" : "on");
        Play(rankAnime, looks.rank, isCooltime ? "default_cooltime" : "default");
    } else {
        Play(costAnime, looks.cost, isCooltime ? "cooltime" : "on");
        Play(rankAnime, looks.rank, "off");
    }
}

void BattleIconController::InitAnime() {
    Play(iconAnime, looks.portrait, "off");
    Play(costAnime, looks.cost, "cooltime");
    Play(effectAnime, looks.glow, "off");
    Play(rankAnime, looks.rank, "off");
    SortieMark(false);
}

// Artifacts get no mark, whatever the flag.
void BattleIconController::SortieMark(bool flag) {
    Play(sortieAnime, looks.sortie, flag && IsUnit() ? "in" : "off");
}

// The image is a cover, so its fill runs against the gauge: full power uncovers the icon, and zero
// covers it by GaugePowerMax.
void BattleIconController::GaugeDisplay(float power) {
    if (auto* image = iconNone ? iconNone->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(GaugePowerMax - power);
}

void BattleIconController::Play(engine::Ref<engine::Animator>& animator, std::string& look,
                                const char* state) {
    // The look is recorded even when the animator is gone or inactive and cannot play it, so the
    // looks hold what was last asked for.
    look = state;
    if (engine::Animator* a = animator.Get(); a && a->GetNode()->ActiveInHierarchy())
        a->Play(state);
}

void BattleIconController::WriteLabels() {
    if (engine::Text* text = costText.Get()) text->SetText(std::to_string(cost));
    if (engine::Text* text = rankNumberText.Get()) text->SetText(std::to_string(rank));
}

void BattleIconController::OnDestroy() {
    clickConnection = {};
    // The figure may have gone back to the pool and out to someone else meanwhile.
    if (BattleSoldier* s = battleSoldier.Get(); s && s->IsSameSortie(summonedSortie))
        s->OnDie = nullptr;
}

}  // namespace Tarvik
