// Base of API clients: one request stream made into one typed reply or one typed failure, with a
// busy-indicator pair, a real-time timeout, the HTTP status mapping and the error hooks.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "framework/network/HttpErrorHooks.h"
#include "framework/network/ObservableWebRequest.h"

namespace Vornex::Network {

template <class TResponse>
class HttpClientBase : public HttpErrorHooks,
                       public std::enable_shared_from_this<HttpClientBase<TResponse>> {
public:
    using ResponsePtr = std::shared_ptr<TResponse>;
    using RequestPtr = ObservableWebRequest::RequestPtr;
    using Headers = ObservableWebRequest::Headers;
    using Progress = ObservableWebRequest::Progress;
    // Seconds the engine lets a dropped transfer run past the pipeline's timeout.
    static constexpr int kTransferGraceSeconds = 30;

    virtual engine::rx::Observable<ResponsePtr> CallAPI(bool isRetry) = 0;
    virtual engine::rx::Observable<ResponsePtr> CallAPI(const std::string& api,
                                                        const std::string& param) = 0;

    // The finished request judged by its status: the mapped statuses fail with their
    // exception, a transport failure with WebRequestErrorException, every other status is
    // parsed (so an error status of 400 and above with a reply envelope reads as that reply).
    static ResponsePtr Finish(const RequestPtr& request) {
        switch (request->ResponseCode()) {
            case BadRequestException::kStatus:
                throw BadRequestException();
            case UnauthorizedException::kStatus:
                throw UnauthorizedException();
            case ForbiddenException::kStatus:
                throw ForbiddenException();
            case NotFoundException::kStatus:
                throw NotFoundException();
            case NotAcceptableException::kStatus:
                throw NotAcceptableException();
            case ConflictException::kStatus:
                throw ConflictException();
            case InternalServerException::kStatus:
                throw InternalServerException();
            case NotImplementedException::kStatus:
                throw NotImplementedException();
            default:
                break;
        }
        if (request->IsNetworkError()) throw WebRequestErrorException(request);
        auto response = std::make_shared<TResponse>();
        response->Parse(*request);
        return response;
    }

protected:
    // The shared settings of requests; subclasses read them from their settings holder.
    virtual double TimeOut() const { return 30.0; }
    virtual std::optional<Headers> Header() const { return std::nullopt; }
    int TransferLimitSeconds() const {
        return static_cast<int>(std::ceil(TimeOut())) + kTransferGraceSeconds;
    }

    engine::rx::Observable<ResponsePtr> ExecutePostBytes(const std::string& url,
                                                         const engine::JsonValue& values,
                                                         Progress progress = {}) {
        const std::string json = engine::Json::Write(values);
        return WithErrorHandling(ObservableWebRequest::PostRequest(
            url, ObservableWebRequest::Bytes(json.begin(), json.end()),
            Header().value_or(Headers{}), std::move(progress), TransferLimitSeconds()));
    }
    engine::rx::Observable<ResponsePtr> ExecutePostForm(const std::string& url,
                                                        engine::WebRequest::Fields values,
                                                        Progress progress = {}) {
        return WithErrorHandling(
            ObservableWebRequest::PostRequest(url, std::move(values), Header().value_or(Headers{}),
                                              std::move(progress), TransferLimitSeconds()));
    }
    engine::rx::Observable<ResponsePtr> ExecuteGet(const std::string& url, Progress progress = {}) {
        return WithErrorHandling(ObservableWebRequest::GetRequest(
            url, Header().value_or(Headers{}), std::move(progress), TransferLimitSeconds()));
    }
    engine::rx::Observable<ResponsePtr> ExecutePutBytes(const std::string& url,
                                                        const engine::JsonValue& values,
                                                        Progress progress = {}) {
        const std::string json = engine::Json::Write(values);
        return WithErrorHandling(ObservableWebRequest::PutRequest(
            url, ObservableWebRequest::Bytes(json.begin(), json.end()),
            Header().value_or(Headers{}), std::move(progress), TransferLimitSeconds()));
    }
    engine::rx::Observable<ResponsePtr> ExecuteDelete(const std::string& url,
                                                      Progress progress = {}) {
        return WithErrorHandling(ObservableWebRequest::DeleteRequest(
            url, Header().value_or(Headers{}), std::move(progress), TransferLimitSeconds()));
    }

    // The pipeline, shared: subscribers that join while the call is in flight get its one
    // request and its one outcome.
    virtual engine::rx::Observable<ResponsePtr> WithErrorHandling(
        engine::rx::Observable<RequestPtr> source) {
        return ErrorPipeline(std::move(source)).PublishLast().RefCount();
    }

    // The pipeline before sharing. The indicator goes on now, off when the request ends or is
    // dropped; the timeout counts real seconds, so the time scale never stretches it.
    engine::rx::Observable<ResponsePtr> ErrorPipeline(engine::rx::Observable<RequestPtr> source) {
        OnConnectStart();
        auto self = this->shared_from_this();
        const double seconds = TimeOut();
        auto finishHook = [self] { self->OnConnectFinish(); };
        auto judge = [](const RequestPtr& request) { return Finish(request); };
        auto mapStatus = [](std::exception_ptr error) -> engine::rx::Observable<ResponsePtr> {
            try {
                std::rethrow_exception(error);
            } catch (const WebRequestErrorException& e) {
                // A redirect is no answer: it fails like a transport error.
                if (!e.IsHttpError() || !e.Request() || e.StatusCode() < 400) throw;
                return engine::rx::Return(Finish(e.Request()));
            }
        };
        auto notify = [self](std::exception_ptr error) { self->NotifyHook(error); };
        return source.Finally(finishHook)
            .Timeout(seconds, engine::rx::TimeClock::Real)
            .Select(judge)
            .Catch(mapStatus)
            .DoOnError(notify);
    }
};

}  // namespace Vornex::Network
