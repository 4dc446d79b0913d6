#include "game/shell/ui/presenter/QuestViewCallbackManager.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace Tarvik {

QuestViewCallbackManager& QuestViewCallbackManager::Current() {
    return engine::Runtime::Get().Service<QuestViewCallbackManager>();
}

void QuestViewCallbackManager::Initialize(QuestCallback onClickQuest,
                                          ChapterCallback onClickChapter,
                                          StageCallback onClickStage,
                                          PlainCallback onClickNextStage,
                                          PlainCallback onClickOnceAgain) {
    auto& self = Current();
    self.onClickQuestButton_ = std::move(onClickQuest);
    self.onClickChapterButton_ = std::move(onClickChapter);
    self.onClickStageButton_ = std::move(onClickStage);
    self.onClickNextStageButton_ = std::move(onClickNextStage);
    self.onClickOnceAgainButton_ = std::move(onClickOnceAgain);
}

void QuestViewCallbackManager::Dispose() {
    Initialize({}, {}, {}, {}, {});
}

QuestViewCallbackManager::QuestCallback& QuestViewCallbackManager::OnClickQuestButton() {
    return Current().onClickQuestButton_;
}
QuestViewCallbackManager::ChapterCallback& QuestViewCallbackManager::OnClickChapterButton() {
    return Current().onClickChapterButton_;
}
QuestViewCallbackManager::StageCallback& QuestViewCallbackManager::OnClickStageButton() {
    return Current().onClickStageButton_;
}
QuestViewCallbackManager::PlainCallback& QuestViewCallbackManager::OnClickNextStageButton() {
    return Current().onClickNextStageButton_;
}
QuestViewCallbackManager::PlainCallback& QuestViewCallbackManager::OnClickOnceAgainButton() {
    return Current().onClickOnceAgainButton_;
}

}  // namespace Tarvik
