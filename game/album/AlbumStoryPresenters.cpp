/*
 * Fills the album's story and event pages and turns taps on their cells into scenario replays. A
 * top page hides its template cell and clones it once per released chapter. A tap on a chapter
 * cell registers a load hook holding the chapter id and then pushes the select level, where
 * InitializeOn finds the page and builds its stage cells. A stage cell's buttons pass a scenario
 * id and a before or after type to AlbumReplay. Pages build their list once, guarded by
 * initialized_, and click handlers check that their cell still exists after waiting.
 */
#include "game/album/AlbumStoryPresenters.h"

#include <string>

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumReplay.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterScenarioEntity.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/ScenarioCategoryType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// These two values are what AlbumReplay writes as "NextScenarioTypeId", so they have to change
// together with the reader of that entry.
constexpr int kBeforeBattle = 1;
constexpr int kAfterBattle = 2;

void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

// Null is accepted, so a layout without the node simply skips the step.
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
// Hides the button's whole node instead of just blocking its taps; null is accepted here too.
void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetNode()->SetActive(shown);
}
// The reference is resolved once and tested, so a label missing from the layout is skipped.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.Get()) l->SetText(text);
}

using ScenarioRows = std::vector<std::shared_ptr<MasterScenarioEntity>>;

// The stage's story scenarios: its opening first, its ending second.
ScenarioRows StoryRows(std::int64_t stageId) {
    ScenarioRows story;
    // Filtering keeps the master order, and the cells rely on it: index 0 is taken as the opening
    // and index 1 as the ending. Rows of story 11, another category 12 and story 13 give 11 and
    // 13.
    for (const auto& row : AlbumReplay::ReleasedBy(stageId))
        if (row->CategoryId() == ScenarioCategoryType::Story) story.push_back(row);
    return story;
}

// A cell's number: the scenario's, else the stage's own ("1-2").
std::string NumberOf(const MasterScenarioEntity& scenario, const MasterStageEntity* stage) {
    // A missing value and an empty string are folded together, so both fall back to the stage.
    // With neither set, or with no stage, the number is the empty string.
    std::string number = scenario.Information().value_or("");
    if (number.empty() && stage) number = stage->Information().value_or("");
    return number;
}

// The album top shows the character of the chapter's first released stage, when its first
// scenario names one.
void ShowChapterCharacter(const std::vector<std::shared_ptr<MasterStageEntity>>& stages) {
    // Without a first stage the picture stays as it is; later stages are not tried.
    if (stages.empty() || !stages.front()) return;
    auto rows = AlbumReplay::ReleasedBy(stages.front()->Id());
    // A character id of 0 counts as naming nobody. Just the first row is asked, of whatever
    // category.
    if (rows.empty() || rows.front()->CharacterId() == 0) return;
    AlbumCharacterChanger::ChangeCharacterImage(rows.front()->CharacterId());
}

// Turns a missing result into an empty list, so the pages can loop without a check. The repository
// takes a 32-bit id, so chapter ids have to fit that range.
std::vector<std::shared_ptr<MasterStageEntity>> ReleasedStagesOf(const MasterChapterEntity& c) {
    auto stages = UserStageRepository::ReleasedStages(static_cast<std::int32_t>(c.Id()));
    if (!stages) return {};
    return *stages;
}

// Returns null when the template or the parent is missing, which callers take as the signal to
// stop building. The clone hangs under root and is already active, but its labels and buttons are
// set up by the cell's own Initialize.
template <class Cell>
Cell* CloneCell(Cell* original, engine::Node* root, const std::string& name) {
    if (!original || !root) return nullptr;
    Cell* cell = engine::Instantiate(original, root);
    cell->GetNode()->SetName(name);
    // Callers switch the template off before cloning, so the copy is switched on explicitly.
    cell->GetNode()->SetActive(true);
    return cell;
}

// Takes plain values instead of the cell, so nothing of the cell is needed while the scenario
// scene loads.
engine::Task Replay(std::int64_t scenarioId, int type) {
    PlayOk();
    co_await AlbumReplay::JumpToScenarioScene(scenarioId, type);
}

}  // namespace

