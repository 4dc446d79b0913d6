#include "game/unit/growth/GrowthScreens.h"

#include "engine/ui/Text.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace Tarvik {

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

}  // namespace Tarvik
