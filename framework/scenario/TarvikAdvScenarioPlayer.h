// Types the current line into the message label, sets the name label and marks the speaker;
// starts the end of the scenario.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

class TarvikAdvScenarioPlayer : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvScenarioPlayer)
public:
    TarvikAdvScenarioPlayer() = default;
    TarvikAdvScenarioPlayer(const TarvikAdvScenarioPlayer&) = delete;

    // Scene settings.
    engine::Ref<engine::Text> targetLabel;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Node> nextObject;
    float intervalForCharacterDisplay = 0.05f;

    engine::Text* TargetLabel() const { return targetLabel.Get(); }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    // Starts the current row's line for a speaker (a characterName, or empty).
    void SetNext(const std::string& speaker);
    void ResetText();
    void ShowAllText() { timeUntilDisplay = 0; }
    void ChangeNameText(const std::string& targetName);
    void ChangeTalkingCharacter(bool keepLayerPlace);
    void JumpScenario(const std::string& next);
    // Ends the scenario: the end flag, the end-hidden nodes, then the hand-back. Only the first
    // call has an effect.
    void EndSequence();

    // The whole line has been typed out (frame time past its start plus its typing time).
    bool IsCompleteDisplayText() const;
    const std::string& CurrentText() const { return currentText; }
    float TimeUntilDisplay() const { return timeUntilDisplay; }
    bool HandBackStarted() const { return handBackStarted_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Shows the first n UTF-16 units of the line.
    void ShowUnits(std::size_t n);

    std::string currentText;
    std::u16string currentUnits_;
    float timeUntilDisplay = 0;
    double timeElapsed = 1.0;
    long long lastUpdateCharacter = -1;
    std::string target;
    bool isActive = false;
    engine::Ref<TarvikAdvEngine> engine;
    bool handBackStarted_ = false;
};

}  // namespace Vornex::Scenario