// ---- chapter list ----

void AlbumScenarioChapterCellPresenter::Initialize(std::shared_ptr<MasterChapterEntity> chapter) {
    // Comes before the labels and the button are used, as they are fields of this presenter.
    SetFieldsFromSceneNodes();
    masterChapter = std::move(chapter);
    prologue_ = false;
    GetNode()->SetActive(true);
    SetText(chapterCategoryText, masterChapter ? masterChapter->CategoryName().value_or("") : "");
    SetText(chapterNameText, masterChapter ? masterChapter->Name().value_or("") : "");
    // A repeated call may change the chapter and labels but must not subscribe again, or one tap
    // would be handled twice. The running loop picks up the new chapter because the handler reads
    // masterChapter after the tap.
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumScenarioChapterCellPresenter::OnClickChapter);
}

// The prologue has no chapter row, so its labels come from constants and the tap handler sends id
// 0 in place of a chapter id.
void AlbumScenarioChapterCellPresenter::InitializeForTutorialScenario() {
    SetFieldsFromSceneNodes();
    masterChapter = nullptr;
    prologue_ = true;
    GetNode()->SetActive(true);
    SetText(chapterCategoryText, kPrologueCategory);
    SetText(chapterNameText, kPrologueName);
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumScenarioChapterCellPresenter::OnClickChapter);
}

engine::Task AlbumScenarioChapterCellPresenter::OnClickChapter() {
    // The cell can be destroyed while the handler waits for a tap. After the wait, members are
    // reached through this checked reference, and self is tested before anything else.
    engine::Ref<AlbumScenarioChapterCellPresenter> self(this);
    engine::Button* button = chapterButton.Get();
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    PlayOk();
    // Zero is the id that AlbumStorySelectPresenter::InitializeOn reads as the prologue. A cell
    // without a chapter row sends it as well.
    const std::int64_t chapterId =
        self->prologue_ || !self->masterChapter ? std::int64_t{0} : self->masterChapter->Id();
    // Registered before the push, so that the hook is in place when the level loads. It captures
    // the id by value, because the cell may be gone by then.
    Vornex::LevelManager::OnViewDidLoad([chapterId](Vornex::LevelData& level) {
        return AlbumStorySelectPresenter::InitializeOn(level, chapterId);
    });
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumStorySelect), true);
}

void AlbumStoryTopPresenter::Initialize(QuestType questType) {
    SetFieldsFromSceneNodes();
    // A second run would append the same cells again below the first ones.
    if (initialized_) return;
    initialized_ = true;
    AlbumScenarioChapterCellPresenter* original = chapterCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    // The prologue needs no released chapter, so it is added ahead of the loop and heads the list
    // even when the loop finds nothing.
    if (auto* prologue = CloneCell(original, contentRoot.Get(), "chapter_prologue")) {
        prologue->InitializeForTutorialScenario();
        cells_.emplace_back(prologue);
    }
    // Cells keep the repository's order. Released chapters 1001 and 1002 give "chapter_prologue",
    // "chapter_1001" and "chapter_1002".
    for (const auto& chapter : UserStageRepository::FindAllReleasedChapter(questType)) {
        if (!chapter) continue;
        auto* cell =
            CloneCell(original, contentRoot.Get(), "chapter_" + std::to_string(chapter->Id()));
        // A null clone means the template or root is missing, which would hold for the remaining
        // chapters too, hence break and not continue.
        if (!cell) break;
        cell->Initialize(chapter);
        cells_.emplace_back(cell);
    }
}

// Nothing here has to be awaited, so the list is built at once and an empty task is returned.
engine::Task AlbumStoryTopPresenter::ViewDidLoad() {
    Initialize(QuestType::Story);
    return {};
}

engine::Task AlbumStoryTopPresenter::ViewWillActive() {
    // Puts the default figure back, since a stage list may have replaced it through
    // ShowChapterCharacter.
    AlbumCharacterChanger::ChangeDefaultCharacterImage();
    return {};
}

