// The settings table: one row, saved after every change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/local/LocalRepositoryBase.h"
#include "game/data/local/LocalUserSettingEntity.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"

namespace Tarvik {

// Readers without the settings row answer its defaults; writers add the row with its
// defaults first.
class LocalUserSettingReository
    : public LocalRepositoryBase<LocalUserSettingEntity, LocalUserSettingReository> {
public:
    // Adds the row with its defaults and saves when the table holds no row at all.
    static void Initialize();
    // The row, or the defaults when there is none (a copy, never stored).
    static LocalUserSettingEntity Current();

    static bool IsEqualSort(UnitViewType view, CharacterSortCategoryType category,
                            CharacterSortOrderType order);
    // Same count (a missing list counts as empty) and every stored element present, for
    // both lists; order is ignored.
    static bool IsEqualFilter(UnitViewType view,
                              const std::optional<std::vector<std::int32_t>>& rarityList,
                              const std::optional<std::vector<std::int32_t>>& attackStyleList);
    static void UpdateSortAndSave(UnitViewType view, CharacterSortCategoryType category,
                                  CharacterSortOrderType order);
    // Both lists and the in-party flag of the view (Weapon: the unit fields; the other views:
    // the familiar fields).
    static void UpdateFilterAndSave(UnitViewType view, std::vector<std::int32_t> rarityList,
                                    std::vector<std::int32_t> attackStyleList,
                                    bool isInPartyPriority);

    // Each sends its analytics event, then stores the value and saves.
    static void UpdateBgmVolumeAndSave(float volume);
    static void UpdateSeVolumeAndSave(float volume);
    static void UpdateVoiceVolumeAndSave(float volume);
    static void UpdateBattleDamageAndSave(bool value);
    static void UpdateZoomCameraAndSave(bool value);
    static void UpdateBattleTalkAndSave(bool value);
    static void UpdateStaminaLocalPushAndSave(bool value);
    static void UpdateCafeSalesLocalPushAndSave(bool value);
    static void UpdateWatchCompletedAnimation(bool value);

    // The event value of a volume: volume × 100 read through its text as a whole number, 0
    // when that text is none.
    static std::int64_t VolumeEventValue(float volume);

    // Where each changed setting is reported (the analytics bridge hands it in when it
    // registers); none reports nothing. The second text is empty for a volume.
    using SettingEventSink = void (*)(CustomEventType category, CustomEventName name,
                                      const std::string& parameter, const std::string& text,
                                      std::int64_t value);
    static void SetSettingEventSink(SettingEventSink sink);

private:
    static LocalUserSettingEntity& Row();
};

}  // namespace Tarvik
