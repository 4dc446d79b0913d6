/*
 * Wraps engine web requests as observables. The public methods describe how to obtain a request
 * and hand that to Run, which starts one Fetch coroutine per subscription; Fetch sets the headers,
 * checks the network, sends, waits frame by frame and reports the outcome. Select then turns the
 * finished request into text, bytes or an asset bundle. Run builds a new request for each
 * subscription, whereas RunMade passes on one that already exists and so suits a single
 * subscription.
 */
#include "framework/network/ObservableWebRequest.h"

#include "engine/net/DownloadHandlerAssetBundle.h"
#include "framework/network/HttpExceptions.h"
#include "framework/network/NetworkUtil.h"

namespace Vornex::Network {

using engine::rx::CancellationToken;
using engine::rx::Observable;
using engine::rx::ObserverPtr;
using RequestPtr = ObservableWebRequest::RequestPtr;

namespace {

// The sending loop of one request. The request is kept until the engine has finished it, so a
// dropped subscription without a progress receiver still lets the transfer run to its end.
engine::Task Fetch(RequestPtr request, ObservableWebRequest::Headers headers,
                   ObserverPtr<RequestPtr> observer, ObservableWebRequest::Progress progress,
                   CancellationToken token) {
    // Kept outside the try block so that a caught failure is delivered only after the cancellation
    // check further down.
    std::exception_ptr error;
    try {
        // Headers have to be set before the request is sent. Being inside the try block, an
        // exception from here reaches the observer as OnError.
        for (auto& [name, value] : headers) request->SetRequestHeader(name, value);
        // Checked when the coroutine runs, not when the observable was created. The unsent request
        // is disposed, and the stream fails with NotReachableException without any frame having
        // been awaited.
        if (!NetworkUtil::IsConnectNetwork()) {
            request->Dispose();
            observer->OnError(std::make_exception_ptr(NotReachableException()));
            co_return;
        }
        auto operation = request->SendWebRequest();
        if (progress) {
            // Only this branch watches the token while the transfer runs. If the operation is
            // already done at the first test, the loop reports nothing and the call after it is
            // the sole progress report.
            while (!operation->IsDone() && !token.IsCancellationRequested()) {
                progress(operation->Progress());
                co_await engine::NextFrame();
            }
        } else {
            while (!operation->IsDone()) co_await engine::NextFrame();
        }
        // Reached by a cancellation that broke the progress loop, or by one noticed only once the
        // transfer had ended. Either way the request is disposed and the observer hears nothing.
        if (token.IsCancellationRequested()) {
            request->Dispose();
            co_return;
        }
        // The loop stops without reporting the completed state, so the closing value is read from
        // the request here.
        if (progress) progress(request->DownloadProgress());
    } catch (...) {
        // Also catches what the progress receiver throws, so a faulty receiver ends the stream
        // with its own exception.
        error = std::current_exception();
    }
    // Repeated because an exception skips the check inside the try block; after a cancellation the
    // error is dropped.
    if (token.IsCancellationRequested()) co_return;
    if (error) {
        observer->OnError(error);
    } else if (request->Error().empty()) {
        observer->OnNext(request);
        observer->OnCompleted();
    } else {
        // The exception shares ownership of the request, so its response can still be read after
        // this coroutine has ended.
        observer->OnError(std::make_exception_ptr(WebRequestErrorException(request)));
    }
}

// Defers make until subscription, which is what lets a second subscription send a second request.
// The headers and progress receiver are captured by value for the same reason.
Observable<RequestPtr> Run(std::function<RequestPtr()> make, ObservableWebRequest::Headers headers,
                           ObservableWebRequest::Progress progress) {
    return engine::rx::FromCoroutine<RequestPtr>(
        [make, headers, progress](ObserverPtr<RequestPtr> observer, CancellationToken token) {
            // make() is evaluated before the coroutine body begins, so what it throws is not
            // handled by Fetch's try block. Fetch takes its parameters by value because it
            // outlives this call; references would dangle after the first co_await.
            return Fetch(make(), headers, std::move(observer), progress, token);
        });
}

// A request made now and sent by the first subscription.
Observable<RequestPtr> RunMade(RequestPtr request, ObservableWebRequest::Headers headers,
                               ObservableWebRequest::Progress progress) {
    // Returns the same pointer each time. A second subscription would give Fetch a request that
    // was already sent or disposed, so subscribe once.
    return Run([request] { return request; }, std::move(headers), std::move(progress));
}

// Takes ownership of a newly made request and sets its transfer limit, which has to happen before
// Fetch sends it.
template <class Made>
RequestPtr Limited(Made made, int transferLimitSeconds) {
    RequestPtr request(std::move(made));
    request->SetTimeout(transferLimitSeconds);
    return request;
}

// Applied by Select to successful requests only; the body of a failed one is found in
// WebRequestErrorException::Text. A request without a download handler gives an empty string.
std::string BodyText(const RequestPtr& request) {
    auto* handler = request->GetDownloadHandler();
    return handler ? handler->Text() : std::string();
}

ObservableWebRequest::Bytes BodyBytes(const RequestPtr& request) {
    auto* handler = request->GetDownloadHandler();
    return handler ? handler->Data() : ObservableWebRequest::Bytes();
}

}  // namespace

Observable<std::string> ObservableWebRequest::Get(std::string url, Headers headers,
                                                  Progress progress) {
    return GetRequest(std::move(url), std::move(headers), std::move(progress)).Select(BodyText);
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::GetAndGetBytes(std::string url,
                                                                             Headers headers,
                                                                             Progress progress) {
    return GetRequest(std::move(url), std::move(headers), std::move(progress)).Select(BodyBytes);
}

Observable<RequestPtr> ObservableWebRequest::GetRequest(std::string url, Headers headers,
                                                        Progress progress, int transferLimitSeconds,
                                                        std::string redirectBase) {
    return Run(
        [url, transferLimitSeconds, redirectBase] {
            RequestPtr request = Limited(engine::WebRequest::Get(url), transferLimitSeconds);
            // An empty base leaves the request's redirect handling as the engine set it up.
            if (!redirectBase.empty()) request->FollowRedirectsWithin(redirectBase);
            return request;
        },
        std::move(headers), std::move(progress));
}

namespace {
// Shared by the text forms of Post and PostAndGetBytes. They offer no limit parameter, so the
// engine's default is applied here.
Observable<RequestPtr> PostText(std::string url, std::string text,
                                ObservableWebRequest::Headers headers,
                                ObservableWebRequest::Progress progress) {
    return Run(
        [url, text] {
            return Limited(engine::WebRequest::Post(url, text), ObservableWebRequest::kEngineLimit);
        },
        std::move(headers), std::move(progress));
}
}  // namespace

Observable<std::string> ObservableWebRequest::Post(std::string url,
                                                   engine::WebRequest::Fields fields,
                                                   Progress progress) {
    // The explicit empty Headers selects the four-parameter overload; without it the call would
    // resolve to this same method and recurse without end.
    return Post(std::move(url), std::move(fields), Headers{}, std::move(progress));
}

Observable<std::string> ObservableWebRequest::Post(std::string url,
                                                   engine::WebRequest::Fields fields,
                                                   Headers headers, Progress progress) {
    return PostRequest(std::move(url), std::move(fields), std::move(headers), std::move(progress))
        .Select(BodyText);
}

Observable<std::string> ObservableWebRequest::Post(std::string url, std::string text,
                                                   Progress progress) {
    return Post(std::move(url), std::move(text), Headers{}, std::move(progress));
}

Observable<std::string> ObservableWebRequest::Post(std::string url, std::string text,
                                                   Headers headers, Progress progress) {
    return PostText(std::move(url), std::move(text), std::move(headers), std::move(progress))
        .Select(BodyText);
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::PostAndGetBytes(
    std::string url, engine::WebRequest::Fields fields, Progress progress) {
    // As in Post, the empty Headers argument keeps this overload from calling itself.
    return PostAndGetBytes(std::move(url), std::move(fields), Headers{}, std::move(progress));
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::PostAndGetBytes(
    std::string url, engine::WebRequest::Fields fields, Headers headers, Progress progress) {
    return PostRequest(std::move(url), std::move(fields), std::move(headers), std::move(progress))
        .Select(BodyBytes);
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::PostAndGetBytes(std::string url,
                                                                              std::string text,
                                                                              Progress progress) {
    return PostAndGetBytes(std::move(url), std::move(text), Headers{}, std::move(progress));
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::PostAndGetBytes(std::string url,
                                                                              std::string text,
                                                                              Headers headers,
                                                                              Progress progress) {
    return PostText(std::move(url), std::move(text), std::move(headers), std::move(progress))
        .Select(BodyBytes);
}

Observable<RequestPtr> ObservableWebRequest::PostRequest(std::string url,
                                                         engine::WebRequest::Fields fields,
                                                         Headers headers, Progress progress,
                                                         int transferLimitSeconds) {
    return Run(
        [url, fields, transferLimitSeconds] {
            return Limited(engine::WebRequest::Post(url, fields), transferLimitSeconds);
        },
        std::move(headers), std::move(progress));
}

Observable<RequestPtr> ObservableWebRequest::PostRequest(std::string url, Bytes bytes,
                                                         Headers headers, Progress progress,
                                                         int transferLimitSeconds) {
    // The request is created during this call, with the bytes moved into the factory rather than
    // kept for later subscriptions. Calling without subscribing creates a request that is never
    // sent. The default limit is 0 here, unlike the other request methods.
    return RunMade(Limited(engine::WebRequest::PostBytes(std::move(url), std::move(bytes)),
                           transferLimitSeconds),
                   std::move(headers), std::move(progress));
}

Observable<RequestPtr> ObservableWebRequest::PutRequest(std::string url, Bytes bytes,
                                                        Headers headers, Progress progress,
                                                        int transferLimitSeconds) {
    // The lambda keeps its own bytes and must not move them out, since each subscription builds
    // another request from them.
    return Run(
        [url, bytes, transferLimitSeconds] {
            return Limited(engine::WebRequest::Put(url, bytes), transferLimitSeconds);
        },
        std::move(headers), std::move(progress));
}

Observable<RequestPtr> ObservableWebRequest::DeleteRequest(std::string url, Headers headers,
                                                           Progress progress,
                                                           int transferLimitSeconds) {
    // Made at the call like the byte POST, so repeating a DELETE takes another call, not another
    // subscription.
    return RunMade(Limited(engine::WebRequest::Delete(std::move(url)), transferLimitSeconds),
                   std::move(headers), std::move(progress));
}

Observable<std::shared_ptr<engine::AssetBundle>> ObservableWebRequest::GetAssetBundle(
    std::string url, std::uint32_t version, std::uint32_t crc, Progress progress) {
    // A missing handler or one of another type makes the cast null, so the stream emits a null
    // bundle and completes instead of failing.
    auto take = [](const RequestPtr& request) {
        auto* handler =
            dynamic_cast<engine::DownloadHandlerAssetBundle*>(request->GetDownloadHandler());
        return std::shared_ptr<engine::AssetBundle>(handler ? handler->TakeAssetBundle() : nullptr);
    };
    // Limited is not used, so no transfer limit is set on this request here.
    return Run([url, version,
                crc] { return RequestPtr(engine::WebRequest::GetAssetBundle(url, version, crc)); },
               {}, std::move(progress))
        .Select(take);
}

Observable<RequestPtr> ObservableWebRequest::ToRequestObservable(RequestPtr request,
                                                                 Progress progress) {
    return Send(std::move(request), {}, std::move(progress));
}

Observable<ObservableWebRequest::Bytes> ObservableWebRequest::ToBytesObservable(RequestPtr request,
                                                                                Progress progress) {
    return Send(std::move(request), {}, std::move(progress)).Select(BodyBytes);
}

Observable<std::string> ObservableWebRequest::ToObservable(RequestPtr request, Progress progress) {
    return Send(std::move(request), {}, std::move(progress)).Select(BodyText);
}

// The To... methods all end here. The request must not be null and should be fully prepared, as
// only the given headers are added. Fetch disposes it on cancellation or without a network, so the
// caller should not count on using it afterwards.
Observable<RequestPtr> ObservableWebRequest::Send(RequestPtr request, Headers headers,
                                                  Progress progress) {
    return RunMade(std::move(request), std::move(headers), std::move(progress));
}

}  // namespace Vornex::Network
