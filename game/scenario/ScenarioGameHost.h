// The game around the scenario engine: the sound manager, the player's music setting, the
// analytics events, the synopsis dialog and the hand-back to where the scenario was started.
#pragma once

#include <set>
#include <string>

#include "framework/scenario/IAdvHost.h"

namespace Tarvik {

class ScenarioGameHost : public Vornex::Scenario::IAdvHost {
public:
    void PlayInterfaceSound(Vornex::Scenario::AdvInterfaceSound sound) override;
    void PlaySE(const std::string& clipName) override;
    void PlayBGM(const std::string& clipName) override;
    void PlayVoice(const std::string& clipName) override;
    void StopBGM() override;
    void StopAllSE() override;
    void StopAllVoice() override;
    void SetMusicVolume(float volume) override;
    float PlayerMusicVolume() const override;
    void TrackEvent(Vornex::Scenario::AdvTrackedEvent event,
                    const Vornex::Scenario::AdvScenarioInfo& scenario) override;
    std::string ScenarioSummary(std::int64_t scenarioId) const override;
    engine::Task AskYesNo(std::string title, std::string message,
                          std::shared_ptr<bool> yes) override;
    void OnScenarioStarting() override;
    engine::Task HandBack() override;

    // The common level's header and back button, shown or hidden; nothing without the level.
    static void SetHeaderShown(bool shown);

private:
    static engine::Task HandBackRoutine();
    std::set<std::string> missingVoices_;
};

}  // namespace Tarvik
