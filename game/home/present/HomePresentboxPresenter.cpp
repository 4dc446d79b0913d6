/*
 * Shows the present box as a list of receivable presents or a history of received ones, and runs
 * the receiving of one or all of them. RefreshView loads the data for the current tab and rebuilds
 * the rows; each row in the list then gets its own click loop, which runs on the box. Receiving
 * compares the character storage from before the request with the presents to find new characters,
 * whose first-time scenes play after the dialog and the level refresh. The flows hold references
 * to the box and test them after waits, because a refresh or a closed level can remove what they
 * use.
 */
#include "game/home/present/HomePresentboxPresenter.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/api/TarvikException.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/home/api/ReceivePresentHttpClient.h"
#include "game/home/present/PresentboxFirstTimeSequence.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The format must contain "{0}": without it find gives npos and replace throws. The 3 is the
// length of that mark.
std::string Received(std::size_t count) {
    std::string text = HomePresentboxPresenter::kReceivedFormat;
    text.replace(text.find("{0}"), 3, std::to_string(count));
    return text;
}

// A snapshot of the player's storage rows, shared so that a callback can hold on to it while the
// request runs.
std::shared_ptr<PresentboxData::StorageList> StorageNow() {
    auto rows = std::make_shared<PresentboxData::StorageList>();
    for (const auto& row : UserStorageRepository::FindAll()) rows->push_back(row);
    return rows;
}

// "relationId" of a not-received entry, read as an integer; 0 when missing or not a number.
std::int64_t NotReceivedId(const engine::JsonValue& entry) {
    const auto* dict = entry.AsDict().get();
    if (!entry.IsDict() || !dict) return 0;
    const auto* id = dict->Find("relationId");
    if (!id) return 0;
    if (id->IsInteger()) return id->AsInteger();
    if (id->IsString()) {
        try {
            std::size_t used = 0;
            const std::int64_t value = std::stoll(id->AsString(), &used);
            // The whole string must be a number: for "12a" stoll reads 12 and sets used to 2,
            // which differs from the length 3, so the result is 0.
            return used == id->AsString().size() ? value : 0;
        } catch (const std::exception&) {
            // stoll throws on text without a leading number and on values out of range.
            return 0;
        }
    }
    return 0;
}

// Digs the list of refused presents out of the reply. A missing level, a missing key or a value of
// another type gives an empty list, which the caller reads as nothing having been refused.
engine::JsonList NotReceivedList(const std::shared_ptr<ApiCallWait>& reply) {
    if (!reply || !reply->Result() || !reply->Result()->Result()) return {};
    const auto* list = reply->Result()->Result()->Find("notReceivePresentList");
    if (!list || !list->IsList()) return {};
    return *list->AsList();
}

}  // namespace

engine::Task HomePresentboxPresenter::ViewDidLoad() {
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
        // The template stays unbound: a copy binds its own nodes, not the template's.
        if (auto* cell = presentboxListCellView.Get()) cell->GetNode()->SetActive(false);
    }
    // A fresh load starts on the list tab; the type has to be set first, since both the highlight
    // and the refresh read it.
    presentboxViewType = PresentboxViewType::List;
    HighlightTab();
    return RefreshView();
}

engine::Task HomePresentboxPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&HomePresentboxPresenter::OnClickListButton);
    SubscribeButtonLoop(&HomePresentboxPresenter::OnClickHistoryButton);
    SubscribeButtonLoop(&HomePresentboxPresenter::OnClickAllReceiveButton);
    // Rows built while the level was still inactive got no click loop from ReloadList, so they are
    // armed here.
    ArmCells();
    return {};
}

void HomePresentboxPresenter::OnEnable() {
    ArmCells();
}

// Clears the armed marks, so that the next OnEnable starts new loops for the rows.
void HomePresentboxPresenter::OnDisable() {
    for (auto& cell : cells_)
        if (cell) cell->SetArmed(false);
}

engine::Task HomePresentboxPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        std::string(Vornex::ExEnum::NameOf(AssetBundleCategoryType::Present)), true);
    return {};
}

