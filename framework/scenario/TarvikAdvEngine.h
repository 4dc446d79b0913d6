// Steps a scenario's rows one after another: labels, jumps, taps and the end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/scenario/IAdvHost.h"

namespace Vornex::Scenario {

class TarvikAdvDataManager;
class TarvikAdvScenarioPlayer;
class TarvikAdvSelectionManager;
class TarvikAdvGraphicManager;
class TarvikAdvMessageSender;
class TarvikAdvAnimationManager;
class TarvikAdvBackLogManager;
class TarvikAdvInputManager;
class TarvikAdvScreenEffectManager;
class TarvikAdvImageEffectManager;
class TarvikAdvMessageWindowManager;
class TarvikAdvAudioManager;
class SceneTransitionTweenAnim;
class TarvikAdvInitializer;

class TarvikAdvEngine : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvEngine)
public:
    static constexpr const char* kNodeName = "TarvikAdvEngine";

    TarvikAdvEngine() = default;
    TarvikAdvEngine(const TarvikAdvEngine&) = delete;

    // Scene settings, set before the engine's first frame.
    engine::Ref<SceneTransitionTweenAnim> transitionAnim;
    std::vector<engine::Ref<engine::Node>> disableAtEndObjectList;
    void SetHost(std::shared_ptr<IAdvHost> host) { host_ = std::move(host); }
    IAdvHost& Host() const { return *host_; }

    // Plays the next row; a row that does not wait asks for the next one, which runs in the
    // same loop rather than inside the row before it.
    void SetNext();
    // Runs the step once the rows the current row goes on to without waiting have run (a row's
    // sound played after its wait), in the order nested calls would have run them: the latest
    // first. Outside the step loop those rows have already run, so it runs at once.
    void AfterTheRowsItGoesOnTo(std::function<void()> step);
    // One accepted tap.
    void OnTouch();
    // Sets the end flag and hides the end-hidden nodes.
    void DisableInput();
    // Continues after the first row named "*" + label, or after the current row without one.
    void JumpTo(const std::string& label);

    int CurrentLine() const { return currentLine; }
    void SetCurrentLine(int line) { currentLine = line; }
    bool IsEnd() const { return isEnd; }
    // The row being played, or null before the first and past the last.
    const AdvCommandData* CurrentRow() const;
    const std::optional<AdvScenarioInfo>& CurrentMasterScenario() const {
        return currentMasterScenario;
    }
    void SetCurrentMasterScenario(std::optional<AdvScenarioInfo> s) {
        currentMasterScenario = std::move(s);
    }
    // The end sequence has begun: no row runs any more.
    bool HasEnded() const { return ended_; }
    void MarkEnded() { ended_ = true; }
    // Rows the engine has run, for tools and the benchmark.
    std::int64_t ExecutedRowCount() const { return executedRows_; }

    TarvikAdvDataManager* DataManager() const { return dataManager.Get(); }
    TarvikAdvScenarioPlayer* ScenarioPlayer() const { return scenarioPlayer.Get(); }
    TarvikAdvSelectionManager* SelectionManager() const { return selectionManager.Get(); }
    TarvikAdvGraphicManager* GraphicManager() const { return graphicManager.Get(); }
    TarvikAdvMessageSender* MessageSender() const { return messageSender.Get(); }
    TarvikAdvAnimationManager* AnimationManager() const { return animationManager.Get(); }
    TarvikAdvBackLogManager* BackLogManager() const { return backLogManager.Get(); }
    TarvikAdvScreenEffectManager* ScreenEffectManager() const { return screenEffectManager.Get(); }
    TarvikAdvImageEffectManager* ScreenImageEffectManager() const {
        return screenImageEffectManager.Get();
    }
    TarvikAdvMessageWindowManager* MessageWindowManager() const {
        return messageWindowManager.Get();
    }
    TarvikAdvAudioManager* AudioManager() const { return advAudioManager.Get(); }
    SceneTransitionTweenAnim* TransitionAnim() const { return transitionAnim.Get(); }
    TarvikAdvInputManager* InputManager() const { return inputManager.Get(); }
    void SetInputManager(TarvikAdvInputManager* manager);

protected:
    void Start() override;

private:
    void StepOnce();
    void FindManagers();

    int currentLine = -1;
    engine::Ref<TarvikAdvDataManager> dataManager;
    engine::Ref<TarvikAdvScenarioPlayer> scenarioPlayer;
    engine::Ref<TarvikAdvSelectionManager> selectionManager;
    engine::Ref<TarvikAdvGraphicManager> graphicManager;
    engine::Ref<TarvikAdvMessageSender> messageSender;
    engine::Ref<TarvikAdvAnimationManager> animationManager;
    engine::Ref<TarvikAdvBackLogManager> backLogManager;
    engine::Ref<TarvikAdvInputManager> inputManager;
    engine::Ref<TarvikAdvScreenEffectManager> screenEffectManager;
    engine::Ref<TarvikAdvImageEffectManager> screenImageEffectManager;
    engine::Ref<TarvikAdvMessageWindowManager> messageWindowManager;
    engine::Ref<TarvikAdvAudioManager> advAudioManager;
    engine::Ref<TarvikAdvInitializer> initializer;
    bool isEnd = false;
    std::optional<AdvScenarioInfo> currentMasterScenario;

    std::shared_ptr<IAdvHost> host_ = std::make_shared<NullAdvHost>();
    bool ended_ = false;
    bool stepping_ = false;
    int pendingSteps_ = 0;
    std::vector<std::function<void()>> afterRows_;
    std::int64_t executedRows_ = 0;
};

}  // namespace Vornex::Scenario
