/*
 * Runs the mission screen: it switches between category panels and claims mission rewards, singly
 * or all together. ViewDidLoad binds the fields, fills the achievement and symbol panels and
 * subscribes the buttons; ViewDidCreate then arms the rows. An armed row has a CellLoop that waits
 * for its button, sends the claim and, on success, shows a message and refreshes the front main
 * level. Receive-all sends its claims in sequence and refreshes the lists itself. Whenever the
 * lists are refilled, ArmCells has to run again for the new rows.
 */
#include "game/home/mission/HomeMissionPresenter.h"

#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/home/api/ReceiveMissionRewardHttpClient.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/ItemCategoryType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// Used to switch the panels and to arm the rows; a category left out would keep its panel's state
// and get no claim loops.
constexpr MissionCategoryType kCategories[] = {
    MissionCategoryType::Normal, MissionCategoryType::Monthly, MissionCategoryType::Achieve,
    MissionCategoryType::Symbol, MissionCategoryType::Event};

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Replaces the first {0} and the first {1}, three characters each: "{0}: {1}" with "A" and "B"
// gives "A: B". Both marks must be in the format, because replace throws when find returns npos.
std::string Fill(std::string format, const std::string& first, const std::string& second) {
    format.replace(format.find("{0}"), 3, first);
    format.replace(format.find("{1}"), 3, second);
    return format;
}

}  // namespace

// Null for an unbound panel or a value outside the five cases, so callers that loop over
// categories check the result.
MissionListPresenter* HomeMissionPresenter::PanelOf(MissionCategoryType category) const {
    switch (category) {
        case MissionCategoryType::Normal:
            return normalMissionPresenter.Get();
        case MissionCategoryType::Monthly:
            return monthlyMissionPresenter.Get();
        case MissionCategoryType::Achieve:
            return achievementMissionPresenter.Get();
        case MissionCategoryType::Symbol:
            return symbolMissionPresenter.Get();
        case MissionCategoryType::Event:
            return eventMissionPresenter.Get();
    }
    return nullptr;
}

engine::Button* HomeMissionPresenter::TabOf(MissionCategoryType category) const {
    switch (category) {
        case MissionCategoryType::Normal:
            return normalButton.Get();
        case MissionCategoryType::Monthly:
            return monthlyButton.Get();
        case MissionCategoryType::Achieve:
            return achievementButton.Get();
        case MissionCategoryType::Symbol:
            return symbolButton.Get();
        case MissionCategoryType::Event:
            return eventButton.Get();
    }
    return nullptr;
}

engine::Task HomeMissionPresenter::ViewDidLoad() {
    // Has to come first: the two Initialize calls below use the bound panels without a null check.
    SetFieldsFromSceneNodes();
    achievementMissionPresenter->Initialize(
        MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Achieve));
    symbolMissionPresenter->Initialize(
        MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Symbol));
    // Sets the opening tab, which also hides the other panels.
    SetActiveMissionList(MissionCategoryType::Achieve);
    // Each handler deals with one tap and then finishes; the repeating is left to
    // SubscribeButtonLoop.
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickNormalButton);
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickMonthlyButton);
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickAchievementButton);
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickSymbolButton);
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickEventButton);
    SubscribeButtonLoop(&HomeMissionPresenter::OnClickAllReceiveButton);
    // Decided once: a claim later does not bring a tab back.
    for (auto category : {MissionCategoryType::Achieve, MissionCategoryType::Symbol}) {
        MissionListPresenter* panel = PanelOf(category);
        engine::Button* tab = TabOf(category);
        if (!panel || !tab || !panel->IsEmpty()) continue;
        if (auto* changer = tab->GetNode()->GetComponent<NormalButtonChanger>()) {
            // The sprite names are set before DisableButton is called, so the changer already
            // holds this screen's tab sprites.
            changer->selectedSprite = kSelectedTabSprite;
            changer->unSelectedSprite = kUnSelectedTabSprite;
            changer->DisableButton(true);
        } else {
            // A tab without a changer is only made unresponsive and keeps its sprite.
            tab->SetInteractable(false);
        }
    }
    return {};
}

