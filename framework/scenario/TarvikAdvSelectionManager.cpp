/*
 * Turns a flat list of text and label pairs into a column of choice buttons and jumps the scenario
 * to the label of the one picked. GenerateSelectionCommand raises the active flag and fills the
 * list of buttons. A click reaches SelectionCommand::OnSelect, which works only while that flag is
 * set, lowers it, removes the buttons and then starts the jump. Each button finds the manager
 * through the engine reference it was given.
 */
#include "framework/scenario/TarvikAdvSelectionManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"

namespace Vornex::Scenario {

void SelectionCommand::Awake() {
    button = GetComponent<engine::Button>();
    selectionLabel = GetComponentInChildren<engine::Text>(true);
    if (button) {
        engine::Ref<SelectionCommand> self(this);
        button->OnClick().AddListener(this, [self] {
            if (self) self->OnSelect();
        });
    }
}

void SelectionCommand::SetEngine(TarvikAdvEngine* e) {
    engine = e;
}

void SelectionCommand::SetText(const std::string& text) {
    if (selectionLabel) selectionLabel->SetText(text);
}

void SelectionCommand::OnSelect() {
    TarvikAdvEngine* e = engine.Get();
    TarvikAdvSelectionManager* manager = e ? e->SelectionManager() : nullptr;
    // The first pick lowers the flag, so a second click arriving before the buttons are gone does
    // nothing.
    if (!manager || !manager->IsActive()) return;
    e->Host().PlayInterfaceSound(AdvInterfaceSound::Ok);
    manager->SetIsActive(false);
    const std::string label = jumpLocation;  // this button goes with the others
    manager->DeleteSelectionCommands();
    e->ScenarioPlayer()->JumpScenario(label);
}

void TarvikAdvSelectionManager::Awake() {
    engine = GetComponent<TarvikAdvEngine>();
}

engine::Node* TarvikAdvSelectionManager::MakeButton(engine::Node* parent) const {
    if (selectionTemplate) {
        engine::Node* node = engine::Instantiate(selectionTemplate.Get(), parent);
        node->SetActive(true);
        if (!node->GetComponent<SelectionCommand>()) node->AddComponent<SelectionCommand>();
        return node;
    }
    engine::Node* node = engine::Node::Create("Selection", parent);
    node->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 100});
    node->AddComponent<engine::Image>();
    node->AddComponent<engine::Button>();
    engine::Node::Create("Label", node)->AddComponent<engine::Text>();
    // Added last because SelectionCommand::Awake looks up the Button here and the Text below it.
    node->AddComponent<SelectionCommand>();
    return node;
}

void TarvikAdvSelectionManager::GenerateSelectionCommand(const AdvArgs& selectionList) {
    isActive = true;
    selectionItemList.clear();
    ExSceneNode::SafeSetActive(selectionParent.Get(), true);
    if (selectionList.size() < 2 || !selectionParent) return;
    const float templateY = selectionTemplate ? selectionTemplate->LocalPosition().y : 0.0f;
    // Size / 2 drops a trailing text without a label. An empty text skips its pair, but i still
    // advances, so the gap stays: with pairs 1 and 3 filled and the template at y 100, Selection1
    // stands at 60 and Selection3 at -240.
    for (std::size_t i = 0; i < selectionList.size() / 2; ++i) {
        const std::string& text = selectionList[2 * i];
        if (text.empty()) continue;
        engine::Node* node = MakeButton(selectionParent.Get());
        node->SetName("Selection" + std::to_string(i + 1));
        auto* command = node->GetComponent<SelectionCommand>();
        command->SetEngine(engine.Get());
        command->SetText(text);
        command->SetJumpLocation(selectionList[2 * i + 1]);
        node->SetLocalPosition({0, templateY - 150.0f * static_cast<float>(i) - 40.0f, 0});
        selectionItemList.emplace_back(command);
    }
}

void TarvikAdvSelectionManager::DeleteSelectionCommands() {
    for (auto& item : selectionItemList)
        if (item) engine::Destroy(item->GetNode());
    selectionItemList.clear();
    ExSceneNode::SafeSetActive(selectionParent.Get(), false);
}

}  // namespace Vornex::Scenario
