// The non-recycling character grid: one cell per owned row under a grid layout, re-sorted into
// the same cells, filtered by rarity and attack style, refreshed one cell at a time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/WeaponCellPresenter.h"

namespace Tarvik {

class UnitGridLayoutPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitGridLayoutPresenter)
public:
    using Row = WeaponCellPresenter::Row;
    using Rows = std::vector<Row>;

    // The cell template, kept hidden itself.
    engine::Ref<WeaponCellPresenter> weaponCellPresenter;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    UnitGridLayoutPresenter() = default;
    UnitGridLayoutPresenter(const UnitGridLayoutPresenter& other)
        : TarvikPresenter(other),
          weaponCellPresenter(other.weaponCellPresenter),
          gridLayoutGroup(other.gridLayoutGroup) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(weaponCellPresenter);
        map.Remap(gridLayoutGroup);
    }

    void Initialize(WeaponCellPresenter::CellTask onClick, const Rows& rows, Row selected);
    void UpdateCellByUserCharacterGroup(const UserCharacterGroupEntity& row);
    // The rows sorted (stable, one key; Order ascends, any other order descends), and cell i
    // switched to row i.
    Rows SortedCharacterList(CharacterSortCategoryType category, CharacterSortOrderType order,
                             const Rows& rows);
    // Hides the cells whose rarity or attack style is left out, then lets the rest close up.
    void FilterCharacterList(const std::optional<std::vector<std::int32_t>>& rarities,
                             const std::optional<std::vector<std::int32_t>>& attackStyles);

    const std::vector<engine::Ref<WeaponCellPresenter>>& WeaponCellPresenterList() const {
        return weaponCellPresenterList_;
    }
    static Rows Sort(CharacterSortCategoryType category, CharacterSortOrderType order,
                     const Rows& rows);

    VORNEX_PRESENTER_FIELDS(UnitGridLayoutPresenter, weaponCellPresenter, gridLayoutGroup)

private:
    void BindOnce();
    bool bound_ = false;
    std::vector<engine::Ref<WeaponCellPresenter>> weaponCellPresenterList_;
};

}  // namespace Tarvik
