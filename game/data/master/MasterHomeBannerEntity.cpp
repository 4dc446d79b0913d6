/*
 * Loads home banner pictures and picks the banners to show now, filtering by window first and
 * sorting only what remains.
 */
#include "game/data/master/MasterHomeBannerEntity.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterHomeBannerRepository.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterHomeBannerEntity::LoadBannerSprite() const {
    return MasterAssets::Load<engine::Texture2D>(imageName.value_or(""), std::string());
}

std::optional<MasterHomeBannerRepository::RowList> MasterHomeBannerRepository::CurrentBannerList() {
    auto now = Vornex::ServerTime::Now();
    auto current =
        FindAllBy([&now](const MasterHomeBannerEntity& row) { return row.InWindowAt(now); });
    if (!current) return std::nullopt;
    // The id breaks ties, so the order does not depend on the table's: priority 5 with id 9,
    // priority 5 with id 3 and priority 8 with id 20 come out as ids 20, 3, 9.
    std::stable_sort(current->begin(), current->end(), [](const auto& a, const auto& b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return a->Id() < b->Id();
    });
    return current;
}

}  // namespace Tarvik