// Reloads the data of the current tab and everything drawn from it. presentboxDataList must be
// replaced first, because the button, the empty message, the rows and the counter all read it.
engine::Task HomePresentboxPresenter::RefreshView() {
    const bool list = presentboxViewType == PresentboxViewType::List;
    auto rows = list ? PresentboxData::FindAllReceivable() : PresentboxData::FindAllHasReceived();
    // A query without a result is treated as an empty box.
    presentboxDataList = rows ? std::move(*rows) : PresentboxData::List{};
    // Receiving all makes sense only on the list tab with at least one present.
    if (allReceiveButton)
        allReceiveButton->GetNode()->SetActive(list && !presentboxDataList.empty());
    SetEmptyMessage();
    ReloadList();
    if (auto* text = currentPresentCountText.Get())
        text->SetText(std::to_string(presentboxDataList.size()) + " / " +
                      std::to_string(PresentboxData::kListLimit));
    if (auto* node = presentBoxCountRoot.Get()) node->SetActive(list);
    if (auto* node = listWarningSceneNode.Get()) node->SetActive(list);
    return {};
}

void HomePresentboxPresenter::SetEmptyMessage() {
    engine::Text* text = emptyText.Get();
    if (!text) return;
    text->GetNode()->SetActive(presentboxDataList.empty());
    text->SetText(presentboxViewType == PresentboxViewType::List ? kEmptyList : kEmptyHistory);
}

void HomePresentboxPresenter::HighlightTab() {
    for (auto [button, type] : {std::pair{listButton.Get(), PresentboxViewType::List},
                                std::pair{historyButton.Get(), PresentboxViewType::History}}) {
        if (!button) continue;
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(type == presentboxViewType ? kSelectedTabSprite
                                                        : kUnSelectedTabSprite);
    }
}

std::vector<PresentboxListCellView*> HomePresentboxPresenter::Cells() const {
    std::vector<PresentboxListCellView*> out;
    for (const auto& cell : cells_)
        if (cell) out.push_back(cell.Get());
    return out;
}

