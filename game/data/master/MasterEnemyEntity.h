// A row of the master enemies: an enemy unit of quest stages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_ENEMY_COLUMNS(COL, DATE)                \
    COL(std::optional<std::string>, name, Name)               \
    COL(std::optional<std::string>, description, Description) \
    COL(std::int64_t, characterId, CharacterId)               \
    COL(std::int32_t, hp, Hp)                                 \
    COL(std::int32_t, attack, Attack)                         \
    COL(std::int32_t, gainSpiritPower, GainSpiritPower)       \
    COL(std::int32_t, knockBackTypeId, KnockBackTypeId)

namespace Tarvik {

class MasterEnemyEntity final : public Vornex::EntityBase<MasterEnemyEntity> {
    TARVIK_MASTER_ROW(MasterEnemyEntity, TARVIK_MASTER_ENEMY_COLUMNS, true)

    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
};

}  // namespace Tarvik
