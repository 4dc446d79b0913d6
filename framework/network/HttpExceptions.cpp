/*
 * Builds the failure objects: status exceptions from a code and a class name, and a snapshot of a
 * finished request whose values are copied out at construction.
 */
#include "framework/network/HttpExceptions.h"

#include "engine/net/WebRequest.h"

namespace Vornex::Network {

HttpStatusException::HttpStatusException(int code, const char* typeName)
    : std::runtime_error("Code : " + std::to_string(code) + ", Type : " + typeName), code_(code) {}

// The base reads the error text before request_ takes over the pointer, so the move must stay
// after it.
WebRequestErrorException::WebRequestErrorException(std::shared_ptr<engine::WebRequest> request)
    : std::runtime_error(request ? request->Error() : std::string("web request failed")),
      request_(std::move(request)) {
    if (!request_) return;
    rawErrorMessage_ = request_->Error();
    statusCode_ = static_cast<int>(request_->ResponseCode());
    isHttpError_ = request_->IsHttpError();
    headers_ = request_->GetResponseHeaders();
    // Without a download handler text_ stays unset, and ToString falls back to the bare error
    // message.
    if (auto* handler = request_->GetDownloadHandler()) text_ = handler->Text();
}

std::string WebRequestErrorException::ToString() const {
    if (!text_ || text_->empty()) return rawErrorMessage_;
    return rawErrorMessage_ + " " + *text_;
}

}  // namespace Vornex::Network
