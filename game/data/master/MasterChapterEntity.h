// A row of the master chapters: a chapter of a quest with its window, weekday and release stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ext/DateTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/ChapterRewardResetType.h"
#include "game/shell/core/enums/PlayableDayofweekType.h"
#include "game/shell/core/enums/QuestType.h"

#define TARVIK_MASTER_CHAPTER_COLUMNS(COL, DATE)                                           \
    COL(std::optional<std::string>, name, Name)                                            \
    COL(std::optional<std::string>, categoryName, CategoryName)                            \
    COL(::Tarvik::QuestType, questTypeId, QuestTypeId)                                     \
    DATE(startDate, StartDate)                                                             \
    DATE(endDate, EndDate)                                                                 \
    COL(::Tarvik::ChapterRewardResetType, rewardResetTypeId, RewardResetTypeId)            \
    COL(::Tarvik::PlayableDayofweekType, playableDayofweekTypeId, PlayableDayofweekTypeId) \
    COL(std::int32_t, backgroundImageId, BackgroundImageId)                                \
    COL(std::int32_t, priority, Priority)                                                  \
    COL(std::int64_t, releaseStageId, ReleaseStageId)                                      \
    COL(std::optional<std::string>, bgm, Bgm)                                              \
    COL(std::int64_t, miniCharacterId, MiniCharacterId)                                    \
    COL(bool, isDisplayTime, IsDisplayTime)

namespace Tarvik {

class MasterChapterEntity final : public Vornex::EntityBase<MasterChapterEntity> {
    TARVIK_MASTER_ROW(MasterChapterEntity, TARVIK_MASTER_CHAPTER_COLUMNS, true)

    // Within both bounds, inclusive, on one reading of the server clock; a bound that is no
    // date keeps the chapter closed.
    bool IsOpen() const;
    bool IsOpenAt(const Vornex::DateTime& now) const;
    // The game day of one reading of the server clock is the chapter's weekday; never for None.
    bool IsOpenByDayOfWeek() const;
    bool IsOpenByDayOfWeekAt(const Vornex::DateTime& now) const;
    // Monday 1 … Sunday 7, the hours before 05:00 counting as the previous day.
    static constexpr int kDayRolloverHour = 5;
    static int GameDayOfWeek(const Vornex::DateTime& now);
    // Plays the chapter music chosen by the chapter id.
    void PlayBGM() const;
    std::string BgmClipName() const;
};

}  // namespace Tarvik
