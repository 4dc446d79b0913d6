// A story character's picture: its template from the downloaded bundle, or else one built from
// the kit's stand parts (a body per character id, three eye and three mouth variants), in the
// node form the stage and the face changer look for (Chr, Eye/1..3, Mouth/1..3 each holding
// its picture).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class LayoutAsset;
}

namespace Vornex::Scenario {

class AdvStoryCharacter {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 560;

    // "chr_story_" and the id in six digits.
    static std::string TemplateName(std::int64_t characterId);
    // The body picture of an id; the kit's placeholder for an id below 1.
    static std::string BodySprite(std::int64_t characterId);
    // A new node under parent from the kit (hidden parts: every eye and mouth variant but the
    // first).
    static engine::Node* Create(std::int64_t characterId, engine::Node* parent);
    // The template of that name from the bundle named by its MD5 text; null without one.
    static std::shared_ptr<engine::LayoutAsset> LoadTemplate(const std::string& templateName,
                                                             const std::string& category);
    // A copy of the downloaded template under parent, or the kit's figure without one.
    static engine::Node* Instantiate(std::int64_t characterId, engine::Node* parent,
                                     const engine::LayoutAsset* storyTemplate);
};

}  // namespace Vornex::Scenario
