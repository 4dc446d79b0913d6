/*
 * Keeps one row about the latest recorded API call and saves it at each change. Save overwrites
 * the row as unsettled and SetSucessFlag settles it. A row still unsettled is what
 * IsLastApiFailure reports.
 */
#include "game/data/local/LocalLastApiRepository.h"

#include <algorithm>
#include <stdexcept>

#include "game/api/RequestEnvelope.h"

namespace Tarvik {

std::string LocalLastApiEntity::GetRequestUrl() const {
    return RequestEnvelope::Url(api);
}

std::shared_ptr<LocalLastApiEntity> LocalLastApiRepository::GetLastApi() {
    return FirstOrNull();
}

bool LocalLastApiRepository::IsLastApiFailure() {
    auto row = GetLastApi();
    // No row means no failure, while a call still under way already counts as one.
    return row && !row->Success();
}

void LocalLastApiRepository::Save(const std::string& api, const std::string& param) {
    // Checked before the row is touched, so a refused call leaves the earlier record intact.
    const auto& never = NeverRecordedApis();
    if (std::find(never.begin(), never.end(), api) != never.end())
        throw std::invalid_argument("LocalLastApiRepository: " + api + " is never recorded");
    FirstOrAdd()->SetData(api, param);
    SaveSync(true);
}

void LocalLastApiRepository::SetSucessFlag() {
    auto row = GetLastApi();
    if (!row) return;
    row->SetSuccess();
    SaveSync(true);
}

const std::vector<std::string>& LocalLastApiRepository::NeverRecordedApis() {
    // Names are compared whole and with case, so an entry must equal the name given to Save.
    static const std::vector<std::string> names = {
        "Launch",      "Login",     "GetNoticeList",      "BuyGem",          "GetMigrationUserInfo",
        "GetUniqueId", "DrawGacha", "IssueMigrationPass", "ExecuteMigration"};
    return names;
}

}  // namespace Tarvik
