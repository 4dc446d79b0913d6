// Types the lines of one commentary phase into the message window, one character at a time,
// with the speaker's name and standing picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterTutorialScenarioEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialScenarioPresenter;

class TutorialScenarioPlayer : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialScenarioPlayer)
public:
    using Lines = std::vector<std::shared_ptr<MasterTutorialScenarioEntity>>;
    static constexpr const char* kGuideName = "シロ";
    static constexpr const char* kUnknownSpeaker = "？？？";
    static constexpr std::int64_t kUnknownCharacterId = 3;

    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> nameText;
    // Entry i - 1 is the picture of character id i.
    std::vector<engine::Ref<engine::Node>> standCharacter;

    TutorialScenarioPlayer() = default;
    TutorialScenarioPlayer(const TutorialScenarioPlayer& other) : TarvikPresenter(other) {}

    void Start(TutorialScenarioPresenter* presenter, Lines lines);
    // Back to the first line of another phase's lines.
    void Restart(Lines lines);
    void SetNext();
    void WaitForDisplayTouched();
    void ScenarioUpdate();
    void ScenarioUpdate(double now);
    bool IsCompleteDisplayText() const;
    bool IsCompleteDisplayText(double now) const;
    void ShowAllText() { timeUntilDisplay = 0; }
    bool IsActive() const { return isActive; }
    const std::string& CurrentText() const { return currentText; }
    int CurrentLine() const { return currentLine; }

    float intervalForCharacterDisplay = 0.05f;

    VORNEX_PRESENTER_FIELDS(TutorialScenarioPlayer, mainText, nameText, standCharacter)

private:
    static double Now();

    engine::Ref<TutorialScenarioPresenter> scenarioPresenter;
    Lines scenarioDataList;
    int currentLine = 0;
    std::string currentText;
    double timeUntilDisplay = 0;
    double timeElapsed = 1;
    int lastUpdateCharacter = -1;
    bool isActive = false;
};

}  // namespace Tarvik
