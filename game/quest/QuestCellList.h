// The cells of one of the quest lists: copies of a hidden template cell under its parent,
// made anew for each list.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarvik {

template <class Cell>
class QuestCellList {
public:
    static constexpr float kPadding = 8;
    static constexpr float kSpacing = 6;

    // Destroys the previous copies at once (so a rebuilt list never shows both), then makes
    // count new active copies beside the template, in order.
    std::vector<Cell*> Rebuild(Cell* cellTemplate, std::size_t count) {
        Clear();
        std::vector<Cell*> made;
        if (!cellTemplate) return made;
        engine::Node* node = cellTemplate->GetNode();
        node->SetActive(false);
        auto* shape = node->GetComponent<engine::RectTransform>();
        const float height = shape ? shape->SizeDelta().y : 0;
        for (std::size_t i = 0; i < count; ++i) {
            Cell* cell = engine::Instantiate(cellTemplate, node->Parent());
            cell->GetNode()->SetActive(true);
            // Stacked from the top at once, so each cell stands apart before any layout pass.
            if (auto* rect = cell->GetNode()->template GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(
                    {rect->AnchoredPosition().x,
                     -(kPadding + static_cast<float>(i) * (height + kSpacing))});
            cells_.emplace_back(cell);
            made.push_back(cell);
        }
        if (auto* content = node->Parent()->GetComponent<engine::RectTransform>())
            content->SetSizeDelta({content->SizeDelta().x,
                                   2 * kPadding + static_cast<float>(count) * (height + kSpacing)});
        return made;
    }
    void Clear() {
        for (auto& cell : cells_)
            if (cell) engine::DestroyImmediate(cell->GetNode());
        cells_.clear();
    }
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> live;
        for (auto& cell : cells_)
            if (cell) live.push_back(cell.Get());
        return live;
    }

private:
    std::vector<engine::Ref<Cell>> cells_;
};

}  // namespace Tarvik