// Replaces the rows with new copies of the template. Old nodes are destroyed at once, which ends
// the loops still holding a reference to them.
void HomePresentboxPresenter::ReloadList() {
    for (auto& cell : cells_)
        if (cell) engine::DestroyImmediate(cell->GetNode());
    cells_.clear();
    PresentboxListCellView* original = presentboxListCellView.Get();
    engine::ScrollRect* scroller = presentboxListScroller.Get();
    if (!original || !scroller) return;
    // A scroller without a content rect takes the rows under its own node.
    engine::Node* content =
        scroller->Content() ? scroller->Content()->GetNode() : scroller->GetNode();
    for (std::size_t i = 0; i < presentboxDataList.size(); ++i) {
        engine::Node* node = engine::Instantiate(original->GetNode(), content);
        node->SetName("present_" + std::to_string(i));
        node->SetActive(true);
        auto* cell = node->GetComponent<PresentboxListCellView>();
        cell->SetData(presentboxDataList[i], presentboxViewType);
        cells_.emplace_back(cell);
    }
    // Does nothing in the history, whose rows can't be received, or while the level is inactive.
    ArmCells();
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

// Once the level is live: a level still loading cannot run tasks yet.
void HomePresentboxPresenter::ArmCells() {
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
    if (presentboxViewType != PresentboxViewType::List) return;
    for (auto& cell : cells_)
        if (cell && !cell->Armed()) {
            // Marked before the loop starts, so repeated calls from ViewDidCreate, OnEnable and
            // ReloadList don't give a row a second loop.
            cell->SetArmed();
            StartCoroutine(CellLoop(Self(this), cell));
        }
}

engine::Task HomePresentboxPresenter::OnClickListButton() {
    return Tab(Self(this), PresentboxViewType::List);
}
engine::Task HomePresentboxPresenter::OnClickHistoryButton() {
    return Tab(Self(this), PresentboxViewType::History);
}
engine::Task HomePresentboxPresenter::OnClickAllReceiveButton() {
    return AllReceive(Self(this));
}

engine::Task HomePresentboxPresenter::Tab(Self self, PresentboxViewType type) {
    engine::Button* button =
        type == PresentboxViewType::List ? self->listButton.Get() : self->historyButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    // self is tested first: once the box is gone, the button pointer is not looked at.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // The new type must be in place before the highlight and the refresh, which both work from it.
    self->presentboxViewType = type;
    self->HighlightTab();
    co_await self->RefreshView();
}

// The receive loop of one row runs on the box: a refresh replaces the rows, and the flow a
// row started must outlive it. A replaced row's wait ends quietly.
engine::Task HomePresentboxPresenter::CellLoop(Self self,
                                               engine::Ref<PresentboxListCellView> cell) {
    while (self && cell) {
        engine::Button* button = cell->receiveButton.Get();
        if (!button) co_return;
        co_await ButtonAnimationUtility::OnAnimationClickOrGoneAsCoroutine(button);
        // During the wait the box, the row or its button may have gone; the raw pointer from above
        // is therefore not reused, and the button is read again through its reference.
        if (!self || !cell || !cell->receiveButton) co_return;
        if (!IsTapTarget(cell->receiveButton.Get())) {
            // Lets a frame pass before listening again, so a button that can't be tapped doesn't
            // keep the loop busy within one frame.
            co_await engine::NextFrame();
            continue;
        }
        // Awaited, so this row takes no further tap until its flow is over. The data is passed as
        // a shared pointer and outlives the row if a refresh destroys it.
        co_await ReceiveOne(self, cell->Data());
    }
}

// Receives one present. A reached limit and an expired present are settled on the device without a
// request, the limit being tested first; otherwise the reply goes to one of the two static
// callbacks.
engine::Task HomePresentboxPresenter::ReceiveOne(Self self, std::shared_ptr<PresentboxData> data) {
    Play(SoundNameEnum::SeOpen001);
    if (!self || !data) co_return;
    const auto& row = *data->UserPresentBox();
    if (row.HasLimitReached()) {
        AlertDialogUtility::ShowDialogOkWithoutReturn(kLimitTitle, kLimitMessage);
        co_return;
    }
    if (row.IsExpired()) {
        co_await DialogWait::ShowOk(kExpiredTitle, kExpiredMessage);
        co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
        co_return;
    }
    // Must be taken before the request, as the receipt may add the character to the storage, and
    // it would then no longer look new.
    auto before = StorageNow();
    const std::int64_t id = row.Id();
    auto client = std::make_shared<ReceivePresentHttpClient>(Ids{id});
    // Holds the data and the snapshot but not the box, so the dialogs can go on after the box has
    // been replaced.
    TarvikHttpClient::Callback onSuccess = [data, before](std::shared_ptr<ApiCallWait>) {
        return OnSuccessReceiveOne(data, before);
    };
    TarvikHttpClient::Callback onFailure = [id](std::shared_ptr<ApiCallWait> reply) {
        return OnFailureReceiveOne(std::move(reply), id);
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

// Confirms the receipt, refreshes the level and only then starts the first-time scene, if the
// character was absent from the earlier storage and has such a scene.
engine::Task HomePresentboxPresenter::OnSuccessReceiveOne(
    std::shared_ptr<PresentboxData> data, std::shared_ptr<PresentboxData::StorageList> before) {
    co_await DialogWait::ShowOk(kConfirmTitle, Received(1));
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
    if (!data->IsNewCharacter(*before)) co_return;
    auto character =
        MasterCharacterRepository::FindById(data->UserPresentBox()->RelationMasterId());
    if (!PresentboxData::FirstTimeScenarioExists(character)) co_return;
    PresentboxFirstTimeSequence::PlaySingle(character);
}

engine::Task HomePresentboxPresenter::OnFailureReceiveOne(std::shared_ptr<ApiCallWait> reply,
                                                          std::int64_t id) {
    try {
        // Rethrown to find out its type: NotFindPresent alone continues below, and any other error
        // ends the flow here.
        if (reply && reply->Error()) std::rethrow_exception(reply->Error());
    } catch (const TarvikException& error) {
        if (error.ResultCode() != ResultCodeType::NotFindPresent) co_return;
    } catch (...) {
        co_return;
    }
    // The try block is also passed when there was no error at all, and that case stops here.
    if (!reply || !reply->Error()) co_return;
    // The server has no such present: the device's copy is mended at the next start.
    LocalUserRepository::SaveShouldGetUserData(true);
    // Marked as received on the device, along with the flag above, before the dialog opens, so
    // both are set while the player is still reading it.
    UserPresentBoxRepository::SetForceReceived(id);
    co_await DialogWait::ShowOk(kConfirmTitle, kGoneMessage);
    AlertDialogUtility::GoTitleLevel();
}

engine::Task HomePresentboxPresenter::AllReceive(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->allReceiveButton.Get());
    if (!self || !IsTapTarget(self->allReceiveButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Kept in the box because GetPlayScenarioCharacterList reads it once the reply is in.
    self->beforeUserStorageList = *StorageNow();
    auto ids = std::make_shared<Ids>();
    // Asks the repository again instead of using the rows on screen, so the request names what is
    // receivable at the time of the tap.
    if (auto rows = UserPresentBoxRepository::FindAllReceivable())
        for (const auto& row : *rows) ids->push_back(row->Id());
    auto client = std::make_shared<ReceivePresentHttpClient>(*ids);
    // Shares ids with the callback, which needs their number to work out how many presents were
    // received.
    TarvikHttpClient::Callback onSuccess = [self, ids](std::shared_ptr<ApiCallWait> reply) {
        return OnSuccessReceiveAll(self, std::move(reply), ids);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task HomePresentboxPresenter::OnSuccessReceiveAll(Self self,
                                                          std::shared_ptr<ApiCallWait> reply,
                                                          std::shared_ptr<Ids> ids) {
    const engine::JsonList notReceived = NotReceivedList(reply);
    std::string message = Received(ids->size());
    if (!notReceived.empty()) {
        // Signed on purpose, since unsigned sizes would wrap below zero. With 10 requested and 3
        // refused, k is 7 and the message says so; with 10 refused, k is 0 and the limit dialog is
        // shown instead.
        const auto k =
            static_cast<std::int64_t>(ids->size()) - static_cast<std::int64_t>(notReceived.size());
        if (k <= 0) {
            AlertDialogUtility::ShowDialogOkWithoutReturn(kLimitTitle, kLimitMessage);
            co_return;
        }
        message = Received(static_cast<std::size_t>(k)) + kPartlyLine;
    }
    std::deque<MasterCharacter> queue;
    // Worked out before the dialog and the refresh, while the box and its rows from before the
    // receipt are still at hand.
    if (self) queue = self->GetPlayScenarioCharacterList(self->presentboxDataList, notReceived);
    co_await DialogWait::ShowOk(kConfirmTitle, message);
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
    if (!queue.empty()) PresentboxFirstTimeSequence::PlayAll(std::move(queue));
}

// Gives the characters whose first-time scene should play, in the order of the presents. Refused
// presents are left out, and so are characters who were already in beforeUserStorageList.
std::deque<HomePresentboxPresenter::MasterCharacter>
HomePresentboxPresenter::GetPlayScenarioCharacterList(
    const std::optional<PresentboxData::List>& rows,
    const engine::JsonList& notReceivePresentList) const {
    std::deque<MasterCharacter> queue;
    if (!rows || rows->empty()) return queue;
    std::set<std::int64_t> notReceived;
    // Unreadable entries become 0, and several of them collapse into one in the set.
    for (const auto& entry : notReceivePresentList) notReceived.insert(NotReceivedId(entry));
    std::vector<std::int64_t> order;
    std::set<std::int64_t> seen;
    for (const auto& data : *rows) {
        if (!data || !data->IsNewCharacter(beforeUserStorageList)) continue;
        const auto& row = *data->UserPresentBox();
        if (notReceived.count(row.Id())) continue;
        // insert reports whether the id is new, so a character sent twice plays once: ids 7, 9, 7
        // give the order 7, 9.
        if (seen.insert(row.RelationMasterId()).second) order.push_back(row.RelationMasterId());
    }
    for (std::int64_t characterId : order) {
        auto character = MasterCharacterRepository::FindById(characterId);
        // A character without a master row or without a first-time scene is dropped, so the queue
        // can be empty even when new characters came in.
        if (character && PresentboxData::FirstTimeScenarioExists(character))
            queue.push_back(character);
    }
    return queue;
}

}  // namespace Tarvik
