/*
 * Sends a support ticket through the game's relay and reports how it went. CreateRequest builds
 * and keeps the ticket, SendRequest posts it as a coroutine, and OutcomeOf turns the finished call
 * into the outcome the caller watches.
 */
#include "game/bridges/SupportTicketClient.h"

#include "engine/rx/Observable.h"
#include "framework/network/HttpClientBase.h"
#include "framework/network/ObservableWebRequest.h"
#include "game/api/ApiCallWait.h"
#include "game/api/ApiManager.h"
#include "game/api/HttpResponse.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/TarvikException.h"

namespace Tarvik {

namespace {

using Web = Vornex::Network::ObservableWebRequest;
using Client = Vornex::Network::HttpClientBase<HttpResponse>;

// Expects a finished call. The stored error is rethrown to learn its type: a TarvikException with
// another code than NetworkConnectionFailed means Refused, while a connection failure or a foreign
// exception falls through to Failed.
SupportDeskManager::Outcome OutcomeOf(const ApiCallWait& wait) {
    if (!wait.IsFailed()) return SupportDeskManager::Outcome::Accepted;
    try {
        std::rethrow_exception(wait.Error());
    } catch (const TarvikException& e) {
        if (e.ResultCode() != ResultCodeType::NetworkConnectionFailed)
            return SupportDeskManager::Outcome::Refused;
    } catch (...) {
    }
    return SupportDeskManager::Outcome::Failed;
}

}  // namespace

std::string SupportDeskManager::GetInquiryTypeToName(InquiryType type) {
    switch (type) {
        case InquiryType::Purchase:
            return "課金について";
        case InquiryType::GameData:
            return "ゲームデータについて";
        case InquiryType::Issue:
            return "ご意見、ご要望";
        case InquiryType::Other:
            return "その他のお問い合わせ";
        default:
            return "選択されていません";
    }
}

Request SupportDeskManager::CreateRequest(const std::string& mail, InquiryType type,
                                          const std::string& message) {
    // Keeps the latest ticket, replacing the previous one, and returns a copy that the caller may
    // change freely.
    request = Request(mail, type, message);
    return *request;
}

// Both parameters are taken by value, so they live in the coroutine across the wait. A null
// outcome is allowed and just leaves the result unreported.
engine::Task SupportDeskManager::SendRequest(Request obj, std::shared_ptr<Outcome> outcome) {
    if (outcome) *outcome = Outcome::Pending;
    // The game's own envelope, so the relay knows the sender by the session; the ticket body
    // rides in it exactly as the desk is posted it.
    engine::JsonDict data{{"Ticket", obj.ToBody()}};
    const std::string body = RequestEnvelope::Body(RequestEnvelope::Build(data, false));
    const double seconds = ApiManager::TimeOut();
    auto judge = [](const Web::RequestPtr& request) { return Client::Finish(request); };
    // Two limits apply: the real-time timeout at the exact seconds, and the transfer's own at the
    // truncated seconds plus the grace, so 10.5 becomes 10 plus grace.
    engine::rx::Observable<std::shared_ptr<HttpResponse>> post =
        Web::PostRequest(RequestEnvelope::Url(kRelayApi), Web::Bytes(body.begin(), body.end()),
                         ApiManager::Header().value_or(Web::Headers{}), {},
                         static_cast<int>(seconds) + Client::kTransferGraceSeconds)
            .Timeout(seconds, engine::rx::TimeClock::Real)
            .Select(judge);
    std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(post);
    // A call that is already done skips the suspension.
    if (!wait->IsDone()) co_await engine::WaitFor(wait);
    if (outcome) *outcome = OutcomeOf(*wait);
}

}  // namespace Tarvik
