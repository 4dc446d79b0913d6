// Where the graphics under a node fall in the frame's drawing order, as the renderer draws it:
// for tests of what stands over what (a pop-up's shade, the common header).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/CanvasDrawList.h"
#include "engine/ui/Graphic.h"

namespace tarvik_test {

// The places of the graphics drawn under the node (itself included), in drawing order.
inline std::vector<std::size_t> DrawnUnder(engine::Runtime& runtime, const engine::Node& node) {
    engine::CanvasDrawList list;
    list.Collect(runtime);
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const auto& item = list.Items()[i];
        if (item.kind != engine::DrawItem::Kind::Graphic || !item.graphic) continue;
        const engine::Node* at = item.graphic->GetNode();
        if (at == &node || at->IsChildOf(&node)) places.push_back(i);
    }
    return places;
}

}  // namespace tarvik_test
