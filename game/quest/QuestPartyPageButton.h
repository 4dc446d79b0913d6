// A numbered party page button of the stage detail: stores the tapped party as the device's
// last chosen one, then lets the detail show it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class QuestPartyPageButton : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestPartyPageButton)
public:
    using OnClick = std::function<void(std::int32_t partyNumber)>;
    static constexpr const char* kActiveSprite = "Kit/tab_on";
    static constexpr const char* kInactiveSprite = "Kit/tab_off";

    engine::Ref<engine::Button> pageButton;
    engine::Ref<engine::Text> pageNumberText;

    // Party n (0-based) shown as n + 1; starts the tap loop.
    void Initialize(std::int32_t partyNumber, OnClick onClick);
    // A switched-off component's tasks stop: the loop starts again when it is shown.
    void OnEnable() override { Arm(); }
    void SetSprite(bool active);
    std::int32_t PartyNumber() const { return partyNumber_; }
    bool IsActiveLook() const { return activeLook_; }

    VORNEX_BIND_FIELDS(QuestPartyPageButton, pageButton, pageNumberText)

private:
    void Arm();
    static engine::Task TapLoop(engine::Ref<QuestPartyPageButton> self);

    std::int32_t partyNumber_ = 0;
    bool activeLook_ = false;
    OnClick onClick_;
    bool initialized_ = false;
    engine::TaskHandle loop_;
};

}  // namespace Tarvik
