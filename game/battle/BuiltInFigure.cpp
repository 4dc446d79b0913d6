#include "game/battle/BuiltInFigure.h"

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "game/battle/BattleSoldier.h"

namespace Tarvik {

namespace {

// Ranges in lane units on the root; the pictures hang from "art", a pixel to a hundredth of a
// unit, so a figure stands about one and a half units tall.
constexpr const char* kSkeleton = R"({
  "name": "builtin_figure",
  "bones": [
    {"name": "root"},
    {"name": "null_attack", "parent": "root", "x": 0.6},
    {"name": "null_collision", "parent": "root", "x": 0.2},
    {"name": "null_top", "parent": "root", "x": 0.05, "y": 1.6},
    {"name": "null_center", "parent": "root", "x": 0.02, "y": 0.8},
    {"name": "null_shadow", "parent": "root"},
    {"name": "art", "parent": "root", "scaleX": 0.01, "scaleY": 0.01},
    {"name": "shadow", "parent": "art", "y": 2},
    {"name": "leg_left", "parent": "art", "x": -12, "y": 22},
    {"name": "leg_right", "parent": "art", "x": 12, "y": 22},
    {"name": "arm_left", "parent": "art", "x": -26, "y": 62},
    {"name": "body", "parent": "art", "y": 68},
    {"name": "arm_right", "parent": "art", "x": 26, "y": 62},
    {"name": "head", "parent": "art", "y": 122}
  ],
  "slots": [
    {"name": "shadow_01", "bone": "shadow", "attachment": "Figure/shadow"},
    {"name": "leg_left", "bone": "leg_left", "attachment": "Figure/leg_left"},
    {"name": "leg_right", "bone": "leg_right", "attachment": "Figure/leg_right"},
    {"name": "arm_left", "bone": "arm_left", "attachment": "Figure/arm_left"},
    {"name": "body", "bone": "body", "attachment": "Figure/body"},
    {"name": "arm_right", "bone": "arm_right", "attachment": "Figure/arm_right"},
    {"name": "head", "bone": "head", "attachment": "Figure/head"},
    {"name": "damage_01", "bone": "root"},
    {"name": "damage_02", "bone": "root"}
  ],
  "animations": [
    {"name": "wait", "duration": 1},
    {"name": "move", "duration": 0.5},
    {"name": "attack", "duration": 0.6, "events": [{"name": "hit", "time": 0.3}]},
    {"name": "skill", "duration": 0.8, "events": [{"name": "hit", "time": 0.4}]},
    {"name": "damage", "duration": 0.5}
  ]
})";

}  // namespace

std::shared_ptr<const engine::SkeletonData> BuiltInFigure::Skeleton() {
    static const std::shared_ptr<const engine::SkeletonData> data =
        engine::SkeletonData::LoadFromJson(kSkeleton, "builtin_figure");
    return data;
}

engine::Node* BuiltInFigure::MakeTemplate(engine::Node& parent, std::int64_t characterId) {
    engine::Node* node = engine::Node::Create("chr_unit_" + std::to_string(characterId), &parent);
    node->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(Skeleton());
    node->AddComponent<BattleSoldier>();
    return node;
}

engine::Node* BuiltInFigure::MakePicture(engine::Node& parent, const std::string& name,
                                         const std::string& picture) {
    const std::string json =
        R"({"name":")" + name +
        R"(","bones":[{"name":"root"},{"name":"art","parent":"root","scaleX":0.01,"scaleY":0.01}],)"
        R"("slots":[{"name":"picture","bone":"art","attachment":")" +
        picture + R"("}],"animations":[]})";
    engine::Node* node = engine::Node::Create(name, &parent);
    node->AddComponent<engine::SkeletonRenderer>()->SetSkeletonDataAsset(
        engine::SkeletonData::LoadFromJson(json, name));
    return node;
}

}  // namespace Tarvik
