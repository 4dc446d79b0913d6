// One character's reveal as every screen that reveals a character shows it (a draw's result, a
// present received for the first time): its names, its picture, the new mark and the rarity cues.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvik {

class MasterCharacterEntity;

class CharacterReveal {
public:
    CharacterReveal() = delete;

    // The views a reveal fills; any may be missing from a layout.
    struct Views {
        engine::Text* nameText = nullptr;
        engine::Text* weaponNameText = nullptr;
        // A unit's picture goes to each of these (the picture and its light).
        std::array<engine::Image*, 2> unitImages{};
        engine::Image* familiarImage = nullptr;
        engine::Image* newIcon = nullptr;
    };

    // Pictures and the new mark off: the view at rest before its reveal.
    static void Hide(const Views& views);
    // Fills the views for `character` and plays its rarity's sound; gives the animator state
    // to play. Without the character or its category row nothing is shown and none is given.
    static std::optional<const char*> Show(const Views& views,
                                           const std::shared_ptr<MasterCharacterEntity>& character,
                                           bool isNew);
};

}  // namespace Tarvik
