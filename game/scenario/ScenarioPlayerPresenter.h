// The line player of a first-time character scene: types each line out, switches the face and
// the voice per line, and moves on with taps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/scenario/FirstTimeScenarioData.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Vornex::Scenario {
class TarvikAdvCharacterFaceChanger;
}  // namespace Vornex::Scenario

namespace Tarvik {

class FirstTimeScenarioPresenter;

class ScenarioPlayerPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ScenarioPlayerPresenter)
public:
    engine::Ref<engine::Text> mainScenarioText;
    engine::Ref<engine::Text> charaNameText;
    engine::Ref<engine::Node> characterStandRootObject;
    engine::Ref<engine::Node> nextObject;
    engine::Ref<engine::Button> inputButton;
    float intervalForCharacterDisplay = 0.05f;

    VORNEX_PRESENTER_FIELDS(ScenarioPlayerPresenter, mainScenarioText, charaNameText,
                            characterStandRootObject, nextObject, inputButton)

public:
    // Loads the lines, puts the character up, shows the first line and takes taps.
    void Initialize(FirstTimeScenarioPresenter* scenarioPresenter);
    void ScenarioDataLoad();
    void CreateCharacterStand();
    // The next line, or the scene's end after the last.
    void SetNext();
    // A tap: the whole line while it types, the next line once it is complete.
    void WaitForDisplayTouched();

    bool IsActive() const { return isActive; }
    bool IsCompleteDisplayText() const;
    void ShowAllText() { timeUntilDisplay = 0; }
    const std::vector<FirstTimeScenarioData>& ScenarioDataList() const { return scenarioDataList; }
    int CurrentLine() const { return currentLine; }
    Vornex::Scenario::TarvikAdvCharacterFaceChanger* FaceChanger() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateMainText();
    void UpdateNameText(std::int64_t characterId);
    void UpdateCharacterFace(const FirstTimeScenarioData& line);
    void UpdateVoice(const FirstTimeScenarioData& line);
    static double Now();

    int currentLine = 0;
    std::string currentText;
    std::u16string currentUnits_;
    float timeUntilDisplay = 0;
    double timeElapsed = 1;
    int lastUpdateCharacter = -1;
    bool isActive = false;
    engine::Ref<FirstTimeScenarioPresenter> scenarioPresenter;
    engine::Ref<Vornex::Scenario::TarvikAdvCharacterFaceChanger> faceChanger;
    std::vector<FirstTimeScenarioData> scenarioDataList;
};

}  // namespace Tarvik
