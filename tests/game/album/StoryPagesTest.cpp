// The story pages over the fake servers: chapters and stages reached, their before- and
// after-battle replays handed to the scenario scene and back, and what the replay leaves.
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumStoryPresenters.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "tests/game/album/AlbumFixture.h"

namespace {

using Names = std::vector<std::string>;
using Tarvik::AlbumStoryCellPresenter;

// Walks from the album to the story top, a chapter's stages and the event pages, then replays
// scenes and checks what the scenario scene is given and what remains afterwards. Played and
// ScenarioRows change the client's repositories, so tests call them before opening the page that
// lists the result. Stage finds a cell on the current page by its master stage, and its before- or
// after-battle button starts the replay. The preferences carry the scenario id, its type and the
// FromAlbum flag between album and scenario scene, which is why several tests read them before and
// after a replay.
class StoryPages : public album_test::AlbumFixture {
protected:
    // A fatal failure inside OpenAlbum returns only from that helper, so it is checked here before
    // any tap on a page that may not exist.
    void OpenStoryTop() {
        OpenAlbum();
        if (HasFatalFailure()) return;
        TapOn("button_scenario");
        ASSERT_TRUE(Ready("AlbumScenario"));
        TapOn("button_story");
        ASSERT_TRUE(Ready("AlbumStoryTop"));
    }
    // The chapter cell of that name on the story top, tapped.
    void OpenChapter(const std::string& cell) {
        TapOn(cell + "/chapter_button");
        ASSERT_TRUE(Ready("AlbumStorySelect"));
    }
    // Hides the fixture's TapOn to accept a cell and a node inside it, because each chapter cell
    // has a button of the same name. "chapter_1001/chapter_button" is split at the first slash
    // into the cell to look for and the path to find below it.
    void TapOn(const std::string& path) {
        const auto slash = path.find('/');
        // The qualified call is needed: a bare TapOn would call this method again without end.
        if (slash == std::string::npos) return AlbumFixture::TapOn(path);
        engine::Node* view = Vornex::LevelManager::ForefrontLevel()->View();
        // Searches the foremost level only and skips cells hidden by themselves or by a parent. A
        // cell of the right name without the wanted child is passed over, and the search goes on;
        // FAIL is reached when nothing matched.
        for (engine::Node* d : view->Descendants(false))
            if (d->Name() == path.substr(0, slash) && d->ActiveInHierarchy())
                if (engine::Node* child = d->Find(path.substr(slash + 1))) return TapNode(*child);
        FAIL() << path;
    }
    // Gives null when the page is not the stage list or no cell has the stage. Cells without a
    // master stage are skipped, so the id is never read through a null.
    AlbumStoryCellPresenter* Stage(std::int64_t stageId) {
        auto* page = Page<Tarvik::AlbumStorySelectPresenter>();
        if (!page) return nullptr;
        for (const auto& cell : page->Cells())
            if (cell && cell->masterStage && cell->masterStage->Id() == stageId) return cell.Get();
        return nullptr;
    }
    static Names CellNames(const Tarvik::AlbumStorySelectPresenter& page) {
        Names names;
        for (const auto& cell : page.Cells())
            if (cell) names.push_back(cell->GetNode()->Name());
        return names;
    }
    // Adds the user's row that makes a stage count as played; the cleared flag separately decides
    // whether its ending opens. The row id is derived from the stage, 102 giving 1002, so two
    // stages added in one test do not overwrite each other.
    static void Played(std::int64_t stageId, bool cleared) {
        Tarvik::UserStageRepository::Insert(engine::JsonDict{
            {"id", 900 + stageId}, {"stageId", stageId}, {"isCleared", cleared}, {"enable", true}});
    }
    // The scenario master in the order given, so a stage's rows can be mixed by category.
    static void ScenarioRows(const char* json) {
        Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(json).AsList());
    }
    static auto& Prefs() { return Vornex::LevelManager::Prefs(); }
};

TEST_F(StoryPages, TheTopListsThePrologueFirstThenTheChaptersReached) {
    OpenStoryTop();
    auto* top = Page<Tarvik::AlbumStoryTopPresenter>();
    ASSERT_NE(top, nullptr);
    // Chapter 1002 waits for stage 103, which is not cleared.
    ASSERT_EQ(top->Cells().size(), 2u);
    // The prologue is a cell like the chapters but comes first, which shifts chapter 1001 to index
    // 1.
    EXPECT_EQ(top->Cells()[0]->chapterCategoryText->GetText(), "序章");
    EXPECT_EQ(top->Cells()[0]->chapterNameText->GetText(), "羅城門の蜘蛛");
    EXPECT_EQ(top->Cells()[1]->chapterNameText->GetText(), "はじまりの街");

    OpenChapter("chapter_prologue");
    auto* prologue = Page<Tarvik::AlbumStorySelectPresenter>();
    EXPECT_EQ(CellNames(*prologue),
              (Names{"prologue_1", "prologue_2", "prologue_3", "prologue_4", "prologue_5"}));
    // The prologue's parts have no battle, so the after-battle button is hidden altogether, not
    // merely locked.
    EXPECT_FALSE(prologue->Cells()[0]->afterBattleButton->GetNode()->ActiveSelf());
    EXPECT_EQ(Top()->ShownCharacterId(), Tarvik::AlbumCharacterChanger::kDefaultCharacterId);
}

