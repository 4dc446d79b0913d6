// Base of download clients: a GET made into one typed reply, with a fixed 60-second real-time
// timeout; a failed request keeps the engine's error (its status included), unmapped.
#pragma once

#include <memory>

#include "framework/network/HttpErrorHooks.h"
#include "framework/network/ObservableWebRequest.h"

namespace Vornex::Network {

template <class TResponse>
class DownloadClientBase : public HttpErrorHooks,
                           public std::enable_shared_from_this<DownloadClientBase<TResponse>> {
public:
    using ResponsePtr = std::shared_ptr<TResponse>;
    using RequestPtr = ObservableWebRequest::RequestPtr;
    static constexpr double kTimeoutSeconds = 60.0;

    virtual engine::rx::Observable<ResponsePtr> Call() = 0;

protected:
    engine::rx::Observable<ResponsePtr> ExecuteGet(const std::string& url,
                                                   ObservableWebRequest::Headers headers,
                                                   ObservableWebRequest::Progress progress = {},
                                                   std::string redirectBase = {}) {
        return WithErrorHandling(ObservableWebRequest::GetRequest(
            url, std::move(headers), std::move(progress), ObservableWebRequest::kEngineLimit,
            std::move(redirectBase)));
    }

    virtual engine::rx::Observable<ResponsePtr> WithErrorHandling(
        engine::rx::Observable<RequestPtr> source) {
        OnConnectStart();
        auto self = this->shared_from_this();
        auto finishHook = [self] { self->OnConnectFinish(); };
        auto parse = [](const RequestPtr& request) {
            if (request->IsNetworkError()) throw WebRequestErrorException(request);
            auto response = std::make_shared<TResponse>();
            response->Parse(*request);
            return response;
        };
        auto notify = [self](std::exception_ptr error) { self->NotifyHook(error); };
        return source.Finally(finishHook)
            .Timeout(kTimeoutSeconds, engine::rx::TimeClock::Real)
            .Select(parse)
            .DoOnError(notify)
            .PublishLast()
            .RefCount();
    }
};

}  // namespace Vornex::Network
