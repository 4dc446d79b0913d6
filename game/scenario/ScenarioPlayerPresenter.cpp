/*
 * Plays the lines of a first-time scene one at a time. Initialize copies the owner's rows, builds
 * the figure and calls SetNext, which sets the text, name, face, voice and timing for a line. From
 * then on Update reveals the text by elapsed time, and a tap either completes the line or calls
 * SetNext again. When the lines run out, SetNext switches the player off and tells the owner
 * through EndSequence. Text length and typing progress are both counted in UTF-16 units.
 */
#include "game/scenario/ScenarioPlayerPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "framework/ext/Unicode.h"
#include "framework/scenario/AdvStoryCharacter.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace sc = Vornex::Scenario;

double ScenarioPlayerPresenter::Now() {
    return engine::Time::TimeSinceStart();
}

sc::TarvikAdvCharacterFaceChanger* ScenarioPlayerPresenter::FaceChanger() const {
    return faceChanger.Get();
}

void ScenarioPlayerPresenter::Awake() {
    TarvikPresenter::Awake();
    SetFieldsFromSceneNodes();
}

bool ScenarioPlayerPresenter::IsCompleteDisplayText() const {
    return Now() > timeElapsed + timeUntilDisplay;
}

void ScenarioPlayerPresenter::Initialize(FirstTimeScenarioPresenter* owner) {
    scenarioPresenter = owner;
    // The order matters: the owner must have loaded its rows already, the figure needs the first
    // line, and SetNext needs the figure's face changer to set the first face.
    ScenarioDataLoad();
    CreateCharacterStand();
    SetNext();
    if (inputButton) {
        // The listener captures a checked reference instead of a bare this, so a click after the
        // player is gone does nothing.
        engine::Ref<ScenarioPlayerPresenter> self(this);
        inputButton->OnClick().AddListener(this, [self] {
            if (self) self->WaitForDisplayTouched();
        });
    }
    // A scene with no lines has ended in SetNext already.
    if (!scenarioDataList.empty()) isActive = true;
}

void ScenarioPlayerPresenter::ScenarioDataLoad() {
    // Reloading replaces the old lines. Null rows are dropped, and a row without a sentence stays
    // as an empty line with no typing time.
    scenarioDataList.clear();
    if (!scenarioPresenter) return;
    // Table order; the sentence number does not reorder the lines.
    for (const auto& row : scenarioPresenter->MasterFirstTimeScenarioList())
        if (row)
            scenarioDataList.emplace_back(row->Id(), row->CharacterId(),
                                          row->ScenarioSentenceNumber(),
                                          row->ScenarioSentence().value_or(""),
                                          row->CharacterVoiceId(), row->EyeId(), row->MouthId());
}

void ScenarioPlayerPresenter::CreateCharacterStand() {
    if (scenarioDataList.empty() || !characterStandRootObject) return;
    // The figure is built once, from the first line's character. Later lines change the name and
    // face, but not the figure.
    const std::int64_t id = scenarioDataList.front().CharacterId();
    // The character's downloaded template; the kit's figure without one.
    auto master = MasterCharacterRepository::FindById(id);
    auto storyTemplate =
        master ? master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Gacha) : nullptr;
    engine::Node* node =
        sc::AdvStoryCharacter::Instantiate(id, characterStandRootObject.Get(), storyTemplate.get());
    node->SetName(std::to_string(id));
    auto* changer = node->AddComponent<sc::TarvikAdvCharacterFaceChanger>();
    changer->Initialize();
    faceChanger = changer;
}

