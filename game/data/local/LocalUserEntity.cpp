/*
 * Changes the device record in memory and formats texts from it; saving is left to the repository.
 * DisableFirstTimeDownload also consults the account table, and the selected stages live in a
 * runtime service, outside the saved row.
 */
#include "game/data/local/LocalUserEntity.h"

#include "engine/runtime/Runtime.h"
#include "framework/ext/CultureInfo.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

namespace {
// The quest map's selected stages live as long as the runtime.
struct SelectedStageMap {
    explicit SelectedStageMap(engine::Runtime&) {}
    std::map<std::int64_t, std::int64_t> stages;
};

// Adds zeros on the left up to width and never shortens: Pad(1234, 7) gives 0001234. The value
// must not be negative, or the zeros would precede the minus sign.
std::string Pad(std::int64_t value, int width) {
    auto text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}
}  // namespace

LocalUserEntity& LocalUserEntity::SetUuid(std::string value) {
    uuid = std::move(value);
    return *this;
}
LocalUserEntity& LocalUserEntity::SetSessionId(std::optional<std::string> value) {
    sessionId = std::move(value);
    return *this;
}
LocalUserEntity& LocalUserEntity::SetLastSelectPartyNumber(std::int32_t value) {
    lastSelectPartyNumber = value;
    return *this;
}
LocalUserEntity& LocalUserEntity::SetLastRank(std::int32_t value) {
    lastRank = value;
    return *this;
}
LocalUserEntity& LocalUserEntity::SetMigrationFlag(bool value) {
    hasMigrated = value;
    return *this;
}

void LocalUserEntity::SetLoginTime(const Vornex::DateTime& timeStamp) {
    // The quoted separators are literal and the culture is fixed, so the text does not vary with
    // the device's language.
    auto whole = timeStamp.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss",
                                    Vornex::CultureInfo::InvariantCulture());
    // The remainder is the fraction of the second in ticks. Without padding, 50000 ticks would
    // read as .50000, half a second, instead of .0050000.
    loginTime = whole + "." + Pad(timeStamp.Ticks() % Vornex::DateTime::kTicksPerSecond, 7);
}
void LocalUserEntity::SetGameStateInTutorial(GameState state) {
    gameStateInTutorial = state;
}
void LocalUserEntity::CompletedFirstTimeDownlad() {
    isDownloadedFirstTime = true;
}
void LocalUserEntity::EnableShouldGetUserData(bool value) {
    shouldGetUserData = value;
}

void LocalUserEntity::SetReadHelp(GameExplanationType type) {
    // Other types change nothing. A further help page needs its own column and a branch both here
    // and in GetReadHelp.
    if (type == GameExplanationType::QuestTop) isReadHelpForQuestTop = true;
    if (type == GameExplanationType::Home) isReadHelpForHome = true;
}
bool LocalUserEntity::GetReadHelp(GameExplanationType type) const {
    if (type == GameExplanationType::QuestTop) return isReadHelpForQuestTop;
    if (type == GameExplanationType::Home) return isReadHelpForHome;
    return false;
}

void LocalUserEntity::DisableFirstTimeDownload() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without an account row the flag is kept as it is.
    if (user && user->IsTutorialState()) isDownloadedFirstTime = false;
}

std::string LocalUserEntity::ToInquiryString() const {
    // The labels mean last rank and last login time. The login text goes out as stored, without
    // parsing.
    return "uuid : " + uuid + "\n" + "最終ランク : " + std::to_string(lastRank) + "\n" +
           "最終ログイン時間 : " + loginTime + "\n";
}

std::map<std::int64_t, std::int64_t>& LocalUserEntity::SelectedStages() {
    // The reference leads into the shared map, so it must not be kept beyond the runtime's life.
    return engine::Runtime::Get().Service<SelectedStageMap>().stages;
}
void LocalUserEntity::ChangeSelectedStage(std::int64_t chapterId, std::int64_t stage) {
    // Adds the chapter on its first selection and overwrites its stage later.
    SelectedStages()[chapterId] = stage;
}

}  // namespace Tarvik
