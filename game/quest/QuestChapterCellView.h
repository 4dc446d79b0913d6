// A cell of the chapter list: category and name, challenge progress, the new mark, the time
// left, and the tap that opens the chapter's stages.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class MasterChapterEntity;

class QuestChapterCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestChapterCellView)
public:
    engine::Ref<engine::Node> newIcon;
    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Text> clearMissionCountText;
    engine::Ref<engine::Button> chapterButton;
    engine::Ref<engine::Node> periodObject;
    engine::Ref<engine::Text> periodText;

    // Binds the fields and starts the tap loop, once per cell.
    void Initialize();
    // A switched-off component's tasks stop: the tap loop starts again when the cell is shown.
    void OnEnable() override { Arm(); }
    // Stores a chapter (none changes nothing) and refreshes.
    void SetData(std::shared_ptr<MasterChapterEntity> chapter);
    void RefreshCellView();
    void SetTime();
    const std::shared_ptr<MasterChapterEntity>& MasterChapter() const { return masterChapter; }

    VORNEX_BIND_FIELDS(QuestChapterCellView, newIcon, categoryNameText, chapterNameText,
                       clearMissionCountText, chapterButton, periodObject, periodText)

private:
    void Arm();
    static engine::Task OnClickChapterButton(engine::Ref<QuestChapterCellView> self);

    std::shared_ptr<MasterChapterEntity> masterChapter;
    bool initialized_ = false;
    engine::TaskHandle loop_;
};

}  // namespace Tarvik
