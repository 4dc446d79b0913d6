// Web requests of the engine as cold streams: one request per subscription (or per call for the
// byte-body POST and DELETE forms), no request at all when the device has no network.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/rx/Observable.h"

namespace Vornex::Network {

class ObservableWebRequest {
public:
    using RequestPtr = std::shared_ptr<engine::WebRequest>;
    using Bytes = std::vector<std::uint8_t>;
    // Request headers in the order they are set.
    using Headers = engine::WebRequest::Fields;
    // Receives values between 0 and 1; with one, a dropped subscription stops the transfer in
    // the next frame, without one the transfer runs until the engine ends it.
    using Progress = std::function<void(float)>;

    ObservableWebRequest() = delete;

    static constexpr int kEngineLimit = engine::WebRequest::kDefaultTimeoutSeconds;

    static engine::rx::Observable<std::string> Get(std::string url, Headers headers = {},
                                                   Progress progress = {});
    static engine::rx::Observable<Bytes> GetAndGetBytes(std::string url, Headers headers = {},
                                                        Progress progress = {});
    // Form POSTs, one request per subscription: of fields, or of a text sent as one URL-encoded
    // form value. Post emits the body as UTF-8 text, PostAndGetBytes the body bytes.
    static engine::rx::Observable<std::string> Post(std::string url,
                                                    engine::WebRequest::Fields fields,
                                                    Progress progress);
    static engine::rx::Observable<std::string> Post(std::string url,
                                                    engine::WebRequest::Fields fields,
                                                    Headers headers = {}, Progress progress = {});
    static engine::rx::Observable<std::string> Post(std::string url, std::string text,
                                                    Progress progress);
    static engine::rx::Observable<std::string> Post(std::string url, std::string text,
                                                    Headers headers = {}, Progress progress = {});
    static engine::rx::Observable<Bytes> PostAndGetBytes(std::string url,
                                                         engine::WebRequest::Fields fields,
                                                         Progress progress);
    static engine::rx::Observable<Bytes> PostAndGetBytes(std::string url,
                                                         engine::WebRequest::Fields fields,
                                                         Headers headers = {},
                                                         Progress progress = {});
    static engine::rx::Observable<Bytes> PostAndGetBytes(std::string url, std::string text,
                                                         Progress progress);
    static engine::rx::Observable<Bytes> PostAndGetBytes(std::string url, std::string text,
                                                         Headers headers = {},
                                                         Progress progress = {});
    // transferLimitSeconds (0: none) is the engine's own limit, which ends a transfer the caller
    // has stopped waiting for; left out, the engine's default limit holds. Redirects are
    // followed only within redirectBase's scheme, host and port (empty: none).
    static engine::rx::Observable<RequestPtr> GetRequest(std::string url, Headers headers = {},
                                                         Progress progress = {},
                                                         int transferLimitSeconds = kEngineLimit,
                                                         std::string redirectBase = {});
    // Form POST of fields.
    static engine::rx::Observable<RequestPtr> PostRequest(std::string url,
                                                          engine::WebRequest::Fields fields,
                                                          Headers headers = {},
                                                          Progress progress = {},
                                                          int transferLimitSeconds = kEngineLimit);
    // POST of the bytes unchanged.
    static engine::rx::Observable<RequestPtr> PostRequest(std::string url, Bytes bytes,
                                                          Headers headers = {},
                                                          Progress progress = {},
                                                          int transferLimitSeconds = 0);
    static engine::rx::Observable<RequestPtr> PutRequest(std::string url, Bytes bytes,
                                                         Headers headers = {},
                                                         Progress progress = {},
                                                         int transferLimitSeconds = kEngineLimit);
    static engine::rx::Observable<RequestPtr> DeleteRequest(
        std::string url, Headers headers = {}, Progress progress = {},
        int transferLimitSeconds = kEngineLimit);
    // The engine's asset-bundle download of the URL for that version and CRC-32 (0: none);
    // null when the body is no bundle. No headers.
    static engine::rx::Observable<std::shared_ptr<engine::AssetBundle>> GetAssetBundle(
        std::string url, std::uint32_t version = 0, std::uint32_t crc = 0, Progress progress = {});
    // A request the caller prepared: the finished request / its body bytes, then completion.
    static engine::rx::Observable<RequestPtr> ToRequestObservable(RequestPtr request,
                                                                  Progress progress = {});
    static engine::rx::Observable<Bytes> ToBytesObservable(RequestPtr request,
                                                           Progress progress = {});
    // A request the caller prepared; the body as UTF-8 text.
    static engine::rx::Observable<std::string> ToObservable(RequestPtr request,
                                                            Progress progress = {});
    // A request the caller prepared; the finished request.
    static engine::rx::Observable<RequestPtr> Send(RequestPtr request, Headers headers = {},
                                                   Progress progress = {});
};

}  // namespace Vornex::Network
