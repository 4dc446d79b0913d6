/*
 * Sorts a stored failure by type: NotifyHook rethrows it on the spot and lets the catch clauses
 * pick the virtual hook, so a client base reacts by overriding hooks instead of inspecting
 * exceptions.
 */
#include "framework/network/HttpErrorHooks.h"

namespace Vornex::Network {

void HttpErrorHooks::NotifyHook(std::exception_ptr error) {
    try {
        // The pointer must not be null, since rethrowing a null exception_ptr is undefined. An
        // exception thrown by a hook leaves NotifyHook, because the final catch-all does not cover
        // its sibling handlers.
        std::rethrow_exception(error);
    } catch (const engine::rx::TimeoutException& e) {
        OnTimeoutException(e);
    } catch (const WebRequestErrorException& e) {
        OnWebRequestErrorException(e);
    } catch (const NotReachableException&) {
        OnNotReachableException();
    } catch (const BadRequestException& e) {
        OnBadRequestException(e);
    } catch (const UnauthorizedException& e) {
        OnUnauthorizedException(e);
    } catch (const ForbiddenException& e) {
        OnForbiddenException(e);
    } catch (const NotFoundException& e) {
        OnNotFoundException(e);
    } catch (const NotAcceptableException& e) {
        OnNotAcceptableException(e);
    } catch (const ConflictException& e) {
        OnConflictException(e);
    } catch (const InternalServerException& e) {
        OnInternalServerException(e);
    } catch (const NotImplementedException& e) {
        OnNotImplementedException(e);
    } catch (...) {
    }
}

}  // namespace Vornex::Network
