/*
 * Filters outing places by the player's stage progress and loads the idol's working animation for
 * a place's kind.
 */
#include "game/data/master/MasterCafeStaffSalesPlaceEntity.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

bool MasterCafeStaffSalesPlaceEntity::IsRelease() const {
    // Zero stands for no stage condition, so the player's records are not consulted.
    if (requiredStageId == 0) return true;
    // A player with no record of the stage counts as not having cleared it.
    auto stage = UserStageRepository::FindByStageId(requiredStageId);
    return stage && stage->IsCleared();
}

std::string MasterCafeStaffSalesPlaceEntity::IdleWorkingSkeletonDataPath() const {
    // The kind is padded to two digits and used for both folder and file: 3 gives
    // work_03/work_03_SkeletonData.
    auto digits = MasterAssets::Padded(static_cast<int>(typeId), 2);
    return "data/50_SkeletonTexture/Cafe/work_" + digits + "/work_" + digits + "_SkeletonData";
}

std::shared_ptr<const engine::SkeletonData>
MasterCafeStaffSalesPlaceEntity::IdleWorkingSkeletonData() const {
    auto path = IdleWorkingSkeletonDataPath();
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return nullptr;
    try {
        return engine::SkeletonData::LoadFromJson(text->Text(), path);
    } catch (const std::exception& e) {
        // A load failure is logged and becomes null, so callers see damaged data just as they see
        // a missing resource.
        engine::Log::Error("café skeleton data " + path + " is damaged: " + e.what());
        return nullptr;
    }
}

std::optional<MasterCafeStaffSalesPlaceRepository::RowList>
MasterCafeStaffSalesPlaceRepository::GetReleacedPlace(CafeStaffSalesType type) {
    auto places = FindAllByTypeId(type);
    if (!places) return std::nullopt;
    RowList released;
    for (auto& place : *places)
        if (place->IsRelease()) released.push_back(place);
    return released;
}

}  // namespace Tarvik
