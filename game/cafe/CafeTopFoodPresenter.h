// The food on the café tables: a random dish on each table whose character place is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class CafeTopFoodPresenter : public Vornex::ComponentBase, public engine::LayoutPropertyReceiver {
    ENGINE_COMPONENT(CafeTopFoodPresenter)
public:
    // One image per table, the character place beside each (same order), the dishes.
    std::vector<engine::Ref<engine::Image>> tableList;
    std::vector<engine::Ref<engine::Node>> tableCharacterlist;
    std::vector<std::string> foodList;

    // "tables": node paths below this node; "places": the place beside each; "foods": sprites.
    void ApplyLayoutProperties(const engine::JsonDict& properties) override;
    // Finds the tables and places by their layout names; once, before the room renames its
    // places after the characters standing there.
    void Bind();
    void Initialize();

private:
    bool bound_ = false;
    std::vector<std::string> tablePaths_;
    std::vector<std::string> placePaths_;
};

}  // namespace Tarvik
