// A video player's timing: prepare, play, stop, and prepared, started and finished events.
// Headless, a clip's length is all there is to it; URLs are looked up in a catalogue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct VideoClip {
    std::string name;
    double length = 0;  // seconds
};

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode {
    CameraFarPlane,
    CameraNearPlane,
    RenderTexture,
    MaterialOverride,
    APIOnly
};
enum class VideoTimeUpdateMode { DSPTime, GameTime, UnscaledGameTime };

class VideoPlayer : public Component {
    ENGINE_COMPONENT(VideoPlayer)
public:
    // Lengths of the movies URLs name; a URL missing here fails to prepare.
    static void RegisterUrl(const std::string& url, double lengthSeconds);
    static void ClearUrls();
    static bool HasUrl(const std::string& url);

    VideoSource source = VideoSource::VideoClip;
    std::shared_ptr<const VideoClip> clip;
    std::string url;
    float playbackSpeed = 1;
    bool isLooping = false;
    bool playOnAwake = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::GameTime;

    // Preparation finishes at the next frame's step.
    void Prepare();
    // Prepares first when needed; a movie that played to its end starts again.
    void Play();
    void Pause();
    void Stop();
    // False again once the source, clip or URL changes: the new movie needs preparing.
    bool IsPrepared() const { return prepared_ && !SourceChanged(); }
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    void SetTime(double seconds);
    double Length() const { return length_; }

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&)> started;
    std::function<void(VideoPlayer&)> loopPointReached;
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

    void Advance(float dt, float unscaledDt);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool ResolveLength(double& length, std::string& error) const;
    bool SourceChanged() const;
    void ForgetIfChanged();
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    bool startedSent_ = false;
    double time_ = 0;
    double length_ = 0;
    // What was prepared.
    VideoSource preparedSource_ = VideoSource::VideoClip;
    std::shared_ptr<const VideoClip> preparedClip_;
    std::string preparedUrl_;
};

}  // namespace engine
