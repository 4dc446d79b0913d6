/*
 * Decides which chapters the player may enter and picks the chapter music.
 * FindAllValidDataByQuestType puts a chapter through its date window, its release stage and its
 * weekday, in that order, with a single time. The checks without a parameter read the server clock
 * and hand it to their At versions, which suit a caller that tests several rules at one moment.
 */
#include "game/data/master/MasterChapterEntity.h"

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

bool MasterChapterEntity::IsOpen() const {
    return IsOpenAt(Vornex::ServerTime::Now());
}

bool MasterChapterEntity::IsOpenAt(const Vornex::DateTime& now) const {
    if (!startDateCache_.IsDate(startDate) || !endDateCache_.IsDate(endDate)) return false;
    return StartDate() <= now && EndDate() >= now;
}

int MasterChapterEntity::GameDayOfWeek(const Vornex::DateTime& now) {
    // Day 0 of the tick count, 0001-01-01, was a Monday. The server clock's own value is
    // used as it stands: no time zone is applied.
    auto days = now.Ticks() / Vornex::DateTime::kTicksPerDay;
    // A remainder of 0 becomes 1, Monday, and 6 becomes 7, Sunday.
    int day = static_cast<int>(days % 7) + 1;
    // Wednesday 03:00 gives 2, and Monday 04:59 wraps to 7 rather than 0.
    if (now.Hour() < kDayRolloverHour) day = day == 1 ? 7 : day - 1;
    return day;
}

bool MasterChapterEntity::IsOpenByDayOfWeek() const {
    return IsOpenByDayOfWeekAt(Vornex::ServerTime::Now());
}

bool MasterChapterEntity::IsOpenByDayOfWeekAt(const Vornex::DateTime& now) const {
    // None is refused here, so a caller that takes None as no weekday limit must test for it
    // first, as FindAllValidDataByQuestType does.
    if (playableDayofweekTypeId == PlayableDayofweekType::None) return false;
    // The enum's numeric values must follow the same Monday 1 to Sunday 7 numbering.
    return GameDayOfWeek(now) == static_cast<int>(playableDayofweekTypeId);
}

std::string MasterChapterEntity::BgmClipName() const {
    // Ids other than 1001 to 1003 keep this default; the bgm column is not read here.
    SoundNameEnum sound = SoundNameEnum::BgmChapter004;
    if (id == 1001) sound = SoundNameEnum::BgmChapter001;
    if (id == 1002) sound = SoundNameEnum::BgmChapter002;
    if (id == 1003) sound = SoundNameEnum::BgmChapter003;
    return std::string(SoundNameEnumExtensions::ClipName(sound));
}

void MasterChapterEntity::PlayBGM() const {
    if (auto* sound = SoundManager::Instance()) sound->Play(BgmClipName());
}

std::optional<MasterChapterRepository::RowList> MasterChapterRepository::FindAllStory() {
    static const Predicate test = [](const MasterChapterEntity& row) {
        return row.QuestTypeId() == QuestType::Story;
    };
    return FindAllBy(test);
}

std::optional<MasterChapterRepository::RowList> MasterChapterRepository::FindAllSpecial() {
    static const Predicate test = [](const MasterChapterEntity& row) {
        return row.QuestTypeId() == QuestType::Special;
    };
    return FindAllBy(test);
}

std::optional<MasterChapterRepository::RowList>
MasterChapterRepository::FindAllValidDataByQuestType(QuestType questType) {
    auto chapters = FindAllByQuestTypeId(questType);
    if (!chapters) return std::nullopt;
    // One reading of the clock decides the whole list.
    auto now = Vornex::ServerTime::Now();
    RowList out;
    for (auto& chapter : *chapters) {
        if (!chapter->IsOpenAt(now)) continue;
        // A release stage id of 0 or less means no stage condition.
        if (chapter->ReleaseStageId() > 0 &&
            !UserStageRepository::IsReleased(chapter->ReleaseStageId()))
            continue;
        if (chapter->PlayableDayofweekTypeId() == PlayableDayofweekType::None ||
            chapter->IsOpenByDayOfWeekAt(now))
            out.push_back(chapter);
    }
    return out;
}

}  // namespace Tarvik
