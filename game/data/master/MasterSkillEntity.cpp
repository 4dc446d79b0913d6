#include "game/data/master/MasterSkillEntity.h"

#include <cstdio>

#include "framework/ext/ExNumber.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterElementEntity.h"

namespace Tarvik {

bool MasterSkillEntity::IsPassive() const {
    switch (typeId) {
        case SkillType::DamageCut:
        case SkillType::Annul:
        case SkillType::GrantAnnul:
        case SkillType::AttackUp:
        case SkillType::Clear:
            return true;
        default:
            return false;
    }
}

std::string MasterSkillEntity::ProbabilityToString() const {
    // Whole percent first (integer division), then shown with two decimals.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(option1 / 100));
    return text;
}

std::string MasterSkillEntity::SkillIconAssetName() const {
    return "co_skill_icon_" + MasterAssets::Padded(static_cast<int>(typeId), 2);
}

std::shared_ptr<engine::Texture2D> MasterSkillEntity::SkillIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(SkillIconAssetName(), std::string());
}

std::vector<std::string> MasterSkillEntity::TargetElementIconNames() const {
    std::vector<std::string> names;
    if (!elementIds) return names;
    std::string_view text = *elementIds;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        auto part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        names.push_back(
            MasterCharacterElementEntity::ElementIconAssetName(Vornex::ExNumber::ToLong(part, 0)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return names;
}

std::vector<std::shared_ptr<engine::Texture2D>> MasterSkillEntity::TargetElementSpriteList() const {
    std::vector<std::shared_ptr<engine::Texture2D>> sprites;
    for (auto& name : TargetElementIconNames())
        if (auto sprite = MasterAssets::Load<engine::Texture2D>(name, std::string()))
            sprites.push_back(std::move(sprite));
    return sprites;
}

}  // namespace Tarvik
