/*
 * Gives the stage's effects and sounds their timing and their record. An effect method writes its
 * parameters as one line of text and then starts a timer as long as the effect should last, with
 * nothing drawn. The sound methods record the clip and pass it to the engine's host, when there is
 * an engine. The music fade joins both: it runs a timer and hands the host the final volume from
 * its callback.
 */
#include <cstdio>

#include "framework/scenario/SceneTransitionTweenAnim.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvMessageWindowManager.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"

// The effect and sound managers of the stage, which only time their steps and record them
// until their drawing and mixing land.
namespace Vornex::Scenario {

namespace {
// Formats with %g, which drops trailing zeros and keeps six significant digits: 2.0 becomes "2"
// and 0.25 stays "0.25". The longest such text fits well inside the buffer.
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}
}  // namespace

void TarvikAdvScreenEffectManager::PlayBlackFadeInAnimation(float duration, float delay,
                                                            const std::string& ease) {
    Record("ScreenBlackFadeIn over " + Number(duration) + " s after " + Number(delay) + " s " +
           ease);
    // The row lasts for the delay and the fade together: 0.5 s and 1 s give 1.5 s. The ease
    // appears only in the record, since no curve is played.
    StartTimedForCurrentRow(delay + duration, {});
}

void TarvikAdvScreenEffectManager::PlayWhiteFadeInAnimation(float duration, float delay,
                                                            const std::string& ease) {
    Record("ScreenWhiteFadeIn over " + Number(duration) + " s after " + Number(delay) + " s " +
           ease);
    StartTimedForCurrentRow(delay + duration, {});
}

void TarvikAdvScreenEffectManager::PlayFadeOutAnimation(float duration, float delay,
                                                        const std::string& ease) {
    Record("ScreenFadeOut over " + Number(duration) + " s after " + Number(delay) + " s " + ease);
    StartTimedForCurrentRow(delay + duration, {});
}

// Strength, vibrato, randomness and ease reach only the record; the length of the step depends on
// delay and duration alone.
void TarvikAdvScreenEffectManager::PlayShakeAnimation(float duration, float strength, int vibrato,
                                                      float randomness, float delay,
                                                      const std::string& ease) {
    Record("ScreenShake over " + Number(duration) + " s strength " + Number(strength) +
           " vibrato " + std::to_string(vibrato) + " randomness " + Number(randomness) + " after " +
           Number(delay) + " s " + ease);
    StartTimedForCurrentRow(delay + duration, {});
}

// Shared by the slit and hole effects that go one way. Size and time are recorded but do not alter
// the length, which is the duration with no delay.
void TarvikAdvImageEffectManager::OnOff(const char* what, float duration, float size, float time) {
    Record(std::string(what) + " over " + Number(duration) + " s size " + Number(size) + " time " +
           Number(time));
    StartTimedForCurrentRow(duration, {});
}

// Shared by the effects that close and open again. The duration covers one direction, so a
// duration of 1 s after a delay of 0.5 s takes 2.5 s in all. The background name goes only into
// the record.
void TarvikAdvImageEffectManager::PingPong(const char* what, float duration, float delay,
                                           float size, float time, const std::string& background) {
    Record(std::string(what) + " over " + Number(duration) + " s after " + Number(delay) +
           " s size " + Number(size) + " time " + Number(time) + " to " + background);
    // There and back again.
    StartTimedForCurrentRow(delay + 2 * duration, {});
}

