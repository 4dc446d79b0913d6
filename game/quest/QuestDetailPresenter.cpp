/*
 * Fills the stage detail from one stage and runs its buttons. Bind connects the fields, Initialize
 * stores the stage and sets the texts, page buttons, icons and amulets, and ViewDidCreate starts
 * the button loops once the view is active, with OnEnable making up for it if the view was still
 * hidden. A button handler waits for a click, checks that the presenter still lives and then does
 * its work. The start handler checks chapter, party and stamina before the API call, whose success
 * callback saves the battle record and loads the next scene. The party number is not kept here but
 * read from LocalUserRepository.
 */
#include "game/quest/QuestDetailPresenter.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/quest/QuestDetailsChallengeMissionPresenter.h"
#include "game/quest/QuestDetailsClearRewardPresenter.h"
#include "game/quest/QuestRules.h"
#include "game/quest/QuestStageCounts.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/shell/ui/presenter/GemPurchaseEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/StaminaRecoverEntrance.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The enumerator's own name serves as the scene name, so renaming an enumerator changes what
// LoadScenarioScene asks for.
std::string SceneName(SceneEnum scene) {
    return std::string(Vornex::ExEnum::NameOf(scene));
}

}  // namespace

// Later calls return at once, so Initialize and ViewDidCreate can both call it, whichever comes
// first.
void QuestDetailPresenter::Bind() {
    if (bound) return;
    SetFieldsFromSceneNodes();
    bound = true;
    // This indicator is only the template that Initialize clones, so it stays hidden itself.
    if (unitPageIndicator) unitPageIndicator->GetNode()->SetActive(false);
    Vornex::ExSceneNode::SafeSetActive(itemDetailsPopup.Get(), false);
}

void QuestDetailPresenter::OnEnable() {
    // Every showing of the detail starts with all amulets off; the first one starts the
    // button loops (a hidden view can run none).
    if (!bound) return;
    // ViewDidCreate sets the amulets too, so the first showing returns here instead of setting
    // them twice. It is no coroutine: its work is done when it returns its empty task, so the task
    // can be dropped.
    if (!buttonsStarted) {
        ViewDidCreate();
        return;
    }
    InitializeAmulet();
}

// Can be called again for another stage: the old page buttons go and every text and icon is set
// anew. A null stage is stored and ends the call there, and the handlers that need a stage then do
// nothing.
engine::Task QuestDetailPresenter::Initialize(std::shared_ptr<MasterStageEntity> stage) {
    Bind();
    masterStage = std::move(stage);
    if (!masterStage) return {};
    masterChapterId = masterStage->ChapterId();
    // Without this, a second call would add its pages beside those of the first. The old nodes are
    // destroyed at once, before the new ones join the same parent.
    for (auto& page : unitPageIndicatorList)
        if (page) engine::DestroyImmediate(page->GetNode());
    unitPageIndicatorList.clear();
    if (questDetailsPartyContentPresenter) questDetailsPartyContentPresenter->Initialize();
    if (unitPageIndicator) {
        // One page per party, numbered from 0: three parties give pages 0, 1 and 2.
        const auto parties = UserPartyNormalRepository::FindAll().size();
        // The click callbacks hold a Ref and test it, so a page that outlives the presenter does
        // nothing when tapped.
        Self self(this);
        for (std::size_t n = 0; n < parties; ++n) {
            auto* page = engine::Instantiate(unitPageIndicator.Get(),
                                             unitPageIndicator->GetNode()->Parent());
            // The template is inactive, so its clone has to be switched on.
            page->GetNode()->SetActive(true);
            page->Initialize(static_cast<std::int32_t>(n), [self](std::int32_t number) {
                if (self) self->OnClickPageButton(number);
            });
            unitPageIndicatorList.emplace_back(page);
        }
    }
    if (stageNameText) stageNameText->SetText(masterStage->Name().value_or(""));
    if (stageInformationText)
        stageInformationText->SetText(masterStage->Information().value_or(""));
    // Start checks the stamina with the same ConsumeStamina rule, so the cost shown and the cost
    // checked agree.
    if (consumeStaminaText)
        consumeStaminaText->SetText(std::to_string(QuestRules::ConsumeStamina(*masterStage)));
    if (plotButton)
        Vornex::ExSceneNode::SafeSetActive(plotButton->GetNode(), masterStage->SummaryDisplay());
    InitializeAmulet();
    InitializeStageReward();
    InitializeUserChallenge();
    // Comes after the pages are built, since it also marks the page of the chosen party.
    OnClickPageButton(LocalUserRepository::LastSelectPartyNumber());
    return {};
}

