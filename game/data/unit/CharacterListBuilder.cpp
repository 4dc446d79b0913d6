/*
 * Turns the owned group rows into sorted lists of shared views for the unit screens. Both list
 * builders follow one path: rows hit by the stored exclusions drop out, the others are wrapped in
 * new views, and views of the wrong kind are left out before the stored sort runs. Party members
 * or the slot's character are then moved forward by stable steps, so the sorted order survives
 * inside each group. Nothing is kept between calls; the settings and the owned table are read anew
 * each time.
 */
#include "game/data/unit/CharacterListBuilder.h"

#include <algorithm>
#include <cstdint>

#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Reduces each category to one 64-bit number so that a single comparison serves them all. A view
// that lacks the row a category needs gets 0. Level and points come from the owned row, not from
// the view's working values, so level-ups still pending on the device do not move a character in
// the list.
std::int64_t SortKey(CharacterSortCategoryType category, const CharacterData& view) {
    auto owned = view.GetUserCharacter();
    auto master = view.GetMasterCharacter();
    switch (category) {
        case CharacterSortCategoryType::Level:
            return owned ? owned->Level() : 0;
        case CharacterSortCategoryType::Cost:
            return master ? master->SortieCost() : 0;
        case CharacterSortCategoryType::AddPoint:
            return owned ? owned->AdditionalPoint() : 0;
        case CharacterSortCategoryType::GetOrder:
            return owned ? owned->CreationDate().Ticks() : 0;
        case CharacterSortCategoryType::Chara:
            return master ? master->Id() : 0;
        default:  // Rarity, and any stored value outside the keys
            return master ? static_cast<std::int64_t>(master->RarityId()) : 0;
    }
}

// Stable: views that pass come first, each group in its order.
void PartitionFirst(CharacterDataList& list, auto&& first) {
    std::stable_partition(list.begin(), list.end(),
                          [&](const std::shared_ptr<CharacterData>& v) { return first(*v); });
}

// A view without a master character belongs to no kind, and a view type other than the two tested
// here accepts nothing.
bool IsKind(const CharacterData& view, UnitViewType unitViewType) {
    auto master = view.GetMasterCharacter();
    if (!master) return false;
    if (unitViewType == UnitViewType::Weapon) return master->IsUnit();
    if (unitViewType == UnitViewType::FamiliarAndArticat)
        return master->IsArtifact() || master->IsFamiliar();
    return false;
}

// The view's exclusions, read once per list.
struct Exclusions {
    // Held as plain integers, which is why the master's ids are cast before the comparison.
    std::vector<std::int32_t> rarities, styles;
    explicit Exclusions(UnitViewType view) {
        const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
        rarities = setting.GetRarityFilterTypeList(view);
        styles = setting.GetAttackStyleFilterList(view);
    }
    bool Exclude(const UserCharacterGroupEntity& row) const {
        // With no exclusions stored, the master lookup is spared for every row. Otherwise a match
        // in either list is enough to leave the row out.
        if (rarities.empty() && styles.empty()) return false;
        auto master = row.MasterCharacter();
        return master && (Contains(rarities, static_cast<std::int32_t>(master->RarityId())) ||
                          Contains(styles, static_cast<std::int32_t>(master->AttackStyleId())));
    }
};

}  // namespace

bool CharacterListBuilder::IsExcluded(UnitViewType unitViewType,
                                      const UserCharacterGroupEntity& row) {
    // Reads the settings again on each call; a loop over many rows should build one Exclusions and
    // reuse it, as the list builders below do.
    return Exclusions(unitViewType).Exclude(row);
}

CharacterDataList CharacterListBuilder::Sort(CharacterSortCategoryType category,
                                             CharacterSortOrderType order,
                                             const CharacterDataList& list) {
    // Pairs each view with its key, so the row lookups run once per view and not at every
    // comparison.
    struct Keyed {
        std::int64_t key;
        std::shared_ptr<CharacterData> view;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    // A null entry is sorted with key 0 and stays in the result.
    for (const auto& view : list) keyed.push_back({view ? SortKey(category, *view) : 0, view});
    const bool ascending = order == CharacterSortOrderType::Order;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        // Both directions use a strict comparison, which the sort requires and which keeps ties in
        // their incoming order. Keys 3, 5, 3 sorted descending give 5, then the first 3, then the
        // second; reversing an ascending result would swap the two 3s.
        return ascending ? a.key < b.key : a.key > b.key;
    });
    CharacterDataList out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.view));
    return out;
}

