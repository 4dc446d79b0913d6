// The battle talk: lines of characters during the battle, shown while the player's
// battle-talk setting is on. This form records the requests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/component/ComponentBase.h"
#include "game/shell/presenter/IBattlePresenter.h"

namespace Tarvik {

class BattleChatPresenter : public Vornex::ComponentBase, public IBattleChatPresenter {
    ENGINE_COMPONENT(BattleChatPresenter)
public:
    BattleChatPresenter() = default;
    BattleChatPresenter(const BattleChatPresenter&) = delete;

    bool isEnabled = true;
    void RequestChat(int talkType, std::int64_t characterId) override {
        if (isEnabled) requests.emplace_back(talkType, characterId);
    }
    const std::vector<std::pair<int, std::int64_t>>& Requests() const { return requests; }

private:
    std::vector<std::pair<int, std::int64_t>> requests;
};

}  // namespace Tarvik
