/*
 * Keeps a process-wide map from API name to maker function and uses it to send again, at login,
 * the one call the local repository still marks as unsettled. Register fills the map, and Create
 * looks a name up and runs its maker. The one-argument ReplayLastApi picks the client that way and
 * hands over to the two-argument one, which does the sending. The map is reached only under its
 * mutex, while the replay's state lives in LocalLastApiRepository and in the caller's outcome
 * object.
 */
#include "game/api/HttpClientFactory.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace Tarvik {

namespace {

struct Catalogue {
    std::mutex mutex;
    std::map<std::string, HttpClientFactory::Maker, std::less<>> makers;
};

// Built on the first call, so a Register that runs during static initialization finds a ready map
// whatever the order of the translation units.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

void HttpClientFactory::Register(const std::string& apiName, Maker make) {
    Catalogue& catalogue = TheCatalogue();
    std::lock_guard lock(catalogue.mutex);
    catalogue.makers[apiName] = make;
}

std::vector<std::string> HttpClientFactory::Names() {
    Catalogue& catalogue = TheCatalogue();
    std::lock_guard lock(catalogue.mutex);
    std::vector<std::string> names;
    for (const auto& [name, make] : catalogue.makers) names.push_back(name);
    return names;
}

std::shared_ptr<TarvikHttpClient> HttpClientFactory::Create(
    const std::optional<std::string>& apiName) {
    if (!apiName) return nullptr;
    Maker make = nullptr;
    {
        // The lock covers only the lookup. The maker runs after it is released, so a maker that
        // calls back into this class does not lock the same non-recursive mutex twice.
        Catalogue& catalogue = TheCatalogue();
        std::lock_guard lock(catalogue.mutex);
        auto found = catalogue.makers.find(*apiName);
        if (found != catalogue.makers.end()) make = found->second;
    }
    return make ? make() : nullptr;
}

engine::Task HttpClientFactory::ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome) {
    std::shared_ptr<TarvikHttpClient> client;
    // With nothing unsettled the client stays null. The overload below tests the flag again before
    // it looks at the client, so this null is not taken for an unknown API.
    if (LocalLastApiRepository::IsLastApiFailure())
        client = Create(LocalLastApiRepository::GetLastApi()->Api());
    return ReplayLastApi(std::move(outcome), std::move(client));
}

engine::Task HttpClientFactory::ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome,
                                              std::shared_ptr<TarvikHttpClient> client) {
    *outcome = ReplayOutcome::Continue;
    if (!LocalLastApiRepository::IsLastApiFailure()) co_return;
    auto record = LocalLastApiRepository::GetLastApi();
    const std::string api = record->Api();
    const std::string param = record->Param();
    if (!client) {
        // Nothing can send it: dropping it is better than blocking every later login.
        LocalLastApiRepository::SetSucessFlag();
        engine::Log::Warning("the unsettled call of " + api + " has no client and is dropped");
        co_return;
    }
    // Stands before the loop, so a replay that needs three attempts is tracked once.
    OfferwallHelper::SetTrackEvent(CustomEventType::Api, CustomEventName::RecoveryApi, api, 0);
    for (;;) {
        // Each attempt sends the stored body unchanged, to the current address.
        std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(
            client->CallAPI(record->GetRequestUrl(ApiManager::BaseUrl()), param));
        if (!wait->IsDone()) co_await engine::WaitFor(wait);
        if (!wait->IsFailed()) {
            LocalLastApiRepository::SetSucessFlag();
            co_return;
        }
        // Input goes back on before the dialog below, which needs the player's press to end its
        // wait.
        Vornex::LevelManager::SetActiveEventSystem(true);
        if (TarvikHttpClient::IsJudged(wait->Error())) {
            // The server has answered it: never send it again.
            LocalLastApiRepository::SetSucessFlag();
            *outcome = ReplayOutcome::Stop;
            co_return;
        }
        // Lost on the way: the player retries, as with any other call.
        engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowHttpErrorRetryDialog(
            TarvikHttpClient::GetErrorMessage(wait->Error())));
        auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
        // Which button was pressed is not looked at: once the wait ends, the loop sends again. The
        // record is still unsettled at this point.
        co_await pressed;
        if (dialog) dialog->Dismiss();
    }
}

}  // namespace Tarvik