// Returns without starting anything while the node is inactive. The flag then stays false, and
// OnEnable calls this again at the next showing.
engine::Task QuestDetailPresenter::ViewDidCreate() {
    Bind();
    // Started once, when the detail is first shown.
    if (buttonsStarted || !GetNode()->ActiveInHierarchy()) return {};
    buttonsStarted = true;
    // The buttons are set up once here, while InitializeAmulet runs again at later showings.
    InitializeAmuletButton();
    InitializeAmulet();
    // Each handler deals with one click and ends, so it is the loop that makes a button work a
    // second time.
    SubscribeButtonLoop(&QuestDetailPresenter::LoadStage);
    SubscribeButtonLoop(&QuestDetailPresenter::OnClickFormationButton);
    SubscribeButtonLoop(&QuestDetailPresenter::OnClickChallengeMissionButton);
    SubscribeButtonLoop(&QuestDetailPresenter::OnClickClearRewardButton);
    SubscribeButtonLoop(&QuestDetailPresenter::OnClickPlotButton);
    SubscribeButtonLoop(&QuestDetailPresenter::OnClickItemDetailsCloseButton);
    return {};
}

engine::Task QuestDetailPresenter::RefreshView() {
    if (!masterStage) return {};
    OnClickPageButton(LocalUserRepository::LastSelectPartyNumber());
    if (questDetailsPartyContentPresenter) questDetailsPartyContentPresenter->Initialize();
    return {};
}

void QuestDetailPresenter::InitializeAmuletButton() {
    for (auto* amulet :
         {amuletAutoFamiliarButtonPresenter.Get(), amuletExperienceButtonPresenter.Get(),
          amuletTreasureButtonPresenter.Get(), amuletSniperButtonPresenter.Get()})
        if (amulet) amulet->InitializeButton();
}

// The four buttons get the same popup and icon, so there is one item popup for them all, closed by
// CloseItemDetails.
void QuestDetailPresenter::InitializeAmulet() {
    engine::Node* popup = itemDetailsPopup.Get();
    engine::Image* popupIcon = itemDetailsIcon.Get();
    const std::pair<QuestDetailItemButtonController*, ItemType> amulets[] = {
        {amuletAutoFamiliarButtonPresenter.Get(), ItemType::AmuletAutoFamiliar},
        {amuletExperienceButtonPresenter.Get(), ItemType::AmuletExperience},
        {amuletTreasureButtonPresenter.Get(), ItemType::AmuletTreasure},
        {amuletSniperButtonPresenter.Get(), ItemType::AmuletSniper},
    };
    for (const auto& [amulet, type] : amulets)
        if (amulet) amulet->Initialize(type, popup, popupIcon);
}

void QuestDetailPresenter::InitializeStageReward() {
    // Lights as many icons as there are rewards, up to three: a quantity of 2 lights the first
    // two, 5 lights all three, and a missing stage counts as 0 and lights none.
    const std::int32_t rewards = masterStage ? masterStage->TotalRewardQuantity() : 0;
    Vornex::ExSceneNode::SafeSetActive(treasureIcon01.Get(), rewards > 0);
    Vornex::ExSceneNode::SafeSetActive(treasureIcon02.Get(), rewards > 1);
    Vornex::ExSceneNode::SafeSetActive(treasureIcon03.Get(), rewards > 2);
}

