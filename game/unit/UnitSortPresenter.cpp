/*
 * Lets the player pick a sort category and a direction for one unit list and applies both when the
 * pop-up closes. Initialize reads the current setting for the view and shows it by forcing a click
 * on the matching buttons. Taps then change only selectedCategoryType and selectedOrderType. Close
 * compares or stores the pair, has the main level in front refreshed if needed, and pops the
 * pop-up. Storage uses a temporary setting and the other views the saved user setting, both when
 * reading and when writing.
 */
#include "game/unit/UnitSortPresenter.h"

#include <vector>

#include "engine/rx/Observable.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/local/TempTables.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Creates the temporary setting on first use. The reference points into the repository's first
// entity, so Initialize there has to leave at least one in the list.
TempStorageSettingEntity& StorageSetting() {
    if (TempStorageSettingRepository::EntityList().empty())
        TempStorageSettingRepository::Initialize();
    return *TempStorageSettingRepository::EntityList().front();
}

}  // namespace

// Gives null for a value outside the enum or for a button that isn't bound, so callers test the
// result before using it.
engine::Button* UnitSortPresenter::CategoryButton(CharacterSortCategoryType category) const {
    switch (category) {
        case CharacterSortCategoryType::Level:
            return levelButton.Get();
        case CharacterSortCategoryType::Cost:
            return costButton.Get();
        case CharacterSortCategoryType::AddPoint:
            return addPointButton.Get();
        case CharacterSortCategoryType::Rarity:
            return rarityButton.Get();
        case CharacterSortCategoryType::GetOrder:
            return getOrderButton.Get();
        case CharacterSortCategoryType::Chara:
            return charaButton.Get();
    }
    return nullptr;
}

engine::Button* UnitSortPresenter::OrderButton(CharacterSortOrderType order) const {
    switch (order) {
        case CharacterSortOrderType::DescendingOrder:
            return descendingOrderButton.Get();
        case CharacterSortOrderType::Order:
            return orderButton.Get();
    }
    return nullptr;
}

engine::Task UnitSortPresenter::Initialize(UnitViewType viewType) {
    // The first call decides the view. When the opener has already called with its own view type,
    // the later call from ViewDidLoad with Weapon does nothing.
    if (initialized_) return {};
    initialized_ = true;
    SetFieldsFromSceneNodes();
    OfferwallHelper::SetTrackEvent(CustomEventType::Unit, CustomEventName::UnitSortButtonTapCount,
                                   "", 0);
    unitViewType = viewType;

    std::vector<ClickStream> keys;
    // The six clicks are merged into one stream so that the sprites work as a single group, with
    // one category looking selected at a time.
    for (engine::Button* b : {levelButton.Get(), costButton.Get(), addPointButton.Get(),
                              rarityButton.Get(), getOrderButton.Get(), charaButton.Get()})
        keys.push_back(OnAnimationClick(b));
    SelectedButtonSprite(engine::rx::Merge(keys), kSelectedSprite, kUnselectedSprite);
    selectedCategoryType = viewType == UnitViewType::Storage
                               ? StorageSetting().GetSortCategory()
                               : LocalUserSettingReository::Current().GetSortCategory(viewType);
    // The sprite switching above is subscribed before this click is forced. In the opposite order
    // the click could be missed and the current category would not look selected.
    if (engine::Button* b = CategoryButton(selectedCategoryType))
        Vornex::ExTrigger::OnForceClick(b, 6);

    // The directions form a group of their own, so choosing one leaves the selected category's
    // look alone.
    SelectedButtonSprite(
        engine::rx::Merge(std::vector<ClickStream>{OnAnimationClick(descendingOrderButton.Get()),
                                                   OnAnimationClick(orderButton.Get())}),
        kSelectedSprite, kUnselectedSprite);
    selectedOrderType = viewType == UnitViewType::Storage
                            ? StorageSetting().GetSortOrder()
                            : LocalUserSettingReository::Current().GetSortOrder(viewType);
    if (engine::Button* b = OrderButton(selectedOrderType)) Vornex::ExTrigger::OnForceClick(b, 2);

    SubscribeButtonLoop(&UnitSortPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickLevelButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickCostButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickAddPointButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickRarityButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickGetOrderButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickCharaButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickOrderButton);
    SubscribeButtonLoop(&UnitSortPresenter::OnClickDescendingOrderButton);
    return {};
}

