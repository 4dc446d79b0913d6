// The scenario's music, sound effects and voices, and the music level fades.
#pragma once

#include <string>

#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvAudioManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvAudioManager)
public:
    void PlayBGM(const std::string& clipName);
    void PlaySE(const std::string& clipName);
    void PlayVoice(const std::string& clipName);
    // Fades the music level to the target, kept within 0 and the player's music volume; moves
    // on at the fade's end when the row current then has "UntilTheEnd".
    void FadeToBGMVolume(float duration, float level);
    // Sets the music level 0 to 1, not bounded by the player's setting.
    void SetVolume(float level);
    float MusicLevel() const { return level_; }

private:
    float level_ = 1;
};

}  // namespace Vornex::Scenario