TEST_F(StoryPages, AStageIsListedOncePlayedAndItsAfterBattleSceneOpensOnceCleared) {
    OpenAlbum();
    // Must come before the story pages are opened, since the cells are checked without any reload.
    Played(102, false);  // played, not cleared; 103 is released by it but never played
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapOn("button_story");
    ASSERT_TRUE(Ready("AlbumStoryTop"));
    OpenChapter("chapter_1001");
    auto* page = Page<Tarvik::AlbumStorySelectPresenter>();
    // Being released is not enough for a cell: 103 has no user row and stays out.
    EXPECT_EQ(CellNames(*page), (Names{"stage_101", "stage_102"}));
    auto* cleared = Stage(101);
    EXPECT_EQ(cleared->BeforeScenarioId(), 9001);
    EXPECT_EQ(cleared->AfterScenarioId(), 9002);
    EXPECT_TRUE(cleared->IsAfterBattleOpen());
    EXPECT_FALSE(cleared->afterBattleDummyObject->ActiveSelf());
    EXPECT_EQ(cleared->storyNumberText->GetText(), "1-1");  // the stage's, the scenario has none
    auto* uncleared = Stage(102);
    // A locked ending keeps its button active and shows the dummy object as well; the button's own
    // state therefore does not tell whether the ending can be played.
    EXPECT_TRUE(uncleared->afterBattleButton->GetNode()->ActiveSelf());
    EXPECT_TRUE(uncleared->afterBattleDummyObject->ActiveSelf());
    // The picture behind is the character of the chapter's first stage, when it names one.
    EXPECT_EQ(Top()->ShownCharacterId(), Tarvik::AlbumCharacterChanger::kDefaultCharacterId);

    // The locked button does nothing.
    TapNode(*uncleared->afterBattleButton->GetNode());
    // Gives a wrongly started replay 60 frames to show itself before the screen and scene are
    // compared.
    client->StepFrames(60);
    EXPECT_EQ(client->CurrentScreen(), "AlbumStorySelect");
    EXPECT_EQ(ActiveScene(), "TarvikMain");
}

TEST_F(StoryPages, TheAfterBattleReplayIsTheStagesSecondStoryRowAndAStageWithoutRowsHasNoCell) {
    OpenAlbum();
    // Stage 102's rows mixed with an event row between its opening and its ending; stage 103
    // played but without any scenario row.
    Tarvik::MasterScenarioRepository::DeleteAll();
    // Row 20101 shares releaseId 102 and typeId 2 with the real ending 10202 and stands before it.
    // Taking the second row of the release, or the first of type 2, would pick the event; only
    // filtering on categoryId 1 leaves 10201 and 10202 in that order.
    ScenarioRows(R"([
      {"id":9001,"categoryId":1,"releaseId":101,"typeId":1,"name":"第一話","jsonKey":"chapter1"},
      {"id":9002,"categoryId":1,"releaseId":101,"typeId":2,"name":"第一話 後","jsonKey":"chapter1"},
      {"id":10201,"categoryId":1,"releaseId":102,"typeId":1,"name":"小川の出会い","characterId":1002,"information":"1-2","jsonKey":"chapter2"},
      {"id":20101,"categoryId":2,"releaseId":102,"typeId":2,"name":"祭りの裏","jsonKey":"event"},
      {"id":10202,"categoryId":1,"releaseId":102,"typeId":2,"name":"小川の別れ","characterId":1002,"jsonKey":"chapter2"}])");
    Played(102, true);
    // Played and cleared, so the missing scenario rows are the only reason for 103 to have no
    // cell.
    Played(103, true);
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapOn("button_story");
    ASSERT_TRUE(Ready("AlbumStoryTop"));
    OpenChapter("chapter_1001");
    EXPECT_EQ(CellNames(*Page<Tarvik::AlbumStorySelectPresenter>()),
              (Names{"stage_101", "stage_102"}));
    EXPECT_EQ(Stage(102)->AfterScenarioId(), 10202);
    // The cell's name comes from the opening row, not from the ending or the event row.
    EXPECT_EQ(Stage(102)->storyNameText->GetText(), "小川の出会い");

    TapNode(*Stage(102)->afterBattleButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 10202);
    // Both the id and the type are handed over, so the scenario scene can play this row without
    // working it out from a stage.
    EXPECT_EQ(Prefs().GetLong("ScenarioId", 0), 10202);
    EXPECT_EQ(Prefs().GetInt("NextScenarioTypeId", 0), 2);
}

