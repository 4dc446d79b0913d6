// The choices of a Selection row: one button per pair, each jumping to its own label.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scenario/IAdvMessageReciever.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

// One choice button.
class SelectionCommand : public engine::Component {
    ENGINE_COMPONENT(SelectionCommand)
public:
    void SetEngine(TarvikAdvEngine* engine);
    void SetText(const std::string& text);
    void SetJumpLocation(const std::string& label) { jumpLocation = label; }
    const std::string& JumpLocation() const { return jumpLocation; }
    engine::Text* Label() const { return selectionLabel.Get(); }
    engine::Button* GetButton() const { return button.Get(); }
    // A pick; only while the choices wait for one.
    void OnSelect();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> selectionLabel;
    engine::Ref<TarvikAdvEngine> engine;
    std::string jumpLocation;
};

class TarvikAdvSelectionManager : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvSelectionManager)
public:
    TarvikAdvSelectionManager() = default;
    TarvikAdvSelectionManager(const TarvikAdvSelectionManager&) = delete;

    // Scene settings: the node the buttons stand in and the button template ("Selection"; a
    // plain button is made when none is set).
    engine::Ref<engine::Node> selectionParent;
    engine::Ref<engine::Node> selectionTemplate;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    const std::vector<engine::Ref<SelectionCommand>>& SelectionItemList() const {
        return selectionItemList;
    }
    void GenerateSelectionCommand(const AdvArgs& selectionList);
    void DeleteSelectionCommands();

protected:
    void Awake() override;

private:
    engine::Node* MakeButton(engine::Node* parent) const;

    std::vector<engine::Ref<SelectionCommand>> selectionItemList;
    engine::Ref<TarvikAdvEngine> engine;
    bool isActive = false;
};

}  // namespace Vornex::Scenario
