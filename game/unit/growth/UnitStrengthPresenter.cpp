/*
 * Runs the strengthening screen: a grid of characters, one selected entry, and buttons that level
 * it up or switch its evolution. A growth tap first changes the entry and holdExperience_ on the
 * device; the server usually hears of it later, through SendPending. Changing tab, opening sort or
 * filter, a long press, back and home all wait for SendPending and stop there if the request is
 * refused. The grid and characterDataList_ share the same entries, so a changed entry only needs
 * its cells refreshed. Handlers that wait are static coroutines holding a Ref to the presenter,
 * which they test again after the tap animation and after sending.
 */
#include "game/unit/growth/UnitStrengthPresenter.h"

#include <map>

#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/api/StrengthenFamiliarHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "game/unit/growth/GrowthScreens.h"
#include "game/unit/growth/StorageConversion.h"

namespace Tarvik {

namespace {

// The evolution button stands inside its changer, which carries its look.
void ShowEvolution(NormalButtonChanger* changer, bool active) {
    if (changer) changer->GetNode()->SetActive(active);
}

}  // namespace

// The order matters: scene nodes are bound before any field is used, and the held experience is
// read before RefreshView, because drawing the first selected entry compares its cost with that
// amount. The tab, growth, evolution, sort and filter buttons are subscribed last, so none of
// these handlers runs while the first list is being filled.
engine::Task UnitStrengthPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The enabled look keeps the layout's picture.
    StorageConversion::KeepButtonLook(growthButtonNormalButtonChanger.Get());
    StorageConversion::KeepButtonLook(evolutionButtonNormalButtonChanger.Get());
    Vornex::ExTrigger::OnForceClick(unitButton.Get(), 2);
    unitViewType_ = UnitViewType::Weapon;
    Self self(this);
    // Both callbacks live on in the grid, so they capture the Ref and not `this`, and do nothing
    // once the presenter is gone.
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform* cell) {
                // A tap on the entry already selected is dropped here, which spares a redraw.
                if (self && CharacterGridScreen::IsNewSelection(self->selectedCharacterData_, view))
                    self->UpdateView(std::move(view), cell);
                return engine::Task();
            },
            [self](std::shared_ptr<CharacterData> view) {
                return self && view ? LongClick(self, std::move(view)) : engine::Task();
            });
    // With no experience row the amount held is 0, not an error.
    auto experience = UserItemRepository::FindExperience();
    holdExperience_ = experience ? experience->Quantity() : 0;
    // The screen opens on the weapon view; ResetForView shows this button again for the other
    // view.
    ShowEvolution(evolutionButtonNormalButtonChanger.Get(), false);
    co_await RefreshView();
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickEvolutionButton);
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickUnitButton);
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickFamiliarButton);
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickGrowthButton);
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitStrengthPresenter::OnClickFilterButton);
}

// Rebuilds the list for unitViewType_ and refills the grid. The builder returns new entries, so
// unsent growth has to be carried over by hand from the old ones before characterDataList_ is
// replaced.
engine::Task UnitStrengthPresenter::RefreshView() {
    Self self(this);
    if (UnitStrengthView* view = unitStrengthView.Get()) {
        view->SetSortName(unitViewType_);
        CharacterGridScreen::ParkCursor(view->Cursor(), view->GetNode());
    }
    // Level-ups not sent yet stay on the rebuilt entries: the experience they cost is spent.
    std::map<std::int64_t, std::shared_ptr<CharacterData>> pending;
    // Keyed by the id of the character group, since the old and new entry objects have only their
    // data in common. Entries without growth or without a group are left out.
    for (const auto& entry : characterDataList_)
        if (entry && entry->HasGrowthed() && entry->UserCharacterGroup())
            pending[entry->UserCharacterGroup()->Id()] = entry;
    auto list = CharacterListBuilder::ToSortCharacterDataByUnitViewType(unitViewType_, false);
    if (list)
        for (const auto& entry : *list)
            if (entry && entry->UserCharacterGroup())
                if (auto it = pending.find(entry->UserCharacterGroup()->Id()); it != pending.end())
                    entry->KeepGrowthOf(*it->second);
    // The list is copied before it is moved into Refill below. The copy holds the same entry
    // pointers, so growth made through this list also shows in the grid. A null list from the
    // builder leaves an empty one here.
    characterDataList_ = list ? *list : CharacterDataList{};
    // Handed to the refill to call with a cell; the selection is made there and not after the
    // await, as the cursor needs that cell.
    CharacterGridScreen::OnFilled selectFirst = [self](engine::RectTransform* cell) {
        if (self) self->SelectFirst(cell);
    };
    co_await CharacterGridScreen::Refill(unitGridDataPresenter, std::move(list),
                                         GetNode()->ActiveInHierarchy(), std::move(selectFirst));
}

