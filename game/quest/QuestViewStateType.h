// The view the quest screen shows: the quest top, the chapter list, the stage list or the detail.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_QUEST_VIEW_STATE_TYPE_VALUES(X) \
    X(Quest, 1)                                \
    X(Chapter, 2)                              \
    X(Stage, 3)                                \
    X(Detail, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(QuestViewStateType, TARVIK_QUEST_VIEW_STATE_TYPE_VALUES)

class ExQuestViewStateType {
public:
    ExQuestViewStateType() = delete;
    static bool IsQuest(QuestViewStateType t) { return t == QuestViewStateType::Quest; }
    static bool IsChapter(QuestViewStateType t) { return t == QuestViewStateType::Chapter; }
    static bool IsStage(QuestViewStateType t) { return t == QuestViewStateType::Stage; }
    static bool IsDetail(QuestViewStateType t) { return t == QuestViewStateType::Detail; }
};

}  // namespace Tarvik
