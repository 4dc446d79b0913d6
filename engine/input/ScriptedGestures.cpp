/*
 * Builds two-finger touch frames and appends them to a ScriptedInput queue, so the gesture plays
 * out only as that input is polled. Both gestures get their frames from one helper, which gives
 * the second finger the next id, and both return the input so that calls can be chained.
 */
#include "engine/input/ScriptedGestures.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

RawInputFrame TwoFingers(Vector2 first, Vector2 second, int fingerId) {
    RawInputFrame frame;
    frame.contacts.push_back({fingerId, first});
    frame.contacts.push_back({fingerId + 1, second});
    return frame;
}

}  // namespace

ScriptedInput& ScriptedGestures::Pinch(ScriptedInput& input, Vector2 centre, float fromDistance,
                                       float toDistance, int frames, Vector2 axis, bool lift,
                                       int fingerId) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    // A zero-length axis would divide by zero, so the fingers then spread along x.
    const Vector2 unit = length > 0 ? Vector2{axis.x / length, axis.y / length} : Vector2{1, 0};
    auto at = [&](float distance) {
        const Vector2 half{unit.x * distance * 0.5f, unit.y * distance * 0.5f};
        return TwoFingers(centre - half, centre + half, fingerId);
    };
    frames = std::max(frames, 1);
    input.Frame(at(fromDistance));
    // Starting at 1 avoids repeating the opening frame: from 100 to 200 in 4 frames gives 100,
    // then 125, 150, 175 and 200.
    for (int i = 1; i <= frames; ++i)
        input.Frame(at(fromDistance + (toDistance - fromDistance) * static_cast<float>(i) /
                                          static_cast<float>(frames)));
    if (lift) input.Frame({});
    return input;
}

ScriptedInput& ScriptedGestures::HoldTwo(ScriptedInput& input, Vector2 first, Vector2 second,
                                         int frames, int fingerId) {
    for (int i = 0; i < std::max(frames, 1); ++i) input.Frame(TwoFingers(first, second, fingerId));
    input.Frame({});
    return input;
}

}  // namespace engine
