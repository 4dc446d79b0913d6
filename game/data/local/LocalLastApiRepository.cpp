#include "game/data/local/LocalLastApiRepository.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tarvik {

const std::vector<std::string>& LocalLastApiRepository::NeverRecordedApis() {
    static const std::vector<std::string> names{
        "Launch",      "Login",     "GetNoticeList",      "BuyGem",          "GetMigrationUserInfo",
        "GetUniqueId", "DrawGacha", "IssueMigrationPass", "ExecuteMigration"};
    return names;
}

bool LocalLastApiRepository::IsNeverRecorded(const std::string& api) {
    const auto& names = NeverRecordedApis();
    return std::find(names.begin(), names.end(), api) != names.end();
}

void LocalLastApiRepository::Save(const std::string& api, const std::string& param) {
    if (IsNeverRecorded(api)) return;
    auto row = FirstOrNull();
    if (row) {
        row->SetData(api, param);
    } else {
        auto added = std::make_shared<LocalLastApiEntity>();
        added->SetData(api, param);
        Insert(added);
    }
    SaveSync(true);
}

void LocalLastApiRepository::SetSucessFlag() {
    auto row = FirstOrNull();
    if (!row) return;
    row->SetSuccess();
    SaveSync(true);
}

LocalLastApiRepository::EntityPtr LocalLastApiRepository::GetLastApi() {
    return FirstOrNull();
}

bool LocalLastApiRepository::IsLastApiFailure() {
    auto row = FirstOrNull();
    return row && !row->Success();
}

void LocalLastApiRepository::LoadSync(bool isEncrypt) {
    RepositoryBase::LoadSync(isEncrypt);
    ClearForbiddenRecord();
}

void LocalLastApiRepository::ClearForbiddenRecord() {
    auto row = FirstOrNull();
    if (!row || !IsNeverRecorded(row->Api())) return;
    engine::Log::Warning("LocalLastApi: dropped a stored call of " + row->Api() +
                         ", which is never kept");
    row->SetData("", "");
    row->SetSuccess();
    SaveSync(true);
}

}  // namespace Tarvik