// ---- stage list ----

bool AlbumStoryCellPresenter::IsListed(const MasterStageEntity& stage) {
    // The same two conditions are tested again in Initialize. Keep them in step: the page stores
    // the cell after Initialize returns and counts on it not having been destroyed.
    return UserStageRepository::FindByStageId(stage.Id()) && !StoryRows(stage.Id()).empty();
}

// Meant to run once per clone, as each call subscribes the buttons again. A null stage leaves the
// cell without texts or click loops.
void AlbumStoryCellPresenter::Initialize(std::shared_ptr<MasterStageEntity> stage) {
    SetFieldsFromSceneNodes();
    masterStage = std::move(stage);
    if (!masterStage) return;
    auto played = UserStageRepository::FindByStageId(masterStage->Id());
    const ScenarioRows story = StoryRows(masterStage->Id());
    if (!played || story.empty()) {
        // Never played, or nothing to replay: no cell for the stage.
        engine::DestroyImmediate(GetNode());
        // The node that carries this presenter is gone now, so no member may be touched any more.
        return;
    }
    GetNode()->SetActive(true);
    SetText(storyNumberText, NumberOf(*story.front(), masterStage.get()));
    SetText(storyNameText, story.front()->Name().value_or(""));
    // Set before the loop starts, because the handler reads the id to replay from this field.
    beforeId_ = story.front()->Id();
    SubscribeButtonLoop(&AlbumStoryCellPresenter::OnClickBefore);
    // With a single story scenario there is no ending to offer, so neither the button nor its
    // dummy is shown and afterId_ keeps its 0.
    if (story.size() < 2) {
        SetShown(afterBattleButton.Get(), false);
        SetShown(afterBattleDummyObject.Get(), false);
        return;
    }
    // Just the first two rows count. Stories 501, 502 and 503 give 501 before the battle and 502
    // after it; 503 has no button.
    afterId_ = story[1]->Id();
    SetShown(afterBattleButton.Get(), true);
    // The ending unlocks once the stage is cleared. Until then the button and the dummy are both
    // shown, but no click loop is started, so a tap replays nothing.
    afterOpen_ = played->IsCleared();
    SetShown(afterBattleDummyObject.Get(), !afterOpen_);
    if (afterOpen_) SubscribeButtonLoop(&AlbumStoryCellPresenter::OnClickAfter);
}

// A prologue scenario belongs to no stage, so masterStage stays null, the number has no stage to
// fall back on, and there is never an after-battle part.
void AlbumStoryCellPresenter::InitializeForTutorialScenario(
    std::shared_ptr<MasterScenarioEntity> scenario) {
    SetFieldsFromSceneNodes();
    if (!scenario) return;
    GetNode()->SetActive(true);
    SetText(storyNumberText, scenario->Information().value_or(""));
    SetText(storyNameText, scenario->Name().value_or(""));
    SetShown(afterBattleButton.Get(), false);
    SetShown(afterBattleDummyObject.Get(), false);
    beforeId_ = scenario->Id();
    SubscribeButtonLoop(&AlbumStoryCellPresenter::OnClickBefore);
}

engine::Task AlbumStoryCellPresenter::OnClickBefore() {
    engine::Ref<AlbumStoryCellPresenter> self(this);
    engine::Button* button = previouslyBattleButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // The tap is dropped if the cell vanished during the click animation or the button no longer
    // counts as a tap target.
    if (!self || !IsTapTarget(button)) co_return;
    co_await Replay(self->beforeId_, kBeforeBattle);
}

// Subscribed just for a cleared stage with a second story scenario, so afterId_ is already set
// whenever this runs.
engine::Task AlbumStoryCellPresenter::OnClickAfter() {
    engine::Ref<AlbumStoryCellPresenter> self(this);
    engine::Button* button = afterBattleButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    co_await Replay(self->afterId_, kAfterBattle);
}

