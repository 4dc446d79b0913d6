// The icon and name of what a reward reference gives: a character or an item row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/RelationType.h"

namespace Tarvik {

class MasterRewardReference {
public:
    MasterRewardReference() = delete;
    // Null for another kind or a missing row.
    static std::shared_ptr<engine::Texture2D> Icon(RelationType kind, std::int64_t masterId,
                                                   AssetBundleCategoryType category);
    // Empty text for another kind or a missing row.
    static std::string Name(RelationType kind, std::int64_t masterId);
    // The same, a scenario reward giving the scenario's name.
    static std::string NameWithScenario(RelationType kind, std::int64_t masterId);
};

}  // namespace Tarvik
