/*
 * Turns the sound configuration's JSON into a SoundConfig. LoadFromResources hands the asset's
 * value to FromJson, which builds the mixer, checks the channel counts and copies the master text.
 * Absent or null entries leave the defaults, while a malformed count, group, exposed entry or text
 * throws, so the caller gets no half-filled object.
 */
#include "game/sound/SoundConfig.h"

#include <stdexcept>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonConvert.h"

namespace Tarvik {

namespace {

std::runtime_error ConfigError(const std::string& what) {
    return std::runtime_error("SoundConfig: " + what);
}

// Accepts 0 to 64 inclusive: 8 is returned as it is, -1 and 65 throw, and an absent or null key
// gives the fallback. The range is checked before the cast, so narrowing to int loses nothing.
int ChannelCount(const engine::JsonDict& dict, const char* key, int fallback) {
    const engine::JsonValue* v = dict.Find(key);
    if (!v || v->IsNull()) return fallback;
    if (!v->IsInteger() || v->AsInteger() < 0 || v->AsInteger() > 64)
        throw ConfigError(std::string(key) + " must be a whole number from 0 to 64");
    return static_cast<int>(v->AsInteger());
}

std::shared_ptr<engine::AudioMixer> MixerFromJson(const engine::JsonValue& value) {
    if (!value.IsDict()) throw ConfigError("mixer must be an object");
    const engine::JsonDict& dict = *value.AsDict();
    std::string name = "MasterAudioMixer";
    // A name that is not a string is passed over and the default name stays.
    if (auto* n = dict.Find("name"); n && n->IsString()) name = n->AsString();
    auto mixer = std::make_shared<engine::AudioMixer>(name);
    if (auto* groups = dict.Find("groups"); groups && !groups->IsNull()) {
        if (!groups->IsList()) throw ConfigError("mixer.groups must be an array of paths");
        for (auto& path : *groups->AsList()) {
            // Searching backwards from position 0 makes this a prefix test: "Master/BGM" passes,
            // while "BGM" and plain "Master" throw.
            if (!path.IsString() || path.AsString().rfind("Master/", 0) != 0)
                throw ConfigError("a mixer group path must start with \"Master/\"");
            mixer->AddGroup(path.AsString());
        }
    }
    // The groups have to be added first, because each exposed path is checked against them.
    if (auto* exposed = dict.Find("exposed"); exposed && !exposed->IsNull()) {
        if (!exposed->IsDict()) throw ConfigError("mixer.exposed must be an object");
        for (auto& [parameter, path] : *exposed->AsDict()) {
            if (!path.IsString()) throw ConfigError("exposed \"" + parameter + "\" needs a path");
            // The root is accepted by name, since the list above can only add paths below it.
            bool known = path.AsString() == "Master";
            for (auto& g : mixer->Groups()) known = known || g->Path() == path.AsString();
            if (!known) throw ConfigError("exposed \"" + parameter + "\" names no group");
            mixer->ExposeVolumeParameter(parameter, path.AsString());
        }
    }
    return mixer;
}

}  // namespace

std::shared_ptr<SoundConfig> SoundConfig::LoadFromResources(const std::string& path) {
    auto asset = engine::Resources::Load<engine::JsonAsset>(path);
    if (!asset) return nullptr;
    return FromJson(asset->Value());
}

std::shared_ptr<SoundConfig> SoundConfig::FromJson(const engine::JsonValue& value) {
    if (!value.IsDict()) throw ConfigError("the configuration must be an object");
    const engine::JsonDict& dict = *value.AsDict();
    auto config = std::make_shared<SoundConfig>();
    if (auto* mixer = dict.Find("mixer"); mixer && !mixer->IsNull())
        config->masterAudioMixier = MixerFromJson(*mixer);
    config->voiceChannelCount = ChannelCount(dict, "voiceChannelCount", 3);
    config->seChannelCount = ChannelCount(dict, "seChannelCount", 8);
    if (auto* text = dict.Find("audioMasterData"); text && !text->IsNull()) {
        if (!text->IsString()) throw ConfigError("audioMasterData must be a JSON text");
        config->audioMasterData = text->AsString();
    }
    return config;
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& SoundConfig::AudioMasterData() const {
    static const std::string empty;
    return audioMasterData ? *audioMasterData : empty;
}

}  // namespace Tarvik
