// The album's story pages: the chapters reached (the prologue first), the stages of one
// chapter with their before- and after-battle scenarios, and their event twins.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/QuestType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

// Incomplete types are enough for the shared pointers and references below; code that reads a row
// has to include the entity's own header.
class MasterChapterEntity;
class MasterScenarioEntity;
class MasterStageEntity;

// One row of the story chapter list, in one of two forms: a master chapter or the prologue. Either
// Initialize may be called again to change the form, as the click loop is started just once.
class AlbumScenarioChapterCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumScenarioChapterCellPresenter)
public:
    static constexpr const char* kPrologueCategory = "序章";
    static constexpr const char* kPrologueName = "羅城門の蜘蛛";

    engine::Ref<engine::Text> chapterCategoryText;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Button> chapterButton;
    // Null for the prologue cell.
    std::shared_ptr<MasterChapterEntity> masterChapter;

    void Initialize(std::shared_ptr<MasterChapterEntity> chapter);
    void InitializeForTutorialScenario();

    VORNEX_PRESENTER_FIELDS(AlbumScenarioChapterCellPresenter, chapterCategoryText, chapterNameText,
                            chapterButton)

private:
    engine::Task OnClickChapter();
    // Makes a tap send chapter id 0; set by the tutorial form and cleared by the chapter form.
    bool prologue_ = false;
    // True once the button is subscribed, and never reset.
    bool looping_ = false;
};

// The list of story chapters. Loading the view fills it, and the default album figure returns when
// the view becomes active.
class AlbumStoryTopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumStoryTopPresenter)
public:
    // Cloned for each row and kept hidden itself.
    engine::Ref<AlbumScenarioChapterCellPresenter> chapterCellTemplate;
    engine::Ref<engine::Node> contentRoot;

    // The prologue cell, then one cell per released chapter of the quest type; once.
    void Initialize(QuestType questType);
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    // In display order, with the prologue first when it could be cloned.
    const std::vector<engine::Ref<AlbumScenarioChapterCellPresenter>>& Cells() const {
        return cells_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumStoryTopPresenter, chapterCellTemplate, contentRoot)

private:
    std::vector<engine::Ref<AlbumScenarioChapterCellPresenter>> cells_;
    bool initialized_ = false;
};

// One stage of a chapter, or one prologue scenario, with a button for the part before the battle
// and one for the part after it. The owning page initializes each clone once.
class AlbumStoryCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumStoryCellPresenter)
public:
    engine::Ref<engine::Text> storyNumberText;
    engine::Ref<engine::Text> storyNameText;
    engine::Ref<engine::Button> previouslyBattleButton;
    engine::Ref<engine::Button> afterBattleButton;
    // Shown beside the after button while the ending exists but the stage is not cleared.
    engine::Ref<engine::Node> afterBattleDummyObject;
    // Stays null in a prologue cell.
    std::shared_ptr<MasterStageEntity> masterStage;

    // Whether a stage gets a cell: played, and with story scenarios to show.
    static bool IsListed(const MasterStageEntity& stage);
    // Destroys its own node if the stage was never played or has no story scenario, so ask
    // IsListed before keeping the cell.
    void Initialize(std::shared_ptr<MasterStageEntity> stage);
    void InitializeForTutorialScenario(std::shared_ptr<MasterScenarioEntity> scenario);
    // The scenarios the two buttons play (0 for none).
    std::int64_t BeforeScenarioId() const { return beforeId_; }
    // Already set while the ending is locked; ask IsAfterBattleOpen whether it can be played.
    std::int64_t AfterScenarioId() const { return afterId_; }
    bool IsAfterBattleOpen() const { return afterOpen_; }

    VORNEX_PRESENTER_FIELDS(AlbumStoryCellPresenter, storyNumberText, storyNameText,
                            previouslyBattleButton, afterBattleButton, afterBattleDummyObject)

private:
    engine::Task OnClickBefore();
    engine::Task OnClickAfter();
    std::int64_t beforeId_ = 0;
    std::int64_t afterId_ = 0;
    // False both for a locked ending and for a stage that has none.
    bool afterOpen_ = false;
};

