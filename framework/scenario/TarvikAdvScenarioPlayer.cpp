/*
 * Types out the current row's text by the clock. SetNext stores the text as UTF-16 units with a
 * start time and a typing time, and Update works out from these how many units should be visible,
 * touching the label only when that count changes. Speaker marking, the back log and jumps are
 * handed on to the engine and its managers. EndSequence closes the scenario and starts the host's
 * hand-back.
 */
#include "framework/scenario/TarvikAdvScenarioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/ext/Unicode.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"

namespace Vornex::Scenario {

namespace {
double Now() {
    return engine::Time::TimeSinceStart();
}
}  // namespace

void TarvikAdvScenarioPlayer::Awake() {
    engine = GetComponent<TarvikAdvEngine>();
}

void TarvikAdvScenarioPlayer::SetNext(const std::string& speaker) {
    const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
    currentText = row ? row->text : std::string();
    currentUnits_ = Unicode::ToUtf16(currentText);
    // Set before ChangeTalkingCharacter below, which reads the member and not a parameter.
    target = speaker;
    if (engine && engine->BackLogManager())
        engine->BackLogManager()->AddReadList(target, currentText);
    ChangeNameText(target);
    const bool keepLayerPlace = row && !row->arg6.empty();
    ChangeTalkingCharacter(keepLayerPlace);
    // Typing time grows with the number of units: 20 units at 0.05 s take 1 s.
    timeUntilDisplay = static_cast<float>(currentUnits_.size()) * intervalForCharacterDisplay;
    timeElapsed = Now();
    // No real count equals -1, so the next Update writes the label even for zero units and wipes
    // the previous line.
    lastUpdateCharacter = -1;
}

void TarvikAdvScenarioPlayer::ResetText() {
    if (nameLabel) nameLabel->SetText("");
    if (targetLabel) targetLabel->SetText("");
}

void TarvikAdvScenarioPlayer::ChangeNameText(const std::string& targetName) {
    // A row without a speaker leaves the label showing the name it already has.
    if (targetName.empty() || !nameLabel || !engine || !engine->DataManager()) return;
    const AdvCharacterData* character = engine->DataManager()->FindCharacter(targetName);
    // A speaker the table does not hold keeps the label as it is.
    if (!character) return;
    if (nameLabel->GetText() != character->nameText) nameLabel->SetText(character->nameText);
}

void TarvikAdvScenarioPlayer::ChangeTalkingCharacter(bool keepLayerPlace) {
    if (engine && engine->GraphicManager())
        engine->GraphicManager()->ChangeTalkingCharacter(target, keepLayerPlace);
}

void TarvikAdvScenarioPlayer::JumpScenario(const std::string& next) {
    if (engine) engine->JumpTo(next);
}

void TarvikAdvScenarioPlayer::EndSequence() {
    if (!engine || engine->HasEnded()) return;
    // Marked before anything else happens, so that a repeated call returns at the check above.
    engine->MarkEnded();
    engine->DisableInput();
    handBackStarted_ = true;
    engine::Task handBack = engine->Host().HandBack();
    if (handBack.Valid()) StartCoroutine(std::move(handBack));
}

bool TarvikAdvScenarioPlayer::IsCompleteDisplayText() const {
    // After ShowAllText the typing time is 0, so this holds as soon as the clock has passed the
    // line's start.
    return Now() > timeElapsed + timeUntilDisplay;
}

void TarvikAdvScenarioPlayer::ShowUnits(std::size_t n) {
    if (!targetLabel) return;
    std::u16string_view shown(currentUnits_.data(), std::min(n, currentUnits_.size()));
    // Half a surrogate pair waits for its other half.
    if (!shown.empty() && shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.remove_suffix(1);
    targetLabel->SetText(Unicode::FromUtf16(shown));
}

void TarvikAdvScenarioPlayer::Update() {
    if (!isActive || !engine || !engine->DataManager()) return;
    const int rowCount = static_cast<int>(engine->DataManager()->CommandDataList().size());
    if (engine->CurrentLine() >= rowCount) return;
    const std::size_t length = currentUnits_.size();
    // A line with no typing time shows whole at once (no division by zero).
    double progress = 1.0;
    if (timeUntilDisplay > 0)
        progress = std::clamp((Now() - timeElapsed) / timeUntilDisplay, 0.0, 1.0);
    // Rounds down: halfway through a line of 21 units gives 10, and the last unit appears only
    // when progress reaches 1.
    const auto n = static_cast<long long>(progress * static_cast<double>(length));
    if (n != lastUpdateCharacter) {
        // An empty text leaves the label untouched; ResetText is what clears it.
        if (!currentText.empty()) ShowUnits(static_cast<std::size_t>(n));
        lastUpdateCharacter = n;
    }
    // The node shows only while the current row has text and that text is fully typed.
    if (nextObject) {
        const AdvCommandData* row = engine->CurrentRow();
        const bool hasText = row && !row->text.empty();
        ExSceneNode::SafeSetActive(nextObject.Get(), hasText && IsCompleteDisplayText());
    }
}

}  // namespace Vornex::Scenario
