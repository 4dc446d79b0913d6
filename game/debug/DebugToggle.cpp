/*
 * Two small controls for developer panels that work alike: Start draws the current state and, if
 * the node has a Button, runs a loop that turns each click into a call of the public setter. Taps
 * and code therefore take the same path. The toggle reports changes to a handler, while the
 * dropdown only redraws its label.
 */
#include "game/debug/DebugToggle.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/presenter/ButtonAnimationUtility.h"

namespace Tarvik {

namespace {

// Waits for one click of the node's button; ends at once when there is none.
engine::Task NextClick(engine::Button* button) {
    if (button) co_await ButtonAnimationUtility::OnAnimationClickAsCoroutine(button);
}

}  // namespace

void DebugToggle::Start() {
    if (!checkmark) SetFieldsFromSceneNodes();
    ShowMark();
    if (GetNode()->GetComponent<engine::Button>())
        StartCoroutine(TapLoop(engine::Ref<DebugToggle>(this)));
}

void DebugToggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // Stored before the handler runs, so a handler that sets the same value again returns at once
    // instead of recursing.
    isOn = value;
    ShowMark();
    if (onValueChanged) onValueChanged(isOn);
}

void DebugToggle::ShowMark() {
    if (engine::Image* mark = checkmark.Get()) mark->GetNode()->SetActive(isOn);
}

engine::Task DebugToggle::TapLoop(engine::Ref<DebugToggle> self) {
    while (self) {
        engine::Button* button = self->GetNode()->GetComponent<engine::Button>();
        co_await NextClick(button);
        if (!self) co_return;
        self->SetIsOn(!self->isOn);
    }
}

void DebugDropdown::Start() {
    ShowValue();
    if (GetNode()->GetComponent<engine::Button>())
        StartCoroutine(TapLoop(engine::Ref<DebugDropdown>(this)));
}

void DebugDropdown::ClearOptions() {
    options.clear();
    value = 0;
    ShowValue();
}

void DebugDropdown::AddOptions(const std::vector<std::string>& texts) {
    // The chosen index stays as it is; after ClearOptions it is 0, so the first text added becomes
    // the one shown.
    options.insert(options.end(), texts.begin(), texts.end());
    ShowValue();
}

void DebugDropdown::SetValue(int index) {
    if (options.empty()) return;
    const int n = static_cast<int>(options.size());
    // Wraps in both directions. With three options, 3 becomes 0, and -1 becomes 2, since -1 % 3 is
    // -1 in C++. The empty case has returned above, as a modulo by zero is undefined.
    value = ((index % n) + n) % n;
    ShowValue();
}

std::string DebugDropdown::SelectedText() const {
    if (value < 0 || value >= static_cast<int>(options.size())) return {};
    return options[static_cast<std::size_t>(value)];
}

void DebugDropdown::ShowValue() {
    // Only the first Text found below the node is written.
    for (engine::Node* node : GetNode()->Descendants(false))
        if (auto* label = node->GetComponent<engine::Text>()) {
            label->SetText(SelectedText());
            return;
        }
}

engine::Task DebugDropdown::TapLoop(engine::Ref<DebugDropdown> self) {
    while (self) {
        co_await NextClick(self->GetNode()->GetComponent<engine::Button>());
        if (!self) co_return;
        self->SetValue(self->value + 1);
    }
}

}  // namespace Tarvik
