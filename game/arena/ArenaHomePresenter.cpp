/*
 * Runs the arena home screen: it loads the rival list once, lets the player pick a rival and
 * switch party kind, and sends the departure before the battle opens. The rivals live in the
 * shared ArenaMatch; the screen keeps an index into them and the toggle's value, and FillRows
 * redraws both rows from those two. The click handlers hand a Ref to static coroutines, which test
 * it again after the tap animation because the screen may be gone by then.
 */
#include "game/arena/ArenaHomePresenter.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/arena/ArenaHomeParty.h"
#include "game/arena/api/DepartArenaHttpClient.h"
#include "game/arena/api/GetArenaRivalListHttpClient.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

// Writes the first Text found among the button's descendants and stops there, so further texts in
// the button keep their content.
void SetLabel(engine::Node& button, const std::string& text) {
    for (engine::Node* node : button.Descendants(true))
        if (auto* label = node->GetComponent<engine::Text>()) {
            label->SetText(text);
            return;
        }
}

}  // namespace

engine::Task ArenaHomePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The buttons are made once and hidden; ShowRivals shows them when there are names to put on
    // them. Without a template the list stays empty and RivalButton gives null for every index.
    if (engine::Node* made = userButtonTemplate.Get()) {
        for (int i = 0; i < kRivalButtons; ++i) {
            engine::Node* button = engine::Instantiate(made, nullptr);
            button->SetPosition({0, 0, 0});
            button->SetRotation(engine::Quaternion::Identity());
            button->SetParent(userContent.Get(), true);
            button->SetLocalScale(engine::Vector3::One());
            const engine::Vector3 p = button->LocalPosition();
            button->SetLocalPosition({p.x, p.y, 0});
            // Names count from 1 while the list and the handlers count from 0, so rival_button_1
            // is index 0.
            button->SetName("rival_button_" + std::to_string(i + 1));
            button->SetActive(false);
            userButtonList.emplace_back(button);
        }
    }
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickSerchButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickStartButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickApButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickChangeButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickPartyButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickInfoButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickReportButton);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickShopButton);
    // Each of these passes a fixed index, 0 to 4, to Rival. A larger kRivalButtons needs further
    // handlers here, as no existing one passes index 5.
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickRival1);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickRival2);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickRival3);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickRival4);
    SubscribeButtonLoop(&ArenaHomePresenter::OnClickRival5);
    // Entry 0 matches the toggle's starting value, so the label and the party agree before the
    // first tap.
    if (changeText) changeText->SetText(changeButtonText[0]);
    // What these would open (the points, the party, the news, the report, the shop) is not
    // in the game: a tap only sounds, so a player is not shown them.
    for (engine::Button* idle : {apButton.Get(), partyButton.Get(), infoButton.Get(),
                                 reportButton.Get(), shopButton.Get()})
        if (idle) idle->GetNode()->SetActive(false);
    return {};
}

engine::Task ArenaHomePresenter::ViewDidDisplay() {
    // Asked once, when the screen stands (its node is live from then on).
    if (!rivalsRequested) {
        // Set before the coroutine starts, so a second display while the request is still running
        // does not send another. Nothing sets it back, even after a failed request.
        rivalsRequested = true;
        StartCoroutine(LoadRivals(Self(this)));
    }
    return {};
}

engine::Task ArenaHomePresenter::ViewWillActive() {
    FillRows();
    // Written on each activation, so the stored slot matches the toggle even if the player never
    // taps it.
    StoreBattleSlot();
    return {};
}

engine::Task ArenaHomePresenter::ViewWillAppear() {
    // The screen comes up with the list closed, even if it was left open the last time.
    if (buttonSerchObject) buttonSerchObject->SetActive(true);
    if (userList) userList->SetActive(false);
    return {};
}

// Looks the index up afresh on each call, and gives null when nothing is chosen or the index lies
// past the current list. The pointer leads into ArenaMatch's vector, so it is good only until that
// list is replaced; do not keep it across a wait.
const ArenaRival* ArenaHomePresenter::SelectedRival() const {
    const auto& rivals = ArenaMatch::Of(GetNode()->GetRuntime()).rivals;
    if (!selectedRival || *selectedRival >= rivals.size()) return nullptr;
    return &rivals[*selectedRival];
}

