/*
 * Finds the skeleton data for an idol in a dress. Load first tries the text asset at the path
 * built from both ids; if it is missing or cannot be parsed, a simple figure is written as JSON,
 * with colours picked from the ids, and read by the same parser. Those generated figures are kept
 * in a static map for the life of the program, while the asset is tried again on every call.
 */
#include "game/cafe/dressup/CafeIdolSkeleton.h"

#include <cstdio>
#include <map>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace Tarvik {

namespace {

// Colours by the last digit of the dress and of the idol, so each dress reads apart.
std::string Tint(std::int64_t seed) {
    static const char* const kTints[] = {"[1.0, 0.55, 0.65, 1]", "[0.45, 0.65, 1.0, 1]",
                                         "[1.0, 0.8, 0.35, 1]", "[0.55, 0.9, 0.6, 1]",
                                         "[0.8, 0.6, 1.0, 1]"};
    // The remainder of a negative number is negative in C++, so 5 is added before the second
    // remainder: -1 gives 4, a valid index. 1311 gives 1, and so does 1316, as ids five apart
    // share a colour.
    return kTints[static_cast<std::size_t>((seed % 5 + 5) % 5)];
}

std::string FigureJson(const std::string& name, std::int64_t idolId, std::int64_t dressId) {
    const std::string cloth = Tint(dressId);
    // The shift keeps equal ids from giving hair and cloth the same colour. The three idols 1311,
    // 1312 and 1313 land on tints 3, 4 and 0, so their hair differs.
    const std::string hair = Tint(idolId + 2);
    // The art bone scales its children by 0.01, so the head at y 122 sits 1.22 above the root. The
    // animations must keep the names "wait" and "move", which the café's controllers play by name.
    std::string json = R"({"name": "@NAME@", "bones": [
    {"name": "root"},
    {"name": "art", "parent": "root", "scaleX": 0.01, "scaleY": 0.01},
    {"name": "leg_left", "parent": "art", "x": -12, "y": 22},
    {"name": "leg_right", "parent": "art", "x": 12, "y": 22},
    {"name": "arm_left", "parent": "art", "x": -26, "y": 62},
    {"name": "body", "parent": "art", "y": 68},
    {"name": "arm_right", "parent": "art", "x": 26, "y": 62},
    {"name": "head", "parent": "art", "y": 122}],
  "slots": [
    {"name": "leg_left", "bone": "leg_left", "attachment": "Figure/leg_left"},
    {"name": "leg_right", "bone": "leg_right", "attachment": "Figure/leg_right"},
    {"name": "arm_left", "bone": "arm_left", "attachment": "Figure/arm_left", "color": @CLOTH@},
    {"name": "body", "bone": "body", "attachment": "Figure/body", "color": @CLOTH@},
    {"name": "arm_right", "bone": "arm_right", "attachment": "Figure/arm_right", "color": @CLOTH@},
    {"name": "head", "bone": "head", "attachment": "Figure/head", "color": @HAIR@}],
  "animations": [{"name": "wait", "duration": 1}, {"name": "move", "duration": 0.5}]})";
    // Repeats until the mark is gone, since @CLOTH@ stands in three slots. The text put in must
    // not contain the mark itself, or the loop would not end.
    auto put = [&json](const std::string& mark, const std::string& text) {
        for (auto at = json.find(mark); at != std::string::npos; at = json.find(mark))
            json.replace(at, mark.size(), text);
    };
    put("@NAME@", name);
    put("@CLOTH@", cloth);
    put("@HAIR@", hair);
    return json;
}

}  // namespace

std::string CafeIdolSkeleton::Path(std::int64_t idolId, std::int64_t dressId) {
    const std::string name = "cafe_chr_" + std::to_string(idolId) + "_" + std::to_string(dressId);
    return "data/50_SkeletonTexture/Cafe/" + name + "/" + name + "_SkeletonData";
}

std::shared_ptr<const engine::SkeletonData> CafeIdolSkeleton::Load(std::int64_t idolId,
                                                                   std::int64_t dressId) {
    const std::string path = Path(idolId, dressId);
    if (auto text = engine::Resources::Load<engine::TextAsset>(path)) {
        try {
            return engine::SkeletonData::LoadFromJson(text->Text(), path);
        } catch (const std::exception& e) {
            // A damaged rig is logged and control falls through to the generated figure, so the
            // idol still appears.
            engine::Log::Error("café idol rig " + path + " is damaged: " + e.what());
        }
    }
    static std::map<std::pair<std::int64_t, std::int64_t>,
                    std::shared_ptr<const engine::SkeletonData>>
        figures;
    auto& figure = figures[{idolId, dressId}];
    // Indexing the map adds a null entry for a new pair, which is filled here. Should parsing
    // throw, the entry stays null and the next call tries again.
    if (!figure)
        figure = engine::SkeletonData::LoadFromJson(FigureJson(path, idolId, dressId), path);
    return figure;
}

}  // namespace Tarvik
