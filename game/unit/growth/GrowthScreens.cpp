#include "game/unit/growth/GrowthScreens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/shell/views/unit/UnitCursorController.h"
#include "game/shell/views/unit/UnitDetailPresenter.h"
#include "game/shell/views/unit/UnitGridCellView.h"
#include "game/shell/views/unit/UnitGridDataPresenter.h"
#include "game/shell/views/unit/UnitGridRowCellView.h"
#include "game/sound/SoundManager.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace Tarvik {

namespace {
constexpr int kCursorFrames = 30;
}  // namespace

void GrowthScreens::Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void GrowthScreens::PushSort(UnitViewType view) {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([view](Vornex::LevelData& pop) {
        if (auto* sort = pop.FindPresenter<UnitSortPresenter>()) return sort->Initialize(view);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(manager, LevelConfigFor(LevelState::UnitSort),
                                                     true);
}

void GrowthScreens::PushFilter(UnitViewType view) {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([view](Vornex::LevelData& pop) {
        if (auto* filter = pop.FindPresenter<UnitFilterPresenter>())
            return filter->Initialize(view);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(manager,
                                                     LevelConfigFor(LevelState::UnitFilter), true);
}

void GrowthScreens::OpenCharacterDetail(const CharacterData& character) {
    const auto& group = character.UserCharacterGroup();
    if (!group) return;
    // Looked up afresh: the detail shows the row as it stands now.
    auto row = UserCharacterGroupRepository::FindById(group->Id());
    auto master = row ? row->MasterCharacter() : nullptr;
    if (!master) return;
    auto config = LevelConfigFor(master->IsUnit() ? LevelState::AlbumDetailCharacter_Unit
                                                  : LevelState::AlbumDetailCharacter_Familiar);
    if (config) Vornex::LevelManager::PushLevel(config, true);
}

std::string GrowthScreens::CategoryLabel(CharacterSortCategoryType category) {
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
    return "レアリティ";  // the lists sort any other stored key by rarity
}

std::string GrowthScreens::SortLabel(UnitViewType view) {
    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    const bool ascending = setting.GetSortOrder(view) == CharacterSortOrderType::Order;
    return CategoryLabel(setting.GetSortCategory(view)) + " / " + (ascending ? "昇順" : "降順");
}

void GrowthScreens::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string GrowthScreens::ItemIconSprite(std::int64_t itemId) {
    return itemId > 0 ? "Icon/item_" + std::to_string(itemId) : UnitGridRowCellView::kMissingSprite;
}

bool GrowthScreens::SameGroup(const CharacterData& a, const CharacterData& b) {
    const auto& x = a.UserCharacterGroup();
    const auto& y = b.UserCharacterGroup();
    return x && y && x->Id() == y->Id();
}

void GrowthScreens::FillPanel(UnitDetailPresenter* detail, engine::Image* picture,
                              const CharacterData* character) {
    auto master = character ? character->GetMasterCharacter() : nullptr;
    if (picture)
        picture->SetSprite(character ? UnitGridRowCellView::BattleIconSpriteOf(*character)
                                     : UnitGridRowCellView::kMissingSprite);
    if (!detail) return;
    if (!master) {
        detail->SetUnknownDetail();
        return;
    }
    detail->SetUnitDetail(master.get());
    // The style icon as the grid cells show it (drawn when the master row has none).
    if (engine::Image* style = detail->attackStyleImage.Get())
        style->SetSprite(UnitGridRowCellView::AttackStyleSpriteOf(*character));
}

engine::RectTransform* GrowthScreens::FirstCellRect(UnitGridDataPresenter* grid) {
    if (!grid) return nullptr;
    for (UnitGridCellView* row : grid->RowViews()) {
        if (row->StartingIndex() != 0 || !row->GetNode()->ActiveInHierarchy()) continue;
        if (row->rowCellViews.empty() || !row->rowCellViews.front()) return nullptr;
        return row->rowCellViews.front()->GetNode()->GetComponent<engine::RectTransform>();
    }
    return nullptr;
}

engine::Task GrowthScreens::PlaceCursorOnFirstCell(engine::Ref<UnitGridDataPresenter> grid,
                                                   engine::Ref<UnitCursorController> cursor) {
    for (int frame = 0; frame < kCursorFrames && grid && cursor; ++frame) {
        if (engine::RectTransform* cell = FirstCellRect(grid.Get())) {
            cursor->SetCursor(cell);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void GrowthScreens::ParkCursor(UnitCursorController* cursor, engine::Node* home) {
    if (!cursor) return;
    cursor->SetActiveCursor(false);
    if (home) cursor->GetNode()->SetParent(home, false);
}

}  // namespace Tarvik