TEST_F(StoryPages, ReplaysComeBackToTheSamePageAndLeaveNoAlbumMarkForTheNextStageScenario) {
    OpenStoryTop();
    OpenChapter("chapter_1001");
    // Counted with the stage page open; equal numbers after the replay show that the return
    // neither stacked a second page nor dropped one.
    const int levels = client->LevelCount();
    const int pops = client->SubLevelCount();

    TapNode(*Stage(101)->previouslyBattleButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 9001);
    EXPECT_TRUE(Prefs().GetBool("FromAlbum", false));
    EXPECT_EQ(Prefs().GetInt("NextScenarioTypeId", 0), 1);
    PlayBackTo("AlbumStorySelect");
    EXPECT_EQ(client->LevelCount(), levels);
    EXPECT_EQ(client->SubLevelCount(), pops);
    // The fallback is true here, so a missing key would fail too: the flag must have been stored
    // as false.
    EXPECT_FALSE(Prefs().GetBool("FromAlbum", true));  // spent by the replay's end

    // This replay ends with the album's id 9002 and type 2 as the last ones handed over, the
    // values that could mislead the next stage scenario.
    TapNode(*Stage(101)->afterBattleButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 9002);
    PlayBackTo("AlbumStorySelect");

    // A first clear of stage 102 afterwards: the battle's end writes only the ending's type,
    // and the scenario scene plays that stage's ending, not the replayed one.
    Tarvik::LocalBattleRepository::SaveStartBattleInfomation(102, 1, false, false, false, false);
    // The type is the same 2 that the replay used, so it cannot tell the cases apart. With
    // FromAlbum spent, the scene must go by the saved battle stage 102 and start 10202; a leftover
    // album id would start 9002.
    Prefs().SetInt("NextScenarioTypeId", 2);
    Tarvik::ScenarioEntry::LoadScene();
    EXPECT_EQ(ScenarioStarted(), 10202);
}

TEST_F(StoryPages, AReplayWhoseScenarioFileIsMissingHandsBackToTheAlbumAtOnce) {
    OpenAlbum();
    // Changed before the story pages open, so the first prologue cell is built from the row whose
    // key has no file.
    Tarvik::MasterScenarioRepository::UpdateById(engine::JsonDict{{"id", 1},
                                                                  {"categoryId", 1},
                                                                  {"typeId", 1},
                                                                  {"name", "壊れた序章"},
                                                                  {"jsonKey", "nosuch"}});
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapOn("button_story");
    ASSERT_TRUE(Ready("AlbumStoryTop"));
    OpenChapter("chapter_prologue");
    auto* page = Page<Tarvik::AlbumStorySelectPresenter>();
    TapNode(*page->Cells()[0]->previouslyBattleButton->GetNode());
    // Waiting for the scenario scene first is essential: TarvikMain is still active right after
    // the tap, so the second wait alone could succeed before anything had happened.
    ASSERT_TRUE(client->RunUntil([] { return ActiveScene() == "TarvikScenario"; }, 6000));
    ASSERT_TRUE(client->RunUntil([] { return ActiveScene() == "TarvikMain"; }, 6000));
    ASSERT_TRUE(Ready("AlbumStorySelect"));
    EXPECT_TRUE(client->log.HasError("names no scenario file"));
    // A replay that fails to load must spend the flag just like one that was played to its end.
    EXPECT_FALSE(Prefs().GetBool("FromAlbum", true));
}

TEST_F(StoryPages, TheEventPagesListTheSpecialChaptersAndTheirPlayedStages) {
    OpenAlbum();
    // No page of the game opens the event top; it stands as a page of the album.
    Vornex::LevelManager::PushSubLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::AlbumEventTop),
                                       true);
    ASSERT_TRUE(Ready("AlbumEventTop"));
    auto* top = Page<Tarvik::AlbumEventTopPresenter>();
    ASSERT_NE(top, nullptr);
    Names chapters;
    for (const auto& cell : top->Cells()) chapters.push_back(cell->GetNode()->Name());
    EXPECT_EQ(chapters, (Names{"chapter_2001", "chapter_2002"}));
    // Both chapter cells hold a chapter_button, so the path names the cell as well.
    TapOn("chapter_2001/chapter_button");
    ASSERT_TRUE(Ready("AlbumEventSelect"));
    auto* page = Page<Tarvik::AlbumEventSelectPresenter>();
    ASSERT_EQ(page->Cells().size(), 1u);  // stage 201 is played; 202 never was
    auto* stage = page->Cells()[0].Get();
    EXPECT_EQ(stage->eventNameText->GetText(), "修練のはじまり");
    // The event page hides the button of an uncleared stage, where the story page keeps it visible
    // under a dummy object.
    EXPECT_FALSE(stage->afterBattleButton->GetNode()->ActiveSelf());  // not cleared
    // Unlike the chapter pages above, which leave the default, this page features a character of
    // its own.
    EXPECT_EQ(Top()->ShownCharacterId(), 1002);
    TapNode(*stage->previouslyBattleButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 20101);
    // The replay must return to the event page it began on, not to the story page with the same
    // kind of cells.
    PlayBackTo("AlbumEventSelect");
}

}  // namespace
