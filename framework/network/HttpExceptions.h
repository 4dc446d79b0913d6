// The typed failures of a web request: one per mapped HTTP status, no network, and the engine's
// own error text of a finished request.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class WebRequest;
}

namespace Vornex::Network {

// The statuses of the client bases' mapping; 0 stands for "no network".
enum class ResponseCodeType : int {
    UnReachable = 0,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    NotAcceptable = 406,
    Conflict = 409,
    InternalError = 500,
    NotImplemented = 501,
};

// Base of the status exceptions; its text is "Code : {status}, Type : {class name}".
class HttpStatusException : public std::runtime_error {
public:
    HttpStatusException(int code, const char* typeName);
    int Code() const { return code_; }
    std::string ToString() const { return what(); }

private:
    int code_;
};

#define VORNEX_HTTP_STATUS_EXCEPTION(Name, Status)     \
    class Name : public HttpStatusException {          \
    public:                                            \
        static constexpr int kStatus = Status;         \
        Name() : HttpStatusException(Status, #Name) {} \
    };
VORNEX_HTTP_STATUS_EXCEPTION(BadRequestException, 400)
VORNEX_HTTP_STATUS_EXCEPTION(UnauthorizedException, 401)
VORNEX_HTTP_STATUS_EXCEPTION(ForbiddenException, 403)
VORNEX_HTTP_STATUS_EXCEPTION(NotFoundException, 404)
VORNEX_HTTP_STATUS_EXCEPTION(NotAcceptableException, 406)
VORNEX_HTTP_STATUS_EXCEPTION(ConflictException, 409)
VORNEX_HTTP_STATUS_EXCEPTION(InternalServerException, 500)
VORNEX_HTTP_STATUS_EXCEPTION(NotImplementedException, 501)
VORNEX_HTTP_STATUS_EXCEPTION(NotReachableException, 0)
#undef VORNEX_HTTP_STATUS_EXCEPTION

// A request that finished with an error text from the engine (transport failure, timeout of the
// transfer, or a status of 400 and above).
class WebRequestErrorException : public std::runtime_error {
public:
    explicit WebRequestErrorException(std::shared_ptr<engine::WebRequest> request);

    const std::string& RawErrorMessage() const { return rawErrorMessage_; }
    bool HasResponse() const { return statusCode_ != 0; }
    // The body as text when the request kept one.
    const std::optional<std::string>& Text() const { return text_; }
    int StatusCode() const { return statusCode_; }
    // A server answered with a status of 300 and above (not a transport failure).
    bool IsHttpError() const { return isHttpError_; }
    const std::map<std::string, std::string>& ResponseHeaders() const { return headers_; }
    const std::shared_ptr<engine::WebRequest>& Request() const { return request_; }
    // RawErrorMessage, then a space and the body when there is one.
    std::string ToString() const;

private:
    std::string rawErrorMessage_;
    std::optional<std::string> text_;
    int statusCode_ = 0;
    bool isHttpError_ = false;
    std::map<std::string, std::string> headers_;
    std::shared_ptr<engine::WebRequest> request_;
};

}  // namespace Vornex::Network
