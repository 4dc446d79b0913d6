/*
 * Keeps a tree of mixer groups and a table of named parameters that scripts can set, some of them
 * tied to a group's volume. Groups sit in one flat list and are found by full path, such as
 * "Master/Music", while parent links carry the volume down the tree. Setting or clearing a
 * parameter stores the value and then applies it.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// The parts are views into the given path and must not outlive its text. A trailing slash adds no
// empty part, but a doubled one does.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}
}  // namespace

AudioMixer::AudioMixer(std::string name, std::string masterName) : name_(std::move(name)) {
    if (masterName.empty() || masterName.find('/') != std::string::npos)
        throw std::invalid_argument("invalid master group name '" + masterName + "'");
    groups_.push_back(std::make_shared<AudioMixerGroup>(masterName, masterName));
}

// Adding an existing path returns the group already there, so paths stay unique. Parents must be
// added first: "Master/Music" is cut into parent "Master" and name "Music", and a path without a
// slash is accepted only if it already exists.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view path) {
    for (auto& g : groups_)
        if (g->Path() == path) return g;
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == path.size())
        throw std::invalid_argument("mixer group path '" + std::string(path) + "' needs a parent");
    std::string_view parent = path.substr(0, slash);
    std::shared_ptr<AudioMixerGroup> found;
    for (auto& g : groups_)
        if (g->Path() == parent) found = g;
    if (!found)
        throw std::invalid_argument("mixer group '" + std::string(parent) + "' does not exist");
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::string(path.substr(slash + 1)),
                                                        std::string(path), std::move(found)));
    return groups_.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    auto want = Split(subPath);
    for (auto& g : groups_) {
        auto have = Split(g->Path());
        // An empty search path matches every group.
        bool match = want.empty();
        // Slides the wanted parts along the group's path and compares whole names: "Music/Loop"
        // matches "Master/Music/Loop" at start 1, while "Mus" does not match "Music".
        for (std::size_t start = 0; !match && start + want.size() <= have.size(); ++start) {
            bool all = true;
            for (std::size_t i = 0; all && i < want.size(); ++i) all = have[start + i] == want[i];
            match = all;
        }
        if (match) out.push_back(g);
    }
    return out;
}

// Decibels add up along the parent chain: -20 here and -20 in the parent make -40, a factor of
// 0.01. A sum of -80 or lower counts as silence.
float AudioMixerGroup::Gain() const {
    float db = 0;
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) db += g->volumeDb_;
    return db <= -80 ? 0.0f : std::pow(10.0f, db / 20);
}

// The starting value doubles as the default that ClearFloat restores; the null group means no
// volume is tied to it.
void AudioMixer::ExposeParameter(std::string name, float value) {
    parameters_[std::move(name)] = {value, value, nullptr};
}

void AudioMixer::ExposeVolumeParameter(std::string name, std::string_view groupPath, float value) {
    for (auto& g : groups_)
        if (g->Path() == groupPath) {
            // The table is changed only once the group is found, so an unknown path throws without
            // adding a parameter. Applying at once brings the group in line with the starting
            // value.
            Parameter& p = parameters_[std::move(name)] = {value, value, g};
            p.Apply();
            return;
        }
    throw std::invalid_argument("mixer group '" + std::string(groupPath) + "' does not exist");
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    // Infinite and NaN values are refused and the old value stays.
    if (it == parameters_.end() || !std::isfinite(value)) return false;
    it->second.value = value;
    it->second.Apply();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.defaultValue;
    it->second.Apply();
    return true;
}

}  // namespace engine
