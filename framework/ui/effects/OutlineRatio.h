// The outline distance factor of a best-fit text: the size it chose over its largest size.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace Vornex::UI {

struct OutlineRatio {
    static float Of(const engine::Node* node) {
        const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text || !text->ResizeTextForBestFit()) return 1;
        // A largest size of 1 or less would divide by zero and throw the outline to infinity.
        const int divisor = text->ResizeTextMaxSize() - 1;
        if (divisor <= 0) return 1;
        return static_cast<float>(text->FontSizeUsedForBestFit()) / static_cast<float>(divisor);
    }
};

}  // namespace Vornex::UI