void ScenarioPlayerPresenter::SetNext() {
    // currentLine is the index of the line to show next. With three lines, three calls show 0, 1
    // and 2, and a fourth finds 3 and ends the scene.
    if (currentLine >= static_cast<int>(scenarioDataList.size())) {
        isActive = false;
        // The last line's voice may still be playing when the tap comes, so it is stopped before
        // control goes back.
        SoundManager::StopAllVoice();
        if (scenarioPresenter) scenarioPresenter->EndSequence();
        return;
    }
    const FirstTimeScenarioData& line = scenarioDataList[static_cast<std::size_t>(currentLine)];
    currentText = line.ScenarioText();
    // Typing cuts the text at a unit count, and cutting the UTF-8 string by bytes could split a
    // character.
    currentUnits_ = Vornex::Unicode::ToUtf16(currentText);
    UpdateNameText(line.CharacterId());
    UpdateCharacterFace(line);
    UpdateVoice(line);
    // At the default 0.05 seconds per unit, a line of 20 units types out in 1 second.
    timeUntilDisplay = static_cast<float>(currentUnits_.size()) * intervalForCharacterDisplay;
    timeElapsed = Now();
    // No shown count equals -1, so the next update writes the text even at zero units and clears
    // the previous line.
    lastUpdateCharacter = -1;
    ++currentLine;
    UpdateMainText();
}

void ScenarioPlayerPresenter::WaitForDisplayTouched() {
    if (!isActive) return;  // ended: control has been handed back
    // The first tap on a typing line sets its typing time to zero, so the next update shows it
    // whole; a tap after that moves on.
    if (IsCompleteDisplayText())
        SetNext();
    else
        timeUntilDisplay = 0;
}

void ScenarioPlayerPresenter::Update() {
    if (isActive) UpdateMainText();
}

void ScenarioPlayerPresenter::UpdateMainText() {
    const int length = static_cast<int>(currentUnits_.size());
    // A line of zero typing time is complete: no 0/0.
    const double fraction =
        timeUntilDisplay > 0 ? std::clamp((Now() - timeElapsed) / timeUntilDisplay, 0.0, 1.0) : 1.0;
    // Rounded down, so a unit appears only when its time has fully passed: 0.33 seconds into a
    // 1-second line of 20 units gives 6.6, and 6 are shown.
    const int shown = static_cast<int>(std::floor(fraction * length));
    // The text is rewritten only when the count changes, not on each frame.
    if (shown != lastUpdateCharacter) {
        if (mainScenarioText)
            mainScenarioText->SetText(Vornex::Unicode::FromUtf16(
                std::u16string_view(currentUnits_).substr(0, static_cast<std::size_t>(shown))));
        lastUpdateCharacter = shown;
    }
    // Checked on each update, outside the test above, because completion can come after the last
    // unit is already on screen.
    if (nextObject) nextObject->SetActive(IsCompleteDisplayText());
}

void ScenarioPlayerPresenter::UpdateNameText(std::int64_t characterId) {
    if (!charaNameText) return;
    // The name comes from the character's category row. If either lookup fails it stays empty,
    // which clears the previous speaker's name.
    std::string name;
    if (auto character = MasterCharacterRepository::FindById(characterId))
        if (auto category =
                MasterCharacterCategoryRepository::FindById(character->CharacterCategoryId()))
            name = category->Name().value_or("");
    charaNameText->SetText(name);
}

void ScenarioPlayerPresenter::UpdateCharacterFace(const FirstTimeScenarioData& line) {
    if (faceChanger) faceChanger->ChangeFace(line.EyeType(), line.MouthType());
}

void ScenarioPlayerPresenter::UpdateVoice(const FirstTimeScenarioData& line) {
    // Stopped before the lookup, so a line without a voice does not play under the previous line's
    // speech.
    SoundManager::StopAllVoice();
    auto voice = MasterCharacterVoiceRepository::FindById(line.VoiceFileId());
    // A missing row, a null file name and an empty one are treated alike: the line is logged and
    // its text still types out.
    if (!voice || !voice->VoiceFileName() || voice->VoiceFileName()->empty()) {
        engine::Log::Warning("first-time scene: line " + std::to_string(line.Id()) +
                             " has no voice " + std::to_string(line.VoiceFileId()) +
                             "; it plays silent");
        return;
    }
    SoundManager::Play(*voice->VoiceFileName());
}

}  // namespace Tarvik
