// The player's settings row: list sorts and filters, volumes, battle and reminder switches.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/core/enums/UnitViewType.h"

namespace Tarvik {

// Names each stored column once, as type, field and a second name, for TARVIK_ROW_COLUMNS to turn
// into row members. KEY entries end in a value instead of a name, and DATE goes unused because the
// table has no date. The unit and familiar columns mirror each other in type, which lets an
// accessor pick one of a pair by view. Enums are kept as std::int32_t and cast in the accessors.
#define TARVIK_LOCAL_USER_SETTING_COLUMNS(KEY, COL, DATE)                            \
    KEY(std::int64_t, id, 0)                                                         \
    KEY(bool, enable, true)                                                          \
    COL(std::int32_t, unitSortCategoryType, UnitSortCategoryType)                    \
    COL(std::int32_t, unitSortOrderType, UnitSortOrderType)                          \
    COL(StoredIntList, unitRarityFilterTypeList, UnitRarityFilterTypeList)           \
    COL(StoredIntList, unitAttackStyleFilterList, UnitAttackStyleFilterList)         \
    COL(bool, isUnitInPartyPriority, IsUnitInPartyPriority)                          \
    COL(std::int32_t, familiarSortCategoryType, FamiliarSortCategoryType)            \
    COL(std::int32_t, familiarSortOrderType, FamiliarSortOrderType)                  \
    COL(StoredIntList, familiarRarityFilterTypeList, FamiliarRarityFilterTypeList)   \
    COL(StoredIntList, familiarAttackStyleFilterList, FamiliarAttackStyleFilterList) \
    COL(bool, isFamiliarInPartyPriority, IsFamiliarInPartyPriority)                  \
    COL(float, bgmVolume, BgmVolume)                                                 \
    COL(float, seVolume, SeVolume)                                                   \
    COL(float, voiceVolume, VoiceVolume)                                             \
    COL(bool, isEnabledBattleDamage, IsEnabledBattleDamage)                          \
    COL(bool, isEnabledZoomCamera, IsEnabledZoomCamera)                              \
    COL(bool, isEnabledBattleTalk, IsEnabledBattleTalk)                              \
    COL(bool, didWatchCompletedAnimation, DidWatchCompletedAnimation)                \
    COL(bool, isEnabledStaminaLocalPush, IsEnabledStaminaLocalPush)                  \
    COL(bool, isEnabledCafeSalesLocalPush, IsEnabledCafeSalesLocalPush)

// The view argument: Weapon selects the unit-list fields, any other view the familiar ones.
class LocalUserSettingEntity : public Vornex::EntityBase<LocalUserSettingEntity> {
    // The befriended repository writes the volumes and switches straight into the fields; the
    // setters declared below cover only the values that depend on the view.
    TARVIK_ROW_COLUMNS(LocalUserSettingEntity, TARVIK_LOCAL_USER_SETTING_COLUMNS)
    friend class LocalUserSettingReository;

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    // The row Initialize adds: level sort, descending, half volumes, every switch on.
    static LocalUserSettingEntity Defaults();

    CharacterSortCategoryType GetSortCategory(UnitViewType view) const;
    CharacterSortOrderType GetSortOrder(UnitViewType view) const;
    bool GetInPartyPriority(UnitViewType view) const;
    // The reference points into this row's own list, so it is good only while the row lives. A
    // caller working on the copy from Current() has to keep that copy while it uses the list.
    const std::vector<std::int32_t>& GetRarityFilterTypeList(UnitViewType view) const;
    const std::vector<std::int32_t>& GetAttackStyleFilterList(UnitViewType view) const;
    // Category name first, then order name, joined with nothing between them.
    std::string SortTypeToName(UnitViewType view) const;

    // The setters change the row in memory only. The repository's update methods call SaveSync
    // afterwards, and a change made on a copy from Current() never reaches the table.
    void SetSortCategoryType(UnitViewType view, CharacterSortCategoryType category);
    void SetSortOrderType(UnitViewType view, CharacterSortOrderType order);
    // Replaces the whole list instead of adding to it; an empty list clears the stored one.
    void SetRarityFilterType(UnitViewType view, std::vector<std::int32_t> list);
    void SetAttackStyleFilterType(UnitViewType view, std::vector<std::int32_t> list);
    // The unit flag for Weapon, the familiar flag for the other views.
    void SetInPartyPriority(UnitViewType view, bool value);
};

}  // namespace Tarvik
