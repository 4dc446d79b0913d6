/*
 * Builds one cell per row by cloning a hidden template, then reuses those cells for the rest of
 * the presenter's life. Sorting never moves a node: the sorted rows are dealt out again, row i to
 * cell i, and each cell redraws itself. Filtering only switches cell nodes on or off by the row
 * each cell holds at that moment. A filter is not reapplied by a sort, so a caller using both
 * filters after sorting.
 */
#include "game/shell/ui/views/unit/UnitGridLayoutPresenter.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

// The sort key as one integer for each category. A missing owned or master record gives 0, so such
// rows come first when ascending and last when descending.
std::int64_t KeyOf(CharacterSortCategoryType category, const UserCharacterGroupEntity& row) {
    auto owned = row.UserCharacter();
    auto master = row.MasterCharacter();
    switch (category) {
        case CharacterSortCategoryType::GetOrder:
            return owned ? owned->CreationDate().Ticks() : 0;
        case CharacterSortCategoryType::AddPoint:
            return owned ? owned->AdditionalPoint() : 0;
        case CharacterSortCategoryType::Cost:
            return master ? master->SortieCost() : 0;
        case CharacterSortCategoryType::Level:
            return owned ? owned->Level() : 0;
        default:  // Rarity, Chara (rarity here too) and any other value
            return master ? static_cast<std::int64_t>(master->RarityId()) : 0;
    }
}

bool Contains(const std::optional<std::vector<std::int32_t>>& list, std::int32_t value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

void UnitGridLayoutPresenter::BindOnce() {
    if (bound_) return;
    bound_ = true;
    SetFieldsFromSceneNodes();
    if (WeaponCellPresenter* cell = weaponCellPresenter.Get()) cell->GetNode()->SetActive(false);
}

void UnitGridLayoutPresenter::Initialize(WeaponCellPresenter::CellTask onClick, const Rows& rows,
                                         Row selected) {
    BindOnce();
    WeaponCellPresenter* cellTemplate = weaponCellPresenter.Get();
    if (!cellTemplate) return;
    engine::Node* container = gridLayoutGroup ? gridLayoutGroup->GetNode() : GetNode();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WeaponCellPresenter* cell = engine::Instantiate(cellTemplate, container);
        // The template is hidden, so its clone is switched on, before Initialize may start the
        // cell's tap loop.
        cell->GetNode()->SetActive(true);
        // Every cell points at the template's one cursor. It must be set before Initialize, which
        // saves it across the field binding.
        cell->cursor = cellTemplate->cursor;
        cell->Initialize(rows[i], static_cast<int>(i), selected);
        cell->OnClickWeaponCell = onClick;
        weaponCellPresenterList_.push_back(engine::Ref<WeaponCellPresenter>(cell));
    }
}

// The argument serves only as an id to look up: the matching cell redraws from the row it already
// holds.
void UnitGridLayoutPresenter::UpdateCellByUserCharacterGroup(const UserCharacterGroupEntity& row) {
    for (auto& ref : weaponCellPresenterList_)
        if (WeaponCellPresenter* cell = ref.Get())
            if (cell->UserCharacterGroup() && cell->UserCharacterGroup()->Id() == row.Id()) {
                cell->UpdateCell();
                return;
            }
}

UnitGridLayoutPresenter::Rows UnitGridLayoutPresenter::Sort(CharacterSortCategoryType category,
                                                            CharacterSortOrderType order,
                                                            const Rows& rows) {
    Rows sorted = rows;
    const bool ascending = order == CharacterSortOrderType::Order;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Row& a, const Row& b) {
        const std::int64_t ka = a ? KeyOf(category, *a) : 0, kb = b ? KeyOf(category, *b) : 0;
        // Both comparisons are strict, as stable_sort requires, so ties keep their incoming order:
        // costs 5, 3, 5 descending give first 5, second 5, 3.
        return ascending ? ka < kb : ka > kb;
    });
    return sorted;
}

UnitGridLayoutPresenter::Rows UnitGridLayoutPresenter::SortedCharacterList(
    CharacterSortCategoryType category, CharacterSortOrderType order, const Rows& rows) {
    Rows sorted = Sort(category, order, rows);
    // Surplus rows get no cell and surplus cells keep their old row, but the returned list holds
    // every row.
    const std::size_t n = std::min(sorted.size(), weaponCellPresenterList_.size());
    for (std::size_t i = 0; i < n; ++i)
        if (WeaponCellPresenter* cell = weaponCellPresenterList_[i].Get(); cell && sorted[i])
            cell->UpdateUserCharacterGroupId(sorted[i]->Id());
    return sorted;
}

// Both lists name the values to hide, not those to keep: rarities {1, 2} hides cells of rarity 1
// or 2. Matching either list is enough; a missing or empty list hides nothing, and a cell without
// master data stays visible.
void UnitGridLayoutPresenter::FilterCharacterList(
    const std::optional<std::vector<std::int32_t>>& rarities,
    const std::optional<std::vector<std::int32_t>>& attackStyles) {
    for (auto& ref : weaponCellPresenterList_) {
        WeaponCellPresenter* cell = ref.Get();
        if (!cell) continue;
        auto row = cell->UserCharacterGroup();
        auto master = row ? row->MasterCharacter() : nullptr;
        const bool excluded =
            master && (Contains(rarities, static_cast<std::int32_t>(master->RarityId())) ||
                       Contains(attackStyles, static_cast<std::int32_t>(master->AttackStyleId())));
        cell->GetNode()->SetActive(!excluded);
    }
    // Off and on again, so the visible cells close up.
    if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

}  // namespace Tarvik
