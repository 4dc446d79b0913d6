#include "game/data/master/MasterRewardReference.h"

#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterScenarioRepository.h"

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
        return row ? row->LoadIconSprite(category) : nullptr;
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
        return row ? row->NameText() : std::string();
    }
    return {};
}

std::string MasterRewardReference::NameWithScenario(RelationType kind, std::int64_t masterId) {
    if (kind == RelationType::Scenario) {
        auto row = MasterScenarioRepository::FindById(masterId);
        return row ? row->Name().value_or("") : std::string();
    }
    return Name(kind, masterId);
}

}  // namespace Tarvik
