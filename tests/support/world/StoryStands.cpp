/*
 * Builds the layout text of a story character's stand and gathers the ids that need one.
 * StoryStandLayoutJson puts a tree together from Node, Rect and Picture and writes it as JSON; it
 * reads no files, so the same id gives the same text. StoryStandIds reads the two id sources, and
 * a file that is not there simply adds nothing.
 */
#include "tests/support/world/StoryStands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "framework/scenario/AdvStoryCharacter.h"

namespace tarvik_test {

namespace fs = std::filesystem;

namespace {

// The body is chosen by the remainder of the id, so the kit needs pictures numbered 0 to 5.
constexpr int kPalettes = 6;  // the kit's stand bodies

// Both anchors sit at the parent's centre, so positions are offsets from there. The two vectors
// are read by index without a check and must hold two numbers each.
engine::JsonValue Rect(std::vector<double> at, std::vector<double> size) {
    engine::JsonDict props{{"anchorMin", engine::JsonList{0.5, 0.5}},
                           {"anchorMax", engine::JsonList{0.5, 0.5}},
                           {"anchoredPosition", engine::JsonList{at[0], at[1]}},
                           {"sizeDelta", engine::JsonList{size[0], size[1]}}};
    return engine::JsonDict{{"type", "RectTransform"}, {"properties", std::move(props)}};
}

engine::JsonValue Picture(const std::string& sprite, const std::string& color = "#FFFFFF") {
    return engine::JsonDict{
        {"type", "Image"},
        {"properties",
         engine::JsonDict{{"sprite", sprite}, {"color", color}, {"raycastTarget", false}}}};
}

// The children key is left out when there are none, and a node is active unless the caller says
// otherwise.
engine::JsonDict Node(const std::string& name, engine::JsonList components,
                      engine::JsonList children = {}, bool active = true) {
    engine::JsonDict node{
        {"name", name}, {"layer", 5}, {"active", active}, {"components", std::move(components)}};
    if (!children.empty()) node.Set("children", std::move(children));
    return node;
}

// The bytes are read as they are, without line end conversion. A file that cannot be opened gives
// an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string StoryStandLayoutJson(std::int64_t characterId) {
    using Vornex::Scenario::AdvStoryCharacter;
    const double w = AdvStoryCharacter::kWidth, h = AdvStoryCharacter::kHeight;
    // Id 14 gives 14 % 6 = 2 and so stand_body_2; ids that differ by a multiple of 6 share a body.
    const std::string body = "Kit/stand_body_" + std::to_string(characterId % kPalettes);
    engine::JsonList eyes, mouths;
    // Three variants of eyes and mouth are made, named "1" to "3", with just the first active, so
    // a fresh stand shows one face. An eye node carries its picture itself, while a mouth node
    // holds it in a child named "Image".
    for (int v = 1; v <= 3; ++v) {
        eyes.push_back(Node(
            std::to_string(v),
            {Rect({0, 0}, {160, 48}), Picture("Kit/stand_eye_" + std::to_string(v))}, {}, v == 1));
        mouths.push_back(Node(std::to_string(v), {Rect({0, 0}, {64, 40})},
                              {Node("Image", {Rect({0, 0}, {64, 40}),
                                              Picture("Kit/stand_mouth_" + std::to_string(v))})},
                              v == 1));
    }
    engine::JsonDict root = Node(
        AdvStoryCharacter::TemplateName(characterId), {Rect({0, 0}, {w, h})},
        {Node("Shadow", {Rect({0, -h / 2 + 14}, {220, 40}), Picture("Kit/circle", "#00000055")}),
         Node("Chr", {Rect({0, 0}, {w, h}), Picture(body)}),
         Node("Eye", {Rect({0, h / 2 - 150}, {160, 48})}, std::move(eyes)),
         Node("Mouth", {Rect({0, h / 2 - 215}, {64, 40})}, std::move(mouths))});
    return engine::Json::Write(root);
}

std::vector<std::int64_t> StoryStandIds(const std::string& worldFile,
                                        const std::string& masterDirectory) {
    std::vector<std::int64_t> ids;
    // Values that are absent, not integers, or not above 0 are skipped. An id already listed keeps
    // its first place, so the ids of story_stands.json come before those found only in the master
    // rows.
    auto add = [&](const engine::JsonValue* id) {
        if (!id || !id->IsInteger()) return;
        const std::int64_t value = id->AsInteger();
        if (value > 0 && std::find(ids.begin(), ids.end(), value) == ids.end())
            ids.push_back(value);
    };
    const fs::path stands = fs::path(worldFile).parent_path() / "story_stands.json";
    if (fs::is_regular_file(stands))
        if (auto list = engine::Json::Parse(ReadText(stands)).AsList())
            for (const auto& id : *list) add(&id);
    if (!masterDirectory.empty()) {
        const fs::path plain = fs::path(masterDirectory) / "MasterCharacterRepository.json";
        if (fs::is_regular_file(plain)) {
            engine::JsonValue rows = engine::Json::Parse(ReadText(plain));
            // The rows may be a bare list or sit under "data". In the second case the list is
            // taken into its own value first, because it lives inside the value about to be
            // replaced.
            if (auto dict = rows.AsDict(); dict && dict->Find("data")) {
                engine::JsonValue data = *dict->Find("data");
                rows = std::move(data);
            }
            if (auto list = rows.AsList())
                for (const auto& row : *list)
                    if (auto d = row.AsDict()) add(d->Find("id"));
        }
    }
    return ids;
}

}  // namespace tarvik_test
