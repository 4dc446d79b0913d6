/*
 * Drives the three pops that stand over a battle: pause, retire and continue. Each binds its
 * fields first in ViewDidLoad, then looks up the BattlePresenter and subscribes its buttons. A
 * click starts a coroutine that waits for the button's animation, checks that the pop and the tap
 * still hold, and only then acts on the battle or the level stack. Pause and retire replace one
 * another. The continue pop pays through ContinueBattleHttpClient, and its paying and closed flags
 * shut out further taps while a payment runs or once a choice is made.
 */
#include "game/battle_screen/BattlePopups.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExApplication.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/api/ContinueBattleHttpClient.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/presenter/GemPurchaseEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The result may be null when no battle is found, so callers test Get() at each use instead of
// once at load.
engine::Ref<BattlePresenter> FindBattle(engine::Component& from) {
    return engine::Ref<BattlePresenter>(
        from.GetNode()->GetRuntime().FindObjectOfType<BattlePresenter>());
}

// Gives 0 when there is no local battle row; the continue request is still built with that id.
std::int64_t StageOfBattle() {
    auto row = LocalBattleRepository::FirstOrNull();
    return row ? row->StageId() : 0;
}

}  // namespace

// ---- the pause pop ----

std::function<void(const std::string&)>& BattlePausePopupPresenter::OpenUrl() {
    // One handler for the whole program, empty until something is assigned through the returned
    // reference; while it is empty, Help falls back to ExApplication::OpenURL.
    static std::function<void(const std::string&)> open;
    return open;
}

// An unknown stage gives an empty title, while an unknown chapter blanks only the first two parts.
// Category A, chapter B and stage C give "A B  C"; the separators stay even where a part is empty.
std::string BattlePausePopupPresenter::QuestName(std::int64_t stageId) {
    auto stage = MasterStageRepository::FindById(stageId);
    if (!stage) return "";
    auto chapter = MasterChapterRepository::FindById(stage->ChapterId());
    return Vornex::ExString::Format(
        "{0} {1}  {2}", chapter ? chapter->CategoryName().value_or("") : std::string(),
        chapter ? chapter->Name().value_or("") : std::string(), stage->Name().value_or(""));
}

engine::Task BattlePausePopupPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&BattlePausePopupPresenter::OnClickRestartButton);
    SubscribeButtonLoop(&BattlePausePopupPresenter::OnClickHelpButton);
    SubscribeButtonLoop(&BattlePausePopupPresenter::OnClickRetireButton);
    battlePresenter = FindBattle(*this);
    auto row = LocalBattleRepository::FirstOrNull();
    // Without a battle row all four flags stay false, so the pop still opens and shows the no-item
    // text.
    std::array<bool, 4> flags{};
    if (row)
        flags = {row->EnableAmuletAutoFamiliar(), row->EnableAmuletExperience(),
                 row->EnableAmuletTreasureButton(), row->EnableAmuletSniper()};
    Show(QuestName(row ? row->StageId() : 0), flags);
    return {};
}

void BattlePausePopupPresenter::Show(const std::string& questName,
                                     const std::array<bool, 4>& itemEnabled) {
    if (engine::Text* t = questNameText.Get()) t->SetText(questName);
    // Paired by index with the flags built in ViewDidLoad: auto familiar, experience, treasure
    // button, sniper. With only the second flag set, itemIcon1 shows, the other three hide and any
    // ends up true.
    engine::Ref<engine::Node>* icons[] = {&itemIcon0, &itemIcon1, &itemIcon2, &itemIcon3};
    bool any = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (engine::Node* icon = icons[i]->Get()) icon->SetActive(itemEnabled[i]);
        any = any || itemEnabled[i];
    }
    // An empty row would read as icons failing to load.
    if (engine::Node* none = noItemText.Get()) none->SetActive(!any);
    if (engine::Text* t = usedItemText.Get()) t->SetText("使用アイテム");
}

// The coroutine gets a Ref by value rather than this, because the pop can go away while the
// coroutine is suspended; self is tested after each wait before a member is read.
engine::Task BattlePausePopupPresenter::OnClickRestartButton() {
    return Restart(engine::Ref(this));
}
engine::Task BattlePausePopupPresenter::OnClickHelpButton() {
    return Help(engine::Ref(this));
}
engine::Task BattlePausePopupPresenter::OnClickRetireButton() {
    return ToRetire(engine::Ref(this));
}

