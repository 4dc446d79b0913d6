// A row of the master character elements: one element of a character.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CharacterElementType.h"

#define TARVIK_MASTER_CHARACTER_ELEMENT_COLUMNS(COL, DATE) \
    COL(std::int64_t, characterId, CharacterId)            \
    COL(::Tarvik::CharacterElementType, elementId, ElementId)

namespace Tarvik {

class MasterCharacterElementEntity final : public Vornex::EntityBase<MasterCharacterElementEntity> {
    TARVIK_MASTER_ROW(MasterCharacterElementEntity, TARVIK_MASTER_CHARACTER_ELEMENT_COLUMNS, true)

    // "co_element_icon_" with 9998 for no element, else the value with at least two digits.
    static std::string ElementIconAssetName(std::int64_t elementValue);
    std::shared_ptr<engine::Texture2D> ElementIconSprite() const;
};

}  // namespace Tarvik
