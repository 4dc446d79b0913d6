/*
 * Drives the unit screen around one shared editing copy of the parties, held in the static
 * TempUserPartyNormalRepository. Initialize refills that copy, sets up the page and clones one
 * button per party; ViewDidLoad calls it only when no load hook did. Back, Home and the three
 * growth buttons all hand a LeaveAction to ExecuteChangePartyHttpApi, which runs it at once when
 * nothing changed, after a discard on No, or after a successful save. In the last case the action
 * waits in callback_ until OnSuccessChangeParty takes it out.
 */
#include "game/unit/UnitPresenter.h"

#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/api/ChangePartyHttpClient.h"

namespace Tarvik {

engine::Task UnitPresenter::InitializeOn(Vornex::LevelData& level, std::int32_t partyNumber) {
    auto* unit = level.FindPresenter<UnitPresenter>();
    return unit ? unit->Initialize(partyNumber) : engine::Task();
}

// Has no guard of its own: a second call would append another set of buttons to pageButtons_,
// which is why EnsureInitialized tests initialized_ first.
engine::Task UnitPresenter::Initialize(std::int32_t partyNumber) {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    // Rows left by an earlier visit go before the fresh ones are seeded. The button count below
    // reads the result, so seeding has to come first.
    TempUserPartyNormalRepository::DeleteAll();
    TempUserPartyNormalRepository::Seed();
    TempUserPartyNormalRepository::SetPartyNumber(partyNumber);
    if (UnitPagePresenter* page = unitPagePresenter.Get()) page->Initialize();
    UnitPageIndicator* original = pageButtonTemplate.Get();
    engine::Node* container = pageButtonContainer.Get();
    if (original && container) {
        original->GetNode()->SetActive(false);
        Self self(this);
        const auto count = static_cast<std::int32_t>(TempUserPartyNormalRepository::Count());
        for (std::int32_t number = 0; number < count; ++number) {
            UnitPageIndicator* copy = engine::Instantiate(original, container);
            // Parties count from 0 but node names from 1: party 0 gets page_1.
            copy->GetNode()->SetName("page_" + std::to_string(number + 1));
            copy->GetNode()->SetActive(true);
            // Holds a Ref instead of this, so a tap arriving after the screen is gone yields an
            // empty task.
            copy->Initialize(number, [self](std::int32_t n) -> engine::Task {
                return self ? self->OnClickPageButton(n) : engine::Task();
            });
            pageButtons_.emplace_back(copy);
        }
    }
    return OnClickPageButton(partyNumber);
}

// A push without the load hook (the gallery, a test) opens on the first party.
void UnitPresenter::EnsureInitialized() {
    if (initialized_) return;
    Initialize(0);  // finishes at once: nothing in it waits
}

engine::Task UnitPresenter::OnClickPageButton(std::int32_t partyNumber) {
    if (UnitPagePresenter* page = unitPagePresenter.Get()) page->UpdateView();
    for (auto& button : pageButtons_)
        if (button) button->SetSprite(false);
    // A negative number, or one past the last button, leaves every mark off: with five buttons, 4
    // marks the last and 5 marks none.
    if (partyNumber >= 0 && static_cast<std::size_t>(partyNumber) < pageButtons_.size())
        if (UnitPageIndicator* button = pageButtons_[static_cast<std::size_t>(partyNumber)].Get())
            button->SetSprite(true);
    return {};
}

engine::Task UnitPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    EnsureInitialized();
    SubscribeButtonLoop(&UnitPresenter::OnClickGrowthButton);
    SubscribeButtonLoop(&UnitPresenter::OnClickForgeButton);
    SubscribeButtonLoop(&UnitPresenter::OnClickListButton);
    return {};
}

engine::Task UnitPresenter::ViewWillActive() {
    // Existing rows may carry unsaved edits, so the copy is seeded again only when it is empty.
    if (TempUserPartyNormalRepository::Count() != 0) return {};
    TempUserPartyNormalRepository::Seed();
    if (UnitPagePresenter* page = unitPagePresenter.Get()) return page->RefreshView();
    return {};
}

engine::Task UnitPresenter::RefreshView() {
    if (UnitPagePresenter* page = unitPagePresenter.Get()) return page->RefreshView();
    return {};
}

engine::Task UnitPresenter::ViewWillUnload() {
    // The repository is static and outlives the screen, so its rows are dropped explicitly.
    TempUserPartyNormalRepository::DeleteAll();
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle("Unit", true);
    return {};
}

