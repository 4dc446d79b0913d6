#include "engine/anim/AnimatorController.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

int StringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

std::string AnimatorStateData::FullPath(const std::string& layerName) const {
    return machine.empty() ? layerName + "." + name : layerName + "." + machine + "." + name;
}

int AnimatorLayerData::FindState(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == nameOrPath || states[i].FullPath(name) == nameOrPath)
            return static_cast<int>(i);
    return -1;
}

int AnimatorLayerData::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash)
            return static_cast<int>(i);
    return -1;
}

void AnimatorController::Finish() {
    for (std::size_t li = 0; li < layers.size(); ++li) {
        auto& layer = layers[li];
        if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            auto& s = layer.states[i];
            if (s.name.empty())
                throw std::runtime_error("layer '" + layer.name + "' has a state without a name");
            for (std::size_t j = 0; j < i; ++j)
                if (layer.states[j].name == s.name)
                    throw std::runtime_error("layer '" + layer.name + "' has two states named '" +
                                             s.name + "'");
            if (!(s.length >= 0))
                throw std::runtime_error("state '" + s.name + "' has a negative length");
            if (s.clip.empty()) s.clip = s.name;
            s.fullPathHash = StringToHash(s.FullPath(layer.name));
            s.shortNameHash = StringToHash(s.name);
            s.tagHash = StringToHash(s.tag);
        }
        for (auto& s : layer.states)
            if (!s.next.empty() && layer.FindState(s.next) < 0)
                throw std::runtime_error("state '" + s.name + "' moves on to unknown state '" +
                                         s.next + "'");
        if (layer.defaultState.empty() && !layer.states.empty())
            layer.defaultState = layer.states.front().name;
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            throw std::runtime_error("layer '" + layer.name + "' has unknown default state '" +
                                     layer.defaultState + "'");
    }
}

namespace {
template <class T>
T Field(const nlohmann::json& obj, const char* key, T fallback) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    return it->get<T>();
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::LoadFromJson(
    std::string_view json, std::string_view sourceName) {
    auto controller = std::make_shared<AnimatorController>();
    const std::string where = sourceName.empty()
                                  ? "animator controller"
                                  : "animator controller '" + std::string(sourceName) + "'";
    try {
        auto root = nlohmann::json::parse(json);
        if (!root.is_object()) throw std::runtime_error("the root is not an object");
        controller->name = Field<std::string>(root, "name", std::string(sourceName));
        const auto& layers = root.at("layers");
        if (!layers.is_array()) throw std::runtime_error("'layers' is not an array");
        for (const auto& l : layers) {
            AnimatorLayerData layer;
            layer.name = Field<std::string>(l, "name", "");
            layer.defaultState = Field<std::string>(l, "defaultState", "");
            for (const auto& s : l.at("states")) {
                AnimatorStateData state;
                state.name = s.at("name").get<std::string>();
                state.length = Field<float>(s, "length", 1.0f);
                state.speed = Field<float>(s, "speed", 1.0f);
                state.loop = Field<bool>(s, "loop", false);
                state.tag = Field<std::string>(s, "tag", "");
                state.clip = Field<std::string>(s, "clip", "");
                state.machine = Field<std::string>(s, "machine", "");
                state.next = Field<std::string>(s, "next", "");
                state.behaviours =
                    Field<std::vector<std::string>>(s, "behaviours", std::vector<std::string>{});
                layer.states.push_back(std::move(state));
            }
            if (auto it = l.find("machineBehaviours"); it != l.end())
                for (const auto& b : *it)
                    layer.machineBehaviours.emplace_back(b.at("machine").get<std::string>(),
                                                         b.at("type").get<std::string>());
            controller->layers.push_back(std::move(layer));
        }
        controller->Finish();
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFromFile(
    const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open animator controller '" + path + "'");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path);
}

}  // namespace engine
