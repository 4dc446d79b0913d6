/*
 * Runs the summon bar from set-up to tear-down. Initialize binds the layout's nodes and then
 * prepares either a quest battle or the arena. The quest set-up creates the icons, listens for
 * flicks and arms the bot; the arena sets only its row count, so swapping and the bot stay idle
 * there. Each Update moves the rows a step and then gives the bot its turn. Flicks and the bot are
 * ignored while the battle's clock is stopped.
 */
#include "game/battle_screen/BattleSlotController.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/battle/BattleManager.h"
#include "framework/touch/TouchManager.h"
#include "game/battle/BattleSound.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleParty.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/validation/Validation.h"

namespace Tarvik {

namespace {
GameState CurrentGameState() {
    auto account = UserBasicInfoRepository::First();
    return account ? account->GameState() : GameState::TutorialFinish;
}
}  // namespace

void BattleSlotController::Start() {
    if (!battleChatPresenter)
        battleChatPresenter = engine::Ref<BattleChatPresenter>(
            GetNode()->GetRuntime().FindObjectOfType<BattleChatPresenter>());
}

void BattleSlotController::Initialize(BattlePresenter* presenter) {
    SetFieldsFromSceneNodes();
    battlePresenter = presenter;
    // The raw pointer cannot tell when the presenter is destroyed. PositionSwap and StepBot
    // therefore test this reference before they use battlePresenter.
    presenterRef = engine::Ref<engine::Component>(presenter);
    if (!presenter) return;
    if (presenter->BattleScene() == BattleSceneType::Normal)
        SetUpQuestBattle();
    else
        SetUpArena();
}

void BattleSlotController::SetUpQuestBattle() {
    // Repeats the lookup in Start, because Initialize may run before it.
    if (!battleChatPresenter)
        battleChatPresenter = engine::Ref<BattleChatPresenter>(
            GetNode()->GetRuntime().FindObjectOfType<BattleChatPresenter>());
    if (BattleChatPresenter* chat = battleChatPresenter.Get()) chat->Initialize();
    BattleParty::Ids ids = BattleParty::CharacterIds();
    if (CurrentGameState() == GameState::TutorialStep4) ids[0] = kTutorialLentCharacterId;
    rows = NomalBattleRows;
    LayOutIcons(ids);
    StartSlide(normalPlacement);
    questBot = true;
    // The subscriptions hold a reference instead of the bare pointer, so a flick that arrives
    // after the bar is gone does nothing.
    engine::Ref<BattleSlotController> self(this);
    auto swap = [self](engine::rx::Unit) {
        if (BattleSlotController* bar = self.Get()) bar->PositionSwap();
    };
    flicks.push_back(Vornex::TouchManager::OnUpFlickAsObservable().Subscribe(swap));
    flicks.push_back(Vornex::TouchManager::OnDownFlickAsObservable().Subscribe(swap));
}

// The arena's own characters do not come onto this bar: it lays out no icons.
void BattleSlotController::SetUpArena() {
    rows = ArenaBattleRows;
}

void BattleSlotController::LayOutIcons(const BattleParty::Ids& ids) {
    engine::Node* iconNode = iconTemplate.Get();
    if (!iconNode || slotList.size() < static_cast<std::size_t>(rows)) {
        engine::Log::Error("summon bar: the icon template or its rows are missing");
        return;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            engine::Node* node =
                engine::Instantiate(iconNode, slotList[static_cast<std::size_t>(r)].Get());
            node->SetName("CharacterBattleIcon_" + std::to_string(c));
            node->SetActive(true);
            node->SetLocalScale({1, 1, 1});
            node->SetLocalPosition({0, 0, static_cast<float>(r)});
            iconObjList.emplace_back(node);
            battleIconControllerList.emplace_back(node->GetComponent<BattleIconController>());
        }
    }
    // Hidden only after the copies are made, so that the template does not show beside them.
    iconNode->SetActive(false);
    // Stored crosswise on purpose, because StartSlide swaps the two before it uses them. After the
    // first call each row's target is its own place, and every later call exchanges the rows.
    targetPositionList = {slotList[1]->LocalPosition(), slotList[0]->LocalPosition()};
    const bool valid = UserBasicInfoRepository::First() != nullptr;
    if (!valid) return;
    const bool step2 = CurrentGameState() == GameState::TutorialStep2;
    for (std::size_t i = 0; i < battleIconControllerList.size(); ++i) {
        BattleIconController* icon = battleIconControllerList[i].Get();
        if (!icon) continue;
        icon->Initialize(battlePresenter, battleChatPresenter.Get());
        // In step 2 only the first slot gets a character; the other nine get id 0. Two rows of
        // five icons match the ten ids, so index i stays in range.
        const std::int64_t id = step2 && i > 0 ? 0 : ids[i];
        icon->SetParamater(id, i < Columns ? CharacterType::Unit : CharacterType::Artifact);
    }
}

