/*
 * Lays a synthesized view out by walking its nodes depth first and placing the buttons in one row,
 * whatever their depth in the tree.
 */
#include "game/shell/presenter/SynthesizedViewLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarvik {

namespace {

// Both arrays are indexed by band, so they need an entry for every value from kMain to kPopup.
constexpr float kBandY[] = {0, 260, -200};
constexpr int kBandSortOrder[] = {0, 10, 20};

// The column is shared by reference through the recursion, so nested buttons don't land on one
// another. Button 0 stands at x = -520 and button 3 at -520 + 210 = -310; a width of 60 and a step
// of 70 leave a gap of 10.
void LayOutDescendants(engine::Node& node, int band, int& column) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node* child = node.GetChild(i);
        if (child->GetComponent<engine::Button>()) {
            auto* rect = child->GetOrAddComponent<engine::RectTransform>();
            rect->SetSizeDelta({60, 40});
            rect->SetAnchoredPosition(
                {-520.0f + 70.0f * static_cast<float>(column++), kBandY[band]});
            if (!child->GetComponent<engine::Image>()) child->AddComponent<engine::Image>();
        } else if (child->GetComponent<engine::Text>()) {
            child->GetOrAddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        } else {
            child->GetOrAddComponent<engine::RectTransform>();
        }
        LayOutDescendants(*child, band, column);
    }
}

}  // namespace

void LayOutSynthesizedView(engine::Node& root, int band) {
    // This also turns away kNone, which would index the arrays at -1.
    if (band < SynthesizedLayout::kMain || band > SynthesizedLayout::kPopup) return;
    root.GetOrAddComponent<engine::RectTransform>();
    // A canvas that is already there keeps its own sorting order.
    if (!root.GetComponent<engine::Canvas>())
        root.AddComponent<engine::Canvas>()->SetSortingOrder(kBandSortOrder[band]);
    if (!root.GetComponent<engine::GraphicRaycaster>())
        root.AddComponent<engine::GraphicRaycaster>();
    int column = 0;
    LayOutDescendants(root, band, column);
}

}  // namespace Tarvik
