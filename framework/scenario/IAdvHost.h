// What the scenario engine asks of the game around it: sound, the player's music level, the
// analytics events, the skip dialog and the hand-back once the scenario has ended.
#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "framework/scenario/ReadJsonForTarvikAdvData.h"

namespace Vornex::Scenario {

// The two interface sounds of the scenario screen.
enum class AdvInterfaceSound { Ok, Close };

// The two analytics events of the scenario screen.
enum class AdvTrackedEvent { BackLogOpened, SkipConfirmed };

class IAdvHost {
public:
    virtual ~IAdvHost() = default;
    virtual void PlayInterfaceSound(AdvInterfaceSound sound) = 0;
    virtual void PlaySE(const std::string& clipName) = 0;
    virtual void PlayBGM(const std::string& clipName) = 0;
    virtual void PlayVoice(const std::string& clipName) = 0;
    virtual void StopBGM() = 0;
    virtual void StopAllSE() = 0;
    virtual void StopAllVoice() = 0;
    // The mixer's music level, 0 to 1.
    virtual void SetMusicVolume(float volume) = 0;
    // The player's music setting, 0 to 1.
    virtual float PlayerMusicVolume() const = 0;
    virtual void TrackEvent(AdvTrackedEvent event, const AdvScenarioInfo& scenario) = 0;
    // The summary of a scenario by id, empty when there is none.
    virtual std::string ScenarioSummary(std::int64_t scenarioId) const = 0;
    // The Yes/No dialog; *yes tells what was chosen once the task ends.
    virtual engine::Task AskYesNo(std::string title, std::string message,
                                  std::shared_ptr<bool> yes) = 0;
    // Once the first row is about to run: the screens around hide what the scenario covers.
    virtual void OnScenarioStarting() = 0;
    // The hand-back once the scenario has ended; runs as a task of the scenario player.
    virtual engine::Task HandBack() = 0;
};

// A host that plays nothing and hands back nowhere: the engine on its own, in tools and tests.
class NullAdvHost : public IAdvHost {
public:
    void PlayInterfaceSound(AdvInterfaceSound) override {}
    void PlaySE(const std::string&) override {}
    void PlayBGM(const std::string&) override {}
    void PlayVoice(const std::string&) override {}
    void StopBGM() override {}
    void StopAllSE() override {}
    void StopAllVoice() override {}
    void SetMusicVolume(float) override {}
    float PlayerMusicVolume() const override { return 1.0f; }
    void TrackEvent(AdvTrackedEvent, const AdvScenarioInfo&) override {}
    std::string ScenarioSummary(std::int64_t) const override { return {}; }
    engine::Task AskYesNo(std::string, std::string, std::shared_ptr<bool>) override { return {}; }
    void OnScenarioStarting() override {}
    engine::Task HandBack() override { return {}; }
};

}  // namespace Vornex::Scenario