// ArmCells does nothing while the screen's node is inactive; this is the first arming, and
// RefreshLists repeats it.
engine::Task HomeMissionPresenter::ViewDidCreate() {
    ArmCells();
    return {};
}

engine::Task HomeMissionPresenter::RefreshView() {
    RefreshLists();
    return {};
}

void HomeMissionPresenter::RefreshLists() {
    if (auto* panel = achievementMissionPresenter.Get())
        panel->RefreshScroll(
            MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Achieve));
    if (auto* panel = symbolMissionPresenter.Get())
        panel->RefreshScroll(
            MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Symbol));
    // Comes after both refreshes, as the rows they create have no claim loop yet.
    ArmCells();
}

engine::Task HomeMissionPresenter::ViewWillUnload() {
    // The enum's name serves as the category key of the bundles to unload.
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::Mission)), true);
    return {};
}

// Leaves one panel showing and one tab lit; it changes what is visible and does not refill any
// list. Unbound panels and tabs are passed over.
void HomeMissionPresenter::SetActiveMissionList(MissionCategoryType category) {
    activeCategory_ = category;
    for (auto c : kCategories) {
        if (auto* panel = PanelOf(c)) panel->GetNode()->SetActive(c == category);
        if (engine::Button* tab = TabOf(c))
            if (auto* image = tab->GetNode()->GetComponent<engine::Image>())
                image->SetSprite(c == category ? kSelectedTabSprite : kUnSelectedTabSprite);
    }
    if (auto* node = eventMissionExpirationDate.Get())
        node->SetActive(category == MissionCategoryType::Event);
    if (auto* node = normalMissionChangeableTime.Get())
        node->SetActive(category == MissionCategoryType::Normal);
}

// The rows' claim loops run on the screen: a hidden panel's rows cannot run tasks, and a
// refresh replaces the rows while a claim's dialog is still up.
void HomeMissionPresenter::ArmCells() {
    // The loops are started on this node, so there is nothing to arm until it is active.
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
    for (auto c : kCategories)
        if (auto* panel = PanelOf(c))
            for (MissionListCellPresenter* cell : panel->Cells())
                if (cell && !cell->Armed()) {
                    // The mark makes later calls pass over this row; two loops on one button would
                    // send two claims for a single tap.
                    cell->SetArmed();
                    StartCoroutine(
                        CellLoop(Self(this), engine::Ref<MissionListCellPresenter>(cell)));
                }
}

engine::Task HomeMissionPresenter::OnClickNormalButton() {
    return Tab(Self(this), MissionCategoryType::Normal);
}
engine::Task HomeMissionPresenter::OnClickMonthlyButton() {
    return Tab(Self(this), MissionCategoryType::Monthly);
}
engine::Task HomeMissionPresenter::OnClickAchievementButton() {
    return Tab(Self(this), MissionCategoryType::Achieve);
}
engine::Task HomeMissionPresenter::OnClickSymbolButton() {
    return Tab(Self(this), MissionCategoryType::Symbol);
}
engine::Task HomeMissionPresenter::OnClickEventButton() {
    return Tab(Self(this), MissionCategoryType::Event);
}
engine::Task HomeMissionPresenter::OnClickAllReceiveButton() {
    return AllReceive(Self(this));
}