// Falls back to the Weapon list when nobody has named a view before the load.
engine::Task UnitSortPresenter::ViewDidLoad() {
    return Initialize(UnitViewType::Weapon);
}

// The category handlers only pair a button with its value, and the waiting is done in Category. A
// new category needs such a handler, its subscription in Initialize, a case in CategoryButton and
// a place in the merged clicks.
engine::Task UnitSortPresenter::OnClickLevelButton() {
    return Category(Self(this), levelButton.Get(), CharacterSortCategoryType::Level);
}
engine::Task UnitSortPresenter::OnClickCostButton() {
    return Category(Self(this), costButton.Get(), CharacterSortCategoryType::Cost);
}
engine::Task UnitSortPresenter::OnClickAddPointButton() {
    return Category(Self(this), addPointButton.Get(), CharacterSortCategoryType::AddPoint);
}
engine::Task UnitSortPresenter::OnClickRarityButton() {
    return Category(Self(this), rarityButton.Get(), CharacterSortCategoryType::Rarity);
}
engine::Task UnitSortPresenter::OnClickGetOrderButton() {
    return Category(Self(this), getOrderButton.Get(), CharacterSortCategoryType::GetOrder);
}
engine::Task UnitSortPresenter::OnClickCharaButton() {
    return Category(Self(this), charaButton.Get(), CharacterSortCategoryType::Chara);
}
engine::Task UnitSortPresenter::OnClickOrderButton() {
    return Order(Self(this), orderButton.Get(), CharacterSortOrderType::Order);
}
engine::Task UnitSortPresenter::OnClickDescendingOrderButton() {
    return Order(Self(this), descendingOrderButton.Get(), CharacterSortOrderType::DescendingOrder);
}
engine::Task UnitSortPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

// Only records the choice. Nothing is stored and no list is sorted until Close, so tapping Level
// and then Cost leaves just Cost to apply.
engine::Task UnitSortPresenter::Category(Self self, engine::Button* button,
                                         CharacterSortCategoryType value) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The pop-up may have closed during the animation, so self is tested before the choice is
    // written.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->selectedCategoryType = value;
}

// Works as Category does, for the direction; the two choices don't affect each other.
engine::Task UnitSortPresenter::Order(Self self, engine::Button* button,
                                      CharacterSortOrderType value) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->selectedOrderType = value;
}

engine::Task UnitSortPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    // The values are copied out while self is known to be there. The rest works on the copies, so
    // nothing after the refresh below needs the pop-up.
    const UnitViewType view = self->unitViewType;
    const CharacterSortCategoryType category = self->selectedCategoryType;
    const CharacterSortOrderType order = self->selectedOrderType;
    if (view == UnitViewType::Storage) {
        // The storage list's setting lives in memory only, and its screen always rebuilds.
        TempStorageSettingRepository::SetSortType(category, order);
    } else if (LocalUserSettingReository::IsEqualSort(view, category, order)) {
        // Nothing changed, so the list isn't saved or rebuilt. Choosing Cost and then going back
        // to the saved Level ends here too, since only the final pair is compared.
        Vornex::LevelManager::PopSubLevel();
        co_return;
    } else {
        // Stored before the refresh below, so that a list rebuilt by it reads the new order.
        LocalUserSettingReository::UpdateSortAndSave(view, category, order);
    }
    // The refresh is awaited before the pop, so the pop-up stays up until the list behind it is
    // done.
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
