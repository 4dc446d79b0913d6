// The quest screen's registered actions that other screens run: the quest type, chapter and
// stage choices its own views run, and the next-stage and once-again actions of the battle
// result and the scenario's hand-back.
#pragma once

#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "game/shell/core/enums/QuestType.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace Tarvik {

class MasterChapterEntity;
class MasterStageEntity;

class QuestViewCallbackManager {
public:
    using QuestCallback = std::function<engine::Task(QuestType)>;
    using ChapterCallback = std::function<engine::Task(std::shared_ptr<MasterChapterEntity>)>;
    using StageCallback = std::function<engine::Task(std::shared_ptr<MasterStageEntity>)>;
    using PlainCallback = std::function<engine::Task()>;

    explicit QuestViewCallbackManager(engine::Runtime&) {}

    // Set when the quest level starts, emptied when the player leaves it; empty while no quest
    // level has set them. A new Initialize overwrites all five.
    static void Initialize(QuestCallback onClickQuest, ChapterCallback onClickChapter,
                           StageCallback onClickStage, PlainCallback onClickNextStage,
                           PlainCallback onClickOnceAgain);
    static void Dispose();

    static QuestCallback& OnClickQuestButton();
    static ChapterCallback& OnClickChapterButton();
    static StageCallback& OnClickStageButton();
    static PlainCallback& OnClickNextStageButton();
    static PlainCallback& OnClickOnceAgainButton();

private:
    static QuestViewCallbackManager& Current();

    QuestCallback onClickQuestButton_;
    ChapterCallback onClickChapterButton_;
    StageCallback onClickStageButton_;
    PlainCallback onClickNextStageButton_;
    PlainCallback onClickOnceAgainButton_;
};

}  // namespace Tarvik