engine::Task HomeMissionPresenter::Tab(Self self, MissionCategoryType category) {
    engine::Button* tab = self->TabOf(category);
    co_await self->OnAnimationClickAsCoroutine(tab);
    // The screen may have gone during the wait, or the wait may have ended without a usable tap;
    // either way the panel stays as it was.
    if (!self || !IsTapTarget(tab)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->SetActiveMissionList(category);
}

// Picks the wording by reward: an item of the Symbol category is reported as received, other items
// and characters as sent to the present box. An item missing from the master data counts as not a
// symbol. Other relation types give an empty string.
std::string HomeMissionPresenter::RewardMessage(const MasterMissionEntity& mission) {
    const std::string name = mission.Name().value_or("");
    switch (mission.RelationTypeId()) {
        case RelationType::Item: {
            auto item = MasterItemRepository::FindById(mission.RelationMasterId());
            const bool symbol = item && item->CategoryId() == ItemCategoryType::Symbol;
            return Fill(symbol ? kReceivedFormat : kSentFormat, name, mission.RewardToString());
        }
        case RelationType::Character:
            return Fill(kSentFormat, name, mission.RewardToString());
        default:
            return {};
    }
}

engine::Task HomeMissionPresenter::CellLoop(Self self, engine::Ref<MissionListCellPresenter> cell) {
    while (self && cell) {
        engine::Button* button = cell->receiveButton.Get();
        if (!button) co_return;
        // A row a refresh replaces ends its wait quietly.
        co_await ButtonAnimationUtility::OnAnimationClickOrGoneAsCoroutine(button);
        // Both the screen and the row can vanish during the wait, so they are tested again before
        // the row is read.
        if (!self || !cell || !cell->receiveButton) co_return;
        // A row without data cannot be claimed; the loop gives back a frame and waits again.
        if (!IsTapTarget(cell->receiveButton.Get()) || !cell->MissionListCellInfo()) {
            co_await engine::NextFrame();
            continue;
        }
        Play(SoundNameEnum::SeOk001);
        auto mission = cell->MissionListCellInfo()->MasterMission();
        auto client = std::make_shared<ReceiveMissionRewardHttpClient>(mission->Id());
        // The callback holds the mission and not the row, so the message can still be built after
        // a refresh has replaced the row.
        TarvikHttpClient::Callback onSuccess = [mission](std::shared_ptr<ApiCallWait>) {
            return OnSuccessReceiveMissionRewardApi(mission);
        };
        // The loop listens to the button again only after this call ends, so further taps on the
        // row start no second claim meanwhile.
        co_await client->CallRetryAPI(onSuccess);
    }
}

// Takes the pointer by value so the mission outlives the row. An empty message skips the dialog,
// but the refresh still runs.
engine::Task HomeMissionPresenter::OnSuccessReceiveMissionRewardApi(
    std::shared_ptr<MasterMissionEntity> mission) {
    const std::string message = RewardMessage(*mission);
    if (!message.empty()) co_await DialogWait::ShowOk(kRewardTitle, message);
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
}

engine::Task HomeMissionPresenter::AllReceive(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->allReceiveButton.Get());
    if (!self || !IsTapTarget(self->allReceiveButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Asks MissionCellLists instead of the panels, so the tab on show makes no difference.
    auto list = MissionCellLists::GetReceivableMissionList();
    if (!list || list->empty()) {
        AlertDialogUtility::ShowDialogOkWithoutReturn(kConfirmTitle, kNothingMessage);
        co_return;
    }
    // Only the ids are kept for the claims, which go out without a success callback and so bring
    // up no reward message of their own.
    std::vector<std::int64_t> ids;
    for (const auto& cell : *list) ids.push_back(cell.MasterMission()->Id());
    // One by one, a pause after each; a refused claim does not stop the rest.
    for (std::int64_t id : ids) {
        auto client = std::make_shared<ReceiveMissionRewardHttpClient>(id);
        co_await client->CallRetryAPI();
        co_await engine::WaitForSeconds(kReceiveAllWaitSeconds);
    }
    co_await DialogWait::ShowOk(kRewardTitle, kAllSentMessage);
    // The screen may have closed while the dialog was up; if it still stands, its rows are rebuilt
    // and armed.
    if (self) self->RefreshLists();
}

}  // namespace Tarvik
