/*
 * Gives static access to the single device record. Getters use FirstOrNull and answer a default
 * when there is no row, so reading never creates one. Saves go through Record, which adds a
 * missing row, and then write the table at once; DisableFirstTimeDownload alone leaves a missing
 * row missing. The rank checks compare the stored last rank with the account's current rank to
 * notice a limit just crossed.
 */
#include "game/data/local/LocalUserRepository.h"

#include "framework/ext/CultureInfo.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

namespace {
// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop. An empty search text would match everywhere and is turned away first.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    if (from.empty() || from == to) return text;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

// The shared pointer is dropped on return, so the reference holds only while the table keeps the
// row. Use it at once and do not store it.
LocalUserEntity& LocalUserRepository::Record() {
    return *FirstOrAdd();
}

std::string LocalUserRepository::UuId() {
    auto row = FirstOrNull();
    return row ? row->Uuid() : std::string();
}
std::optional<std::string> LocalUserRepository::SessionId() {
    auto row = FirstOrNull();
    // The two empty answers differ: no row gives an empty string, while a row without a session
    // gives nullopt.
    return row ? row->SessionId() : std::optional<std::string>(std::string());
}
std::int32_t LocalUserRepository::LastSelectPartyNumber() {
    auto row = FirstOrNull();
    return row ? row->LastSelectPartyNumber() : 0;
}
std::int32_t LocalUserRepository::LastRank() {
    auto row = FirstOrNull();
    return row ? row->LastRank() : 0;
}

std::optional<Vornex::DateTime> LocalUserRepository::ParseLoginTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The present format does not depend on the culture, so it is tried before any separator is
    // replaced.
    if (auto parsed = Vornex::DateTime::TryParse(text)) return parsed;
    // Earlier builds wrote the device culture's default text.
    const auto& culture = Vornex::CultureInfo::CurrentCulture();
    // With a date separator of "." the text 2020.12.24 18:30 becomes 2020/12/24 18:30. The culture
    // is the one at reading time, so text written under another may still fail and give nullopt.
    auto normal = Replaced(Replaced(text, culture.dateSeparator, "/"), culture.timeSeparator, ":");
    return Vornex::DateTime::TryParse(normal);
}

std::optional<Vornex::DateTime> LocalUserRepository::LoginTime() {
    auto row = FirstOrNull();
    if (!row) return std::nullopt;
    // Missing record, empty text and unreadable text all come out as nullopt.
    return ParseLoginTime(row->LoginTimeText());
}

GameState LocalUserRepository::GameStateInTutorial() {
    auto row = FirstOrNull();
    // Without a row the answer is the state whose value is zero.
    return row ? row->GameStateInTutorial() : GameState{};
}
GameState LocalUserRepository::CurrentGameStateInTutorial() {
    return GameStateInTutorial();
}
bool LocalUserRepository::IsNewUser() {
    auto row = FirstOrNull();
    // Saving any other field also creates the row, so the uuid decides and not the row's
    // existence.
    return !row || row->Uuid().empty();
}
bool LocalUserRepository::HasMigrated() {
    auto row = FirstOrNull();
    return row && row->HasMigrated();
}
bool LocalUserRepository::ShouldGetUserData() {
    auto row = FirstOrNull();
    return row && row->ShouldGetUserData();
}
bool LocalUserRepository::IsDownloadedFirstTime() {
    auto row = FirstOrNull();
    return row && row->IsDownloadedFirstTime();
}
bool LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType type) {
    auto row = FirstOrNull();
    // While IsExam() holds, help counts as unread whatever is stored.
    if (!row || AppConfig::IsExam()) return false;
    return row->GetReadHelp(type);
}