void ArenaHomePresenter::FillRows() {
    if (ArenaHomeCharactersController* row = playerCharactersController.Get()) {
        row->partyCharacterIds =
            ArenaHomeParty::CharacterIds(ArenaHomeParty::PartyOfToggle(changeButtonType).get());
        row->Initialize(this, true);
    }
    const ArenaRival* rival = SelectedRival();
    if (ArenaHomeCharactersController* row = enemyCharactersController.Get()) {
        // Without a rival the row gets an empty party, which replaces the previous rival's ids,
        // and the name text asks the player to look for an opponent.
        row->partyCharacterIds = rival ? rival->characterIds : std::vector<std::int64_t>{};
        row->Initialize(this, false);
    }
    if (rivalNameText) rivalNameText->SetText(rival ? rival->name : "対戦相手を探してください");
    if (ArenaHomeDeckController* deck = arenaHomeDeckController.Get())
        deck->SetIcons(changeButtonType);
}

void ArenaHomePresenter::ShowRivals() {
    const auto& rivals = ArenaMatch::Of(GetNode()->GetRuntime()).rivals;
    for (std::size_t i = 0; i < userButtonList.size(); ++i) {
        engine::Node* button = userButtonList[i].Get();
        if (!button) continue;
        // With three rivals, buttons 0 to 2 show and 3 and 4 are hidden. Rivals beyond the last
        // button get none.
        button->SetActive(i < rivals.size());
        if (i < rivals.size()) SetLabel(*button, rivals[i].name);
    }
}

void ArenaHomePresenter::StoreBattleSlot() const {
    // Stores the toggle's own 0 or 1, not the ArenaType it maps to.
    Vornex::LevelManager::Prefs().SetInt(kBattleSlotKey, changeButtonType);
}

// Null covers an index past the list, a node that is gone and a node without a Button, so Rival
// needs one check for all three.
engine::Button* ArenaHomePresenter::RivalButton(std::size_t index) const {
    if (index >= userButtonList.size() || !userButtonList[index]) return nullptr;
    return userButtonList[index]->GetComponent<engine::Button>();
}

// ---- the rival list ----

engine::Task ArenaHomePresenter::LoadRivals(Self self) {
    auto client = std::make_shared<GetArenaRivalListHttpClient>();
    // The reply can come after the screen has closed, so the callback goes through the Ref and
    // then leaves the shared list alone. A reply without a result replaces the list with an empty
    // one.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> reply) {
        if (ArenaHomePresenter* p = self.Get()) {
            auto result = reply ? reply->Result() : nullptr;
            ArenaMatch::Of(p->GetNode()->GetRuntime()).rivals =
                ArenaMatch::ReadRivals(result ? result->Result().get() : nullptr);
        }
        return engine::Task{};
    };
    co_await client->CallRetryAPI(onSuccess);
    if (!self) co_return;
    self->rivalsLoaded = true;
    // The first rival is chosen by default so the start button has a target at once; an index
    // already set is kept.
    if (!ArenaMatch::Of(self->GetNode()->GetRuntime()).rivals.empty() && !self->selectedRival)
        self->selectedRival = 0;
    self->ShowRivals();
    self->FillRows();
}

// ---- buttons ----

engine::Task ArenaHomePresenter::OnClickSerchButton() {
    return Search(Self(this));
}
engine::Task ArenaHomePresenter::OnClickStartButton() {
    return StartArenaBattle(Self(this));
}
engine::Task ArenaHomePresenter::OnClickChangeButton() {
    return Toggle(Self(this));
}
engine::Task ArenaHomePresenter::OnClickApButton() {
    return SoundOnly(Self(this), apButton.Get());
}
engine::Task ArenaHomePresenter::OnClickPartyButton() {
    return SoundOnly(Self(this), partyButton.Get());
}
engine::Task ArenaHomePresenter::OnClickInfoButton() {
    return SoundOnly(Self(this), infoButton.Get());
}
engine::Task ArenaHomePresenter::OnClickReportButton() {
    return SoundOnly(Self(this), reportButton.Get());
}
engine::Task ArenaHomePresenter::OnClickShopButton() {
    return SoundOnly(Self(this), shopButton.Get());
}
engine::Task ArenaHomePresenter::OnClickRival1() {
    return Rival(Self(this), 0);
}
engine::Task ArenaHomePresenter::OnClickRival2() {
    return Rival(Self(this), 1);
}
engine::Task ArenaHomePresenter::OnClickRival3() {
    return Rival(Self(this), 2);
}
engine::Task ArenaHomePresenter::OnClickRival4() {
    return Rival(Self(this), 3);
}
engine::Task ArenaHomePresenter::OnClickRival5() {
    return Rival(Self(this), 4);
}

