// An on/off switch of the developer panels: a tap on its button flips it, and its handler runs
// only when the value changes.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class DebugToggle : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DebugToggle)
public:
    bool isOn = false;
    // The check mark shown while the switch is on.
    engine::Ref<engine::Image> checkmark;
    std::function<void(bool)> onValueChanged;

    void SetIsOn(bool value);

    VORNEX_BIND_FIELDS(DebugToggle, checkmark)

protected:
    void Start() override;

private:
    static engine::Task TapLoop(engine::Ref<DebugToggle> self);
    void ShowMark();
};

// A choice among texts: a tap moves to the next option; the label shows the chosen one.
class DebugDropdown : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DebugDropdown)
public:
    std::vector<std::string> options;
    int value = 0;

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void SetValue(int index);
    // The chosen option's text; empty without options.
    std::string SelectedText() const;

protected:
    void Start() override;

private:
    static engine::Task TapLoop(engine::Ref<DebugDropdown> self);
    void ShowValue();
};

}  // namespace Tarvik