// An empty list selects null, which puts the panel on its placeholders and turns both buttons to
// their disabled look.
void UnitStrengthPresenter::SelectFirst(engine::RectTransform* cell) {
    UpdateView(characterDataList_.empty() ? nullptr : characterDataList_.front(), cell);
}

// With nothing selected there is no entry for the cursor to point at, so it is left alone.
engine::Task UnitStrengthPresenter::ViewDidDisplay() {
    if (!selectedCharacterData_ || !unitStrengthView) co_return;
    co_await CharacterGridScreen::PlaceCursorOnFirstCell(
        unitGridDataPresenter, engine::Ref<UnitCursorController>(unitStrengthView->Cursor()));
}

// A voice started by Growth may still be playing when the screen goes away.
engine::Task UnitStrengthPresenter::ViewWillUnload() {
    SoundManager::StopAllVoice();
    return {};
}

// Depends on both the entry and the experience held, so its answer can change after each purchase
// or refund; SetButtons must follow either.
bool UnitStrengthPresenter::GrowthEnabled() const {
    return selectedCharacterData_ && selectedCharacterData_->CanStrengthen(holdExperience_);
}

bool UnitStrengthPresenter::EvolutionEnabled() const {
    return selectedCharacterData_ && selectedCharacterData_->CanEvolution();
}

// With no selection both conditions are false, so both buttons take the disabled look.
void UnitStrengthPresenter::SetButtons() {
    if (NormalButtonChanger* changer = growthButtonNormalButtonChanger.Get())
        changer->SetActiveButton(GrowthEnabled());
    if (NormalButtonChanger* changer = evolutionButtonNormalButtonChanger.Get())
        changer->SetActiveButton(EvolutionEnabled());
}

// The common last step after the selection, a level or the held experience changes. It reads the
// fields, so they must be up to date before the call; a null selection is allowed and gives the
// default panel.
void UnitStrengthPresenter::RedrawSelected() {
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) grid->RefreshActiceCellViews();
    if (UnitStrengthView* view = unitStrengthView.Get())
        view->SetData(selectedCharacterData_.get(), holdExperience_);
    SetButtons();
}

// Makes `character` the selection; null clears it. MarkSelected needs the pointer, so it runs
// before the move below, after which the parameter is empty. A null cell leaves the cursor where
// it is.
void UnitStrengthPresenter::UpdateView(std::shared_ptr<CharacterData> character,
                                       engine::RectTransform* cell) {
    CharacterGridScreen::MarkSelected(characterDataList_, character);
    UnitStrengthView* view = unitStrengthView.Get();
    if (view && view->Cursor() && cell) view->Cursor()->SetCursor(cell);
    selectedCharacterData_ = std::move(character);
    RedrawSelected();
}

