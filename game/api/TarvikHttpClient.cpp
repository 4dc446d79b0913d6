/*
 * Carries a game API call from request to applied reply. ExecutePostBytes builds and records the
 * body, Execute guards and posts it, WithErrorHandling hands server result codes to
 * OnTarvikException, and ApplyReply writes the reply into the user tables before the client's hook
 * runs. CallRetryAPI repeats that chain while the failure is one the server has not judged. The
 * steps share the last-call record in LocalLastApiRepository: it is saved before sending, settled
 * by an applied reply or a judged result code, and left open by a transport failure.
 */
#include "game/api/TarvikHttpClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/rx/Observable.h"
#include "framework/ext/ExApplication.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/api/RequestEnvelope.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LoadingManager.h"

namespace Tarvik {

using engine::rx::Observable;
using ResponsePtr = TarvikHttpClient::ResponsePtr;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void DismissAndGoTitle(Vornex::AlertDialog* alert) {
    alert->Dismiss();
    AlertDialogUtility::GoTitleLevel();
}

}  // namespace

const std::vector<std::string>& TarvikHttpClient::DateCheckExemptApis() {
    static const std::vector<std::string> names = {
        "GetBattleResult", "BuyGem",           "GetSalesResult",  "Launch",      "Login",
        "GetNoticeList",   "ExecuteMigration", "GetScenarioList", "GetUserData", "GetUniqueId"};
    return names;
}

// The base class hands out a pointer to itself, hence the cast. The client must already be owned
// by a shared_ptr, or shared_from_this has nothing to share; so this cannot be called from a
// constructor.
std::shared_ptr<TarvikHttpClient> TarvikHttpClient::Self() {
    return std::static_pointer_cast<TarvikHttpClient>(shared_from_this());
}

void TarvikHttpClient::OnConnectStart() {
    LoadingManager::Show();
}

void TarvikHttpClient::OnConnectFinish() {
    LoadingManager::Hide();
}

double TarvikHttpClient::TimeOut() const {
    return ApiManager::TimeOut();
}

std::optional<TarvikHttpClient::Headers> TarvikHttpClient::Header() const {
    return ApiManager::Header();
}

// An API on this list is neither saved nor settled by CallAPI, because the record may still hold
// another call's request.
bool TarvikHttpClient::IsExcludeLastApiList() const {
    return Contains(LocalLastApiRepository::NeverRecordedApis(), ApiName());
}

bool TarvikHttpClient::IsExemptFromDateCheck() const {
    return Contains(DateCheckExemptApis(), ApiName());
}

// The record is settled downstream of ApplyReply, so it stays open until the tables and the hook
// have finished with the reply.
Observable<ResponsePtr> TarvikHttpClient::CallAPI(bool isRetry) {
    Observable<ResponsePtr> call = ApplyReply(ExecutePostBytes(ApiName(), RequestData(), isRetry));
    if (IsExcludeLastApiList()) return call;
    // Every answered call settles its record, whoever waits for it: one awaited outside the
    // retry loop (the purchase's payload) would else stay open for the next login to replay.
    // In the stream, not in a task: a stopped task still settles the record.
    auto settle = [](const ResponsePtr&) { LocalLastApiRepository::SetSucessFlag(); };
    return call.Do(settle);
}

// Sends the given body without saving it, and a successful reply does not settle the record here,
// unlike in the overload above. Judged errors still settle it through OnTarvikException.
Observable<ResponsePtr> TarvikHttpClient::CallAPI(const std::string& url,
                                                  const std::string& param) {
    return ApplyReply(Execute(url, param));
}

Observable<ResponsePtr> TarvikHttpClient::ExecutePostBytes(const std::string& method,
                                                           const engine::JsonDict& dataDict,
                                                           bool isRetry) {
    const std::string url = RequestEnvelope::Url(method);
    const std::string body = RequestEnvelope::Body(RequestEnvelope::Build(dataDict, isRetry));
    // Saved before the request is made, so a call whose reply gets lost still has its body on
    // record. This happens when the method is called, not when the returned stream is subscribed
    // to.
    if (!IsExcludeLastApiList()) LocalLastApiRepository::Save(method, body);
    return Execute(url, body);
}

