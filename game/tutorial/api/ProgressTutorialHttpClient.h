// Client of ProgressTutorial: posts the player's tutorial state and takes ten tables back.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class ProgressTutorialHttpClient : public TarvikHttpClient {
public:
    ProgressTutorialHttpClient() = default;  // for the replay: state 0
    explicit ProgressTutorialHttpClient(int gameState) : gameState(gameState) {}
    std::string ApiName() const override { return "ProgressTutorial"; }
    static const std::vector<std::string>& Keys();

protected:
    engine::JsonDict RequestData() const override { return {{"GameState", gameState}}; }
    std::vector<std::string> ReplyKeys() const override { return Keys(); }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    int gameState = 0;
};

}  // namespace Tarvik
