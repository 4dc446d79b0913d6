// Where a vertex lies inside its gradient: over the whole mesh, or per glyph quad when split.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace Vornex::UI {

class GradientBounds {
public:
    // Vertices of one text glyph: two triangles.
    static constexpr int ONE_TEXT_VERTEX = 6;

    // Calls visit(vertex, tV, tH) for each vertex in order, with the offsets added; the
    // interpolations clamp them.
    template <class F>
    static void ForEach(std::vector<engine::UIVertex>& list, bool split, float offsetVertical,
                        float offsetHorizontal, F visit) {
        const int count = static_cast<int>(list.size());
        float minX = 0, minY = 0, width = 0, height = 0;
        for (int i = 0; i < count; ++i) {
            if (i == 0 || (split && i % ONE_TEXT_VERTEX == 0)) {
                minX = list[i].position.x;
                minY = list[i].position.y;
                float maxX = minX, maxY = minY;
                const int end = split ? std::min(i + ONE_TEXT_VERTEX, count) : count;
                for (int j = i; j < end; ++j) {
                    const engine::Vector3& p = list[j].position;
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
                width = maxX - minX;
                height = maxY - minY;
            }
            engine::UIVertex& v = list[i];
            float tV = height > 0 ? (v.position.y - minY) / height : 0;
            float tH = width > 0 ? (v.position.x - minX) / width : 0;
            visit(v, tV + offsetVertical, tH + offsetHorizontal);
        }
    }
};

}  // namespace Vornex::UI
