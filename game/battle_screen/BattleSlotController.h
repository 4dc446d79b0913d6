// The summon bar: two rows of five icons (the party's units, then its artifacts), the row in
// front taking taps, a vertical flick swapping the rows, and the auto-play bot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "framework/component/ComponentBase.h"
#include "game/battle_screen/BattleIconController.h"

namespace Tarvik {

class BattlePresenter;
class BattleChatPresenter;

class BattleSlotController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleSlotController)
public:
    static constexpr int Columns = 5;
    static constexpr int NomalBattleRows = 2;
    static constexpr int ArenaBattleRows = 1;
    static constexpr float ChangeSpeed = 16.0f;
    static constexpr int SlideFrames = 16;
    static constexpr float BotBeatSeconds = 0.1f;
    // The character the tutorial lends for its fourth step.
    static constexpr std::int64_t kTutorialLentCharacterId = 190101;

    BattleSlotController() = default;
    // A copy of the layout's template: no icons, rows or subscriptions of another bar.
    BattleSlotController(const BattleSlotController& other) : Vornex::ComponentBase(other) {}
    BattleSlotController& operator=(const BattleSlotController&) = delete;

    // Bound from the layout: the icon template and the two row nodes.
    engine::Ref<engine::Node> iconTemplate;
    std::vector<engine::Ref<engine::Node>> slotList;
    VORNEX_BIND_FIELDS(BattleSlotController, iconTemplate, slotList)
public:
    void Initialize(BattlePresenter* presenter);
    bool CheckExtermination() const;
    void AllUnitFullRank();
    bool IsBotOn() const { return isBotOn; }
    void SetIsBotOn(bool on) { isBotOn = on; }
    bool NormalPlacement() const { return normalPlacement; }
    void PositionSwap();
    const std::vector<engine::Ref<BattleIconController>>& Icons() const {
        return battleIconControllerList;
    }
    BattleIconController* Icon(std::size_t index) const;
    // The artifact position the bot taps next, 0 to 4.
    int BotPosition() const { return botPosition; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpQuestBattle();
    void SetUpArena();
    void LayOutIcons(const std::array<std::int64_t, 10>& ids);
    void StartSlide(bool defaultLayout);
    void StepSlide();
    void StepBot();

    engine::Ref<engine::Component> presenterRef;
    BattlePresenter* battlePresenter = nullptr;
    engine::Ref<BattleChatPresenter> battleChatPresenter;
    std::vector<engine::Ref<engine::Node>> iconObjList;
    std::vector<engine::Ref<BattleIconController>> battleIconControllerList;
    std::array<engine::Vector3, 2> targetPositionList{};
    bool normalPlacement = true;
    bool isBotOn = false;
    bool questBot = false;
    int rows = 0;
    int slideFramesLeft = 0;
    int botPosition = 0;
    float botClock = 0;
    std::vector<engine::rx::Disposable> flicks;
};

}  // namespace Tarvik
