/*
 * Reads and changes the single settings row, and implements the row's view-dependent accessors.
 * Comparisons work on the copy from Current(), which leaves the table untouched, while updates go
 * through Row(), which inserts the defaults if needed and hands back the stored row to change in
 * place. Row() does not save, so each update ends with SaveSync(true). Volumes and switches take a
 * further path through the Volume and Switch helpers, which report to the event sink before
 * storing. The sink is one pointer shared by the whole process.
 */
#include "game/data/local/LocalUserSettingReository.h"

#include <algorithm>
#include <charconv>

#include <atomic>
#include "framework/ext/ExNumber.h"

namespace Tarvik {

// The filter lists, both in-party flags and didWatchCompletedAnimation are not set here, so they
// keep the initial values of the row's columns. A new column that needs another starting value has
// to be added here, since Row(), Initialize() and Current() all take their defaults from this
// method.
LocalUserSettingEntity LocalUserSettingEntity::Defaults() {
    LocalUserSettingEntity row;
    row.unitSortCategoryType = 1;
    row.unitSortOrderType = 1;
    row.familiarSortCategoryType = 1;
    row.familiarSortOrderType = 1;
    row.bgmVolume = row.seVolume = row.voiceVolume = 0.5f;
    row.isEnabledBattleDamage = row.isEnabledZoomCamera = row.isEnabledBattleTalk = true;
    row.isEnabledStaminaLocalPush = row.isEnabledCafeSalesLocalPush = true;
    return row;
}

// The stored number is cast as it is, with no check that an enumerator exists for it.
CharacterSortCategoryType LocalUserSettingEntity::GetSortCategory(UnitViewType view) const {
    return static_cast<CharacterSortCategoryType>(
        view == UnitViewType::Weapon ? unitSortCategoryType : familiarSortCategoryType);
}
CharacterSortOrderType LocalUserSettingEntity::GetSortOrder(UnitViewType view) const {
    return static_cast<CharacterSortOrderType>(
        view == UnitViewType::Weapon ? unitSortOrderType : familiarSortOrderType);
}
bool LocalUserSettingEntity::GetInPartyPriority(UnitViewType view) const {
    return view == UnitViewType::Weapon ? isUnitInPartyPriority : isFamiliarInPartyPriority;
}
const std::vector<std::int32_t>& LocalUserSettingEntity::GetRarityFilterTypeList(
    UnitViewType view) const {
    // Both operands are members of the same type, so the conditional yields the member itself and
    // .values refers to the row's list. Operands of different types could yield a temporary, and
    // the returned reference would dangle.
    return (view == UnitViewType::Weapon ? unitRarityFilterTypeList : familiarRarityFilterTypeList)
        .values;
}
const std::vector<std::int32_t>& LocalUserSettingEntity::GetAttackStyleFilterList(
    UnitViewType view) const {
    return (view == UnitViewType::Weapon ? unitAttackStyleFilterList
                                         : familiarAttackStyleFilterList)
        .values;
}
std::string LocalUserSettingEntity::SortTypeToName(UnitViewType view) const {
    return ExCharacterSortCategoryType::ToName(GetSortCategory(view)) +
           ExCharacterSortOrderType::ToName(GetSortOrder(view));
}

// The conditional can stand on the left of the assignment because both fields are std::int32_t;
// the view decides which one is written. The other setters work the same way.
void LocalUserSettingEntity::SetSortCategoryType(UnitViewType view,
                                                 CharacterSortCategoryType category) {
    (view == UnitViewType::Weapon ? unitSortCategoryType : familiarSortCategoryType) =
        static_cast<std::int32_t>(category);
}
void LocalUserSettingEntity::SetSortOrderType(UnitViewType view, CharacterSortOrderType order) {
    (view == UnitViewType::Weapon ? unitSortOrderType : familiarSortOrderType) =
        static_cast<std::int32_t>(order);
}
void LocalUserSettingEntity::SetRarityFilterType(UnitViewType view,
                                                 std::vector<std::int32_t> list) {
    (view == UnitViewType::Weapon ? unitRarityFilterTypeList : familiarRarityFilterTypeList)
        .values = std::move(list);
}
void LocalUserSettingEntity::SetAttackStyleFilterType(UnitViewType view,
                                                      std::vector<std::int32_t> list) {
    (view == UnitViewType::Weapon ? unitAttackStyleFilterList : familiarAttackStyleFilterList)
        .values = std::move(list);
}
void LocalUserSettingEntity::SetInPartyPriority(UnitViewType view, bool value) {
    // Each view keeps its own switch: the unit list's choice leaves the familiar list's alone.
    (view == UnitViewType::Weapon ? isUnitInPartyPriority : isFamiliarInPartyPriority) = value;
}

namespace {
// Order does not matter: stored {1, 3} matches given {3, 1}, but not {1}, whose count differs. An
// empty stored list matches a missing one. With equal counts and no repeated values, looking up
// the stored elements in the other list is enough, without the reverse search.
bool SequenceMatch(const std::vector<std::int32_t>& stored,
                   const std::optional<std::vector<std::int32_t>>& given) {
    // A named object, so that the reference below can bind to either list without copying it.
    static const std::vector<std::int32_t> kNone;
    const auto& other = given ? *given : kNone;
    if (stored.size() != other.size()) return false;
    for (auto v : stored)
        if (std::find(other.begin(), other.end(), v) == other.end()) return false;
    return true;
}

std::string OnOff(bool value) {
    return value ? "ON" : "OFF";
}

// Set once at registration, before any runtime starts.
std::atomic<LocalUserSettingReository::SettingEventSink> settingEventSink{nullptr};

void Report(CustomEventType category, CustomEventName name, const std::string& parameter,
            const std::string& text, std::int64_t value) {
    // The pointer is loaded once, so the test and the call use the same sink even if another
    // thread replaces it in between.
    if (auto sink = settingEventSink.load()) sink(category, name, parameter, text, value);
}
}  // namespace

// Passing null switches reporting off; settings are still stored and saved.
void LocalUserSettingReository::SetSettingEventSink(SettingEventSink sink) {
    settingEventSink.store(sink);
}

// The reference stays good only while the table holds the row, so use it at once and do not keep
// it.
LocalUserSettingEntity& LocalUserSettingReository::Row() {
    auto row = FirstOrNull();
    if (!row) {
        Insert(std::make_shared<LocalUserSettingEntity>(LocalUserSettingEntity::Defaults()));
        // The first lookup returned null, so the row is fetched again to get the one the table now
        // holds.
        row = FirstOrNull();
    }
    return *row;
}

void LocalUserSettingReository::Initialize() {
    // An existing row is left alone, so calling this on every start neither resets the player's
    // choices nor saves again.
    if (IsNotEmpty()) return;
    Insert(std::make_shared<LocalUserSettingEntity>(LocalUserSettingEntity::Defaults()));
    SaveSync(true);
}

LocalUserSettingEntity LocalUserSettingReository::Current() {
    auto row = FirstOrNull();
    return row ? *row : LocalUserSettingEntity::Defaults();
}

bool LocalUserSettingReository::IsEqualSort(UnitViewType view, CharacterSortCategoryType category,
                                            CharacterSortOrderType order) {
    auto row = Current();
    return row.GetSortCategory(view) == category && row.GetSortOrder(view) == order;
}

bool LocalUserSettingReository::IsEqualFilter(
    UnitViewType view, const std::optional<std::vector<std::int32_t>>& rarityList,
    const std::optional<std::vector<std::int32_t>>& attackStyleList) {
    // One copy serves both comparisons, and the list getters return references into it.
    auto row = Current();
    return SequenceMatch(row.GetRarityFilterTypeList(view), rarityList) &&
           SequenceMatch(row.GetAttackStyleFilterList(view), attackStyleList);
}

void LocalUserSettingReository::UpdateSortAndSave(UnitViewType view,
                                                  CharacterSortCategoryType category,
                                                  CharacterSortOrderType order) {
    // Category and order are both changed before the single save, so no save happens with only one
    // of them updated.
    auto& row = Row();
    row.SetSortCategoryType(view, category);
    row.SetSortOrderType(view, order);
    SaveSync(true);
}

void LocalUserSettingReository::UpdateFilterAndSave(UnitViewType view,
                                                    std::vector<std::int32_t> rarityList,
                                                    std::vector<std::int32_t> attackStyleList,
                                                    bool isInPartyPriority) {
    // The lists arrive by value and are moved into the row, so they must not be read again after
    // these calls.
    auto& row = Row();
    row.SetRarityFilterType(view, std::move(rarityList));
    row.SetAttackStyleFilterType(view, std::move(attackStyleList));
    row.SetInPartyPriority(view, isInPartyPriority);
    SaveSync(true);
}

// A volume of 0.5 becomes 50, is written as "50" and is read back as the event value 50.
std::int64_t LocalUserSettingReository::VolumeEventValue(float volume) {
    char text[32];
    // to_chars ignores the locale and writes no terminating null, so the text's length has to come
    // from the end pointer.
    auto [end, ec] = std::to_chars(text, text + sizeof text, volume * 100.0f);
    if (ec != std::errc()) return 0;
    return Vornex::ExNumber::ToInt(std::string_view(text, static_cast<std::size_t>(end - text)), 0);
}

namespace {
// The store step is passed in as a lambda because Row() is private: a lambda written inside a
// repository method may call it, this free function may not. The event value comes from the
// argument, so the report does not depend on the row already existing.
template <class Store>
void Volume(const char* parameter, float volume, Store store) {
    Report(CustomEventType::Other, CustomEventName::OtherSoundSetting, parameter, "",
           LocalUserSettingReository::VolumeEventValue(volume));
    store();
    LocalUserSettingReository::SaveSync(true);
}
// Same order as Volume: report, store, save. A switch turned on is reported as "ON" with 1, one
// turned off as "OFF" with 0.
template <class Store>
void Switch(CustomEventName name, const char* parameter, bool value, Store store) {
    Report(CustomEventType::Other, name, parameter, OnOff(value), value ? 1 : 0);
    store();
    LocalUserSettingReository::SaveSync(true);
}
}  // namespace

void LocalUserSettingReository::UpdateBgmVolumeAndSave(float volume) {
    Volume("BGM", volume, [volume] { Row().bgmVolume = volume; });
}
void LocalUserSettingReository::UpdateSeVolumeAndSave(float volume) {
    Volume("SE", volume, [volume] { Row().seVolume = volume; });
}
void LocalUserSettingReository::UpdateVoiceVolumeAndSave(float volume) {
    Volume("Voice", volume, [volume] { Row().voiceVolume = volume; });
}
// The three battle switches share one event name, so only the parameter text tells them apart.
// That text is sent as data, not shown here: "damage number effect", then "camera effects" and
// "banter" in the next two methods. Rewording it changes what is reported.
void LocalUserSettingReository::UpdateBattleDamageAndSave(bool value) {
    Switch(CustomEventName::OtherBattleSetting, "ダメージ数字エフェクト", value,
           [value] { Row().isEnabledBattleDamage = value; });
}
void LocalUserSettingReository::UpdateZoomCameraAndSave(bool value) {
    Switch(CustomEventName::OtherBattleSetting, "カメラ演出", value,
           [value] { Row().isEnabledZoomCamera = value; });
}
void LocalUserSettingReository::UpdateBattleTalkAndSave(bool value) {
    Switch(CustomEventName::OtherBattleSetting, "掛け合い", value,
           [value] { Row().isEnabledBattleTalk = value; });
}
// This and the next method share the notification event name; their parameters mean "stamina fully
// recovered" and "business finished". Only the preference is stored here; no notification is
// scheduled or cancelled.
void LocalUserSettingReository::UpdateStaminaLocalPushAndSave(bool value) {
    Switch(CustomEventName::OtherNotificationSetting, "スタミナ全回復", value,
           [value] { Row().isEnabledStaminaLocalPush = value; });
}
void LocalUserSettingReository::UpdateCafeSalesLocalPushAndSave(bool value) {
    Switch(CustomEventName::OtherNotificationSetting, "営業完了", value,
           [value] { Row().isEnabledCafeSalesLocalPush = value; });
}
// Stores and saves without reporting an event, so it does not go through Switch.
void LocalUserSettingReository::UpdateWatchCompletedAnimation(bool value) {
    Row().didWatchCompletedAnimation = value;
    SaveSync(true);
}

}  // namespace Tarvik
