/*
 * Shows commentary lines one after another and types each out by elapsed real time. SetNext loads
 * a line and stamps its start; ScenarioUpdate turns the time since then into a character count; a
 * tap either completes the line or calls SetNext again. After the last line SetNext stops the
 * player and tells the presenter, and Restart begins again with new lines.
 */
#include "game/tutorial/TutorialScenarioPlayer.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "framework/ext/ExString.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialScenarioPresenter.h"

namespace Tarvik {

namespace {

// Characters, not bytes: the lines are Japanese.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The UTF-8 lead byte gives the length: 0xE3, which starts the kana シ, is below 0xF0 and
        // so takes 3 bytes.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, text.size() - i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string Head(const std::string& text, int n) {
    std::string head;
    auto characters = Characters(text);
    for (int i = 0; i < n && i < static_cast<int>(characters.size()); ++i) head += characters[i];
    return head;
}

}  // namespace

double TutorialScenarioPlayer::Now() {
    return engine::Time::RealtimeSinceStartup();
}

void TutorialScenarioPlayer::Start(TutorialScenarioPresenter* presenter, Lines lines) {
    SetFieldsFromSceneNodes();
    scenarioPresenter = engine::Ref<TutorialScenarioPresenter>(presenter);
    Restart(std::move(lines));
}

void TutorialScenarioPlayer::Restart(Lines lines) {
    currentLine = 0;
    currentText.clear();
    if (engine::Text* text = mainText.Get()) text->SetText("");
    if (engine::Text* name = nameText.Get()) name->SetText("");
    timeUntilDisplay = 0;
    lastUpdateCharacter = -1;
    scenarioDataList = std::move(lines);
    isActive = true;
    SetNext();
}

void TutorialScenarioPlayer::SetNext() {
    // Also reached at once when a phase has no lines. isActive is cleared before the presenter is
    // told, so a Restart made from within that call is not undone.
    if (currentLine >= static_cast<int>(scenarioDataList.size())) {
        isActive = false;
        SoundManager::StopAllVoice();
        if (TutorialScenarioPresenter* presenter = scenarioPresenter.Get())
            presenter->EndSequence();
        return;
    }
    const auto& line = scenarioDataList[static_cast<std::size_t>(currentLine)];
    currentText = line ? line->ScenarioSentence().value_or("") : std::string();
    const std::int64_t characterId = line ? line->CharacterId() : 0;
    if (engine::Text* name = nameText.Get())
        name->SetText(characterId == kUnknownCharacterId ? kUnknownSpeaker : kGuideName);
    // Ids count from 1 and entries from 0: id 2 shows entry 1 and hides the others, while a null
    // line's id 0 hides them all.
    for (std::size_t i = 0; i < standCharacter.size(); ++i)
        if (engine::Node* picture = standCharacter[i].Get())
            picture->SetActive(static_cast<std::int64_t>(i) == characterId - 1);
    // At the default 0.05 seconds, a line of 20 characters types for about 1 second; an update at
    // 0.52 seconds then shows 10 of them.
    timeUntilDisplay =
        static_cast<double>(Characters(currentText).size()) * intervalForCharacterDisplay;
    timeElapsed = Now();
    // -1 matches no count, so the next update writes even 0 characters and clears the previous
    // line from the window.
    lastUpdateCharacter = -1;
    ++currentLine;
}

bool TutorialScenarioPlayer::IsCompleteDisplayText() const {
    return IsCompleteDisplayText(Now());
}

bool TutorialScenarioPlayer::IsCompleteDisplayText(double now) const {
    return now > timeElapsed + timeUntilDisplay;
}

void TutorialScenarioPlayer::WaitForDisplayTouched() {
    if (!isActive) return;
    // A tap during typing only zeroes the typing time: the next update shows the whole line, and a
    // later tap moves on.
    if (IsCompleteDisplayText())
        SetNext();
    else
        ShowAllText();
}

void TutorialScenarioPlayer::ScenarioUpdate() {
    ScenarioUpdate(Now());
}

void TutorialScenarioPlayer::ScenarioUpdate(double now) {
    if (!isActive) return;
    // No typing time (a tap, or an empty line) shows the whole line at once.
    double progress = timeUntilDisplay <= 0 ? 1.0 : (now - timeElapsed) / timeUntilDisplay;
    progress = std::clamp(progress, 0.0, 1.0);
    const int n = static_cast<int>(progress * static_cast<double>(Characters(currentText).size()));
    if (n == lastUpdateCharacter) return;
    if (engine::Text* text = mainText.Get()) text->SetText(Head(currentText, n));
    lastUpdateCharacter = n;
}

}  // namespace Tarvik
