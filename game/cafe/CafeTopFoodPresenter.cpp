/*
 * Puts a random dish on each café table and shows the table only while the place beside it is
 * switched on. The layout properties supply node paths and sprite names, Bind turns the paths into
 * references, and Initialize works from those references. Tables and places are paired by index,
 * so both lists must keep one order. The properties have to arrive before the first Bind, which
 * never looks the paths up again.
 */
#include "game/cafe/CafeTopFoodPresenter.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "framework/random/ExRandom.h"

namespace Tarvik {

namespace {

std::vector<std::string> Texts(const engine::JsonValue& value, const std::string& key) {
    if (!value.IsList())
        throw std::runtime_error("CafeTopFoodPresenter: \"" + key + "\" is no list");
    std::vector<std::string> out;
    for (const auto& v : *value.AsList()) {
        if (!v.IsString())
            throw std::runtime_error("CafeTopFoodPresenter: \"" + key + "\" holds a non-text");
        out.push_back(v.AsString());
    }
    return out;
}

// A node by its path of names below root ("a/b").
engine::Node* Below(engine::Node* root, const std::string& path) {
    engine::Node* at = root;
    std::size_t start = 0;
    // The bound is inclusive, so an empty last name is still looked up. "a/b" gives "a" from start
    // 0, then "b" from start 2.
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Node* next = nullptr;
        // Among children of the same name the last one wins; with no match the walk ends in null.
        for (std::size_t i = 0; i < at->ChildCount(); ++i)
            if (at->GetChild(i)->Name() == name) next = at->GetChild(i);
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace

void CafeTopFoodPresenter::ApplyLayoutProperties(const engine::JsonDict& properties) {
    for (const auto& [key, value] : properties) {
        if (key == "tables")
            tablePaths_ = Texts(value, key);
        else if (key == "places")
            placePaths_ = Texts(value, key);
        else if (key == "foods")
            foodList = Texts(value, key);
        else
            throw std::runtime_error("CafeTopFoodPresenter takes no property \"" + key + "\"");
    }
}

void CafeTopFoodPresenter::Bind() {
    if (bound_) return;
    bound_ = true;
    tableList.clear();
    tableCharacterlist.clear();
    // The room's root holds both the tables and the places.
    engine::Node* root = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    for (const auto& path : tablePaths_) {
        engine::Node* node = Below(root, path);
        // A table that isn't found still adds an empty entry, or every later table would pair with
        // the wrong place.
        tableList.emplace_back(node ? node->GetComponent<engine::Image>() : nullptr);
    }
    for (const auto& path : placePaths_) tableCharacterlist.emplace_back(Below(root, path));
}

void CafeTopFoodPresenter::Initialize() {
    Bind();
    for (std::size_t i = 0; i < tableList.size(); ++i) {
        engine::Image* table = tableList[i].Get();
        if (!table) continue;
        if (!foodList.empty()) {
            table->SetSprite(foodList[static_cast<std::size_t>(
                Vornex::ExRandom::Range(static_cast<int>(foodList.size())))]);
            table->SetNativeSize();
        }
        engine::Node* place = i < tableCharacterlist.size() ? tableCharacterlist[i].Get() : nullptr;
        // A table with no place at its index is hidden too.
        table->GetNode()->SetActive(place && place->ActiveSelf());
    }
}

}  // namespace Tarvik
