// A row of the master GameExplanation table: one page of a screen's help pop-up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/GameExplanationType.h"

#define TARVIK_MASTER_GAME_EXPLANATION_COLUMNS(COL, DATE)  \
    COL(::Tarvik::GameExplanationType, category, Category) \
    COL(std::optional<std::string>, fileName, FileName)

namespace Tarvik {

class MasterGameExplanationEntity final : public Vornex::EntityBase<MasterGameExplanationEntity> {
    TARVIK_MASTER_ROW(MasterGameExplanationEntity, TARVIK_MASTER_GAME_EXPLANATION_COLUMNS, true)

    // The page's picture, loaded in the "Help" category whatever the page's own category.
    std::shared_ptr<engine::Texture2D> LoadHelpSprite() const;
};

}  // namespace Tarvik