engine::Task BattlePausePopupPresenter::Restart(engine::Ref<BattlePausePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->restartButton.Get());
    // Tested after the animation, since the pop or its button may have stopped being valid during
    // the wait. The order matters: the second test reads a member of self.
    if (!self || !IsTapTarget(self->restartButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    if (BattlePresenter* battle = self->battlePresenter.Get()) battle->BattleRestart();
    // Last, because the pop goes with its level and battlePresenter has to be read before that.
    Vornex::LevelManager::PopSubLevel();
}

engine::Task BattlePausePopupPresenter::Help(engine::Ref<BattlePausePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->helpButton.Get());
    if (!self || !IsTapTarget(self->helpButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeOk001);
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await engine::WaitForSecondsRealtime(kHelpWaitSeconds);
    // Switched back on before self is tested: the event system is not the pop's own, so returning
    // first would leave the next screen without input if the pop went away during the wait.
    Vornex::LevelManager::SetActiveEventSystem(true);
    if (!self) co_return;
    const std::string& url = GameConstants::Link::Help();
    if (OpenUrl())
        OpenUrl()(url);
    else
        Vornex::ExApplication::OpenURL(url);
}

engine::Task BattlePausePopupPresenter::ToRetire(engine::Ref<BattlePausePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->retireButton.Get());
    if (!self || !IsTapTarget(self->retireButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    // Replaces the pause pop instead of stacking on it, which is why No on the retire pop has to
    // bring pause back the same way. Without a config the current pop simply stays.
    if (auto config = LevelConfigFor(LevelState::BattleRetirePopup))
        Vornex::LevelManager::ReplaceSubLevel(config);
}

// ---- the retire pop ----

engine::Task BattleRetirePopupPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Hidden first, so the refund view appears only when a battle is found and its CanRefund
    // agrees.
    if (engine::Node* n = refundView.Get()) n->SetActive(false);
    SubscribeButtonLoop(&BattleRetirePopupPresenter::OnClickYesButton);
    SubscribeButtonLoop(&BattleRetirePopupPresenter::OnClickNoButton);
    battlePresenter = FindBattle(*this);
    // Decided once, as the pop opens: the clock is stopped while it stands.
    if (BattlePresenter* battle = battlePresenter.Get(); battle && battle->CanRefund())
        if (engine::Node* n = refundView.Get()) n->SetActive(true);
    return {};
}

// Reads the node's own active flag instead of keeping a second copy of the decision; false as well
// when the node is not bound.
bool BattleRetirePopupPresenter::ShowsRefund() const {
    engine::Node* n = refundView.Get();
    return n && n->ActiveSelf();
}

engine::Task BattleRetirePopupPresenter::OnClickYesButton() {
    return Yes(engine::Ref(this));
}
engine::Task BattleRetirePopupPresenter::OnClickNoButton() {
    return No(engine::Ref(this));
}

engine::Task BattleRetirePopupPresenter::Yes(engine::Ref<BattleRetirePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    // Copied out while self is still valid, because its member may not be readable after
    // PopSubLevel.
    engine::Ref<BattlePresenter> battle = self->battlePresenter;
    Vornex::LevelManager::PopSubLevel();
    // On the battle's own presenter: this pop goes with its level.
    if (BattlePresenter* b = battle.Get()) b->Retire(false);
}

engine::Task BattleRetirePopupPresenter::No(engine::Ref<BattleRetirePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get())) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    if (auto config = LevelConfigFor(LevelState::BattlePausePopup))
        Vornex::LevelManager::ReplaceSubLevel(config);
}

// ---- the continue pop ----

std::string BattleContinuePopupPresenter::Notice(std::int64_t gems) {
    // The price in this text is a literal 100, while the checks compare with kContinuePrice, so a
    // price change has to touch both.
    return "幻金石を100個消費してコンティニューしますか？\n\n所持幻金石：" + std::to_string(gems) +
           "個\u3000\n ";
}

engine::Task BattleContinuePopupPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    battlePresenter = FindBattle(*this);
    SubscribeButtonLoop(&BattleContinuePopupPresenter::OnClickNoButton);
    SubscribeButtonLoop(&BattleContinuePopupPresenter::OnClickShopButton);
    return {};
}

