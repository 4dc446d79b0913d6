// Builds a story character's picture from the kit's stand parts: a body per character id, three
// eye and three mouth variants, in the node form the stage and the face changer look for
// (Chr, Eye/1..3, Mouth/1..3 each holding its picture).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"

namespace Vornex::Scenario {

class AdvStoryCharacter {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 560;

    // "chr_story_" and the id in six digits.
    static std::string TemplateName(std::int64_t characterId);
    // The body picture of an id; the kit's placeholder for an id below 1.
    static std::string BodySprite(std::int64_t characterId);
    // A new node under parent (hidden parts: every eye and mouth variant but the first).
    static engine::Node* Create(std::int64_t characterId, engine::Node* parent);
};

}  // namespace Vornex::Scenario
