// Base of every game-server API client: envelope and body, last-call record, day-change guard,
// result-code dialogs, the reply step into the user tables, and the call with its retry dialog.
//
// A client names its API and gives its request data, reply keys, deletion keys and hooks:
//
//   class StartBattleHttpClient : public TarvikHttpClient {
//   public:
//       StartBattleHttpClient() = default;  // for the replay at login
//       StartBattleHttpClient(long stageId, int partyNumber) : stageId(stageId), ... {}
//       std::string ApiName() const override { return "StartBattle"; }
//   protected:
//       engine::JsonDict RequestData() const override {
//           return {{"StageId", stageId}, {"PartyNumber", partyNumber}};
//       }
//       std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
//       void OnReplyApplied(const HttpResponse& reply) override { /* stamina clock */ }
//   };
//
// Clients are owned by shared pointers (std::make_shared): a call keeps its client alive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/task/Task.h"
#include "framework/network/HttpClientBase.h"
#include "game/api/ApiCallWait.h"
#include "game/api/HttpResponse.h"
#include "game/api/TarvikException.h"

namespace Tarvik {

class TarvikHttpClient : public Vornex::Network::HttpClientBase<HttpResponse> {
public:
    using Callback = std::function<engine::Task(std::shared_ptr<ApiCallWait>)>;
    static constexpr const char* kRetryMessage =
        "通信に失敗しました\nネットワーク環境を確認してください";
    static constexpr const char* kStoreUrl = "market://details?id=example.tarvik.client";

    // The API as posted and recorded ("StartBattle").
    virtual std::string ApiName() const = 0;

    // A new request of this API (a retry sends the last reply's raw stamp as its clock).
    engine::rx::Observable<ResponsePtr> CallAPI(bool isRetry) override;
    // A stored request sent again unchanged: the full URL and the body as first sent.
    engine::rx::Observable<ResponsePtr> CallAPI(const std::string& url,
                                                const std::string& param) override;

    // Runs the call; transport failures offer the retry dialog until the call succeeds or the
    // server judges it. Exactly one callback runs (none when it is absent, or when the task is
    // stopped: the call still runs to its end, its reply applied and its record settled).
    engine::Task CallRetryAPI(Callback onSuccess = {}, Callback onFailure = {},
                              bool isRetry = false);

    engine::rx::Observable<ResponsePtr> ExecutePostBytes(const std::string& method,
                                                         const engine::JsonDict& dataDict,
                                                         bool isRetry);
    engine::rx::Observable<ResponsePtr> Execute(const std::string& url, const std::string& param);
    // The game day rolled over (05:00 server time) since the last login.
    static bool HasDateChanged();
    bool IsExcludeLastApiList() const;
    bool IsExemptFromDateCheck() const;
    // The server result-code dialogs and record settling; overrides treat some codes themselves.
    virtual void OnTarvikException(const TarvikException& error);
    // The retry dialog's text.
    static std::string GetErrorMessage(std::exception_ptr error);
    // A failure the server has judged (a result code other than 2): no retry.
    static bool IsJudged(std::exception_ptr error);

    // The APIs that the day-change guard lets through.
    static const std::vector<std::string>& DateCheckExemptApis();

protected:
    void OnConnectStart() override;
    void OnConnectFinish() override;
    double TimeOut() const override;
    std::optional<Headers> Header() const override;
    engine::rx::Observable<ResponsePtr> WithErrorHandling(
        engine::rx::Observable<RequestPtr> source) override;

    // The API's Data keys in their order.
    virtual engine::JsonDict RequestData() const { return {}; }
    // The reply's table keys, and the tables with removals under "deleted".
    virtual std::vector<std::string> ReplyKeys() const { return {}; }
    virtual std::vector<std::string> DeletionKeys() const { return {}; }
    // Checks what the caller needs of the result before any table takes the reply; throws
    // ReplyFormatError for a reply that lacks it, which then fails as an unreadable reply.
    virtual void CheckResult(const HttpResponse&) const {}
    // Side effects after the tables took the reply, on the main thread.
    virtual void OnReplyApplied(const HttpResponse&) {}

    // Applies the reply to the tables, then runs the hooks; one reply or one error.
    engine::rx::Observable<ResponsePtr> ApplyReply(engine::rx::Observable<ResponsePtr> source);

private:
    std::shared_ptr<TarvikHttpClient> Self();
    static engine::Task RetryLoop(std::shared_ptr<TarvikHttpClient> client, Callback onSuccess,
                                  Callback onFailure, bool isRetry);
};

}  // namespace Tarvik