// Builds one request from every entry with unsent growth. The two vectors run in parallel, and
// each level is the one to reach, not the number of steps: rows 501 and 502 raised to 12 and 7
// give ids {501, 502} and levels {12, 7}.
std::shared_ptr<StrengthenHttpClient> UnitStrengthPresenter::ExecuteStrengthApi() const {
    std::vector<std::int64_t> ids;
    std::vector<std::int32_t> levels;
    for (const auto& entry : characterDataList_) {
        if (!entry || !entry->HasGrowthed()) continue;
        ids.push_back(entry->GetUserCharacter()->Id());
        levels.push_back(entry->Level());
    }
    if (ids.empty()) return nullptr;
    // The request type follows the view shown, so this must run before unitViewType_ is changed.
    if (unitViewType_ == UnitViewType::Weapon)
        return std::make_shared<StrengthenWeaponHttpClient>(std::move(ids), std::move(levels));
    return std::make_shared<StrengthenFamiliarHttpClient>(std::move(ids), std::move(levels));
}

// Callers pass `sent` as false, and only an empty request or the success callback makes it true,
// so a refusal needs no signal of its own. It is a shared pointer because the callbacks write to
// it from outside the caller's frame.
engine::Task UnitStrengthPresenter::SendPending(Self self, std::shared_ptr<bool> sent) {
    std::shared_ptr<StrengthenHttpClient> client = self->ExecuteStrengthApi();
    if (!client) {
        *sent = true;
        co_return;
    }
    TarvikHttpClient::Callback onSuccess = [self, sent](std::shared_ptr<ApiCallWait>) {
        *sent = true;
        // The reply rewrote the rows: the entries read them afresh.
        if (self)
            for (auto& entry : self->characterDataList_)
                if (entry) entry->Dispose();
        return engine::Task();
    };
    // The entries of this request are noted before the wait, so a refusal reverts exactly those,
    // even if characterDataList_ has been rebuilt by then.
    std::vector<std::shared_ptr<CharacterData>> carried;
    for (const auto& entry : self->characterDataList_)
        if (entry && entry->HasGrowthed()) carried.push_back(entry);
    TarvikHttpClient::Callback onFailure = [self, carried](std::shared_ptr<ApiCallWait>) {
        if (self) self->RevertRefused(carried);
        return engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

// Each entry adds its cost back to holdExperience_ in turn, and the stored amount is written once
// after the loop. With 300 held and two entries that cost 500 and 200, the sum goes 800, then
// 1000, and 1000 is stored.
void UnitStrengthPresenter::RevertRefused(
    const std::vector<std::shared_ptr<CharacterData>>& entries) {
    for (const auto& entry : entries)
        if (entry) entry->RevertGrowth(holdExperience_);
    UserItemRepository::UpdateExperience(holdExperience_);
    RedrawSelected();
}

// Expects unitViewType_ to be set already, as the tab looks, the evolution button and the new list
// all follow it. The selection is dropped before the refresh, so a growth or evolution tap during
// the refill finds nothing to act on.
engine::Task UnitStrengthPresenter::ResetForView(Self self) {
    if (UnitStrengthView* view = self->unitStrengthView.Get()) {
        view->SetActiveDummyObject(self->unitViewType_);
        if (view->Cursor()) view->Cursor()->SetActiveCursor(false);
    }
    self->selectedCharacterData_.reset();
    ShowEvolution(self->evolutionButtonNormalButtonChanger.Get(),
                  self->unitViewType_ == UnitViewType::FamiliarAndArticat);
    co_await self->RefreshView();
}

// Not a coroutine itself: it passes a Ref by value to a static one, whose frame keeps that copy. A
// member coroutine would keep only `this`, which could dangle after a wait. The other click
// handlers do the same.
engine::Task UnitStrengthPresenter::OnClickUnitButton() {
    return Tab(Self(this), unitButton.Get(), UnitViewType::Weapon);
}
engine::Task UnitStrengthPresenter::OnClickFamiliarButton() {
    return Tab(Self(this), familiarButton.Get(), UnitViewType::FamiliarAndArticat);
}

engine::Task UnitStrengthPresenter::Tab(Self self, engine::Button* button, UnitViewType view) {
    // The tab shown takes no taps: the loop comes back next frame.
    if (self->unitViewType_ == view) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    // The animation takes time, so everything is tested again: the presenter may be gone, the
    // button may no longer take taps, or another tap may have changed the view.
    if (!self || !IsTapTarget(button) || self->unitViewType_ == view) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    auto sent = std::make_shared<bool>(false);
    co_await SendPending(self, sent);  // what is pending goes with the kind still shown
    if (!self || !*sent) co_return;
    // The view changes only after a successful send. From the familiar view with growth unsent, a
    // tap on the weapon tab first sends a familiar request; if that is refused, the familiar tab
    // stays.
    self->unitViewType_ = view;
    co_await ResetForView(self);
}

engine::Task UnitStrengthPresenter::OnClickGrowthButton() {
    return Growth(Self(this));
}

// Buys growth for the selected entry and shows it at once. Normally nothing is sent here; the
// exception is an artifact that reaches kArtifactSendLevel.
engine::Task UnitStrengthPresenter::Growth(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->growthButton.Get());
    if (!self || !IsTapTarget(self->growthButton.Get())) co_return;
    auto selected = self->selectedCharacterData_;
    // Checked again here: the button's look never decides a spend.
    if (!selected || !selected->CanStrengthen(self->holdExperience_)) co_return;
    auto owned = selected->GetUserCharacter();
    auto master = selected->GetMasterCharacter();
    // Without both rows the method stops before any experience is spent.
    if (!owned || !master) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Takes the cost out of holdExperience_. The repository gets the new amount right after, and
    // the redraw comes last so that the cost, the held amount and the buttons agree.
    selected->ExecuteGrowth(self->holdExperience_);
    UserItemRepository::UpdateExperience(self->holdExperience_);
    self->RedrawSelected();
    // The result is ignored: when all effects are busy the level-up still counts, just without a
    // new effect.
    if (UnitStrengthView* view = self->unitStrengthView.Get()) view->PlayGrowthEffectAnimator();
    SoundManager::PlayNotRewind(selected->GetGrowthVoiceFileName());
    // `owned` is the stored row and `selected` carries the unsent level, so this is true on the
    // step that crosses the limit. Stored 7 and now 9 gives false; stored 7 and now 10 gives true.
    // Entries for which IsExpFamiliary holds are left out.
    const bool crossesTen = master->IsArtifact() && owned->Level() < kArtifactSendLevel &&
                            !master->IsExpFamiliary() && selected->Level() >= kArtifactSendLevel;
    if (!crossesTen) co_return;
    Vornex::LevelManager::SetActiveEventSystem(false);
    // Only this artifact is sent; unsent growth on other entries waits for the next SendPending.
    auto client = std::make_shared<StrengthenFamiliarHttpClient>(
        std::vector<std::int64_t>{owned->Id()}, std::vector<std::int32_t>{selected->Level()});
    TarvikHttpClient::Callback onSuccess = [self, selected](std::shared_ptr<ApiCallWait>) {
        return self ? OnSuccessEvolutionApi(self, selected) : engine::Task();
    };
    // A refusal takes back all unsent growth of this entry, not just the last step: an artifact
    // stored at 7 and raised to 10 in three taps returns to 7.
    TarvikHttpClient::Callback onFailure = [self, selected](std::shared_ptr<ApiCallWait>) {
        if (self) self->RevertRefused({selected});
        return engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
    Vornex::LevelManager::SetActiveEventSystem(true);
}

// Dispose comes first, so that the redraw and the evolution test read the row the reply has just
// updated. The redraw covers whatever is selected now, which need not be `artifact`.
engine::Task UnitStrengthPresenter::OnSuccessEvolutionApi(Self self,
                                                          std::shared_ptr<CharacterData> artifact) {
    if (artifact) artifact->Dispose();
    self->RedrawSelected();
    if (artifact && artifact->HasEvolutionCharacter())
        co_await DialogWait::ShowOk(kEvolutionTitle, kEvolutionMessage);
}

engine::Task UnitStrengthPresenter::OnClickEvolutionButton() {
    return Evolution(Self(this));
}

// Switches the selected entry to its other form. It builds no request and leaves holdExperience_
// as it is.
engine::Task UnitStrengthPresenter::Evolution(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->evolutionButton.Get());
    if (!self || !IsTapTarget(self->evolutionButton.Get())) co_return;
    auto selected = self->selectedCharacterData_;
    if (!selected || !selected->CanEvolution()) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    selected->ExchangeEvolution();
    if (UnitGridDataPresenter* grid = self->unitGridDataPresenter.Get())
        grid->RefreshActiceCellViews();
    // The growth button is worked out again because CanStrengthen is asked of the entry after the
    // switch. The look of the evolution button is not touched here.
    if (NormalButtonChanger* changer = self->growthButtonNormalButtonChanger.Get())
        changer->SetActiveButton(self->GrowthEnabled());
    if (UnitStrengthView* view = self->unitStrengthView.Get())
        view->SetData(selected.get(), self->holdExperience_);
}

engine::Task UnitStrengthPresenter::OnClickSortButton() {
    return PopUp(Self(this), sortButton.Get(), true);
}
engine::Task UnitStrengthPresenter::OnClickFilterButton() {
    return PopUp(Self(this), filterButton.Get(), false);
}

// Shared by sort and filter, with `sort` choosing the screen to push. If the send is refused,
// neither opens and the list stays as it was.
engine::Task UnitStrengthPresenter::PopUp(Self self, engine::Button* button, bool sort) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    // A changed sort or filter rebuilds the list: what is pending is sent first, so no
    // level-up is dropped with the entries that carried it.
    auto sent = std::make_shared<bool>(false);
    co_await SendPending(self, sent);
    if (!self || !*sent) co_return;
    if (sort)
        CharacterGridScreen::PushSort(self->unitViewType_);
    else
        CharacterGridScreen::PushFilter(self->unitViewType_);
}

