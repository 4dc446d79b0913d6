/*
 * Drives a scenario by moving currentLine through the data manager's rows and handing each row to
 * the message sender. Start collects the sibling managers, runs the initializer and tells the
 * host. From then on SetNext is the one way forward: taps, jumps and rows that do not wait all go
 * through it, and its loop calls StepOnce for each pending step. Steps deferred by
 * AfterTheRowsItGoesOnTo share that loop and run once no row is pending.
 */
#include "framework/scenario/TarvikAdvEngine.h"

#include "engine/core/Log.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/SceneTransitionTweenAnim.h"
#include "framework/scenario/TarvikAdvAnimationManager.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvCommandType.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvInitializer.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvMessageReciever.h"
#include "framework/scenario/TarvikAdvMessageSender.h"
#include "framework/scenario/TarvikAdvMessageWindowManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"

namespace Vornex::Scenario {

// A linear search, so the earlier of two rows with the same name wins.
const AdvCharacterData* TarvikAdvDataManager::FindCharacter(const std::string& name) const {
    for (const auto& c : characterDataList)
        if (c.characterName == name) return &c;
    return nullptr;
}

const AdvBackgroundData* TarvikAdvDataManager::FindBackground(const std::string& name) const {
    for (const auto& b : backgroundDataList)
        if (b.backgroundName == name) return &b;
    return nullptr;
}

// Looks the managers up on the engine's own node. The input manager is not among them; it is
// handed over through SetInputManager.
void TarvikAdvEngine::FindManagers() {
    dataManager = GetComponent<TarvikAdvDataManager>();
    scenarioPlayer = GetComponent<TarvikAdvScenarioPlayer>();
    selectionManager = GetComponent<TarvikAdvSelectionManager>();
    graphicManager = GetComponent<TarvikAdvGraphicManager>();
    messageSender = GetComponent<TarvikAdvMessageSender>();
    animationManager = GetComponent<TarvikAdvAnimationManager>();
    backLogManager = GetComponent<TarvikAdvBackLogManager>();
    screenEffectManager = GetComponent<TarvikAdvScreenEffectManager>();
    screenImageEffectManager = GetComponent<TarvikAdvImageEffectManager>();
    messageWindowManager = GetComponent<TarvikAdvMessageWindowManager>();
    advAudioManager = GetComponent<TarvikAdvAudioManager>();
    initializer = GetComponent<TarvikAdvInitializer>();
    // These three are used without null checks while stepping, so their absence stops the start;
    // the others may be missing.
    if (!dataManager || !scenarioPlayer || !messageSender)
        throw std::logic_error(
            "TarvikAdvEngine: the engine's node lacks its data manager, scenario player or "
            "message sender");
}

void TarvikAdvEngine::Start() {
    FindManagers();
    // Without an initializer the scenario counts as read. If Initialize returns false, the host is
    // not told of a start.
    const bool read = !initializer || initializer->Initialize(*this);
    if (read) host_->OnScenarioStarting();
}

void TarvikAdvEngine::SetInputManager(TarvikAdvInputManager* manager) {
    inputManager = manager;
}

// Null covers both ends: currentLine is -1 before the first row and equals the row count after the
// last.
const AdvCommandData* TarvikAdvEngine::CurrentRow() const {
    if (!dataManager) return nullptr;
    const auto& rows = dataManager->CommandDataList();
    if (currentLine < 0 || currentLine >= static_cast<int>(rows.size())) return nullptr;
    return &rows[currentLine];
}

void TarvikAdvEngine::SetNext() {
    // Counted before the check below, so a request made while a row is running is not lost.
    ++pendingSteps_;
    if (stepping_) return;  // the loop below takes it once the current row is done
    stepping_ = true;
    // Runs on an exception too. Otherwise stepping_ would stay true and later SetNext calls would
    // only count up without playing anything.
    struct Reset {
        TarvikAdvEngine& e;
        ~Reset() {
            e.stepping_ = false;
            e.pendingSteps_ = 0;
            e.afterRows_.clear();
        }
    } reset{*this};
    // A loop in place of nested calls keeps the stack flat over long runs of rows that do not
    // wait; the steps deferred to the end of such a run keep the order nesting gave them.
    while (pendingSteps_ > 0 || !afterRows_.empty()) {
        // Rows go before deferred steps. If row 1 defers A and goes on, and row 2 defers B and
        // goes on to a waiting row 3, the order is row 3, B, A.
        if (pendingSteps_ > 0) {
            --pendingSteps_;
            StepOnce();
            continue;
        }
        // Taken off the list before it runs, because the step may itself defer another one and
        // change the vector.
        std::function<void()> step = std::move(afterRows_.back());
        afterRows_.pop_back();
        step();
    }
}

void TarvikAdvEngine::AfterTheRowsItGoesOnTo(std::function<void()> step) {
    if (!step) return;
    if (stepping_)
        afterRows_.push_back(std::move(step));
    else
        step();
}

void TarvikAdvEngine::StepOnce() {
    // After the end has begun, a pending step is used up without running a row.
    if (ended_ || !dataManager) return;
    const auto& rows = dataManager->CommandDataList();
    if (rows.empty()) {
        scenarioPlayer->EndSequence();
        return;
    }
    const AdvCommandData* row = nullptr;
    // Moves to the next row that is not a label. Names starting with "*" only mark jump targets;
    // an empty name leaves the loop and is reported below as unknown.
    while (true) {
        ++currentLine;
        if (currentLine >= static_cast<int>(rows.size())) {
            // Ran out of rows without an EndScenario row: end as that row would.
            engine::Log::Info("scenario: stepped past the last row of " + rows.back().Where() +
                              "; the scenario ends");
            // Held at one past the last row, where CurrentRow returns null and OnTouch no longer
            // steps.
            currentLine = static_cast<int>(rows.size());
            scenarioPlayer->EndSequence();
            return;
        }
        row = &rows[currentLine];
        if (row->commandName.empty() || row->commandName.front() != '*') break;
    }
    auto type = TarvikAdvCommandTypeExtensions::Parse(row->commandName);
    if (!type) {
        engine::Log::Error("scenario " + row->Where() + ": unknown command \"" + row->commandName +
                           "\"; the row is skipped");
        // Asks the loop in SetNext for the next row, so one bad row does not stall the scenario.
        ++pendingSteps_;
        return;
    }
    // Counts rows handed to the sender, including those that then fail with AdvRowError.
    ++executedRows_;
    try {
        messageSender->ExecuteAdvCommand(*type, row->ArgsList(), row->target, row->sound,
                                         row->waitType);
    } catch (const AdvRowError& e) {
        engine::Log::Error("scenario " + row->Where() + " (" + row->commandName + "): " + e.what() +
                           "; the row is skipped");
        ++pendingSteps_;
    }
}

// The first tap on unfinished text completes it; a tap on complete text goes on to the next row.
void TarvikAdvEngine::OnTouch() {
    if (isEnd || !scenarioPlayer || !dataManager) return;
    if (scenarioPlayer->IsCompleteDisplayText()) {
        if (currentLine < static_cast<int>(dataManager->CommandDataList().size())) SetNext();
    } else {
        scenarioPlayer->ShowAllText();
    }
}

// OnTouch ignores taps from here on, but SetNext still works, as it checks ended_ and not this
// flag.
void TarvikAdvEngine::DisableInput() {
    isEnd = true;
    for (auto& node : disableAtEndObjectList) ExSceneNode::SafeSetActive(node.Get(), false);
}

void TarvikAdvEngine::JumpTo(const std::string& label) {
    const auto& rows = dataManager->CommandDataList();
    const std::string name = "*" + label;
    bool found = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].commandName == name) {
            // Points at the label itself, since StepOnce advances before it reads: a label at
            // index 12 continues with row 13.
            currentLine = static_cast<int>(i);
            found = true;
            break;
        }
    if (!found) {
        const AdvCommandData* row = CurrentRow();
        engine::Log::Warning("scenario " + (row ? row->Where() : std::string("(no row)")) +
                             ": no label \"" + label + "\"; going on with the next row");
    }
    SetNext();
}

}  // namespace Vornex::Scenario
