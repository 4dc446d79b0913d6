/*
 * Draws one party page from the selected party in TempUserPartyNormalRepository and writes changes
 * back to it. UpdateView is the single redraw path, used on start, on activation, on refresh and
 * after a reset. The spell, name and recommendation buttons push further levels, registering a
 * load hook that initialises the new presenter. A recommendation returns through ReflectReccomend,
 * which updates the slots and the party together. The party is fetched again for each operation
 * and may be null, in which case the page shows blanks.
 */
#include "game/unit/UnitPagePresenter.h"

#include "engine/core/Node.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/master/MasterSpellEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/UnitPartySpellPresenter.h"
#include "game/unit/UnitRecommendPopPresenter.h"
#include "game/unit/UnitRenamePartyNamePresenter.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

// May be called repeatedly: the fields and the view are renewed each time, but the buttons are
// subscribed once. A second subscription would let one tap run its handler twice.
void UnitPagePresenter::Initialize() {
    SetFieldsFromSceneNodes();
    UpdateView();
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&UnitPagePresenter::OnClickSpellButton);
    SubscribeButtonLoop(&UnitPagePresenter::OnClickPartyNameButton);
    SubscribeButtonLoop(&UnitPagePresenter::OnClickRecommendedButton);
    SubscribeButtonLoop(&UnitPagePresenter::OnClickResetButton);
}

void UnitPagePresenter::ShowNameAndSpell() {
    auto party = TempUserPartyNormalRepository::SelectedParty();
    if (engine::Text* label = partyNameText.Get())
        label->SetText(party ? party->Name().value_or("") : "");
    engine::Button* button = spellButton.Get();
    auto* image = button ? button->GetNode()->GetComponent<engine::Image>() : nullptr;
    // The name has been set by now, so a page without a spell button or image still shows it.
    if (!image) return;
    auto spell = party ? party->MasterSpell() : nullptr;
    // A party whose spell has no row shows the plain spell glyph.
    image->SetSprite(spell ? UnitIcons::DrawnSpriteName(spell->LoadIconSprite(),
                                                        "Icon/item_" + std::to_string(spell->Id()))
                           : kNoSpellSprite);
}

void UnitPagePresenter::UpdateView() {
    ShowNameAndSpell();
    auto party = TempUserPartyNormalRepository::SelectedParty();
    for (std::size_t i = 0; i < unitCharacterPresenter.size(); ++i) {
        UnitCharacterPresenter* cell = unitCharacterPresenter[i].Get();
        // A missing cell is skipped without shifting the others: with cell 2 absent, cell 3 still
        // shows party position 3.
        if (!cell) continue;
        // Set before UpdateCharacter, so the cell knows its position by the time it receives its
        // character. Without a party it receives null.
        cell->partyPosition = static_cast<int>(i);
        cell->UpdateCharacter(party ? party->UserCharacterGroupByPosition(static_cast<int>(i))
                                    : nullptr);
    }
}

// Redraws whenever the page becomes active, which picks up party changes made on a level that
// covered it.
engine::Task UnitPagePresenter::ViewDidActive() {
    return RefreshView();
}

engine::Task UnitPagePresenter::RefreshView() {
    UpdateView();
    return {};
}

// An empty proposal changes nothing, but a short one clears the rest. With three rows, positions 0
// to 2 take them, while 3 to 9 show null and are written as id 0.
engine::Task UnitPagePresenter::ReflectReccomend(UnitRecommend::Proposal proposal) {
    if (proposal.empty()) return {};
    auto party = TempUserPartyNormalRepository::SelectedParty();
    for (std::size_t i = 0; i < unitCharacterPresenter.size() && i < 10; ++i) {
        auto row = i < proposal.size() ? proposal[i] : nullptr;
        if (UnitCharacterPresenter* cell = unitCharacterPresenter[i].Get()) {
            cell->partyPosition = static_cast<int>(i);
            cell->UpdateCharacter(row);
        }
        // Written even when the cell is missing, so the party does not depend on which cells the
        // scene has. Id 0 stands for an empty slot.
        if (party)
            party->UpdateUserCharacterGroupByPosition(row ? row->Id() : 0, static_cast<int>(i));
    }
    return {};
}