void QuestDetailPresenter::InitializeUserChallenge() {
    const std::int64_t id = masterStage ? masterStage->Id() : 0;
    engine::Node* icons[] = {challengeMissionIcon01.Get(), challengeMissionIcon02.Get(),
                             challengeMissionIcon03.Get()};
    // Challenge types count from 1 and the array from 0, so type 2 uses icons[1].
    for (int type = 1; type <= 3; ++type) {
        engine::Node* icon = icons[type - 1];
        Vornex::ExSceneNode::SafeSetActive(icon, QuestStageCounts::HasChallenge(id, type));
        // The cleared mark is a child of the icon, so it can only be looked up when the icon is
        // bound.
        if (icon)
            Vornex::ExSceneNode::SafeSetActive(icon->Find("ClearIcon"),
                                               QuestStageCounts::IsChallengeCleared(id, type));
    }
}

// Shows a party and marks its page. The number is the zero-based page index; one that matches no
// page leaves all of them unmarked.
void QuestDetailPresenter::OnClickPageButton(std::int32_t partyNumber) {
    if (questDetailsPartyContentPresenter)
        questDetailsPartyContentPresenter->UpdateView(partyNumber);
    for (std::size_t i = 0; i < unitPageIndicatorList.size(); ++i)
        if (auto* page = unitPageIndicatorList[i].Get())
            page->SetSprite(static_cast<std::int32_t>(i) == partyNumber);
}

std::vector<QuestPartyPageButton*> QuestDetailPresenter::PageButtons() const {
    std::vector<QuestPartyPageButton*> pages;
    // Pages whose node is gone are skipped, so a position in the result need not equal the party
    // number.
    for (const auto& page : unitPageIndicatorList)
        if (page) pages.push_back(page.Get());
    return pages;
}

// This wrapper and those below hand a Ref to a static coroutine. Its frame then holds that Ref
// instead of a bare this pointer, and the code can tell after each wait whether the presenter was
// destroyed.
engine::Task QuestDetailPresenter::LoadStage() {
    return Start(Self(this));
}
engine::Task QuestDetailPresenter::OnClickFormationButton() {
    return Formation(Self(this));
}
engine::Task QuestDetailPresenter::OnClickChallengeMissionButton() {
    return ChallengeMission(Self(this));
}
engine::Task QuestDetailPresenter::OnClickClearRewardButton() {
    return ClearReward(Self(this));
}
engine::Task QuestDetailPresenter::OnClickPlotButton() {
    return Plot(Self(this));
}
engine::Task QuestDetailPresenter::OnClickItemDetailsCloseButton() {
    return CloseItemDetails(Self(this));
}

// Runs the checks in order, chapter, party, stamina, and the first that fails shows its message
// and ends this click. Only when all pass does the start call go out.
engine::Task QuestDetailPresenter::Start(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->battleStartButton.Get());
    // The wait can last long enough for the view to close or the stage to change, so everything is
    // tested after it.
    if (!self || !IsTapTarget(self->battleStartButton.Get()) || !self->masterStage) co_return;
    // This copy keeps the stage alive and the same through the waits below, even if Initialize
    // stores another one.
    const auto stage = self->masterStage;
    auto chapter = stage->MasterChapter();
    // A stage whose chapter row is missing cannot be open.
    if (!chapter || !chapter->IsOpen()) {
        Play(SoundNameEnum::SeOpen001);
        co_await DialogWait::ShowOk(kClosedTitle, kClosedMessage);
        LevelUtility::GoTitleLevel();
        co_return;
    }
    // Takes the stored party number, the same source from which Initialize and RefreshView choose
    // the page.
    const std::int32_t partyNumber = LocalUserRepository::LastSelectPartyNumber();
    auto party = UserPartyNormalRepository::FindByPartyNumber(partyNumber);
    if (!QuestRules::HasMember(party.get())) {
        Play(SoundNameEnum::SeOpen001);
        co_await DialogWait::ShowOk(kPartyErrorTitle, kPartyErrorMessage);
        co_return;
    }
    if (!Validation::Common::EnoughStamina(QuestRules::ConsumeStamina(*stage))) {
        Play(SoundNameEnum::SeOpen001);
        // If stamina can be recovered, the recover screen opens. Otherwise the player is asked
        // whether to buy gems. Either way the battle does not start, and the player has to tap
        // again.
        if (QuestRules::CanRecoverStamina()) {
            StaminaRecoverEntrance::OpenStaminaRecover(false);
            co_return;
        }
        AlertDialogUtility::CreateAlertDialogBase(kGemShortTitle, kGemShortMessage)
            ->AddNegativeButton("いいえ", [](Vornex::AlertDialog* dialog) { dialog->Dismiss(); })
            ->AddPositiveButton("は　い",
                                [](Vornex::AlertDialog* dialog) {
                                    // The dialog is closed before the purchase screen opens.
                                    dialog->Dismiss();
                                    GemPurchaseEntrance::OpenGemPurchase();
                                })
            ->Show();
        co_return;
    }
    Play(SoundNameEnum::SeQuest001);
    auto amuletOn = [](const engine::Ref<QuestDetailItemButtonController>& amulet) {
        return amulet && amulet->IsActive();
    };
    // The flags are told apart by position alone, with treasure before experience, unlike the
    // order in InitializeAmulet. Swapped arguments would still compile.
    auto items = QuestRules::AmuletItemIds(amuletOn(self->amuletAutoFamiliarButtonPresenter),
                                           amuletOn(self->amuletTreasureButtonPresenter),
                                           amuletOn(self->amuletExperienceButtonPresenter),
                                           amuletOn(self->amuletSniperButtonPresenter));
    // Read before the call goes out, so it tells whether the user had a row for this stage before
    // this start. The callback carries it on to ShouldPlayBattle.
    const bool hadStageRow = UserStageRepository::FindByStageId(stage->Id()) != nullptr;
    auto client = std::make_shared<StartBattleHttpClient>(stage->Id(), partyNumber, items);
    // The lambda is no coroutine itself. It passes the Ref and the flag by value into a coroutine
    // that copies them into its own frame, so that one does not depend on the lambda's captures.
    TarvikHttpClient::Callback onSuccess = [self, hadStageRow](std::shared_ptr<ApiCallWait> reply) {
        return OnSuccessStartBattleApi(self, std::move(reply), hadStageRow);
    };
    co_await client->CallRetryAPI(onSuccess);
}

