/*
 * Turns a JSON description of animator layers and states into a checked controller, and looks
 * states up by name, path or hash. LoadFromFile reads the text and hands it to LoadFromJson, which
 * fills the layers in document order and then calls Finish. Finish supplies default names,
 * computes the hashes and rejects inconsistent data, so FindStateByHash gives useful results after
 * it has run. A change to a layer name, state name, machine or tag after Finish leaves the stored
 * hashes out of date until it runs again.
 */
#include "engine/anim/AnimatorController.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"

namespace engine {

// The sum is kept unsigned so that the multiplication wraps, and bytes are read as unsigned char
// so that those above 127 are not sign-extended. The result may be negative as an int.
int StringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// With layer "Base Layer" and name "open", the path is "Base Layer.open"; with machine "Sub" it is
// "Base Layer.Sub.open".
std::string AnimatorStateData::FullPath(const std::string& layerName) const {
    return machine.empty() ? layerName + "." + name : layerName + "." + machine + "." + name;
}

// Returns the index of the earliest state that matches by either form, or -1.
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
            // Short names must differ across the whole layer, so two states named "open" are
            // refused even when their machines differ.
            for (std::size_t j = 0; j < i; ++j)
                if (layer.states[j].name == s.name)
                    throw std::runtime_error("layer '" + layer.name + "' has two states named '" +
                                             s.name + "'");
            // The negated test also refuses NaN, which a plain "length < 0" would let through.
            if (!(s.length >= 0))
                throw std::runtime_error("state '" + s.name + "' has a negative length");
            if (s.clip.empty()) s.clip = s.name;
            // The path contains the layer's name, so the default layer name has to be filled in
            // before this.
            s.fullPathHash = StringToHash(s.FullPath(layer.name));
            s.shortNameHash = StringToHash(s.name);
            s.tagHash = StringToHash(s.tag);
        }
        // A successor may be given by short name or full path, and may stand later in the list
        // than the state that names it.
        for (auto& s : layer.states)
            if (!s.next.empty() && layer.FindState(s.next) < 0)
                throw std::runtime_error("state '" + s.name + "' moves on to unknown state '" +
                                         s.next + "'");
        // A layer without states keeps an empty default and passes; naming a default in such a
        // layer throws below.
        if (layer.defaultState.empty() && !layer.states.empty())
            layer.defaultState = layer.states.front().name;
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            throw std::runtime_error("layer '" + layer.name + "' has unknown default state '" +
                                     layer.defaultState + "'");
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFromJson(
    std::string_view json, std::string_view sourceName) {
    using F = JsonFields;
    auto controller = std::make_shared<AnimatorController>();
    const std::string where = sourceName.empty()
                                  ? "animator controller"
                                  : "animator controller '" + std::string(sourceName) + "'";
    // Parsing, field reading and Finish all run inside this block, so their errors gain the source
    // prefix, as in "animator controller 'window': state 'open' has a negative length".
    try {
        auto parsed = Json::Parse(json);
        if (!parsed.IsDict()) throw std::runtime_error("the root is not an object");
        auto& root = *parsed.AsDict();
        controller->name = F::Text(root, "name", std::string(sourceName));
        for (const auto& lv : F::List(F::Required(root, "layers"), "layers")) {
            auto& l = F::Object(lv, "a layer");
            AnimatorLayerData layer;
            layer.name = F::Text(l, "name", "");
            layer.defaultState = F::Text(l, "defaultState", "");
            for (const auto& sv : F::List(F::Required(l, "states"), "states")) {
                auto& s = F::Object(sv, "a state");
                AnimatorStateData state;
                state.name = F::Text(s, "name");
                state.length = F::Float(s, "length", 1.0f);
                state.speed = F::Float(s, "speed", 1.0f);
                state.loop = F::Bool(s, "loop", false);
                state.tag = F::Text(s, "tag", "");
                state.clip = F::Text(s, "clip", "");
                state.machine = F::Text(s, "machine", "");
                state.next = F::Text(s, "next", "");
                state.behaviours = F::Texts(s, "behaviours");
                layer.states.push_back(std::move(state));
            }
            if (auto* mb = F::Optional(l, "machineBehaviours"))
                for (const auto& bv : F::List(*mb, "machineBehaviours")) {
                    auto& b = F::Object(bv, "a machine behaviour");
                    layer.machineBehaviours.emplace_back(F::Text(b, "machine"), F::Text(b, "type"));
                }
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
    // The whole file is read before parsing; its path then serves both in error messages and as
    // the controller's name when the JSON gives none.
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path);
}

}  // namespace engine
