/*
 * Start hides and empties the line, and Draw then shows or hides it; both reach the renderer
 * through Line, which throws when none is set.
 */
#include "game/shell/ui/views/DebugLineController.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace Tarvik {

engine::LineRenderer& DebugLineController::Line() const {
    if (!lineRenderer)
        throw std::logic_error("DebugLineController on '" + GetNode()->Name() +
                               "' has no line renderer");
    return *lineRenderer.Get();
}

void DebugLineController::Init() {
    engine::LineRenderer& line = Line();
    line.SetEnabled(false);
    line.SetPositionCount(0);
}

// A null pointer and an empty vector differ: null disables the renderer, while empty enables it
// with no points.
void DebugLineController::Draw(const std::vector<engine::Vector3>* points) {
    engine::LineRenderer& line = Line();
    if (!points) {
        line.SetEnabled(false);
        return;
    }
    line.SetEnabled(true);
    line.SetPositions(*points);
}

}  // namespace Tarvik
