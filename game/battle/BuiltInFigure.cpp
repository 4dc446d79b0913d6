#include "game/battle/BuiltInFigure.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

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
    {"name": "arm_left", "bone": "arm_left", "attachment": "Figure/arm_left"@CLOTH@},
    {"name": "body", "bone": "body", "attachment": "Figure/body"@CLOTH@},
    {"name": "arm_right", "bone": "arm_right", "attachment": "Figure/arm_right"@CLOTH@},
    {"name": "head", "bone": "head", "attachment": "Figure/head"@FACE@},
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

// With a palette, the head, body and arms are that palette's: the character's own hair and
// clothes, as its stand and icon wear them.
std::string Tinted(bool enemy, int palette = -1) {
    std::string json = kSkeleton;
    auto put = [&json](const std::string& mark, const std::string& text) {
        // Searches from the beginning after each replacement, so the loop ends only if the new
        // text does not contain the mark itself.
        for (auto at = json.find(mark); at != std::string::npos; at = json.find(mark))
            json.replace(at, mark.size(), text);
    };
    // The marks are not valid JSON and have to go for both sides. Each sits right after an
    // attachment's value, so the enemy's text starts with a comma to add one more key, and the
    // player's empty text just removes the mark.
    put("@CLOTH@", enemy ? R"(, "color": [1.0, 0.45, 0.4, 1])" : "");
    put("@FACE@", enemy ? R"(, "color": [0.75, 0.95, 0.6, 1])" : "");
    // The mark includes the closing quote: for palette 3, Figure/head" becomes Figure/head_3",
    // which no longer matches, so the replacement loop stops. Legs and shadow keep their plain
    // pictures in every palette.
    if (palette >= 0)
        for (const char* part : {"head", "body", "arm_left", "arm_right"})
            put(std::string("Figure/") + part + "\"",
                std::string("Figure/") + part + "_" + std::to_string(palette) + "\"");
    return json;
}

}  // namespace

std::string BuiltInFigure::SkeletonJson(bool enemy) {
    return Tinted(enemy);
}

std::shared_ptr<const engine::SkeletonData> BuiltInFigure::Skeleton(bool enemy) {
    // Both sides are read on the first call, whichever one is asked for; later calls only hand out
    // another reference to the same data.
    static const std::shared_ptr<const engine::SkeletonData> player =
        engine::SkeletonData::LoadFromJson(Tinted(false), "builtin_figure");
    static const std::shared_ptr<const engine::SkeletonData> hostile =
        engine::SkeletonData::LoadFromJson(Tinted(true), "builtin_figure_enemy");
    return enemy ? hostile : player;
}

std::shared_ptr<const engine::SkeletonData> BuiltInFigure::SkeletonOf(std::int64_t characterId,
                                                                      bool enemy) {
    // Ids below 1 count as no character. Turning them away here also keeps the remainder from
    // being negative, so the palette is a valid index from 0 to 5: id 7 gives 1, id 12 gives 0.
    if (characterId < 1) return Skeleton(enemy);
    const int palette = static_cast<int>(characterId % kPalettes);
    // Read once per side and palette, and never changed once read.
    static const auto read = [] {
        // The first index is the side, 0 for the player and 1 for the enemy, the second the
        // palette. The first call with a real id reads all 2 x 6 = 12 skeletons, so later figures
        // cost no parsing.
        std::array<std::array<std::shared_ptr<const engine::SkeletonData>, kPalettes>, 2> all;
        for (int side = 0; side < 2; ++side)
            for (int p = 0; p < kPalettes; ++p)
                all[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] =
                    engine::SkeletonData::LoadFromJson(
                        Tinted(side == 1, p),
                        "builtin_figure_" + std::to_string(side) + "_" + std::to_string(p));
        return all;
    }();
    return read[enemy ? 1 : 0][static_cast<std::size_t>(palette)];
}

engine::Node* BuiltInFigure::MakeTemplate(engine::Node& parent, std::int64_t characterId,
                                          bool enemy) {
    engine::Node* node = engine::Node::Create("chr_unit_" + std::to_string(characterId), &parent);
    // The skeleton data is set before the soldier is added, so the bones and motions a soldier
    // reads are already on the node.
    node->AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataAsset(
        SkeletonOf(characterId, enemy));
    node->AddComponent<BattleSoldier>();
    return node;
}

engine::Node* BuiltInFigure::MakePicture(engine::Node& parent, const std::string& name,
                                         const std::string& picture, float unitsPerPixel,
                                         float liftPixels, const std::string& tint) {
    // The texts go into the JSON unescaped: name and picture must hold no quotes or backslashes,
    // and a tint must itself be a JSON colour array such as [1, 0.5, 0.5, 1]. The number is
    // written with six decimals, so 0.01 becomes 0.010000. The lift belongs to a bone below the
    // scaled one, which is why it is in pixels: 50 at 0.01 raises the picture by 0.5 units.
    const std::string scale = std::to_string(unitsPerPixel);
    const std::string json =
        R"({"name":")" + name +
        R"(","bones":[{"name":"root"},{"name":"art","parent":"root",)"
        R"("scaleX":)" +
        scale + R"(,"scaleY":)" + scale + R"(},{"name":"picture","parent":"art","y":)" +
        std::to_string(liftPixels) +
        R"(}],"slots":[{"name":"picture","bone":"picture","attachment":")" + picture + "\"" +
        (tint.empty() ? "" : R"(,"color":)" + tint) + R"(}],"animations":[]})";
    // Effects ask for the same few pictures over and over while a battle runs: the skeleton
    // is read once per picture and shared (it is never changed once read).
    static std::unordered_map<std::string, std::shared_ptr<const engine::SkeletonData>> read;
    // The key is the whole JSON text, so another name, scale, lift or tint makes an entry of its
    // own. A new entry starts out null; if reading gives null, the next call with the same text
    // tries again.
    auto& data = read[json];
    if (!data) data = engine::SkeletonData::LoadFromJson(json, name);
    engine::Node* node = engine::Node::Create(name, &parent);
    node->AddComponent<engine::SkeletonRenderer>()->SetSkeletonDataAsset(data);
    return node;
}

}  // namespace Tarvik
