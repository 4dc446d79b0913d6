// Character voices released.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Asks for the userCharacterVoice table; it adds no request fields, so the call itself does not
// say which voices are meant.
class ReleaseVoiceHttpClient : public TarvikHttpClient {
public:
    ReleaseVoiceHttpClient() = default;
    std::string ApiName() const override { return "ReleaseVoice"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userCharacterVoice"}; }
};

}  // namespace Tarvik