// The slit methods below differ only in the label they record; the timing comes entirely from
// OnOff and PingPong.
void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectOn(float d, float s, float t) {
    OnOff("SlitHorizontalOn", d, s, t);
}
void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectOff(float d, float s, float t) {
    OnOff("SlitHorizontalOff", d, s, t);
}
// The delay comes second here and in PingPong, ahead of size and time; all four are floats, so a
// swapped pair would still compile.
void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectPingPong(float d, float delay, float s,
                                                                     float t,
                                                                     const std::string& bg) {
    PingPong("SlitHorizontalPingPong", d, delay, s, t, bg);
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectOn(float d, float s, float t) {
    OnOff("SlitVerticalOn", d, s, t);
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectOff(float d, float s, float t) {
    OnOff("SlitVerticalOff", d, s, t);
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectPingPong(float d, float delay, float s,
                                                                   float t, const std::string& bg) {
    PingPong("SlitVerticalPingPong", d, delay, s, t, bg);
}
void TarvikAdvImageEffectManager::CreateHoleEffectOn(engine::Vector2 c, float d, float s, float t) {
    // The label is a temporary string whose c_str() stays valid until the call returns, which is
    // enough because OnOff copies it into its own string. It must not be kept beyond that.
    OnOff(("HoleOn at (" + Number(c.x) + ", " + Number(c.y) + ")").c_str(), d, s, t);
}
void TarvikAdvImageEffectManager::CreateHoleEffectOff(engine::Vector2 c, float d, float s,
                                                      float t) {
    OnOff(("HoleOff at (" + Number(c.x) + ", " + Number(c.y) + ")").c_str(), d, s, t);
}
void TarvikAdvImageEffectManager::CreateHoleEffectPingPong(engine::Vector2 c, float d, float delay,
                                                           float s, float t,
                                                           const std::string& bg) {
    // The centre is part of the label, as PingPong has no parameter for it; the temporary lives
    // until the call returns.
    PingPong(("HolePingPong at (" + Number(c.x) + ", " + Number(c.y) + ")").c_str(), d, delay, s, t,
             bg);
}

void TarvikAdvMessageWindowManager::ChangeMessageWindow(const std::string& windowName) {
    window_ = windowName;
    Record("MessageWindow " + windowName);
}

void SceneTransitionTweenAnim::PlayFadeOutAnimation(float duration) {
    Record("SceneFadeOut over " + Number(duration) + " s");
    // Both callbacks are empty: this fade has no action of its own to run and supplies no
    // condition.
    StartTimed(duration, {}, {});
}

void TarvikAdvAudioManager::PlayBGM(const std::string& clipName) {
    // An empty clip name does nothing at all: it is not recorded, and the host is not asked to
    // stop or change the music.
    if (clipName.empty()) return;
    Record("PlayBGM " + clipName);
    if (TarvikAdvEngine* e = Engine()) e->Host().PlayBGM(clipName);
}

void TarvikAdvAudioManager::PlaySE(const std::string& clipName) {
    if (clipName.empty()) return;
    // Recorded before the engine is looked up, so the line is written even when there is no host
    // to play the clip.
    Record("PlaySE " + clipName);
    if (TarvikAdvEngine* e = Engine()) e->Host().PlaySE(clipName);
}

void TarvikAdvAudioManager::PlayVoice(const std::string& clipName) {
    if (clipName.empty()) return;
    Record("PlayVoice " + clipName);
    if (TarvikAdvEngine* e = Engine()) e->Host().PlayVoice(clipName);
}

// Brings the music to a level over a duration. The level is limited and recorded now, but level_
// and the host's volume change in a single step in the callback, with no values in between.
void TarvikAdvAudioManager::FadeToBGMVolume(float duration, float level) {
    TarvikAdvEngine* e = Engine();
    // Without an engine the upper limit falls back to full volume.
    const float player = e ? e->Host().PlayerMusicVolume() : 1.0f;
    // Keeps the target between 0 and the player's own music volume: with the player at 0.8, a
    // level of 1 becomes 0.8 and a level of -0.5 becomes 0.
    const float to = level < 0 ? 0 : level > player ? player : level;
    Record("FadeToBGMVolume " + Number(to) + " over " + Number(duration) + " s");
    // The callbacks run later, so they hold a Ref to this component and test it before use.
    engine::Ref<TarvikAdvAudioManager> self(this);
    // The fade looks at the row current when it ends.
    StartTimed(
        duration,
        [self, to] {
            if (!self) return;
            self->level_ = to;
            if (TarvikAdvEngine* engine = self->Engine()) engine->Host().SetMusicVolume(to);
        },
        [self] {
            // Asked through the engine at that moment, not captured at the start, because the
            // scenario may have moved to another row meanwhile. No component, engine or row counts
            // as not waiting.
            TarvikAdvEngine* engine = self ? self->Engine() : nullptr;
            const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
            return row && row->waitType == "UntilTheEnd";
        });
}

// Takes effect at once, and passes the level on as given, without the limits that FadeToBGMVolume
// applies.
void TarvikAdvAudioManager::SetVolume(float level) {
    level_ = level;
    Record("SetBGMVolume " + Number(level));
    if (TarvikAdvEngine* e = Engine()) e->Host().SetMusicVolume(level);
}

}  // namespace Vornex::Scenario
