/*
 * Chooses the file name of a voice clip for a character in a given situation. The public getters
 * differ only in the row test they build, and they all end in Pick, which filters the table and
 * draws one match. Cafe, growth, forge and join pass a fixed category through the battle getter,
 * while the home and birthday getters also test the open type or the day. No getter looks at
 * isShow.
 */
#include "game/data/master/MasterCharacterVoiceRepository.h"

#include "framework/random/ExRandom.h"
#include "framework/time/ServerTime.h"

namespace Tarvik {

namespace {
using Row = MasterCharacterVoiceEntity;

// Packs the server's date into one number comparable with openDay: 5 March gives 305 and 25
// December gives 1225. The smallest result is 101, so a row with openDay 0 never matches a date.
std::int32_t Today() {
    auto now = Vornex::ServerTime::Now();
    return now.Month() * 100 + now.Day();
}
}  // namespace

// Both random sources must exclude the upper bound, because the drawn number indexes the list
// directly: with three rows it has to be 0, 1 or 2. A drawn row without a file name gives empty
// text, just as no matching row does.
std::string MasterCharacterVoiceRepository::Pick(const Predicate& test, Vornex::IRandom* random) {
    auto rows = FindAllBy(test);
    if (!rows) return {};
    int count = static_cast<int>(rows->size());
    int index = random ? random->Next(0, count) : Vornex::ExRandom::Range(0, count);
    return (*rows)[static_cast<std::size_t>(index)]->VoiceFileName().value_or("");
}

std::string MasterCharacterVoiceRepository::GetHomeVoiceNameByCharacterId(std::int64_t chacaterId,
                                                                          Vornex::IRandom* random) {
    return Pick(
        [chacaterId](const Row& r) {
            // Open type 1 keeps out the player-birthday rows, which share the Home category but
            // carry open type 2.
            return r.CharacterId() == chacaterId &&
                   r.VoiceCategoryType() == VoiceCategoryType::Home && r.VoiceOpenTypeId() == 1;
        },
        random);
}

std::string MasterCharacterVoiceRepository::GetCafeVoiceNameByCharacterId(std::int64_t characterId,
                                                                          Vornex::IRandom* random) {
    return GetBattleVoiceNameByCharacterId(characterId, VoiceCategoryType::Cafe, random);
}

std::string MasterCharacterVoiceRepository::GetBattleVoiceNameByCharacterId(
    std::int64_t chacaterId, VoiceCategoryType category, Vornex::IRandom* random) {
    return Pick(
        [chacaterId, category](const Row& r) {
            return r.CharacterId() == chacaterId && r.VoiceCategoryType() == category;
        },
        random);
}

std::string MasterCharacterVoiceRepository::GetGrowthVoiceNameByCharacterId(
    std::int64_t chacaterId, Vornex::IRandom* random) {
    return GetBattleVoiceNameByCharacterId(chacaterId, VoiceCategoryType::Strengthen, random);
}

std::string MasterCharacterVoiceRepository::GetForgeVoiceNameByCharacterId(
    std::int64_t chacaterId, Vornex::IRandom* random) {
    return GetBattleVoiceNameByCharacterId(chacaterId, VoiceCategoryType::Forge, random);
}

std::string MasterCharacterVoiceRepository::GetJoinVoiceNameByCharacterId(std::int64_t chacaterId,
                                                                          Vornex::IRandom* random) {
    return GetBattleVoiceNameByCharacterId(chacaterId, VoiceCategoryType::Join, random);
}

std::string MasterCharacterVoiceRepository::GetBirthdayVoiceNameByCharacterId(
    std::int64_t chacaterId, Vornex::IRandom* random) {
    // Read once before the search, so every row is compared with the same day even if midnight
    // passes meanwhile.
    auto today = Today();
    return Pick(
        [chacaterId, today](const Row& r) {
            // The open type is not tested here, so a Home row of type 1 dated today can be drawn
            // by this getter and by the plain home one.
            return r.CharacterId() == chacaterId &&
                   r.VoiceCategoryType() == VoiceCategoryType::Home && r.OpenDay() == today;
        },
        random);
}

std::string MasterCharacterVoiceRepository::GetPlayerBirthdayVoiceNameByCharacterId(
    std::int64_t chacaterId, Vornex::IRandom* random) {
    return Pick(
        [chacaterId](const Row& r) {
            // Matches on open type 2 with no day set; whether today is the player's birthday is
            // for the caller to decide.
            return r.CharacterId() == chacaterId &&
                   r.VoiceCategoryType() == VoiceCategoryType::Home && r.VoiceOpenTypeId() == 2 &&
                   r.OpenDay() == 0;
        },
        random);
}

std::string MasterCharacterVoiceRepository::GetEventVoiceNameByCharacterId(
    std::int64_t chacaterId, Vornex::IRandom* random) {
    // Event clips go through the same date match as birthdays, so both draw from the same rows on
    // a given day.
    return GetBirthdayVoiceNameByCharacterId(chacaterId, random);
}

}  // namespace Tarvik
