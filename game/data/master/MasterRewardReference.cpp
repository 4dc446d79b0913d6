#include "game/data/master/MasterRewardReference.h"

#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterRewardReference::Icon(RelationType kind,
                                                               std::int64_t masterId,
                                                               AssetBundleCategoryType category) {
    if (kind == RelationType::Character) {
        auto row = MasterCharacterRepository::FindById(masterId);
        return row ? row->LoadBattleIconSprite(category) : nullptr;
    }
    if (kind == RelationType::Item) {
        auto row = MasterItemRepository::FindById(masterId);
        return row ? MasterAssets::Load<engine::Texture2D>(row->LoadIconSprite(), category)
                   : nullptr;
    }
    return nullptr;
}

std::string MasterRewardReference::Name(RelationType kind, std::int64_t masterId) {
    if (kind == RelationType::Character) {
        auto row = MasterCharacterRepository::FindById(masterId);
        return row ? row->Name().value_or("") : std::string();
    }
    if (kind == RelationType::Item) {
        auto row = MasterItemRepository::FindById(masterId);
        return row ? row->Name() : std::string();
    }
    return {};
}

}  // namespace Tarvik
