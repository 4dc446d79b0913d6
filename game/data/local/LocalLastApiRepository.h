// The last-call table: the one record the login replays when the last call was not settled.
#pragma once

#include <string>
#include <vector>

#include "game/data/local/LocalLastApiEntity.h"
#include "game/data/local/LocalRepositoryBase.h"

namespace Tarvik {

class LocalLastApiRepository
    : public LocalRepositoryBase<LocalLastApiEntity, LocalLastApiRepository> {
public:
    // The APIs never recorded: calls that must not be replayed, and those whose bodies carry
    // account-transfer secrets that must not be kept on the device.
    static const std::vector<std::string>& NeverRecordedApis();
    static bool IsNeverRecorded(const std::string& api);

    // Overwrites the record with the call (unsettled) and saves; a never-recorded name leaves
    // the record as the previous call left it.
    static void Save(const std::string& api, const std::string& param);
    // Marks the record settled and saves; nothing without a record.
    static void SetSucessFlag();
    static EntityPtr GetLastApi();
    static bool IsLastApiFailure();

    // Loads the file; a record of a never-recorded API (an older build kept one) loses its
    // name and body, is settled and saved.
    static void LoadSync(bool isEncrypt);

private:
    static void ClearForbiddenRecord();
};

}  // namespace Tarvik
