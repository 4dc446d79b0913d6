// An audio mixer: a tree of groups found by path, and exposed float parameters in decibels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string path,
                    std::shared_ptr<AudioMixerGroup> parent = nullptr)
        : name_(std::move(name)), path_(std::move(path)), parent_(std::move(parent)) {}
    const std::string& Name() const { return name_; }
    // "Master/SE/Hit": the names from the master group down.
    const std::string& Path() const { return path_; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
    // The group's own attenuation, set through a parameter bound to its volume.
    float VolumeDecibels() const { return volumeDb_; }
    // Linear gain of the group and every group above it; -80 dB and below is silence.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string path_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

enum class AudioMixerUpdateMode { Normal, UnscaledTime };

class AudioMixer {
public:
    explicit AudioMixer(std::string name, std::string masterName = "Master");

    const std::string& Name() const { return name_; }
    // Adds a group below an existing one ("Master/SE"); returns it (the existing one if present).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view path);
    // Groups, in the order they were added, whose path runs through subPath: "SE" matches
    // "Master/SE" and "Master/SE/Hit"; "Master/SE" likewise; "" matches every group.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
        std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // Exposes a parameter with its starting value in decibels.
    void ExposeParameter(std::string name, float value = 0);
    // Exposes a parameter that drives the volume of an existing group, in decibels.
    void ExposeVolumeParameter(std::string name, std::string_view groupPath, float value = 0);
    // False when the parameter is not exposed or the value is not a number.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    AudioMixerUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AudioMixerUpdateMode mode) { updateMode_ = mode; }

private:
    struct Parameter {
        float defaultValue;
        float value;
        std::shared_ptr<AudioMixerGroup> group;  // whose volume the value is, if any
        void Apply() const {
            if (group) group->volumeDb_ = value;
        }
    };
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    AudioMixerUpdateMode updateMode_ = AudioMixerUpdateMode::Normal;
};

}  // namespace engine
