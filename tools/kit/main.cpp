// The kit generator: draws every built-in picture into the generated resource folder.
//   kit_generator OUT_DIR [--world WORLD_JSON]
// With a world, the icons of the items and characters its account holds are drawn as well.
#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "tools/kit/KitAssist.h"
#include "tools/kit/KitCafe.h"
#include "tools/kit/KitEffects.h"
#include "tools/kit/KitFigures.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPictures.h"
#include "tools/kit/KitShow.h"
#include "tools/kit/KitStands.h"
#include "tools/kit/KitWriter.h"

namespace {

// The ids under the key of each row of the table.
std::set<std::int64_t> IdsOf(const nlohmann::json& world, const char* table, const char* key) {
    std::set<std::int64_t> ids;
    const auto& tables = world.value("tables", nlohmann::json::object());
    if (!tables.contains(table) || !tables.at(table).is_array()) return ids;
    for (const auto& row : tables.at(table))
        if (row.is_object() && row.contains(key) && row.at(key).is_number_integer())
            ids.insert(row.at(key).get<std::int64_t>());
    return ids;
}

// The rows of a master file beside the world (masters/<table>.json, a list of rows) by id;
// none when there is no such file.
std::map<std::int64_t, nlohmann::json> MasterRows(const std::string& world, const char* table) {
    std::map<std::int64_t, nlohmann::json> rows;
    std::ifstream in(std::filesystem::path(world).parent_path() / "masters" /
                     (std::string(table) + ".json"));
    if (!in) return rows;
    auto list = nlohmann::json::parse(in);
    if (!list.is_array()) return rows;
    for (const auto& row : list)
        if (row.is_object() && row.contains("id") && row.at("id").is_number_integer())
            rows[row.at("id").get<std::int64_t>()] = row;
    return rows;
}

// A master row's integer column, or the fallback.
int Column(const std::map<std::int64_t, nlohmann::json>& rows, std::int64_t id, const char* key,
           int fallback) {
    auto it = rows.find(id);
    if (it == rows.end() || !it->second.contains(key) || !it->second.at(key).is_number_integer())
        return fallback;
    return it->second.at(key).get<int>();
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, world;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--world" && i + 1 < argc)
            world = argv[++i];
        else if (out.empty() && arg.rfind("--", 0) != 0)
            out = arg;
        else
            out = "--";  // an argument we do not take
    }
    if (out.empty() || out == "--") {
        std::cerr << "usage: kit_generator OUT_DIR [--world WORLD_JSON]\n";
        return 2;
    }
    try {
        Kit::KitWriter writer(out);
        for (const auto& name : Kit::KitNames()) writer.Add(Kit::PaintKit(name));
        for (auto& picture : Kit::FigurePictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::CharacterFigurePictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::BattlePictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::AssistPictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::AttackStyleIcons()) writer.Add(std::move(picture));
        for (auto& picture : Kit::PlayerAvatarPictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::StandPictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::CafeAbilityPictures()) writer.Add(std::move(picture));
        for (auto& picture : Kit::ShowPictures()) writer.Add(std::move(picture));
        if (!world.empty()) {
            std::ifstream in(world);
            if (!in) throw std::runtime_error("cannot read " + world);
            auto json = nlohmann::json::parse(in);
            // Every item and character the world names: held, stored, rewarded or drawn.
            const auto itemRows = MasterRows(world, "Item");
            const auto characterRows = MasterRows(world, "Character");
            auto items = IdsOf(json, "userItem", "itemId");
            for (const auto& [id, row] : itemRows) items.insert(id);
            auto characters = IdsOf(json, "userCharacter", "characterId");
            for (const auto& [id, row] : characterRows) characters.insert(id);
            // The quest map's walking figure before a chapter is chosen.
            characters.insert(100901);
            for (auto id : items)
                writer.Add(Kit::PaintItemIcon(id, Column(itemRows, id, "categoryId", 0)));
            const auto types = Kit::CharacterTypes(world);
            for (auto id : characters) {
                writer.Add(Kit::PaintCharacterIcon(id));
                const auto type = types.find(id);
                writer.Add(Kit::PaintCharacterFigure(id, type == types.end() ? 1 : type->second));
            }
        }
        std::size_t count = writer.Write();
        std::cout << "kit: " << count << " pictures in " << out << '\n';
    } catch (const std::exception& e) {
        std::cerr << "kit_generator: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
