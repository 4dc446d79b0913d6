// A row of the master spells: a party spell with its battle figures and asset names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LayoutAsset.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/SpellType.h"

#define TARVIK_MASTER_SPELL_COLUMNS(COL, DATE)                \
    COL(std::optional<std::string>, name, Name)               \
    COL(std::optional<std::string>, description, Description) \
    COL(::Tarvik::SpellType, typeId, TypeId)                  \
    COL(std::int32_t, option1, Option1)                       \
    COL(std::int32_t, option2, Option2)                       \
    COL(std::int32_t, cooldownMsec, CooldownMsec)

namespace Tarvik {

class MasterSpellEntity final : public Vornex::EntityBase<MasterSpellEntity> {
    TARVIK_MASTER_ROW(MasterSpellEntity, TARVIK_MASTER_SPELL_COLUMNS, true)

    std::string BattleIconAssetName() const { return Named("ba_spell_"); }
    std::string IconAssetName() const { return Named("un_icon_spell_"); }
    std::string EffectIconAssetName() const { return Named("un_image_spell_"); }
    std::string BattleEffectAssetName() const { return Named("ba_spell_eff_"); }
    std::string SplitBattleEffectAssetName(bool before) const {
        return Named("ba_spell_eff_") + (before ? "_a" : "_b");
    }
    std::shared_ptr<engine::Texture2D> LoadBattleIconSprite() const;
    std::shared_ptr<engine::Texture2D> LoadIconSprite() const;
    std::shared_ptr<engine::Texture2D> LoadEffectIconSprite() const;
    std::shared_ptr<engine::LayoutAsset> LoadBattleEffectTemplate() const;
    std::shared_ptr<engine::LayoutAsset> LoadSpritBattleEffectTemplate(bool before) const;

private:
    std::string Named(const char* prefix) const { return prefix + std::to_string(id); }

public:
};

}  // namespace Tarvik
