// The device table of the last recorded API call (one row), saved at once on every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalLastApiEntity.h"

namespace Tarvik {

class LocalLastApiRepository
    : public Vornex::RepositoryBase<LocalLastApiEntity, LocalLastApiRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }

    static std::shared_ptr<LocalLastApiEntity> GetLastApi();
    static bool IsLastApiFailure();
    // Makes the record this call, unsettled, and saves; refuses the never-recorded APIs.
    static void Save(const std::string& api, const std::string& param);
    // Settles the record and saves; nothing without one.
    static void SetSucessFlag();
    // APIs never written to the record (their bodies carry secrets, or they are not replayed).
    static const std::vector<std::string>& NeverRecordedApis();
};

}  // namespace Tarvik