// The name given here is provisional; both callers rename the node after the stage or scenario it
// shows.
AlbumStoryCellPresenter* AlbumStorySelectPresenter::NewCell() {
    return CloneCell(storyCellTemplate.Get(), contentRoot.Get(), "story_cell");
}

void AlbumStorySelectPresenter::Initialize(std::shared_ptr<MasterChapterEntity> chapter) {
    SetFieldsFromSceneNodes();
    // The flag is shared with InitializeForTutorialScenario, so whichever of the two runs first
    // decides what this page lists.
    if (initialized_) return;
    initialized_ = true;
    masterChapter = std::move(chapter);
    if (auto* original = storyCellTemplate.Get()) original->GetNode()->SetActive(false);
    // Without a chapter the page stays empty, with the template already hidden.
    if (!masterChapter) return;
    const auto stages = ReleasedStagesOf(*masterChapter);
    for (const auto& stage : stages) {
        // Asking first avoids cloning a cell that its own Initialize would destroy, which would
        // leave cells_ with an entry for a dead cell.
        if (!stage || !AlbumStoryCellPresenter::IsListed(*stage)) continue;
        AlbumStoryCellPresenter* cell = NewCell();
        if (!cell) break;
        cell->GetNode()->SetName("stage_" + std::to_string(stage->Id()));
        cell->Initialize(stage);
        cells_.emplace_back(cell);
    }
    // Gets the full released list, so the figure may come from a first stage that has no cell of
    // its own.
    ShowChapterCharacter(stages);
}

void AlbumStorySelectPresenter::InitializeForTutorialScenario() {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    if (auto* original = storyCellTemplate.Get()) original->GetNode()->SetActive(false);
    // Both ends are included. If the master lacks scenario 3, the cells are "prologue_1",
    // "prologue_2", "prologue_4" and "prologue_5".
    for (std::int64_t id = 1; id <= 5; ++id) {
        auto scenario = MasterScenarioRepository::FindById(id);
        if (!scenario) continue;
        AlbumStoryCellPresenter* cell = NewCell();
        if (!cell) break;
        cell->GetNode()->SetName("prologue_" + std::to_string(id));
        cell->InitializeForTutorialScenario(scenario);
        cells_.emplace_back(cell);
    }
}

// Serves both as the load hook of a chapter cell's push and as the registered entrance of the
// screen, so its signature has to suit both.
engine::Task AlbumStorySelectPresenter::InitializeOn(Vornex::LevelData& level,
                                                     std::int64_t chapterId) {
    auto* page = level.FindPresenter<AlbumStorySelectPresenter>();
    if (!page) return {};
    // Zero is reserved for the prologue, so no chapter in the master may use it as its id.
    if (chapterId == 0)
        page->InitializeForTutorialScenario();
    else
        page->Initialize(MasterChapterRepository::FindById(chapterId));
    return {};
}

// ---- event pages ----

void AlbumEventChapterCellPresenter::Initialize(std::shared_ptr<MasterChapterEntity> chapter) {
    SetFieldsFromSceneNodes();
    masterChapter = std::move(chapter);
    GetNode()->SetActive(true);
    SetText(chapterCategoryText, masterChapter ? masterChapter->CategoryName().value_or("") : "");
    SetText(chapterNameText, masterChapter ? masterChapter->Name().value_or("") : "");
    // Guards against a second subscription, as in the story chapter cell.
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumEventChapterCellPresenter::OnClickChapter);
}

engine::Task AlbumEventChapterCellPresenter::OnClickChapter() {
    engine::Ref<AlbumEventChapterCellPresenter> self(this);
    engine::Button* button = chapterButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // There is no prologue among the events, so a cell without a chapter opens nothing.
    if (!self || !IsTapTarget(button) || !self->masterChapter) co_return;
    PlayOk();
    const std::int64_t chapterId = self->masterChapter->Id();
    // The hook goes in ahead of the push and carries just the id, so it does not depend on this
    // cell staying alive.
    Vornex::LevelManager::OnViewDidLoad([chapterId](Vornex::LevelData& level) {
        return AlbumEventSelectPresenter::InitializeOn(level, chapterId);
    });
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumEventSelect), true);
}