engine::Task UnitPresenter::OnClickBackButton() {
    return ExecuteChangePartyHttpApi(
        Self(this), [] { return Vornex::LevelManager::PopForefrontLevelAsCoroutine(true); });
}

engine::Task UnitPresenter::OnClickHomeButton() {
    return ExecuteChangePartyHttpApi(Self(this), [] {
        return Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(LevelState::Home), true);
    });
}

engine::Task UnitPresenter::OnClickGrowthButton() {
    return GrowthLoop(Self(this), growthButton.Get(), LevelState::UnitStrength);
}
engine::Task UnitPresenter::OnClickForgeButton() {
    return GrowthLoop(Self(this), forgeButton.Get(), LevelState::UnitForge);
}
engine::Task UnitPresenter::OnClickListButton() {
    return GrowthLoop(Self(this), listButton.Get(), LevelState::UnitList);
}

// Static with a Ref: the screen can be destroyed during the click animation, and the Ref then
// tests false where a plain this would dangle.
engine::Task UnitPresenter::GrowthLoop(Self self, engine::Button* button, LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // The level is captured by value because the action can be stored in callback_ and run long
    // after this call's arguments are gone.
    LeaveAction push = [level] {
        return Vornex::LevelManager::PushLevelAsCoroutine(LevelConfigFor(level), true);
    };
    co_await ExecuteChangePartyHttpApi(self, std::move(push));
}

// The single gate for leaving. The action is a parameter of the coroutine and not a member, so it
// stays usable across the waits even if the screen goes away.
engine::Task UnitPresenter::ExecuteChangePartyHttpApi(Self self, LeaveAction leave) {
    if (!self) co_return;
    if (!TempUserPartyNormalRepository::IsChanged()) {
        co_await leave();
        co_return;
    }
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo(kSaveTitle, kSaveMessage));
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    // The dialog vanished without a choice: nothing is saved or discarded, and the player stays on
    // the screen.
    if (!dialog) co_return;
    const bool no = dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::No);
    dialog->Dismiss();
    // The Ref turns empty once the dialog is really destroyed, so neither the request nor the next
    // screen starts while it is still up.
    auto gone = [dialog] { return !dialog; };
    co_await engine::WaitUntil(gone);
    if (!self) co_return;
    if (no) {
        // The edits are dropped first, then the page is redrawn from the restored copy, and only
        // then does the action run.
        TempUserPartyNormalRepository::Discard();
        co_await self->RefreshView();
        co_await leave();
        co_return;
    }
    // Parked on the screen because the reply handler receives only the reply; OnSuccessChangeParty
    // picks it up.
    self->callback_ = std::move(leave);
    // A slot naming a group the player no longer owns is sent empty; the copy keeps it.
    std::vector<std::shared_ptr<TempUserPartyNormalEntity>> sent;
    for (const auto& party : TempUserPartyNormalRepository::FindAll()) {
        // The row is duplicated so that emptying slots for the request does not touch the editing
        // copy.
        auto row = std::make_shared<TempUserPartyNormalEntity>(*party);
        // Positions 0 to 9 are the ten slots. An id above 0 whose group lookup gives null is sent
        // as 0; a slot already at 0 is left alone.
        for (int position = 0; position < 10; ++position)
            if (row->GetCharacterGroupIdByPosition(position) > 0 &&
                !row->UserCharacterGroupByPosition(position))
                row->UpdateUserCharacterGroupByPosition(0, position);
        sent.push_back(std::move(row));
    }
    auto client = std::make_shared<ChangePartyHttpClient>(sent);
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> reply) {
        return OnSuccessChangeParty(self, std::move(reply));
    };
    co_await client->CallRetryAPI(onSuccess, {}, false);
}

engine::Task UnitPresenter::OnSuccessChangeParty(Self self,
                                                 std::shared_ptr<ApiCallWait> /*reply*/) {
    if (!self) co_return;
    // Input stays off while the views refresh, so that no tap can start a second way out; it comes
    // back on below even if the screen has gone.
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await Vornex::LevelManager::RefreshAllView();
    // Tested again because the refresh above waits. If the screen was destroyed meanwhile, the
    // action is empty and nothing is started.
    LeaveAction leave = self ? std::move(self->callback_) : LeaveAction();
    Vornex::LevelManager::SetActiveEventSystem(true);
    // The leave runs on the screen stack's manager: this screen goes with it.
    if (leave) Vornex::LevelManager::Get().StartCoroutine(leave());
}

}  // namespace Tarvik
