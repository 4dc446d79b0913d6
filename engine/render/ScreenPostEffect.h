// A post-processing stand-in: a pass over the finished frame (tint, blur, flash, or a cover
// through slits or a hole) that the renderer applies after everything else is drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;

class ScreenPostEffect : public Component {
    ENGINE_COMPONENT(ScreenPostEffect)
public:
    enum class Pass { Tint, Blur, Flash, SlitHorizontal, SlitVertical, Hole };

    Pass pass = Pass::Flash;
    // 0 leaves the frame as it is; 1 is the pass in full (slits and hole: fully covered).
    float amount = 0;
    // Tint: the colour multiplied in; flash and covers: the colour laid over.
    Color color = Color::Black();
    // Blur: the radius in pixels at amount 1; slits: how many bands; hole: unused.
    float size = 30;
    // Hole: the centre in viewport units, (0, 0) bottom left.
    Vector2 centre{0.5f, 0.5f};

    // A named shader's pass ("Custom/SlitHorizontal", "Custom/SlitVertical", "Custom/Hole");
    // false for a name it does not know.
    static bool PassForShader(std::string_view shaderName, Pass& out);

    // The pass over 32-bit pixels 0xAARRGGBB, top row first, `pitch` bytes a row.
    void Apply(std::uint32_t* pixels, int width, int height, int pitch) const;
    // Whether any enabled effect of the runtime changes the frame.
    static bool AnyOn(Runtime& runtime);
    // Every enabled effect of the runtime, in the order they were made; false when none is on.
    static bool ApplyAll(Runtime& runtime, std::uint32_t* pixels, int width, int height, int pitch);
};

}  // namespace engine
