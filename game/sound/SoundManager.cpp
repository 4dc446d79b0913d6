#include "game/sound/SoundManager.h"

#include "engine/core/Node.h"

namespace Tarvik {

void SoundManager::RegisterClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->Name();
    clips_[name] = std::move(clip);
}

engine::AudioSource* SoundManager::SeSource() {
    if (auto* source = seSource_.Get()) return source;
    auto* source = GetNode()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    seSource_ = engine::Ref<engine::AudioSource>(source);
    return source;
}

void SoundManager::Play(std::string_view clipName) {
    auto it = clips_.find(std::string(clipName));
    if (it == clips_.end()) return;
    SeSource()->PlayOneShot(it->second);
    played_->OnNext(std::string(clipName));
}

void SoundManager::StopAllSE() {
    if (auto* source = seSource_.Get()) source->Stop();
    stopped_->OnNext(engine::rx::Unit{});
}

bool SoundManager::IsPlayingSE() const {
    auto* source = seSource_.Get();
    return source && source->IsPlaying();
}

}  // namespace Tarvik
