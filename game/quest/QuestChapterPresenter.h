// The chapter list: the chapters of the chosen quest type open now, highest priority first.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/component/ComponentBase.h"
#include "game/quest/QuestCellList.h"
#include "game/quest/QuestChapterCellView.h"
#include "game/shell/core/enums/QuestType.h"

namespace Tarvik {

class QuestChapterPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestChapterPresenter)
public:
    engine::Ref<engine::ScrollRect> questChapterScroller;
    engine::Ref<QuestChapterCellView> questChapterCellView;
    engine::Ref<engine::Node> campaignStaminaObject;
    engine::Ref<engine::Node> campaignExpObject;

    void Initialize();
    // Lists the quest type's chapters; a type without a valid chapter lists nothing (the list
    // is emptied, so no other quest's chapters stay on it).
    void ReloadData(QuestType questType);

    const std::vector<std::shared_ptr<MasterChapterEntity>>& MasterChapterList() const {
        return masterChapterList;
    }
    std::vector<QuestChapterCellView*> Cells() const { return cells_.Cells(); }

    VORNEX_BIND_FIELDS(QuestChapterPresenter, questChapterScroller, questChapterCellView,
                       campaignStaminaObject, campaignExpObject)

private:
    std::vector<std::shared_ptr<MasterChapterEntity>> masterChapterList;
    QuestCellList<QuestChapterCellView> cells_;
};

}  // namespace Tarvik