void BattleSlotController::StartSlide(bool defaultLayout) {
    if (slotList.size() < 2 || !slotList[0] || !slotList[1]) return;
    std::swap(targetPositionList[0], targetPositionList[1]);
    // The front row takes sibling index 1 and the back row 0.
    slotList[0]->SetSiblingIndex(defaultLayout ? 1 : 0);
    slotList[1]->SetSiblingIndex(defaultLayout ? 0 : 1);
    const engine::Vector3 front{1, 1, 1}, back{0.9f, 0.9f, 1};
    // Icons 0 to 4 are the units and 5 to 9 the artifacts. With defaultLayout false, icon 7 gives
    // false == false and so gets the front scale.
    for (std::size_t i = 0; i < iconObjList.size(); ++i)
        if (engine::Node* n = iconObjList[i].Get())
            n->SetLocalScale((i < Columns) == defaultLayout ? front : back);
    slideFramesLeft = SlideFrames;
}

void BattleSlotController::StepSlide() {
    if (slideFramesLeft <= 0) return;
    --slideFramesLeft;
    // Each step covers a share of the distance still left: at 60 frames a second 16 / 60, about
    // 0.27, which leaves under one percent after 16 steps. The cap at 1 keeps a long frame from
    // overshooting the target. Unscaled time lets the slide go on while the battle is stopped.
    const float t = std::min(1.0f, engine::Time::UnscaledDeltaTime() * ChangeSpeed);
    for (std::size_t r = 0; r < 2; ++r) {
        engine::Node* row = slotList[r].Get();
        if (!row) continue;
        const engine::Vector3 from = row->LocalPosition(), to = targetPositionList[r];
        row->SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               from.z + (to.z - from.z) * t});
    }
}

void BattleSlotController::PositionSwap() {
    if (!presenterRef || rows < 2) return;
    Vornex::BattleManager* manager = battlePresenter->BattleManager();
    if (!manager || manager->GetTimeKeeper().TimeScale() <= 0) return;
    if (!UserBasicInfoRepository::First()) return;
    const GameState state = CurrentGameState();
    if (state == GameState::TutorialStep2) return;
    // In step 4 the rows stay fixed until the count passes 1, and CloseCommentary raises it once
    // per finished sequence.
    if (state == GameState::TutorialStep4 && battlePresenter->TutorialMessageCount() <= 1) return;
    normalPlacement = !normalPlacement;
    StartSlide(normalPlacement);
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeSwipe001);
}

void BattleSlotController::Update() {
    StepSlide();
    StepBot();
}

void BattleSlotController::StepBot() {
    if (!questBot || !presenterRef) return;
    botClock += engine::Time::UnscaledDeltaTime();
    // Summed frame times can fall just short of 0.1, as six frames of 1/60 may; the small margin
    // keeps such a beat from slipping by a frame.
    if (botClock + 1e-5f < BotBeatSeconds) return;
    botClock = 0;
    Vornex::BattleManager* manager = battlePresenter->BattleManager();
    if (!isBotOn || !manager || manager->GetTimeKeeper().TimeScale() <= 0 ||
        manager->HasBattleFinished())
        return;
    // The bot taps artifacts only: position 2 means icon 5 + 2 = 7. A click that returns true
    // sends it back to the first artifact, any other result moves it one on, and after position 4
    // it wraps to 0.
    BattleIconController* icon = Icon(static_cast<std::size_t>(Columns + botPosition));
    if (icon && icon->SlotIconClicked())
        botPosition = 0;
    else
        botPosition = (botPosition + 1) % Columns;
}

// Gives null for an index past the end as well as for an icon that no longer exists, so callers
// need just one check.
BattleIconController* BattleSlotController::Icon(std::size_t index) const {
    return index < battleIconControllerList.size() ? battleIconControllerList[index].Get()
                                                   : nullptr;
}

// Icons that are gone do not count against the result, and an empty list gives true.
bool BattleSlotController::CheckExtermination() const {
    for (const auto& icon : battleIconControllerList)
        if (icon && icon->GetBattleIconState() != BattleIconState::End) return false;
    return true;
}

void BattleSlotController::AllUnitFullRank() {
    for (std::size_t i = 0; i < battleIconControllerList.size() && i < 10; ++i)
        if (BattleIconController* icon = battleIconControllerList[i].Get()) icon->FullRank();
}

void BattleSlotController::OnDestroy() {
    // The touch manager's streams are reached through static calls and do not belong to this bar,
    // so its subscriptions have to be ended here.
    for (auto& d : flicks) d.Dispose();
    flicks.clear();
}

}  // namespace Tarvik