engine::Task UnitPagePresenter::OnClickSpellButton() {
    // Taken before the first suspension; after the wait, this may no longer be valid and only the
    // Ref can tell.
    Self self(this);
    engine::Button* button = spellButton.Get();
    if (!button) co_return;
    auto wait = Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, 0.5f);
    co_await engine::WaitFor(wait);
    // The wait can end without a result, so both the flag and the pointer are tested before the
    // result is read.
    if (!self || !IsTapTarget(button) || !wait->HasResult() || !wait->Result()) co_return;
    Play(SoundNameEnum::SeOk001);
    // A long press plays the sound as well, but only a single tap opens the spell list.
    if (!wait->Result()->IsSingleTap()) co_return;
    // The hook is registered before the push and the returned manager is passed to it, so the
    // spell presenter is initialised as its level loads.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* spell = level.FindPresenter<UnitPartySpellPresenter>();
        return spell ? spell->Initialize() : engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::UnitPartySpell), false);
}

engine::Task UnitPagePresenter::OnClickPartyNameButton() {
    Self self(this);
    engine::Button* button = partyNameButton.Get();
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    auto& manager = Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* rename = level.FindPresenter<UnitRenamePartyNamePresenter>();
        return rename ? rename->Initialize() : engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::UnitRenamePartyName), true);
}

engine::Task UnitPagePresenter::OnClickRecommendedButton() {
    Self self(this);
    engine::Button* button = recommendButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    OfferwallHelper::SetTrackEvent(CustomEventType::Unit,
                                   CustomEventName::UnitRecommendedButtonTapCount, "", 0);
    // Built once per tap and copied into the hook, so the pop-up works on this proposal even
    // though it loads later.
    UnitRecommend::Proposal proposal = UnitRecommend::Build();
    auto& manager = Vornex::LevelManager::OnViewDidLoad([self, proposal](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<UnitRecommendPopPresenter>();
        if (!pop) return engine::Task();
        // Has its own Ref, because Yes may be pressed after this page has gone; the choice is then
        // dropped.
        UnitRecommendPopPresenter::YesAction yes =
            [self](UnitRecommend::Proposal chosen) -> engine::Task {
            return self ? self->ReflectReccomend(std::move(chosen)) : engine::Task();
        };
        return pop->Initialize(proposal, std::move(yes));
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::UnitRecommendPop), false);
}

engine::Task UnitPagePresenter::OnClickResetButton() {
    Self self(this);
    engine::Button* button = resetButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    OfferwallHelper::SetTrackEvent(CustomEventType::Unit, CustomEventName::UnitResetButtonTapCount,
                                   "", 0);
    // Held as a Ref so the code below can see when the dialog has been destroyed.
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogYesNo(kResetTitle, kResetMessage));
    co_await Vornex::AlertDialog::WaitForSelect(dialog.Get());
    // A dialog that vanished without an answer resets nothing.
    if (!dialog) co_return;
    // Read before Dismiss, as the dialog may not be there to ask afterwards.
    const bool no = dialog->SelectedButtonId() == static_cast<int>(Vornex::AlertButtonType::No);
    dialog->Dismiss();
    // Becomes true once the Ref empties, so the party is cleared only after the dialog has really
    // gone.
    auto gone = [dialog] { return !dialog; };
    co_await engine::WaitUntil(gone);
    // The page is checked again, since it may have closed during the two waits above.
    if (!self || no) co_return;
    if (auto party = TempUserPartyNormalRepository::SelectedParty())
        party->DeleteAllUserCharacterGroup();
    self->UpdateView();
}

}  // namespace Tarvik