// Opens the detail screen of the entry held down, which need not be the selected one. `character`
// is a shared pointer held by this frame, so the entry outlives the list that ResetForView
// replaces.
engine::Task UnitStrengthPresenter::LongClick(Self self, std::shared_ptr<CharacterData> character) {
    auto sent = std::make_shared<bool>(false);
    co_await SendPending(self, sent);
    if (!self || !*sent) co_return;
    co_await ResetForView(self);
    if (self && character) GrowthScreens::OpenCharacterDetail(*character);
}

engine::Task UnitStrengthPresenter::OnClickBackButton() {
    return Back(Self(this));
}

// The levels underneath are refreshed before this one is popped, so the player does not return to
// values from before the strengthening. The presenter is tested again because that refresh is a
// wait too.
engine::Task UnitStrengthPresenter::Back(Self self) {
    auto sent = std::make_shared<bool>(false);
    co_await SendPending(self, sent);
    if (!self || !*sent) co_return;
    co_await Vornex::LevelManager::RefreshAllMainLevelButLast();
    if (!self) co_return;
    Vornex::LevelManager::PopLevel(true);
}

engine::Task UnitStrengthPresenter::OnClickHomeButton() {
    return Home(Self(this));
}

// Resets the level stack to the home screen, so unlike Back it refreshes no other levels first.
engine::Task UnitStrengthPresenter::Home(Self self) {
    auto sent = std::make_shared<bool>(false);
    co_await SendPending(self, sent);
    if (!self || !*sent) co_return;
    Vornex::LevelManager::ResetLevel(LevelConfigFor(LevelState::Home), true);
}

}  // namespace Tarvik
