// One numbered party page button (number + 1 on it); the unit screen and the stage detail's
// party chooser clone it once per party.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UnitPageIndicator : public TarvikPresenter {
    ENGINE_COMPONENT(UnitPageIndicator)
public:
    using Callback = std::function<engine::Task(std::int32_t)>;
    static constexpr const char* kActiveSprite = "Kit/tab_on";
    static constexpr const char* kInactiveSprite = "Kit/tab_off";

    engine::Ref<engine::Button> pageButton;
    engine::Ref<engine::Text> numberText;

    // Labels the button and starts its tap loop: a tap stores the party as the page shown
    // (and on the device as the last chosen), then runs the callback.
    void Initialize(std::int32_t partyNumber, Callback callback);
    void SetSprite(bool active);
    bool IsActiveLook() const { return active_; }
    std::int32_t PartyNumber() const { return partyNumber_; }

    VORNEX_PRESENTER_FIELDS(UnitPageIndicator, pageButton, numberText)

private:
    engine::Task OnClickPageButton();
    std::int32_t partyNumber_ = 0;
    Callback callback_;
    bool active_ = false;
    bool looping_ = false;
};

}  // namespace Tarvik
