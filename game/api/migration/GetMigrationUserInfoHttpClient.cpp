/*
 * Looks up an account by migration code and password. Two result codes lead to the shared
 * migration failure dialog; the others go to the base handler.
 */
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"

#include "engine/core/Log.h"
#include "framework/screens/LevelManager.h"
#include "game/api/session/AccountHooks.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/profile/api/MigrationFailedDialog.h"

namespace Tarvik {

engine::JsonDict GetMigrationUserInfoHttpClient::RequestData() const {
    return {{"MigrationCode", AccountHooks::Text(migrationCode)},
            {"Password", AccountHooks::Text(password)}};
}

void GetMigrationUserInfoHttpClient::OnTarvikException(const TarvikException& error) {
    const ResultCodeType code = error.ResultCode();
    // Logged before the branch, so both paths leave a trace of the code.
    engine::Log::Info("GetMigrationUserInfoHttpClient.OnTarvikException: " +
                      ResultCodeTypeExtensions::Name(code));
    if (code != ResultCodeType::Expired && code != ResultCodeType::RequestParameterIsNull) {
        TarvikHttpClient::OnTarvikException(error);
        return;
    }
    // Never recorded: the record belongs to another call and stays as it is.
    if (!IsExcludeLastApiList()) LocalLastApiRepository::SetSucessFlag();
    // This path skips the base handler, so input has to be switched back on here for the dialog's
    // button to work.
    Vornex::LevelManager::SetActiveEventSystem(true);
    MigrationFailedDialog::Show();
}

}  // namespace Tarvik
