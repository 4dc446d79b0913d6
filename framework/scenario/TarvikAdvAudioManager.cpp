#include "framework/scenario/TarvikAdvAudioManager.h"

#include <algorithm>
#include <cstdio>

#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

float TarvikAdvAudioManager::MusicLevel() const {
    if (level_ >= 0) return level_;
    // The scene opens with the mixer at the player's own level.
    TarvikAdvEngine* e = Engine();
    return e ? std::clamp(e->Host().PlayerMusicVolume(), 0.0f, 1.0f) : 1.0f;
}

void TarvikAdvAudioManager::WriteLevel(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    if (TarvikAdvEngine* e = Engine()) e->Host().SetMusicVolume(level);
}

void TarvikAdvAudioManager::PlayBGM(const std::string& clipName) {
    TarvikAdvEngine* e = Engine();
    if (e) e->Host().StopBGM();
    if (clipName.empty()) {
        Record("StopBGM");
        return;
    }
    Record("PlayBGM " + clipName);
    if (e) e->Host().PlayBGM(clipName);
}

void TarvikAdvAudioManager::PlaySE(const std::string& clipName) {
    if (clipName.empty()) return;
    Record("PlaySE " + clipName);
    if (TarvikAdvEngine* e = Engine()) e->Host().PlaySE(clipName);
}

void TarvikAdvAudioManager::PlayVoice(const std::string& clipName) {
    if (clipName.empty()) return;
    Record("PlayVoice " + clipName);
    if (TarvikAdvEngine* e = Engine()) e->Host().PlayVoice(clipName);
}

void TarvikAdvAudioManager::FadeToBGMVolume(float duration, float level) {
    TarvikAdvEngine* e = Engine();
    const float player = e ? e->Host().PlayerMusicVolume() : 1.0f;
    const float to = std::max(0.0f, std::min(level, player));
    Record("FadeToBGMVolume " + AdvNumberText(to) + " over " + AdvNumberText(duration) + " s");
    if (fade_) fade_->Kill(false);
    engine::Ref<TarvikAdvAudioManager> self(this);
    // From the mixer's level, not the music player's own volume: a fade that started from the
    // player's full volume would write levels above the player's setting on its way down.
    fade_ = engine::Tweens::To([self] { return self ? self->MusicLevel() : 0.0f; },
                               [self](float v) {
                                   if (self) self->WriteLevel(v);
                               },
                               to, duration > 0 ? duration : 0, this);
    fade_->SetEase(engine::Ease::Linear);
    ++running_;
    const int startLine = e ? e->CurrentLine() : -1;
    // The row current when the fade ends decides whether it moves the engine on. The fade's
    // own row waits for the fade whatever wait its data gives, so it moves on then as well
    // (else a fade row marked "NoWait" would hold the scenario for ever).
    fade_->OnComplete([self, startLine] {
        TarvikAdvEngine* engine = self ? self->Engine() : nullptr;
        const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
        if (!row || engine->HasEnded()) return;
        if (row->waitType == "UntilTheEnd" || engine->CurrentLine() == startLine) engine->SetNext();
    });
    fade_->OnKill([self] {
        if (self) --self->running_;
    });
}

void TarvikAdvAudioManager::SetVolume(float level) {
    Record("SetBGMVolume " + AdvNumberText(level));
    if (fade_) fade_->Kill(false);
    WriteLevel(level);
}

}  // namespace Vornex::Scenario