engine::Task ArenaHomePresenter::Search(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->serchButton.Get());
    // By the end of the animation the screen may be gone or the button may no longer take taps, so
    // both are tested before anything changes. The Ref comes first because the second test reads
    // through it.
    if (!self || !IsTapTarget(self->serchButton.Get())) co_return;
    PlayOk();
    // The list takes the search button's place; choosing a rival in Rival swaps them back.
    if (self->buttonSerchObject) self->buttonSerchObject->SetActive(false);
    if (self->userList) self->userList->SetActive(true);
}

engine::Task ArenaHomePresenter::Toggle(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->changeButton.Get());
    if (!self || !IsTapTarget(self->changeButton.Get())) co_return;
    PlayOk();
    // Flips between 0 and 1, which keeps the value inside the two entries of changeButtonText that
    // it indexes below.
    self->changeButtonType = self->changeButtonType == 0 ? 1 : 0;
    if (self->changeText)
        self->changeText->SetText(
            self->changeButtonText[static_cast<std::size_t>(self->changeButtonType)]);
    self->StoreBattleSlot();
    // The row shows the party the toggle now names.
    self->FillRows();
}

engine::Task ArenaHomePresenter::SoundOnly(Self self, engine::Button* button) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The Ref is tested first, so the plain button pointer is not used once the screen is gone.
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
}

engine::Task ArenaHomePresenter::Rival(Self self, std::size_t index) {
    engine::Button* button = self->RivalButton(index);
    // With no such button there is nothing to animate, and the current choice stays.
    if (!button) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    // The second rival's button has always been silent.
    if (index != 1) PlayOk();
    if (engine::Animator* anime = self->arenaAnime.Get()) anime->Play("Top-Detail");
    // The index is not compared with the rival list here; SelectedRival does that on each read.
    self->selectedRival = index;
    if (self->userList) self->userList->SetActive(false);
    if (self->buttonSerchObject) self->buttonSerchObject->SetActive(true);
    self->FillRows();
}

engine::Task ArenaHomePresenter::StartArenaBattle(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->startButton.Get());
    if (!self || !IsTapTarget(self->startButton.Get())) co_return;
    PlayOk();
    const ArenaRival* rival = self->SelectedRival();
    // Reached when the list has not come yet, when it is empty, or when the choice lies past its
    // end. No departure is sent.
    if (!rival) {
        AlertDialogUtility::ShowDialogOkWithoutReturn(kNoRivalTitle, kNoRivalMessage);
        co_return;
    }
    co_await Depart(self, *rival);
}

// Takes the rival by value, so the copy holds even if the shared list is replaced while the
// request is running.
engine::Task ArenaHomePresenter::Depart(Self self, ArenaRival rival) {
    auto client = std::make_shared<DepartArenaHttpClient>(rival.userId);
    // Shared with the callback, which sets it when it is called. If the call ends with the flag
    // still false, nothing is stored and the player stays on this screen.
    auto departed = std::make_shared<bool>(false);
    TarvikHttpClient::Callback onSuccess = [departed](std::shared_ptr<ApiCallWait>) {
        *departed = true;
        return engine::Task{};
    };
    co_await client->CallRetryAPI(onSuccess);
    if (!self || !*departed) co_return;
    // Recorded before the battle is opened, because ArenaSlotController reads departed when it
    // sets up its icons.
    ArenaMatch::Of(self->GetNode()->GetRuntime()).departed = rival;
    LocalBattleRepository::SaveStartBattleInfomation(
        rival.stageId, LocalUserRepository::LastSelectPartyNumber(), false, false, false, false);
    // On the screen stack's manager: this screen's node goes when the arena's scene loads.
    Vornex::LevelManager::Get().StartCoroutine(BattleEntrance::Open(true));
}

}  // namespace Tarvik
