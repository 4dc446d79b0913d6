// The battle talk: when a unit is summoned, falls or uses a skill, a line of that character
// may appear in a bubble at the side of the battle screen, answered a second later by a
// character on the battlefield. Bubbles come one a second, stack in a column that slides with
// each, and leave together after three idle seconds. Off in the settings, requests are ignored.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/CharacterTalkType.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace engine {
class Node;
}

namespace Tarvik {

enum class BattleChatterType { First = 0, Second = 1 };

struct BattleChatData {
    CharacterTalkType characterTalkType = CharacterTalkType::Sally;
    std::int64_t characterId = 0;
    std::int64_t chatId = 0;
    BattleChatterType chatterType = BattleChatterType::First;
};

class BattleChatPresenter : public Vornex::ComponentBase, public IBattleChatPresenter {
    ENGINE_COMPONENT(BattleChatPresenter)
public:
    static constexpr int kIdleTicksBeforeExit = 3;
    static constexpr double kTickSeconds = 1.0;
    // The column's slides, in reference pixels and seconds.
    static constexpr float enterMoveValue = -100, enterDuration = 0.2f;
    static constexpr float exitMoveValue = -360, exitDuration = 0.5f;

    BattleChatPresenter() = default;
    BattleChatPresenter(const BattleChatPresenter&) : Vornex::ComponentBase() {}

    // Once, by the summon bar: the column and the one-second task.
    void Initialize();
    void RequestChat(int talkType, std::int64_t characterId) override;
    bool CheckStartChat(CharacterTalkType talkType, std::int64_t characterId);
    void ReservationChat(CharacterTalkType talkType, std::int64_t characterId);
    void PlayChatSequence();
    void DeleteAllCell();

    // Every request seen while the setting was on, in order.
    const std::vector<std::pair<int, std::int64_t>>& Requests() const { return requests; }
    const std::deque<BattleChatData>& Queue() const { return reservatedChatDataQueue; }
    int CurrentOutTime() const { return currentOutTime; }
    // The bubbles now in the column (shown or leaving).
    std::vector<engine::Node*> Bubbles() const;
    engine::Node* Column() const { return column.Get(); }
    engine::Vector2 ColumnHome() const { return columnHome; }
    bool ExitRunning() const { return exitRunning; }

private:
    static engine::Task ChatterTimeControllAsTask(engine::Ref<BattleChatPresenter> self);
    static engine::Task Slide(engine::Ref<BattleChatPresenter> self, engine::Vector2 by,
                              float seconds, bool leaving,
                              std::vector<engine::Ref<engine::Node>> gone, int generation);
    void RequestChatterScroll();
    void RequestExitScroll(std::vector<engine::Ref<engine::Node>> chatList);
    void ResetColumn();
    void FindColumn();

    std::deque<BattleChatData> reservatedChatDataQueue;
    std::int64_t chatId = 0;
    int currentOutTime = 0;
    bool initialized = false;
    int sequence = 0;  // the running slide's number; a new one stops it
    bool exitRunning = false;
    engine::Ref<engine::Node> column, cellTemplate;
    engine::Vector2 columnHome{};
    std::vector<std::pair<int, std::int64_t>> requests;
};

}  // namespace Tarvik
