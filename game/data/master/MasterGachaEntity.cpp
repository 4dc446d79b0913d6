/*
 * Decides which gachas the player can draw from, and builds their page address and picture names.
 * The row methods combine master data with the player's own records, and the two repository
 * queries at the end filter the whole table through IsOpenAt, so a change to that rule changes
 * both lists.
 */
#include "game/data/master/MasterGachaEntity.h"

#include "engine/render/Texture2D.h"
#include "framework/crypto/Encrypt.h"
#include "framework/ext/ExIO.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

// The cheap window test comes first, so the player's record and the step rows are read only for
// step-up gachas inside their window. A step-up gacha with no player record yet is open without
// its steps being looked at.
bool MasterGachaEntity::IsOpenAt(const Vornex::DateTime& now) const {
    if (!InWindowAt(now)) return false;
    if (!GachaTypeExtensions::IsStepup(type)) return true;
    auto record = UserStepupGachaRepository::FindByGachaId(id);
    if (!record) return true;
    // A record without step rows has nothing left to draw.
    auto steps = MasterGachaStepupRepository::FindAllByGachaId(id);
    if (!steps) return false;
    const MasterGachaStepupEntity* last = nullptr;
    // Scans for the highest step count, so the order of the step rows doesn't matter.
    for (auto& step : *steps)
        if (!last || step->StepUpCount() > last->StepUpCount()) last = step.get();
    // With steps 1, 2 and 3, a record count of 2 leaves the gacha open and a count of 3 closes it.
    return record->Count() < last->StepUpCount();
}

bool MasterGachaEntity::IsLimitReached() const {
    // The mere existence of a player record counts as drawn; its contents are not read.
    return isOnce && UserGachaRepository::FindByGachaId(id) != nullptr;
}

std::string MasterGachaEntity::GetGachaDetailUrl() const {
    // The page name is the MD5 text of "gacha-" and the id, so gacha 7 hashes "gacha-7"; changing
    // the prefix changes every address.
    return Vornex::ExIO::PathCombine(std::string(AppConfig::WebsiteUrl), "news/",
                                     Vornex::Encrypt::MD5ToString("gacha-" + std::to_string(id)));
}

std::shared_ptr<engine::Texture2D> MasterGachaEntity::LoadBannerSprite() const {
    return MasterAssets::Load<engine::Texture2D>("gacha_banner_" + std::to_string(id),
                                                 std::string());
}

std::shared_ptr<engine::Texture2D> MasterGachaEntity::LoadBackgroundSprite() const {
    return MasterAssets::Load<engine::Texture2D>("ga_bg_" + std::to_string(id), std::string());
}

std::optional<MasterGachaRepository::RowList> MasterGachaRepository::FindAllOpenGacha() {
    auto now = Vornex::ServerTime::Now();
    return FindAllBy(
        [&now](const MasterGachaEntity& row) { return row.Id() != 1 && row.IsOpenAt(now); });
}

std::optional<MasterGachaRepository::RowList> MasterGachaRepository::FindAllNonOpenGacha() {
    auto now = Vornex::ServerTime::Now();
    return FindAllBy([&now](const MasterGachaEntity& row) { return !row.IsOpenAt(now); });
}

}  // namespace Tarvik