// The stages of one chapter, or the prologue's scenarios. A page instance is filled once and
// cannot switch between the two afterwards.
class AlbumStorySelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumStorySelectPresenter)
public:
    engine::Ref<AlbumStoryCellPresenter> storyCellTemplate;
    engine::Ref<engine::Node> contentRoot;
    // Null when the page shows the prologue.
    std::shared_ptr<MasterChapterEntity> masterChapter;

    void Initialize(std::shared_ptr<MasterChapterEntity> chapter);
    // The prologue's scenarios 1 to 5 (those the master has).
    void InitializeForTutorialScenario();
    // The entrance: a chapter id, or 0 for the prologue.
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t chapterId);
    const std::vector<engine::Ref<AlbumStoryCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(AlbumStorySelectPresenter, storyCellTemplate, contentRoot)

private:
    // Null when the template or the content root is missing; the callers then stop adding cells.
    AlbumStoryCellPresenter* NewCell();
    std::vector<engine::Ref<AlbumStoryCellPresenter>> cells_;
    bool initialized_ = false;
};

// ---- the event twins ----

class AlbumEventChapterCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEventChapterCellPresenter)
public:
    engine::Ref<engine::Text> chapterCategoryText;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Button> chapterButton;
    // Read when the button is tapped; while it is null, taps open nothing.
    std::shared_ptr<MasterChapterEntity> masterChapter;

    void Initialize(std::shared_ptr<MasterChapterEntity> chapter);

    VORNEX_PRESENTER_FIELDS(AlbumEventChapterCellPresenter, chapterCategoryText, chapterNameText,
                            chapterButton)

private:
    engine::Task OnClickChapter();
    // Keeps a repeated Initialize from subscribing the button twice.
    bool looping_ = false;
};

// The event counterpart of the story top page, without a prologue cell and without a change of the
// album figure.
class AlbumEventTopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEventTopPresenter)
public:
    engine::Ref<AlbumEventChapterCellPresenter> chapterCellTemplate;
    engine::Ref<engine::Node> contentRoot;
    QuestType questType = QuestType::Special;

    // Lists the released special chapters, whatever quest type is passed.
    void Initialize(QuestType questType);
    engine::Task ViewDidLoad() override;
    const std::vector<engine::Ref<AlbumEventChapterCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(AlbumEventTopPresenter, chapterCellTemplate, contentRoot)

private:
    std::vector<engine::Ref<AlbumEventChapterCellPresenter>> cells_;
    bool initialized_ = false;
};

// Like the story cell, but it takes scenarios of any category and hides a locked ending instead of
// showing a dummy.
class AlbumEventCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEventCellPresenter)
public:
    engine::Ref<engine::Text> eventNumberText;
    engine::Ref<engine::Text> eventNameText;
    engine::Ref<engine::Button> previouslyBattleButton;
    engine::Ref<engine::Button> afterBattleButton;
    std::shared_ptr<MasterStageEntity> masterStage;

    static bool IsListed(const MasterStageEntity& stage);
    // Has the same self-destroying case as the story cell, so IsListed comes first here as well.
    void Initialize(std::shared_ptr<MasterStageEntity> stage);
    std::int64_t BeforeScenarioId() const { return beforeId_; }
    // Unlike in the story cell, this stays 0 until the stage is cleared, so a non-zero id means
    // the ending can be played.
    std::int64_t AfterScenarioId() const { return afterId_; }

    VORNEX_PRESENTER_FIELDS(AlbumEventCellPresenter, eventNumberText, eventNameText,
                            previouslyBattleButton, afterBattleButton)

private:
    engine::Task OnClickBefore();
    engine::Task OnClickAfter();
    std::int64_t beforeId_ = 0;
    std::int64_t afterId_ = 0;
};

// The stages of one event chapter, built once per page instance from the stages that pass
// IsListed.
class AlbumEventSelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEventSelectPresenter)
public:
    engine::Ref<AlbumEventCellPresenter> eventCellTemplate;
    engine::Ref<engine::Node> contentRoot;
    std::shared_ptr<MasterChapterEntity> masterChapter;

    void Initialize(std::shared_ptr<MasterChapterEntity> chapter);
    // Looks the chapter up by id and does nothing if the level holds no such page.
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t chapterId);
    const std::vector<engine::Ref<AlbumEventCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(AlbumEventSelectPresenter, eventCellTemplate, contentRoot)

private:
    std::vector<engine::Ref<AlbumEventCellPresenter>> cells_;
    bool initialized_ = false;
};

}  // namespace Tarvik
