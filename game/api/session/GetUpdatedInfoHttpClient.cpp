/*
 * Sends the server time as text in the format of RequestEnvelope::WriteDateTime.
 */
#include "game/api/session/GetUpdatedInfoHttpClient.h"

#include "game/api/RequestEnvelope.h"

namespace Tarvik {

engine::JsonDict GetUpdatedInfoHttpClient::RequestData() const {
    return {{"ServerTime", RequestEnvelope::WriteDateTime(serverTime)}};
}

}  // namespace Tarvik
