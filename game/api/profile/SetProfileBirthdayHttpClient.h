// Client of SetProfileBirthday: the birthday, four digits month then day (0405).
#pragma once

#include <optional>
#include <string>
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class SetProfileBirthdayHttpClient : public TarvikHttpClient {
public:
    SetProfileBirthdayHttpClient() = default;  // for the replay
    explicit SetProfileBirthdayHttpClient(std::string birthday) : birthday(std::move(birthday)) {}
    std::string ApiName() const override { return "SetProfileBirthday"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userCharacterVoice"};
    }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::optional<std::string> birthday;
};

}  // namespace Tarvik
