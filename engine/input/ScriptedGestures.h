// Two-finger gestures for the scripted input: the frames of a pinch, queued like any other step.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class ScriptedGestures {
public:
    ScriptedGestures() = delete;

    // Fingers fingerId and fingerId + 1 go down together on either side of the centre along
    // the axis (fromDistance apart), move in `frames` even steps until toDistance apart, and
    // lift together on the frame after. With lift false no frame of the pinch lifts them: frames
    // queued next carry on from where they ended (without any, they lift once the script is
    // spent, as every finger does).
    static ScriptedInput& Pinch(ScriptedInput& input, Vector2 centre, float fromDistance,
                                float toDistance, int frames, Vector2 axis = {1, 0},
                                bool lift = true, int fingerId = 0);
    // Both fingers held still at their points for the given frames (at least 1), then lifted.
    static ScriptedInput& HoldTwo(ScriptedInput& input, Vector2 first, Vector2 second, int frames,
                                  int fingerId = 0);
};

}  // namespace engine
