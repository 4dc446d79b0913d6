// A gacha draw: input is off while it runs, and a gacha out of its period has its own dialogs.
// The caller reads the drawn characters from result.masterCharacterId.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/InputLockedHttpClient.h"

namespace Tarvik {

class DrawGachaHttpClient : public InputLockedHttpClient {
public:
    static constexpr const char* kClosedMessage = "開催期間外です\n\nタイトルに戻ります";
    static constexpr const char* kEndedMessage = "指定されたガチャは終了しています";

    DrawGachaHttpClient() = default;
    DrawGachaHttpClient(std::int64_t gachaId, std::int32_t lotteryCount)
        : gachaId(gachaId), lotteryCount(lotteryCount) {}
    std::string ApiName() const override { return "DrawGacha"; }
    // 46: back to the title on the dialog's button; 31: a dialog that only closes.
    void OnTarvikException(const TarvikException& error) override;

protected:
    engine::JsonDict RequestData() const override {
        return {{"GachaId", gachaId}, {"LotteryCount", lotteryCount}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo",      "userStorage",     "userItem", "userPresentBox",
                "userCharacterAlbum", "userStepupGacha", "userGacha"};
    }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::int64_t gachaId = 0;
    std::int32_t lotteryCount = 0;
};

}  // namespace Tarvik
