/*
 * Edits one view's filter in memory and stores it when the pop-up closes. Initialize copies the
 * stored values into two lists of left-out options and gives their buttons the matching look; taps
 * then change the lists and looks together. An option's number is its place in RarityButtons or
 * AttackStyleButtons plus one, and the handlers, the stored lists and the button order all rely on
 * that. Close compares the result with the stored setting and saves and refreshes only on a
 * difference.
 */
#include "game/unit/UnitFilterPresenter.h"

#include "engine/rx/Observable.h"
#include "engine/ui/Image.h"
#include "framework/ext/ExCollection.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Both counts are the highest valid value, since numbering starts at 1. They guard the value - 1
// indexing in Initialize, so they must match the lengths of the two button lists.
constexpr std::int32_t kRarityCount = 4;       // Ex .. UltraRare
constexpr std::int32_t kAttackStyleCount = 5;  // ShortRange .. Healer

}  // namespace

// Index is value minus one: superRareButton sits at index 2 and stands for value 3. Entries may be
// null, which ShowLeftOut accepts.
std::vector<engine::Button*> UnitFilterPresenter::RarityButtons() const {
    return {exRareButton.Get(), rareButton.Get(), superRareButton.Get(), ultraRareButton.Get()};
}

// In value order: ShortRange, LongRange, Defensive, Assister, Healer.
std::vector<engine::Button*> UnitFilterPresenter::AttackStyleButtons() const {
    // deffenseButton comes third and supportButton fourth, matching the 3 and 4 their handlers
    // pass to Option. Swapping them here would mark the wrong button for a stored value.
    return {shortRangeButton.Get(), longRangeButton.Get(), deffenseButton.Get(),
            supportButton.Get(), healingButton.Get()};
}

// Reads the state back from the image colour, not from the lists. A null button or one without an
// image counts as not left out.
bool UnitFilterPresenter::LooksLeftOut(const engine::Button* button) {
    const engine::Image* image =
        button ? button->GetNode()->GetComponent<engine::Image>() : nullptr;
    return image &&
           ButtonAnimationUtility::SameColor(image->GetColor(), GameColor::SelectedButtonColor);
}

void UnitFilterPresenter::ShowLeftOut(engine::Button* button, bool leftOut) {
    if (!button) return;
    std::vector<engine::Button*> one{button};
    ChangeAllButtonColor(leftOut, one);
}

void UnitFilterPresenter::ShowSwitch() {
    if (engine::Button* b = setButton.Get())
        UpdateButtonColorAndText(b, isInPartyPriority, "ON", "OFF");
}

// Can be reached twice, from the load hook with the real view and from ViewDidLoad with Weapon.
// The first call wins, so a view given by the hook is not overwritten by the later default.
engine::Task UnitFilterPresenter::Initialize(UnitViewType viewType) {
    if (initialized_) return {};
    initialized_ = true;
    SetFieldsFromSceneNodes();
    OfferwallHelper::SetTrackEvent(CustomEventType::Unit, CustomEventName::UnitFilterButtonTapCount,
                                   "", 0);
    unitViewType = viewType;

    // One merged click stream over the nine options drives the change of look. Option itself
    // touches only the lists, so a new option button must be added to this stream as well as given
    // a handler.
    std::vector<ClickStream> options;
    for (engine::Button* b : RarityButtons()) options.push_back(OnAnimationClick(b));
    for (engine::Button* b : AttackStyleButtons()) options.push_back(OnAnimationClick(b));
    MultipleSelectedButtonColor(engine::rx::Merge(options));

    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    const auto styles = AttackStyleButtons();
    for (std::int32_t value : setting.GetAttackStyleFilterList(viewType)) {
        if (value < 1 || value > kAttackStyleCount) continue;  // a damaged file: skip it
        attackStyleFilterList.push_back(value);
        // A stored 3 marks styles[2], deffenseButton. A 6 has been skipped above, as it would
        // index past the five buttons.
        ShowLeftOut(styles[static_cast<std::size_t>(value - 1)], true);
    }
    const auto rarities = RarityButtons();
    for (std::int32_t value : setting.GetRarityFilterTypeList(viewType)) {
        if (value < 1 || value > kRarityCount) continue;
        characterRarityFilterTypeList.push_back(value);
        ShowLeftOut(rarities[static_cast<std::size_t>(value - 1)], true);
    }
    isInPartyPriority = setting.GetInPartyPriority(viewType);
    ShowSwitch();

    // Subscribed once the lists and the switch hold the stored setting, so a tap edits loaded
    // values and not empty ones.
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickAllSelectButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickDeselectButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickExRareButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickRareButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickSuperRareButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickUltraRareButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickShortRangeButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickLongRangeButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickSupportButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickDeffenseButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickHealingButton);
    SubscribeButtonLoop(&UnitFilterPresenter::OnClickSetButton);
    return {};
}

engine::Task UnitFilterPresenter::ViewDidLoad() {
    return Initialize(UnitViewType::Weapon);
}

