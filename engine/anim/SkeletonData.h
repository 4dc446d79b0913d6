// A skeleton data asset: bones, slots, and animations with durations and timed events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index into bones; parents come before children
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // setup attachment name; "" for none
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct TimedEvent {
    float time = 0;
    EventData data;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<TimedEvent> events;  // sorted by time
};

// The JSON format (our own):
// {
//   "name": "hero",
//   "bones": [ {"name": "root"},
//              {"name": "null_attack", "parent": "root", "x": 120, "y": 0,
//               "rotation": 0, "scaleX": 1, "scaleY": 1} ],          // parents listed first
//   "slots": [ {"name": "shadow_01", "bone": "root", "color": [1, 1, 1, 1],
//               "attachment": "shadow"} ],                  // color, attachment optional
//   "animations": [ {"name": "attack", "duration": 1.0,
//                    "events": [ {"name": "hit", "time": 0.5,
//                                 "int": 0, "float": 0, "string": ""} ]} ]
// }
// Animations keep their file order; event times must lie within 0..duration.
class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkeletonAnimationData> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;

    // Throws std::runtime_error with the reason on malformed input.
    static std::shared_ptr<const SkeletonData> LoadFromJson(std::string_view json,
                                                            std::string_view sourceName = {});
    static std::shared_ptr<const SkeletonData> LoadFromFile(const std::string& path);
};

}  // namespace engine