// Saves the battle record and picks the next scene. If the presenter or its stage is gone by the
// time the reply comes, nothing is saved and no scene is loaded.
engine::Task QuestDetailPresenter::OnSuccessStartBattleApi(Self self,
                                                           std::shared_ptr<ApiCallWait> /*reply*/,
                                                           bool hadStageRow) {
    if (!self || !self->masterStage) co_return;
    auto amuletOn = [](const engine::Ref<QuestDetailItemButtonController>& amulet) {
        return amulet && amulet->IsActive();
    };
    const std::int64_t stageId = self->masterStage->Id();
    // Saved before the scene change begins, while the amulet buttons can still be read. The flags
    // follow the same order as in AmuletItemIds.
    LocalBattleRepository::SaveStartBattleInfomation(
        stageId, LocalUserRepository::LastSelectPartyNumber(),
        amuletOn(self->amuletAutoFamiliarButtonPresenter),
        amuletOn(self->amuletTreasureButtonPresenter),
        amuletOn(self->amuletExperienceButtonPresenter),
        amuletOn(self->amuletSniperButtonPresenter));
    const bool playBattle = QuestRules::ShouldPlayBattle(stageId, hadStageRow);
    // Written for both routes and before either load starts.
    Vornex::LevelManager::Prefs().SetInt(kNextScenarioTypeId, 1);
    // On the screen stack's manager: the detail's own node goes when the scene changes.
    Vornex::LevelManager::Get().StartCoroutine(playBattle ? LoadBattleScene()
                                                          : LoadScenarioScene());
}

// Takes no Self, as does LoadScenarioScene, because neither may touch the detail once the scene is
// changing.
engine::Task QuestDetailPresenter::LoadBattleScene() {
    co_await BattleEntrance::Open();
}

engine::Task QuestDetailPresenter::LoadScenarioScene() {
    // The scenario entry is written before the load, so it is in place when the scene comes up.
    ScenarioEntry::WriteForStage(1);
    co_await Vornex::LevelManager::LoadSceneAsync(SceneName(SceneEnum::TarvikScenario));
}