Observable<ResponsePtr> TarvikHttpClient::Execute(const std::string& url,
                                                  const std::string& param) {
    // After the day change nothing is sent. The record just saved is settled, since this request
    // never reached the server, and the error takes the usual pipeline so that its dialog leads
    // back to the title.
    if (!IsExemptFromDateCheck() && HasDateChanged()) {
        LocalLastApiRepository::SetSucessFlag();
        return WithErrorHandling(
            engine::rx::Throw<RequestPtr>(TarvikException(ResultCodeType::SessionTimeout, "", "")));
    }
    // An empty URL or body is reported as a failed authentication instead of being posted. The
    // empty message makes OnTarvikException fall back to the code's own text.
    if (url.empty() || param.empty())
        return WithErrorHandling(engine::rx::Throw<RequestPtr>(
            TarvikException(ResultCodeType::AuthenticationFailed, "", "")));
    return WithErrorHandling(Vornex::Network::ObservableWebRequest::PostRequest(
        url, Vornex::Network::ObservableWebRequest::Bytes(param.begin(), param.end()),
        Header().value_or(Headers{}), {}, TransferLimitSeconds()));
}

// False during the tutorial and when no login time is stored, so those players are not sent back
// to the title.
bool TarvikHttpClient::HasDateChanged() {
    if (auto user = UserBasicInfoRepository::GetCurrentUser(); user && user->IsTutorialState())
        return false;
    std::optional<Vornex::DateTime> login = LocalUserRepository::LoginTime();
    if (!login) return false;
    constexpr std::int64_t kRolloverTicks = 5 * 3600 * Vornex::DateTime::kTicksPerSecond;
    // The first 05:00 after the login. A login at 03:00 on the 10th expires at 05:00 on the 10th;
    // one at 05:00 or 23:00 on the 10th expires at 05:00 on the 11th.
    Vornex::DateTime rollover = login->Date().AddTicks(kRolloverTicks);
    if (*login >= rollover) rollover = rollover.AddTicks(Vornex::DateTime::kTicksPerDay);
    return Vornex::ServerTime::Now() >= rollover;
}

// Errors are observed here, not swallowed: they still reach the subscriber, which is how RetryLoop
// sees them. Sharing the stream through PublishLast and RefCount lets concurrent subscribers use
// one run, where separate runs would post the request and raise its dialog again.
Observable<ResponsePtr> TarvikHttpClient::WithErrorHandling(Observable<RequestPtr> source) {
    auto self = Self();
    auto judged = [self](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const TarvikException& e) {
            // Virtual call, so a client's own override decides which dialog appears. Other
            // exception types pass by without one.
            self->OnTarvikException(e);
        } catch (...) {
        }
    };
    return ErrorPipeline(std::move(source)).DoOnError(judged).PublishLast().RefCount();
}

void TarvikHttpClient::OnTarvikException(const TarvikException& error) {
    // Input may have been switched off for the call, and the dialogs below need their buttons
    // pressed.
    Vornex::LevelManager::SetActiveEventSystem(true);
    const ResultCodeType code = error.ResultCode();
    // Any other code means the call has been judged, so it must not be replayed. A connection
    // failure leaves the outcome unknown and the record open.
    if (code != ResultCodeType::NetworkConnectionFailed) LocalLastApiRepository::SetSucessFlag();
    // Codes raised here (9, 11) and replies without a message show the code's own text.
    const std::string message =
        error.Message().empty() ? ResultCodeTypeExtensions::DialogMessage(code) : error.Message();
    switch (code) {
        case ResultCodeType::Maintenance:
        case ResultCodeType::AuthenticationFailed:
            AlertDialogUtility::ShowDialog("確 認", message, "とじる", DismissAndGoTitle);
            break;
        // Sets the flag and shows no dialog.
        case ResultCodeType::AccessDenied:
            LocalUserRepository::SetMigrationFlag(true);
            break;
        // Shows the code's own text even when the server sent a message.
        case ResultCodeType::SessionTimeout:
            AlertDialogUtility::ShowDialog(
                "日付変更", ResultCodeTypeExtensions::DialogMessage(ResultCodeType::SessionTimeout),
                "とじる", DismissAndGoTitle);
            break;
        case ResultCodeType::NeedApplicationUpdate:
            AlertDialogUtility::ShowDialog("バージョンアップ",
                                           "新しいバージョンがあります\nGoogle Play "
                                           "ストアから\nバージョンアップを行ってください"
                                           "\n\nアプリを削除するとセーブデータが削除されます\n必ず"
                                           "ストアから更新を行ってください",
                                           "ストアへ", [](Vornex::AlertDialog*) {
                                               Vornex::ExApplication::OpenURL(kStoreUrl);
                                           });
            break;
        default:
            AlertDialogUtility::ShowHttpErrorDialog(message);
            break;
    }
}

