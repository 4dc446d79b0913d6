// The error hooks of the client bases, and the dispatch of a failure to the hook of its type.
#pragma once

#include <exception>

#include "engine/rx/RxExceptions.h"
#include "framework/network/HttpExceptions.h"

namespace Vornex::Network {

class HttpErrorHooks {
public:
    virtual ~HttpErrorHooks() = default;

    virtual void OnTimeoutException(const engine::rx::TimeoutException&) {}
    virtual void OnWebRequestErrorException(const WebRequestErrorException&) {}
    virtual void OnNotReachableException() {}
    virtual void OnBadRequestException(const BadRequestException&) {}
    virtual void OnUnauthorizedException(const UnauthorizedException&) {}
    virtual void OnForbiddenException(const ForbiddenException&) {}
    virtual void OnNotFoundException(const NotFoundException&) {}
    virtual void OnNotAcceptableException(const NotAcceptableException&) {}
    virtual void OnConflictException(const ConflictException&) {}
    virtual void OnInternalServerException(const InternalServerException&) {}
    virtual void OnNotImplementedException(const NotImplementedException&) {}
    virtual void OnConnectStart() {}
    virtual void OnConnectFinish() {}

protected:
    // Calls the hook of the error's exact type; other errors reach no hook.
    void NotifyHook(std::exception_ptr error);
};

}  // namespace Vornex::Network