CharacterDataList CharacterListBuilder::FilterCharacterData(UnitViewType unitViewType,
                                                            const CharacterDataList& list) {
    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    return Sort(setting.GetSortCategory(unitViewType), setting.GetSortOrder(unitViewType), list);
}

std::optional<CharacterDataList> CharacterListBuilder::ToSortCharacterDataByUnitViewType(
    UnitViewType unitViewType, bool containsEvolutionCharacter) {
    const Exclusions exclusions(unitViewType);
    CharacterDataList list;
    bool anyLeft = false;
    for (const auto& row : UserCharacterGroupRepository::EntityList()) {
        if (!row || exclusions.Exclude(*row)) continue;
        anyLeft = true;
        auto view = std::make_shared<CharacterData>(row);
        if (IsKind(*view, unitViewType)) list.push_back(std::move(view));
    }
    if (!anyLeft) return std::nullopt;
    if (unitViewType == UnitViewType::FamiliarAndArticat && !containsEvolutionCharacter) {
        // Evolved forms go before the exchange. Afterwards a base view may show its evolved pair,
        // and that pair's own row would put the same character in the list twice.
        std::erase_if(list, [](const auto& v) { return v->IsEvolutionCharacter(); });
        for (auto& view : list) view->ExchangeEvolution();
    }
    if (list.empty()) return std::nullopt;
    // Sorting after the exchange takes the keys from the form each view now shows.
    list = FilterCharacterData(unitViewType, list);
    if (LocalUserSettingReository::Current().GetInPartyPriority(unitViewType))
        PartitionFirst(list, [](const CharacterData& v) { return v.IsInParty(); });
    return list;
}

std::optional<CharacterDataList> CharacterListBuilder::ToSortCharacterDataAsUnitSelect(
    const std::shared_ptr<CharacterData>& characterData, UnitViewType unitViewType) {
    const std::int64_t slotMasterId = characterData ? characterData->MasterCharacterId() : 0;
    const Exclusions exclusions(unitViewType);
    CharacterDataList list;
    bool anyLeft = false;
    for (const auto& row : UserCharacterGroupRepository::EntityList()) {
        if (!row) continue;
        // The slot's own row is skipped because the caller's instance is appended further down. It
        // does not count as left over either: if no other row passes the exclusions, the answer is
        // null. The null test keeps the 0 used for an empty slot from being compared as an id.
        if (characterData && row->CharacterId() == slotMasterId) continue;
        if (exclusions.Exclude(*row)) continue;
        anyLeft = true;
        auto view = std::make_shared<CharacterData>(row);
        if (IsKind(*view, unitViewType)) list.push_back(std::move(view));
    }
    // Only the exclusions decide on null here. When rows pass them but none is of the right kind,
    // the result is a list holding just the slot's character, or an empty one without it.
    if (!anyLeft) return std::nullopt;
    if (unitViewType == UnitViewType::FamiliarAndArticat) {
        std::erase_if(list, [](const auto& v) { return v->IsEvolutionCharacter(); });
        if (characterData) {
            auto slotCategory = characterData->GetMasterCharacterCategory();
            // Candidates of the slot character's category are dropped; a candidate without a
            // category stays.
            if (slotCategory)
                std::erase_if(list, [&](const auto& v) {
                    auto category = v->GetMasterCharacterCategory();
                    return category && category->Id() == slotCategory->Id();
                });
        }
    }
    list = FilterCharacterData(unitViewType, list);
    // Runs after the sort, so the order follows the form each row holds, not the one shown after
    // the exchange.
    for (auto& view : list) view->ExchangeEvolution();
    if (!characterData) {
        // For an empty slot, party members lead whatever the stored priority setting says.
        PartitionFirst(list, [](const CharacterData& v) { return v.IsInParty(); });
        return list;
    }
    // Added after the filters, the sort and the exchange, so none of them touches the caller's
    // instance; its place comes from the ordering below alone.
    list.push_back(characterData);
    auto sameCharacter = [slotMasterId](const CharacterData& v) {
        return v.MasterCharacterId() == slotMasterId;
    };
    if (LocalUserSettingReository::Current().GetInPartyPriority(unitViewType)) {
        // In-party first, and the slot's character first inside each group.
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            auto rank = [&](const CharacterData& v) {
                // Ranks run from 0 to 3: the slot's character in the party 0, other party members
                // 1, the slot's character outside the party 2, everyone else 3.
                return (v.IsInParty() ? 0 : 2) + (sameCharacter(v) ? 0 : 1);
            };
            return rank(*a) < rank(*b);
        });
    } else {
        PartitionFirst(list, sameCharacter);
    }
    return list;
}

}  // namespace Tarvik
