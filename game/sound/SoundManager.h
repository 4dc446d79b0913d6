// Plays the game's sounds by clip name; for now sound effects from a table of known clips.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "framework/component/Singleton.h"

namespace Tarvik {

class SoundManager : public Vornex::Singleton<SoundManager> {
    ENGINE_COMPONENT(SoundManager)
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;

    // Makes a clip playable under its name (replacing one of the same name).
    void RegisterClip(std::shared_ptr<engine::AudioClip> clip);
    bool HasClip(const std::string& clipName) const { return clips_.count(clipName) != 0; }

    // Plays the named clip as a sound effect; a name with no clip does nothing.
    void Play(std::string_view clipName);
    // Stops every sound effect of the manager.
    void StopAllSE();
    bool IsPlayingSE() const;

    // Each clip name as it starts playing.
    engine::rx::Observable<std::string> OnPlayAsObservable() const {
        return played_->AsObservable();
    }
    // One unit for each StopAllSE.
    engine::rx::Observable<engine::rx::Unit> OnStopAllSEAsObservable() const {
        return stopped_->AsObservable();
    }

private:
    engine::AudioSource* SeSource();

    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
    engine::Ref<engine::AudioSource> seSource_;
    std::shared_ptr<engine::rx::Subject<std::string>> played_ =
        std::make_shared<engine::rx::Subject<std::string>>();
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> stopped_ =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
};

}  // namespace Tarvik