// The gems are counted at each activation, not once at load, because the total can change in
// between, for instance through a purchase. Exactly kContinuePrice gems is enough; one fewer greys
// Yes out.
engine::Task BattleContinuePopupPresenter::ViewWillActive() {
    const std::int64_t gems = UserItemRepository::TotalGem();
    if (engine::Text* t = noticeText.Get()) t->SetText(Notice(gems));
    const bool enough = gems >= kContinuePrice;
    if (engine::Button* yes = yesButton.Get()) {
        yes->SetInteractable(enough);
        if (auto* image = yes->GetNode()->GetComponent<engine::Image>())
            image->SetColor(enough ? engine::Color::White() : GameColor::DisableButtonColor);
    }
    // One Yes loop for the pop, however often it becomes active: one click, one request.
    if (enough && !yesLoopStarted) {
        // A pop that first opens short of gems starts the loop at the first later activation that
        // finds enough.
        yesLoopStarted = true;
        SubscribeButtonLoop(&BattleContinuePopupPresenter::OnClickYesButton);
    }
    return {};
}

engine::Task BattleContinuePopupPresenter::OnClickYesButton() {
    return Yes(engine::Ref(this));
}
engine::Task BattleContinuePopupPresenter::OnClickNoButton() {
    return No(engine::Ref(this));
}
engine::Task BattleContinuePopupPresenter::OnClickShopButton() {
    return Shop(engine::Ref(this));
}

engine::Task BattleContinuePopupPresenter::Yes(engine::Ref<BattleContinuePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get()) || self->paying || self->closed) co_return;
    // Counted again at the tap: a pop made active with enough gems may have fewer now.
    if (UserItemRepository::TotalGem() < kContinuePrice) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    // Set before the request is awaited, so taps on Yes, No or Shop during the call return early.
    self->paying = true;
    if (BattlePresenter* battle = self->battlePresenter.Get()) battle->SetContinuePending(true);
    // Shared with the callback, which captures this flag and not self, so it needs neither the pop
    // nor this frame alive. It turns true only in the success callback, which is how a payment is
    // told from a refusal once CallRetryAPI returns.
    auto paid = std::make_shared<bool>(false);
    auto client = std::make_shared<ContinueBattleHttpClient>(StageOfBattle());
    TarvikHttpClient::Callback onSuccess = [paid](std::shared_ptr<ApiCallWait>) -> engine::Task {
        *paid = true;
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
    if (!self) co_return;
    if (*paid) {
        co_await OnSuccessContinueBattleApi(self);
        co_return;
    }
    // Not paid (a result-code dialog): the pop stands for another choice.
    self->paying = false;
    if (BattlePresenter* battle = self->battlePresenter.Get()) battle->SetContinuePending(false);
}

engine::Task BattleContinuePopupPresenter::OnSuccessContinueBattleApi(
    engine::Ref<BattleContinuePopupPresenter> self) {
    // paying is still true here, so the other buttons stay blocked through the delay. The wait
    // runs on real time, so a stopped game clock does not hold it up.
    co_await engine::WaitForSecondsRealtime(kRestartDelaySeconds);
    if (!self) co_return;
    // From here the choice is final; closed takes over from paying, which is not reset on this
    // path.
    self->closed = true;
    if (BattlePresenter* battle = self->battlePresenter.Get()) {
        battle->SetContinuePending(false);
        battle->ContinueRestart();
    }
    Vornex::LevelManager::PopSubLevel();
}

engine::Task BattleContinuePopupPresenter::No(engine::Ref<BattleContinuePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get()) || self->paying || self->closed) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    // Set before the battle is ended, so a tap on Yes still waiting for its animation cannot go on
    // to pay for a battle already given up.
    self->closed = true;
    if (BattlePresenter* battle = self->battlePresenter.Get()) {
        // The battle is finished before it is retired, and with true, unlike the retire pop, which
        // calls Retire(false) alone.
        battle->FinishBattle();
        battle->Retire(true);
    }
    Vornex::LevelManager::PopSubLevel();
}

engine::Task BattleContinuePopupPresenter::Shop(engine::Ref<BattleContinuePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->shopButton.Get());
    if (!self || !IsTapTarget(self->shopButton.Get()) || self->paying || self->closed) co_return;
    PlaySound(SoundNameEnum::SeOpen001);
    // Neither flag is set and the level is not popped, so the player can still choose Yes or No
    // afterwards.
    GemPurchaseEntrance::OpenGemPurchase();
}

}  // namespace Tarvik
