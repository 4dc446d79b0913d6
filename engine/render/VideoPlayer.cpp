/*
 * Runs a movie's clock as a small state machine that moves on with each call to Advance. Prepare
 * only raises a flag; the next Advance looks up the length, notes what was prepared and reports
 * success or an error. Further calls send started, add to the time and send loopPointReached at
 * the end. Changing the source, clip or URL makes the next Prepare or Play begin afresh.
 */
#include "engine/render/VideoPlayer.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// The streams a runtime can play, by URL, with their lengths.
struct VideoUrls {
    explicit VideoUrls(Runtime&) {}
    std::map<std::string, double> lengths;
};
std::map<std::string, double>& Urls() {
    return Runtime::Get().Service<VideoUrls>().lengths;
}
}  // namespace

void VideoPlayer::RegisterUrl(const std::string& u, double length) {
    Urls()[u] = length;
}
bool VideoPlayer::HasUrl(const std::string& u) {
    return Urls().count(u) != 0;
}
void VideoPlayer::ClearUrls() {
    Urls().clear();
}

void VideoPlayer::Awake() {
    GetNode()->GetRuntime().Service<RenderSystem>().Add(this);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

bool VideoPlayer::ResolveLength(double& length, std::string& error) const {
    if (source == VideoSource::VideoClip) {
        if (!clip) {
            error = "no video clip set";
            return false;
        }
        length = clip->length;
        return true;
    }
    auto it = Urls().find(url);
    if (it == Urls().end()) {
        error = "cannot open movie '" + url + "'";
        return false;
    }
    length = it->second;
    return true;
}

bool VideoPlayer::SourceChanged() const {
    if (source != preparedSource_) return true;
    // Only the field in use counts: a new url does not disturb a prepared clip.
    return source == VideoSource::VideoClip ? clip != preparedClip_ : url != preparedUrl_;
}

void VideoPlayer::ForgetIfChanged() {
    if (prepared_ && SourceChanged()) Stop();
}

void VideoPlayer::Prepare() {
    ForgetIfChanged();
    if (prepared_ || preparing_) return;
    preparing_ = true;
}

void VideoPlayer::Play() {
    ForgetIfChanged();
    if (prepared_) {
        // Rewinds only a movie that ran to its end, and lets started fire again. A paused one goes
        // on from its time without a second started event.
        if (!playing_ && !isLooping && time_ >= length_) {
            time_ = 0;
            startedSent_ = false;
        }
        playing_ = true;
        return;
    }
    // Set after ForgetIfChanged, whose Stop would clear it. If preparation is already pending,
    // Prepare does nothing and this flag alone makes playback follow.
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    prepared_ = false;
    preparing_ = false;
    playWhenPrepared_ = false;
    startedSent_ = false;
    time_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    // NaN and infinity become 0. Before the first preparation length_ is 0, so any time set then
    // is 0 too.
    time_ = std::isfinite(seconds) ? std::max(0.0, std::min(seconds, length_)) : 0.0;
}

void VideoPlayer::Advance(float dt, float unscaledDt) {
    if (preparing_) {
        // Cleared before the lookup, so a failure is reported once and not retried until Prepare
        // or Play is called again.
        preparing_ = false;
        std::string error;
        if (!ResolveLength(length_, error)) {
            playWhenPrepared_ = false;
            if (errorReceived) errorReceived(*this, error);
            return;
        }
        // The state is complete before the event, so a handler may call Play, or call Stop, which
        // clears playWhenPrepared_ and keeps the movie from starting.
        prepared_ = true;
        preparedSource_ = source;
        preparedClip_ = clip;
        preparedUrl_ = url;
        if (prepareCompleted) prepareCompleted(*this);
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
        return;  // playback starts with the next frame
    }
    if (!playing_) return;
    if (!startedSent_) {
        startedSent_ = true;
        if (started) started(*this);
        // The handler may have paused or stopped the player.
        if (!playing_) return;
    }
    const float step = timeUpdateMode == VideoTimeUpdateMode::GameTime ? dt : unscaledDt;
    time_ += static_cast<double>(step) * playbackSpeed;
    if (time_ >= length_) {
        if (isLooping && length_ > 0) {
            // Keeps the overshoot: with length 10, time 10.3 becomes 0.3. A step across several
            // loops, say to 25, gives 5 and still sends one event.
            time_ = std::fmod(time_, length_);
        } else {
            time_ = length_;
            playing_ = false;
        }
        if (loopPointReached) loopPointReached(*this);
    }
}

}  // namespace engine
