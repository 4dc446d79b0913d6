// An animator controller asset: layers of named states with lengths, loop flags and tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's name hash (32-bit FNV-1a), used for state, path and tag hashes.
int StringToHash(std::string_view text);

struct AnimatorStateData {
    std::string name;     // short name
    std::string machine;  // sub-state machine path inside the layer ("" for the layer's top)
    std::string clip;     // clip name; the state's name when the asset leaves it out
    std::string tag;
    float length = 1;  // seconds of one play at speed 1
    float speed = 1;
    bool loop = false;
    std::string next;  // a non-looping state moves on to this state when it ends; "" stays
    std::vector<std::string> behaviours;

    // "Layer.Machine.name", as the full-path hash is made of.
    std::string FullPath(const std::string& layerName) const;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
};

struct AnimatorLayerData {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateData> states;
    // Behaviours on sub-state machines: machine path ("" is the layer itself) and type name.
    std::vector<std::pair<std::string, std::string>> machineBehaviours;

    int FindState(std::string_view nameOrPath) const;
    int FindStateByHash(int hash) const;
};

// The JSON format (see LoadFromJson) is our own:
// {
//   "name": "window",
//   "layers": [{
//     "name": "Base Layer",            // default "Base Layer" for the first layer, "Layer N" after
//     "defaultState": "idle",          // default: the first state
//     "states": [{
//       "name": "open",                // required, unique in the layer
//       "length": 0.5,                 // seconds, >= 0 (default 1)
//       "loop": false,                 // default false
//       "speed": 1,                    // default 1
//       "tag": "window",               // default ""
//       "clip": "window_open",         // default: the state name
//       "machine": "Sub",              // sub-state machine path, "A.B" for nested; default top
//       "next": "idle",                // a non-looping state's successor; default: it stays
//       "behaviours": ["TypeName"]     // state-machine behaviours by registered type name
//     }],
//     "machineBehaviours": [{"machine": "Sub", "type": "TypeName"}]
//   }]
// }
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorLayerData> layers;

    // Throws std::runtime_error with the reason on malformed input.
    static std::shared_ptr<const AnimatorController> LoadFromJson(std::string_view json,
                                                                  std::string_view sourceName = {});
    static std::shared_ptr<const AnimatorController> LoadFromFile(const std::string& path);
    // Fills the hashes and checks names; used by the loaders and by controllers built in code.
    void Finish();
};

}  // namespace engine