// The literal values in these handlers are the ones that get stored. They must stay in step with
// the order of the two button lists.
engine::Task UnitFilterPresenter::OnClickExRareButton() {
    return Option(Self(this), exRareButton.Get(), Group::Rarity, 1);
}
engine::Task UnitFilterPresenter::OnClickRareButton() {
    return Option(Self(this), rareButton.Get(), Group::Rarity, 2);
}
engine::Task UnitFilterPresenter::OnClickSuperRareButton() {
    return Option(Self(this), superRareButton.Get(), Group::Rarity, 3);
}
engine::Task UnitFilterPresenter::OnClickUltraRareButton() {
    return Option(Self(this), ultraRareButton.Get(), Group::Rarity, 4);
}
engine::Task UnitFilterPresenter::OnClickShortRangeButton() {
    return Option(Self(this), shortRangeButton.Get(), Group::AttackStyle, 1);
}
engine::Task UnitFilterPresenter::OnClickLongRangeButton() {
    return Option(Self(this), longRangeButton.Get(), Group::AttackStyle, 2);
}
engine::Task UnitFilterPresenter::OnClickDeffenseButton() {
    return Option(Self(this), deffenseButton.Get(), Group::AttackStyle, 3);
}
engine::Task UnitFilterPresenter::OnClickSupportButton() {
    return Option(Self(this), supportButton.Get(), Group::AttackStyle, 4);
}
engine::Task UnitFilterPresenter::OnClickHealingButton() {
    return Option(Self(this), healingButton.Get(), Group::AttackStyle, 5);
}
engine::Task UnitFilterPresenter::OnClickAllSelectButton() {
    return All(Self(this));
}
engine::Task UnitFilterPresenter::OnClickDeselectButton() {
    return None(Self(this));
}
engine::Task UnitFilterPresenter::OnClickSetButton() {
    return Switch(Self(this));
}
engine::Task UnitFilterPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

// Toggles one value in the list its group selects. With rarities {2}, a tap on value 4 gives {2,
// 4}, and a second tap gives {2} again.
engine::Task UnitFilterPresenter::Option(Self self, engine::Button* button, Group group,
                                         std::int32_t value) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // Checked after the wait, because the presenter or the button may have gone or stopped being
    // tappable while the coroutine was suspended.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // The look flips on the same tap through the shared option stream.
    Vornex::ExCollection::RemoveOrAdd(
        group == Group::Rarity ? self->characterRarityFilterTypeList : self->attackStyleFilterList,
        value);
}

// The lists name what is left out, so selecting everything means emptying them. The looks are set
// by hand here because this button is not part of the merged option stream.
engine::Task UnitFilterPresenter::All(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->allSelectButton.Get());
    if (!self || !IsTapTarget(self->allSelectButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    self->characterRarityFilterTypeList.clear();
    self->attackStyleFilterList.clear();
    for (engine::Button* b : self->RarityButtons()) self->ShowLeftOut(b, false);
    for (engine::Button* b : self->AttackStyleButtons()) self->ShowLeftOut(b, false);
}

engine::Task UnitFilterPresenter::None(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->deselectButton.Get());
    if (!self || !IsTapTarget(self->deselectButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Leaves out every option, so these literals must cover 1 to kRarityCount and 1 to
    // kAttackStyleCount.
    self->characterRarityFilterTypeList = {1, 2, 3, 4};
    self->attackStyleFilterList = {1, 2, 3, 4, 5};
    for (engine::Button* b : self->RarityButtons()) self->ShowLeftOut(b, true);
    for (engine::Button* b : self->AttackStyleButtons()) self->ShowLeftOut(b, true);
}

engine::Task UnitFilterPresenter::Switch(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->setButton.Get());
    if (!self || !IsTapTarget(self->setButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Flips the value in memory only; Close is what stores it.
    self->isInPartyPriority = !self->isInPartyPriority;
    self->ShowSwitch();
}

// The only place where the edits are written. Nothing is kept if the pop-up goes away by another
// route.
engine::Task UnitFilterPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    const UnitViewType view = self->unitViewType;
    // The party switch is compared on its own, since IsEqualFilter receives just the two lists.
    const bool unchanged =
        LocalUserSettingReository::IsEqualFilter(view, self->characterRarityFilterTypeList,
                                                 self->attackStyleFilterList) &&
        LocalUserSettingReository::Current().GetInPartyPriority(view) == self->isInPartyPriority;
    if (unchanged) {
        Vornex::LevelManager::PopSubLevel();
        co_return;
    }
    // Saved before the refresh, because the screen underneath rebuilds its list from the stored
    // settings.
    LocalUserSettingReository::UpdateFilterAndSave(view, self->characterRarityFilterTypeList,
                                                   self->attackStyleFilterList,
                                                   self->isInPartyPriority);
    // Awaited before the pop, so the list underneath has been refreshed by the time the pop-up
    // leaves. self is not used after this point, so no new check is needed.
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