void AlbumEventTopPresenter::Initialize(QuestType type) {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    questType = type;
    AlbumEventChapterCellPresenter* original = chapterCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    for (const auto& chapter : UserStageRepository::FindAllReleasedChapter(QuestType::Special)) {
        if (!chapter) continue;
        auto* cell =
            CloneCell(original, contentRoot.Get(), "chapter_" + std::to_string(chapter->Id()));
        if (!cell) break;
        cell->Initialize(chapter);
        cells_.emplace_back(cell);
    }
}

engine::Task AlbumEventTopPresenter::ViewDidLoad() {
    Initialize(QuestType::Special);
    return {};
}

bool AlbumEventCellPresenter::IsListed(const MasterStageEntity& stage) {
    // Scenarios of any category count here, whereas the story cells accept the story category
    // alone.
    return UserStageRepository::FindByStageId(stage.Id()) &&
           !AlbumReplay::ReleasedBy(stage.Id()).empty();
}

void AlbumEventCellPresenter::Initialize(std::shared_ptr<MasterStageEntity> stage) {
    SetFieldsFromSceneNodes();
    masterStage = std::move(stage);
    if (!masterStage) return;
    auto played = UserStageRepository::FindByStageId(masterStage->Id());
    const ScenarioRows rows = AlbumReplay::ReleasedBy(masterStage->Id());
    if (!played || rows.empty()) {
        engine::DestroyImmediate(GetNode());
        return;
    }
    GetNode()->SetActive(true);
    SetText(eventNumberText, NumberOf(*rows.front(), masterStage.get()));
    SetText(eventNameText, rows.front()->Name().value_or(""));
    beforeId_ = rows.front()->Id();
    SubscribeButtonLoop(&AlbumEventCellPresenter::OnClickBefore);
    // Both conditions are needed, and an unavailable ending hides the button outright, with no
    // dummy in its place. Two rows on an uncleared stage therefore look the same as a single row.
    const bool after = rows.size() > 1 && played->IsCleared();
    SetShown(afterBattleButton.Get(), after);
    if (!after) return;
    // Reached just for an open ending, so a locked one leaves afterId_ at 0.
    afterId_ = rows[1]->Id();
    SubscribeButtonLoop(&AlbumEventCellPresenter::OnClickAfter);
}

engine::Task AlbumEventCellPresenter::OnClickBefore() {
    engine::Ref<AlbumEventCellPresenter> self(this);
    engine::Button* button = previouslyBattleButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    co_await Replay(self->beforeId_, kBeforeBattle);
}

engine::Task AlbumEventCellPresenter::OnClickAfter() {
    engine::Ref<AlbumEventCellPresenter> self(this);
    engine::Button* button = afterBattleButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    co_await Replay(self->afterId_, kAfterBattle);
}

void AlbumEventSelectPresenter::Initialize(std::shared_ptr<MasterChapterEntity> chapter) {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    masterChapter = std::move(chapter);
    AlbumEventCellPresenter* original = eventCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    if (!masterChapter) return;
    const auto stages = ReleasedStagesOf(*masterChapter);
    for (const auto& stage : stages) {
        // Keeps out stages whose cell would destroy itself in Initialize, since the cell is stored
        // right after that call.
        if (!stage || !AlbumEventCellPresenter::IsListed(*stage)) continue;
        auto* cell = CloneCell(original, contentRoot.Get(), "stage_" + std::to_string(stage->Id()));
        if (!cell) break;
        cell->Initialize(stage);
        cells_.emplace_back(cell);
    }
    ShowChapterCharacter(stages);
}

engine::Task AlbumEventSelectPresenter::InitializeOn(Vornex::LevelData& level,
                                                     std::int64_t chapterId) {
    // Zero has no special meaning here; it is looked up like any other chapter id.
    if (auto* page = level.FindPresenter<AlbumEventSelectPresenter>())
        page->Initialize(MasterChapterRepository::FindById(chapterId));
    return {};
}

}  // namespace Tarvik