void LocalUserRepository::SaveUUId(const engine::JsonValue& result) {
    // Stays empty if the result is no dictionary or has no usable uuid. The empty value is saved
    // too, and IsNewUser is then true.
    std::string uuid;
    if (result.IsDict())
        if (auto* value = result.AsDict()->Find("uuid")) uuid = value->TextForm().value_or("");
    SaveUUId(uuid);
}
// Replaces the uuid alone; the session id, last rank and flags of the record stay.
void LocalUserRepository::SaveUUId(const std::string& uuid) {
    Record().SetUuid(uuid);
    SaveSync(true);
}
void LocalUserRepository::SaveSessionId(const std::optional<std::string>& sessionId) {
    Record().SetSessionId(sessionId);
    SaveSync(true);
}
void LocalUserRepository::SaveLastSelectPartyNumber(std::int32_t number) {
    Record().SetLastSelectPartyNumber(number);
    SaveSync(true);
}
void LocalUserRepository::SaveLastRank(std::int32_t rank) {
    Record().SetLastRank(rank);
    SaveSync(true);
}
void LocalUserRepository::SaveShouldGetUserData(bool value) {
    Record().EnableShouldGetUserData(value);
    SaveSync(true);
}
void LocalUserRepository::SaveGameStateInTutorial(GameState state) {
    Record().SetGameStateInTutorial(state);
    SaveSync(true);
}
void LocalUserRepository::SaveReadHelp(GameExplanationType type) {
    Record().SetReadHelp(type);
    SaveSync(true);
}
void LocalUserRepository::SetMigrationFlag(bool value) {
    Record().SetMigrationFlag(value);
    SaveSync(true);
}
void LocalUserRepository::CompletedFirstTimeDownlad() {
    Record().CompletedFirstTimeDownlad();
    SaveSync(true);
}
bool LocalUserRepository::HasSentTutorialCompletion() {
    auto row = FirstOrNull();
    return row && row->HasSentTutorialCompletion();
}
void LocalUserRepository::SaveSentTutorialCompletion() {
    Record().SetHasSentTutorialCompletion(true);
    SaveSync(true);
}
bool LocalUserRepository::HasAgreedTerms() {
    auto row = FirstOrNull();
    return row && row->HasAgreedTerms();
}
void LocalUserRepository::SaveAgreedTerms(bool value) {
    Record().SetHasAgreedTerms(value);
    SaveSync(true);
}
void LocalUserRepository::SaveLoginTime(const Vornex::DateTime& timeStamp) {
    Record().SetLoginTime(timeStamp);
    SaveSync(true);
}
void LocalUserRepository::DisableFirstTimeDownload() {
    auto row = FirstOrNull();
    // A missing row already reads as not downloaded, so there is nothing to clear.
    if (!row) return;
    row->DisableFirstTimeDownload();
    SaveSync(true);
}

// True when the target lies above the stored last rank and not above the account's current one.
// With 9 stored and 12 current, targets 10 to 12 pass, while 9 and 13 do not. Call it before
// SaveLastRank stores the new rank, after which the same targets fail. No account row gives false.
bool LocalUserRepository::IsRangeUserRankRequired(std::int32_t targetRank) {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return LastRank() < targetRank && user && user->Rank() >= targetRank;
}
bool LocalUserRepository::IsChangeNumberOfPartyByUserRank() {
    // Reads one constant for each party count, from UserRankRequiredFor4Parties to
    // UserRankRequiredFor10Parties. Crossing several limits at once still gives a single true.
    for (int parties = 4; parties <= 10; ++parties) {
        auto key = "UserRankRequiredFor" + std::to_string(parties) + "Parties";
        if (IsRangeUserRankRequired(MasterGameConstantRepository::IntValue(key))) return true;
    }
    return false;
}
// Tells that the limit was just crossed, not that the cafe is open: it turns false again once the
// new rank is saved.
bool LocalUserRepository::IsOpenedCafeByUserRank() {
    return IsRangeUserRankRequired(
        MasterGameConstantRepository::IntValue("UserRankRequiredForEnablingCafe"));
}

}  // namespace Tarvik
