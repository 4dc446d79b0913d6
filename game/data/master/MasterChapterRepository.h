// The master table of Chapter rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterChapterRepository final
    : public MasterRepositoryBase<MasterChapterEntity, MasterChapterRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHAPTER_COLUMNS)

    static std::optional<RowList> FindAllStory();
    static bool ExistStory() { return FindAllStory().has_value(); }
    static std::optional<RowList> FindAllSpecial();
    static bool ExistSpecial() { return FindAllSpecial().has_value(); }
    // The chapters of the quest the player may enter now; null when the quest has none.
    static std::optional<RowList> FindAllValidDataByQuestType(QuestType questType);
};

}  // namespace Tarvik
