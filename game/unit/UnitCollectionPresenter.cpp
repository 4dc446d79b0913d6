#include "game/unit/UnitCollectionPresenter.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

const char* CategoryLabel(CharacterSortCategoryType category) {
    switch (category) {
        case CharacterSortCategoryType::Level:
            return "レベル";
        case CharacterSortCategoryType::Cost:
            return "コスト";
        case CharacterSortCategoryType::AddPoint:
            return "プラス値";
        case CharacterSortCategoryType::Rarity:
            return "レアリティ";
        case CharacterSortCategoryType::GetOrder:
            return "入手順";
        case CharacterSortCategoryType::Chara:
            return "キャラ";
    }
    return "レアリティ";  // the list sorts any other stored key by rarity
}

}  // namespace

std::string UnitCollectionPresenter::SortLabel(UnitViewType view) {
    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    const bool ascending = setting.GetSortOrder(view) == CharacterSortOrderType::Order;
    return std::string(CategoryLabel(setting.GetSortCategory(view))) + " / " +
           (ascending ? "昇順" : "降順");
}

engine::Task UnitCollectionPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    if (UnitCursorController* cursor = unitCursorController.Get()) cursor->SetActiveCursor(false);
    Self self(this);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform* cell) {
                return self ? OnClickCharacterCell(self, std::move(view), cell) : engine::Task();
            },
            nullptr);
    ShowTabs();
    Reload();
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickWeaponTabButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickFamiliarTabButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickFilterButton);
    return {};
}

engine::Task UnitCollectionPresenter::RefreshView() {
    Reload();
    return {};
}

void UnitCollectionPresenter::Reload() {
    // The cursor goes back to the screen before the rows it sits in are refilled.
    if (UnitCursorController* cursor = unitCursorController.Get()) {
        cursor->SetActiveCursor(false);
        cursor->GetNode()->SetParent(GetNode(), false);
    }
    auto list = CharacterListBuilder::ToSortCharacterDataByUnitViewType(unitViewType_, true);
    const std::size_t count = list ? list->size() : 0;
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) {
        grid->ReloadData(std::move(list));
        shown_ = grid->UnitGridCellDataList();
    }
    if (engine::Text* label = sortText.Get()) label->SetText(SortLabel(unitViewType_));
    if (engine::Text* label = countText.Get()) label->SetText(std::to_string(count) + "体");
    if (engine::Text* label = emptyText.Get()) {
        label->SetText(kEmptyText);
        label->GetNode()->SetActive(count == 0);
    }
}

void UnitCollectionPresenter::ShowTabs() {
    const bool weapon = unitViewType_ == UnitViewType::Weapon;
    if (engine::Button* b = weaponTabButton.Get())
        if (auto* image = b->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(weapon ? "Kit/tab_on" : "Kit/tab_off");
    if (engine::Button* b = familiarTabButton.Get())
        if (auto* image = b->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(weapon ? "Kit/tab_off" : "Kit/tab_on");
}

engine::Task UnitCollectionPresenter::OnClickWeaponTabButton() {
    return Tab(Self(this), weaponTabButton.Get(), UnitViewType::Weapon);
}
engine::Task UnitCollectionPresenter::OnClickFamiliarTabButton() {
    return Tab(Self(this), familiarTabButton.Get(), UnitViewType::FamiliarAndArticat);
}
engine::Task UnitCollectionPresenter::OnClickSortButton() {
    return PushPop(Self(this), sortButton.Get(), LevelState::UnitSort);
}
engine::Task UnitCollectionPresenter::OnClickFilterButton() {
    return PushPop(Self(this), filterButton.Get(), LevelState::UnitFilter);
}

engine::Task UnitCollectionPresenter::Tab(Self self, engine::Button* button, UnitViewType view) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    if (self->unitViewType_ == view) co_return;
    self->unitViewType_ = view;
    self->ShowTabs();
    self->Reload();
}

engine::Task UnitCollectionPresenter::PushPop(Self self, engine::Button* button, LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    const UnitViewType view = self->unitViewType_;
    auto& manager = Vornex::LevelManager::OnViewDidLoad([view](Vornex::LevelData& pop) {
        if (auto* sort = pop.FindPresenter<UnitSortPresenter>()) return sort->Initialize(view);
        if (auto* filter = pop.FindPresenter<UnitFilterPresenter>())
            return filter->Initialize(view);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(manager, LevelConfigFor(level), true);
}

engine::Task UnitCollectionPresenter::OnClickCharacterCell(Self self,
                                                           std::shared_ptr<CharacterData> view,
                                                           engine::RectTransform* cell) {
    if (!self || !view) co_return;
    if (self->shown_)
        for (const auto& other : *self->shown_)
            if (other) other->SetIsSelected(other == view);
    if (UnitCursorController* cursor = self->unitCursorController.Get()) cursor->SetCursor(cell);
    if (UnitGridDataPresenter* grid = self->unitGridDataPresenter.Get())
        grid->RefreshActiceCellViews();
}

}  // namespace Tarvik