// Needs no stage: TrackEvent tests for one itself, and the editor gets only the party number.
engine::Task QuestDetailPresenter::Formation(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->unitEditButton.Get());
    if (!self || !IsTapTarget(self->unitEditButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    self->TrackEvent(CustomEventName::QuestUnitEditButtonTapCount);
    // Tested before the push, so an unregistered screen leaves a log line and the detail stays as
    // it is.
    if (!LevelConfigFor(LevelState::Unit)) {
        engine::Log::Error("quest: the \"Unit\" screen is not registered");
        co_return;
    }
    // The party editor opens on the party the detail shows.
    ScreenEntrance::PushLevel(LevelState::Unit, LocalUserRepository::LastSelectPartyNumber());
}

engine::Task QuestDetailPresenter::ChallengeMission(Self self) {
    engine::TaskHandle click =
        Vornex::ExTrigger::OnClickAsCoroutine(self->challengeMissionButton.Get());
    co_await click;
    if (!self || !IsTapTarget(self->challengeMissionButton.Get()) || !self->masterStage) co_return;
    // A stage without challenge missions opens no pop-up and sends no event.
    auto rows = MasterChallengeMissionRepository::FindAllByStageId(self->masterStage->Id());
    if (!rows || rows->empty()) co_return;
    self->TrackEvent(CustomEventName::QuestChallengeMissionCheckCount);
    auto stage = self->masterStage;
    // The callback is registered before the push below, so that it is there when the level loads.
    // It holds its own copy of the stage and does not need the detail any more.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([stage](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<QuestDetailsChallengeMissionPresenter>();
        return pop ? pop->Initialize(stage) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::QuestDetailsChallengeMission), false);
}

// Works like ChallengeMission but does not look for rows first, so the pop-up also opens for a
// stage without rewards.
engine::Task QuestDetailPresenter::ClearReward(Self self) {
    engine::TaskHandle click =
        Vornex::ExTrigger::OnClickAsCoroutine(self->stageClearRewardButton.Get());
    co_await click;
    if (!self || !IsTapTarget(self->stageClearRewardButton.Get()) || !self->masterStage) co_return;
    self->TrackEvent(CustomEventName::QuestClearRewardCheckCount);
    auto stage = self->masterStage;
    auto& manager = Vornex::LevelManager::OnViewDidLoad([stage](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<QuestDetailsClearRewardPresenter>();
        return pop ? pop->Initialize(stage) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::QuestDetailsClearReward), false);
}

engine::Task QuestDetailPresenter::Plot(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->plotButton.Get());
    if (!self || !IsTapTarget(self->plotButton.Get()) || !self->masterStage) co_return;
    Play(SoundNameEnum::SeOpen001);
    self->TrackEvent(CustomEventName::QuestPlotButtonTapCount);
    // A stage without a summary still gets the dialog, with an empty text.
    co_await DialogWait::ShowOk(kPlotTitle, self->masterStage->Summary().value_or(""));
}

// The popup starts hidden, so the handler first waits until the close button is shown and only
// then for the click.
engine::Task QuestDetailPresenter::CloseItemDetails(Self self) {
    engine::Task shown = Vornex::ExTrigger::WhenShown(self->itemDetailsCloseButton.Get());
    co_await std::move(shown);
    // Two waits need two tests: the presenter can go while the popup is still closed, and the next
    // line would use it.
    if (!self) co_return;
    engine::TaskHandle click =
        Vornex::ExTrigger::OnClickAsCoroutine(self->itemDetailsCloseButton.Get());
    co_await click;
    if (!self || !IsTapTarget(self->itemDetailsCloseButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    Vornex::ExSceneNode::SafeSetActive(self->itemDetailsPopup.Get(), false);
}

// Sends nothing without a stage or its chapter, so callers need not test for them.
void QuestDetailPresenter::TrackEvent(CustomEventName name) const {
    if (!masterStage) return;
    auto chapter = masterStage->MasterChapter();
    if (!chapter) return;
    // The stage label is name and id run together: "Forest" with id 12 becomes "Forest12", which
    // keeps stages of the same name apart.
    OfferwallHelper::SetTrackEvent(
        CustomEventType::Quest, name, chapter->Name().value_or(""),
        masterStage->Name().value_or("") + std::to_string(masterStage->Id()), 0);
}

}  // namespace Tarvik