// A null error is allowed and gives the general retry text, as does any exception that is not a
// TarvikException.
std::string TarvikHttpClient::GetErrorMessage(std::exception_ptr error) {
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const TarvikException& e) {
            return ResultCodeTypeExtensions::DialogMessage(e.ResultCode());
        } catch (...) {
        }
    }
    return kRetryMessage;
}

// The error must not be null, since rethrowing a null exception_ptr is undefined.
bool TarvikHttpClient::IsJudged(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const TarvikException& e) {
        return e.ResultCode() != ResultCodeType::NetworkConnectionFailed;
    } catch (...) {
        return false;
    }
}

Observable<ResponsePtr> TarvikHttpClient::ApplyReply(Observable<ResponsePtr> source) {
    auto self = Self();
    auto applyTables = [self](const ResponsePtr& reply) -> Observable<ResponsePtr> {
        // Runs before any table changes, so a throw here leaves the tables as they were. It is
        // also downstream of WithErrorHandling, so it does not reach OnTarvikException.
        self->CheckResult(*reply);
        std::vector<std::string> keys = self->ReplyKeys();
        std::vector<std::string> deletionKeys = self->DeletionKeys();
        // With no tables to write, the reply passes straight on, but its session id is still kept.
        if (keys.empty() && deletionKeys.empty()) {
            reply->KeepSessionId();
            return engine::rx::Return(reply);
        }
        const std::string api = self->ApiName();
        auto report = [reply, api](const ReplyApplyOutcome& outcome) {
            // The server has processed the call: a failed file write is reported, and the
            // call stands (a retry would send a processed call again).
            for (const auto& table : outcome.failedTables)
                engine::Log::Warning("reply of " + api + ": the file of " + table +
                                     " was not written");
            reply->KeepSessionId();
            return reply;
        };
        return UserReplyFrame::Apply(reply->ResultValue(), keys, deletionKeys).Select(report);
    };
    // Placed after applyTables so that hooks read the updated tables.
    auto hooks = [self](const ResponsePtr& reply) { self->OnReplyApplied(*reply); };
    return source.SelectMany(applyTables).Do(hooks).First();
}

engine::Task TarvikHttpClient::CallRetryAPI(Callback onSuccess, Callback onFailure, bool isRetry) {
    return RetryLoop(Self(), std::move(onSuccess), std::move(onFailure), isRetry);
}

// Static, with the client as a by-value parameter: the coroutine frame then owns a reference, and
// the client outlives a caller that drops its own while the loop is suspended.
engine::Task TarvikHttpClient::RetryLoop(std::shared_ptr<TarvikHttpClient> client,
                                         Callback onSuccess, Callback onFailure, bool isRetry) {
    // The first pass uses the caller's flag and later passes are marked as retries. Each pass goes
    // through CallAPI again, so the body is rebuilt and the day-change guard checked anew.
    for (bool retry = isRetry;; retry = true) {
        Observable<ResponsePtr> call = client->CallAPI(retry);
        std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(call);
        // A call can finish during Start, as a guard failure may; then there is nothing to wait
        // for.
        if (!wait->IsDone()) co_await engine::WaitFor(wait);
        if (!wait->IsFailed()) {
            if (onSuccess) {
                engine::Task next = onSuccess(wait);
                co_await std::move(next);
            }
            co_return;
        }
        Vornex::LevelManager::SetActiveEventSystem(true);
        // Judged errors have had their handling in OnTarvikException, so the loop ends with the
        // failure callback and no retry dialog.
        if (IsJudged(wait->Error())) {
            if (onFailure) {
                engine::Task next = onFailure(wait);
                co_await std::move(next);
            }
            co_return;
        }
        engine::Ref<Vornex::AlertDialog> dialog(
            AlertDialogUtility::ShowHttpErrorRetryDialog(GetErrorMessage(wait->Error())));
        auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
        co_await pressed;
        // The dialog may be gone by the time the wait resumes, hence the check. The loop then
        // sends the call again.
        if (dialog) dialog->Dismiss();
    }
}

}  // namespace Tarvik
