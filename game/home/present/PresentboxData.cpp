/*
 * Turns present rows into the texts, icon paths and new-character tests that the present box
 * shows. Rows from the repository are wrapped one by one, and each wrapper shares ownership of its
 * row. Titles and time texts are built anew on every call, the time left against the server clock,
 * while icon paths are cached until Dispose. A wrapper without a row still answers, with empty
 * texts, a 60-second wait and false.
 */
#include "game/home/present/PresentboxData.h"

#include <cstdio>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {
std::optional<PresentboxData::List> ToData(
    const std::optional<UserPresentBoxRepository::RowList>& rows) {
    // Null stays distinct from empty: no result gives null, while a result with zero rows gives an
    // empty list.
    if (!rows) return std::nullopt;
    PresentboxData::List out;
    for (const auto& row : *rows) out.push_back(std::make_shared<PresentboxData>(row));
    return out;
}

// Pads for clock times, so 7 becomes "07"; snprintf cuts off anything longer than the buffer
// instead of writing past it.
std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

std::optional<PresentboxData::List> PresentboxData::FindAllReceivable() {
    return ToData(UserPresentBoxRepository::FindListTab());
}

std::optional<PresentboxData::List> PresentboxData::FindAllHasReceived() {
    return ToData(UserPresentBoxRepository::FindHistoryTab());
}

std::string PresentboxData::GetTitle() const {
    if (!present_) return {};
    std::string name;
    switch (present_->RelationId()) {
        case RelationType::Item:
            // If the master row or its name is missing, the name stays empty and the title still
            // shows the quantity, such as "×3".
            if (auto item = MasterItemRepository::FindById(present_->RelationMasterId()))
                name = item->Name().value_or("");
            break;
        case RelationType::Character:
            if (auto character = MasterCharacterRepository::FindById(present_->RelationMasterId()))
                name = character->Name().value_or("");
            break;
        default:
            return {};
    }
    return name + "×" + std::to_string(present_->Quantity());
}

std::string PresentboxData::GetExpireDateToString(PresentboxViewType viewType) const {
    if (!present_) return {};
    // Month and day stay unpadded while the time is padded: April 3rd, 9:05 gives "4/3 09:05".
    if (viewType == PresentboxViewType::History) {
        const auto& at = present_->ReceivedDate();
        return std::to_string(at.Month()) + "/" + std::to_string(at.Day()) + " " +
               TwoDigits(at.Hour()) + ":" + TwoDigits(at.Minute());
    }
    constexpr std::int64_t kSecond = Vornex::DateTime::kTicksPerSecond;
    // Clamped at zero, so a present past its date reads "あと0分" rather than a negative time.
    const std::int64_t left =
        std::max<std::int64_t>(0, present_->ExpireDate().TicksSince(Vornex::ServerTime::Now()));
    // Only the largest unit that is not zero is shown, rounded down. With 90 minutes left, days is
    // 0 and hours is 1, which gives "あと1時間"; with 47 hours left, days is 1 and the other 23 hours
    // are dropped.
    const std::int64_t days = left / Vornex::DateTime::kTicksPerDay;
    const std::int64_t hours = left / (3600 * kSecond) % 24;
    const std::int64_t minutes = left / (60 * kSecond) % 60;
    if (days >= 1) return "あと" + std::to_string(days) + "日";
    if (hours >= 1) return "あと" + std::to_string(hours) + "時間";
    return "あと" + std::to_string(minutes) + "分";
}

int PresentboxData::SecondsToNextMinute() const {
    if (!present_) return 60;
    const std::int64_t left = present_->ExpireDate().TicksSince(Vornex::ServerTime::Now());
    if (left <= 0) return 60;
    // The extra second carries the wait past the minute boundary. With 125 seconds left the result
    // is 5 + 1 = 6, after which 119 seconds remain and the minute count drops from 2 to 1. The
    // result lies between 1 and 60, so a caller that waits on it cannot spin.
    return static_cast<int>(left / Vornex::DateTime::kTicksPerSecond % 60) + 1;
}

// A row of another kind caches an empty string, so the kind is tested once. The returned reference
// points into the cache and is dead after Dispose.
const std::string& PresentboxData::GetItemIconSprite() {
    if (!itemIconSprite_)
        itemIconSprite_ = present_ && present_->RelationId() == RelationType::Item
                              ? "Icon/item_" + std::to_string(present_->RelationMasterId())
                              : std::string();
    return *itemIconSprite_;
}

const std::string& PresentboxData::GetCharacterIconSprite() {
    if (!characterIconSprite_)
        characterIconSprite_ = present_ && present_->RelationId() == RelationType::Character
                                   ? "Icon/chara_" + std::to_string(present_->RelationMasterId())
                                   : std::string();
    return *characterIconSprite_;
}

// Drops only the cached paths; the row stays, so the object remains usable and works the paths out
// again when asked.
void PresentboxData::Dispose() {
    itemIconSprite_.reset();
    characterIconSprite_.reset();
}

bool PresentboxData::IsNewCharacter(const std::optional<StorageList>& beforeUserStorageList) const {
    if (!present_ || present_->RelationId() != RelationType::Character) return false;
    const std::int64_t characterId = present_->RelationMasterId();
    // The receive reply leaves the group table alone: this is the state before the receive.
    if (UserCharacterGroupRepository::FindByCharacterId(characterId)) return false;
    // Without a snapshot there are no storage rows to check, so the missing group row alone
    // decides that the character is new.
    if (!beforeUserStorageList) return true;
    for (const auto& row : *beforeUserStorageList)
        if (row && row->CharacterId() == characterId) return false;
    return true;
}

bool PresentboxData::FirstTimeScenarioExists(
    const std::shared_ptr<MasterCharacterEntity>& character) {
    return character && MasterFirstTimeScenarioRepository::FindByCharacterId(character->Id());
}

}  // namespace Tarvik
