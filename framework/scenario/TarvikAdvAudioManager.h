// The scenario's music, sound effects and voices, and the music level fades.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvAudioManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvAudioManager)
public:
    // Stops the music, then plays the clip when it has a name.
    void PlayBGM(const std::string& clipName);
    void PlaySE(const std::string& clipName);
    void PlayVoice(const std::string& clipName);
    // Fades the mixer's music level, from the level last written, to the target kept within 0
    // and the player's music setting; moves on at the end when the row current then has
    // "UntilTheEnd".
    void FadeToBGMVolume(float duration, float level);
    // Sets the music level outright, not bounded by the player's setting.
    void SetVolume(float level);
    // The mixer's music level as this scenario last wrote it (the player's setting before).
    float MusicLevel() const;

private:
    void WriteLevel(float level);
    std::shared_ptr<engine::Tween> fade_;
    float level_ = -1;  // unknown until first read
};

}  // namespace Vornex::Scenario
