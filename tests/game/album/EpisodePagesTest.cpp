// The character episodes and extras over the fake servers: the second episode's lock at the
// rarity's level cap, ReadScenario before every replay, the owned units' list and the extras.
#include <gtest/gtest.h>

#include <algorithm>
#include "engine/json/Json.h"

#include "framework/trigger/ExTrigger.h"
#include "game/album/AlbumEpisodePresenters.h"
#include "game/data/master/MasterScenarioEntity.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "tests/game/album/AlbumFixture.h"
#include "tests/support/world/WorldRows.h"

namespace {

using Names = std::vector<std::string>;
using Tarvik::AlbumCharacterEpisodeCellPresenter;

// Opens the character episode page, the owned units' list and the extras, taps their cells and
// checks which scenario starts, which ReadScenario requests reach the fake server and which
// character the album top features. Tests open the album first, then edit the client's master or
// user rows where needed, and only then open the page that is to show them. After a tap,
// ScenarioStarted gives the scenario handed over and PlayBackTo returns to the page, while the
// shared preferences show what was left for the scenario scene.
class EpisodePages : public album_test::AlbumFixture {
protected:
    // The episode page as the detail screens' story button opens it, over the album.
    Tarvik::AlbumCharacterSelectPresenter* OpenEpisodes(std::int64_t characterId) {
        // Pushes the level directly with the character id as its argument, so the album must
        // already be open beneath it. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value; callers therefore check the returned page for null themselves.
        Tarvik::ScreenEntrance::PushLevel(Tarvik::LevelState::AlbumCharacterSelect, characterId);
        EXPECT_TRUE(Ready("AlbumCharacterSelect"));
        return Page<Tarvik::AlbumCharacterSelectPresenter>();
    }
    // Expects the category page right under the episodes, so it does not suit a page reached
    // through the episode list.
    void CloseEpisodes() {
        TapBack();
        ASSERT_TRUE(Ready("AlbumCategory"));
    }
    // Finds the user's own row id through the character's group, because the update is keyed by
    // that id and not by the character id. Only the client's row changes here; the server's world
    // is not edited. Call it before the page is opened. A character without a group fails the
    // assertion, which leaves this helper but does not stop the calling test.
    static void SetLevel(std::int64_t characterId, int level) {
        auto group = Tarvik::UserCharacterGroupRepository::FindByCharacterId(characterId);
        ASSERT_NE(group, nullptr);
        Tarvik::UserCharacterRepository::UpdateById(
            engine::JsonDict{{"id", group->UserCharacterId()},
                             {"characterId", characterId},
                             {"level", level},
                             {"enable", true}});
    }
    // A null node counts as hidden, so EXPECT_FALSE also passes when the cell has no such node at
    // all.
    static bool Shown(engine::Node* node) { return node && node->ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Text>& t) {
        return t && t->GetNode()->ActiveSelf();
    }
    // Keeps the server's call order and its repeats, so a scenario replayed twice appears twice.
    std::vector<std::int64_t> ReadIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& call : server->CallsOf("ReadScenario"))
            ids.push_back(tarvik_test::world_rows::Int(call.Data(), "ScenarioId"));
        return ids;
    }
    static auto& Prefs() { return Vornex::LevelManager::Prefs(); }
};

TEST_F(EpisodePages, TheSecondEpisodeOpensAtTheLevelCapOfTheRarity) {
    OpenAlbum();
    struct Case {
        std::int64_t character;
        int level;  // -1: as the world has it
        bool open;
        const char* lockText;
    };
    // The first two rows take the Rare cap of 30 from both sides: 1002 at 29 stays locked, at 30
    // it opens. The others use the world's levels: 25 is below the SuperRare 40, and 50 just meets
    // the UltraRare 50. The lock text is expected on open cells too, because it is filled either
    // way and the lock object is what gets hidden.
    const Case cases[] = {
        {1002, 29, false, " Lv30で解放"},  // Rare
        {1002, 30, true, " Lv30で解放"},
        {1003, -1, false, " Lv40で解放"},  // SuperRare at 25
        {1008, -1, true, " Lv50で解放"},   // UltraRare at 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " at " + std::to_string(c.level));
        // A level set here stays in the repository for later cases, so both rows of 1002 set their
        // own.
        if (c.level > 0) SetLevel(c.character, c.level);
        auto* page = OpenEpisodes(c.character);
        ASSERT_NE(page, nullptr);
        // Stops the test before the indexing below could read past the end of a shorter list.
        ASSERT_GE(page->Cells().size(), 2u);
        auto* first = page->Cells()[0].Get();
        auto* second = page->Cells()[1].Get();
        EXPECT_TRUE(first->IsOpen());
        EXPECT_EQ(second->IsOpen(), c.open);
        EXPECT_EQ(second->lockedLevelCountText->GetText(), c.lockText);
        EXPECT_EQ(Shown(second->lockedObject.Get()), !c.open);
        EXPECT_EQ(Shown(second->episodeInformationText), c.open);
        if (c.open)
            EXPECT_EQ(second->episodeInformationText->GetText(),
                      second->masterScenario->Information().value_or(""));
        // The album top features the episode's character.
        EXPECT_EQ(Top()->ShownCharacterId(), c.character);
        // Without this pop the next case's page would lie over this one, and closing it would not
        // lead to the category page.
        CloseEpisodes();
    }
}

TEST_F(EpisodePages, OnlyCharacterEpisodesAreListedAndEachTapReportsItBeforeTheReplay) {
    OpenAlbum();
    // A story row released by the character's id is no episode of it.
    Tarvik::MasterScenarioRepository::Insert(
        *engine::Json::Parse(
             R"({"id":30029,"categoryId":1,"releaseId":1002,"typeId":1,"name":"別の話","jsonKey":"episode"})")
             .AsDict());
    // Row 30029 names 1002 as its releaseId but has categoryId 1 and no characterId; a lookup by
    // release alone would list it as a fourth cell.
    auto* page = OpenEpisodes(1002);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cells().size(), 3u);
    auto* first = page->Cells()[0].Get();
    EXPECT_FALSE(Shown(first->newIcon.Get()));  // 30021 has been read
    EXPECT_TRUE(Shown(page->Cells()[2]->newIcon.Get()));
    EXPECT_TRUE(page->Cells()[2]->IsOpen());  // the third is open at any level
    EXPECT_EQ(page->characterNameText->GetText(), "森の射手");

    TapNode(*first->cellButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 30021);
    EXPECT_EQ(Prefs().GetInt("NextScenarioTypeId", 0), 1);
    PlayBackTo("AlbumCharacterSelect");

    // The page is looked up again after each replay, since a raw cell pointer taken before the
    // scene change does not keep its cell alive.
    auto* third = Page<Tarvik::AlbumCharacterSelectPresenter>()->Cells()[2].Get();
    TapNode(*third->cellButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 30023);
    EXPECT_EQ(Prefs().GetInt("NextScenarioTypeId", 0), 2);
    PlayBackTo("AlbumCharacterSelect");

    // 30021 was read before the test began and again above; this tap must still send its own
    // request.
    first = Page<Tarvik::AlbumCharacterSelectPresenter>()->Cells()[0].Get();
    TapNode(*first->cellButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 30021);
    PlayBackTo("AlbumCharacterSelect");
    EXPECT_EQ(ReadIds(), (std::vector<std::int64_t>{30021, 30023, 30021}));
    // 30023 was marked new when the page opened, so a read row here means the report also changed
    // the client's data.
    auto read = Tarvik::UserScenarioRepository::FindByScenarioId(30023);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsRead());
}

TEST_F(EpisodePages, ARefusedReadPlaysNothingAndTheCellWaitsForTheNextTap) {
    OpenAlbum();
    auto* page = OpenEpisodes(1008);
    ASSERT_NE(page, nullptr);
    // Set after the page is open and just before the tap. Nothing clears it later, yet the second
    // tap expects to succeed, so the test relies on the fault meeting one call.
    server->InjectFault("ReadScenario", {tarvik_test::FakeGameServer::FaultKind::ResultCode, 4});
    TapNode(*page->Cells()[0]->cellButton->GetNode());
    ASSERT_TRUE(client->RunUntil([&] { return client->AnyDialogOnScreen(); }, 6000));
    client->StepFrames(10);
    Vornex::ExTrigger::OnForceClick(client->TopDialog()->ButtonInfoList()[0].Button->Button());
    ASSERT_TRUE(Ready("AlbumCharacterSelect"));
    // A scene change could start late, so the test gives it 60 frames before checking that none
    // came.
    client->StepFrames(60);
    EXPECT_EQ(ActiveScene(), "TarvikMain");
    // The old page pointer is still good here because the page was never left.
    TapNode(*page->Cells()[0]->cellButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 30081);
}

TEST_F(EpisodePages, ACharacterNotOwnedOrWithoutEpisodesFeaturesNothingAndTellsNoLevel) {
    OpenAlbum();
    // The world has no episodes for 1201, so two are added before the page opens; the second is
    // the one that needs a level.
    Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
      {"id":31201,"categoryId":3,"releaseId":1201,"typeId":1,"name":"紅蓮の一","characterId":1201,"jsonKey":"episode"},
      {"id":31202,"categoryId":3,"releaseId":1201,"typeId":2,"name":"紅蓮の二","characterId":1201,"jsonKey":"episode"}])")
                                                 .AsList());
    auto* stranger = OpenEpisodes(1201);
    ASSERT_NE(stranger, nullptr);
    ASSERT_EQ(stranger->Cells().size(), 2u);
    // Without an owned unit there is no level to compare, so the second episode stays locked and
    // the level text is hidden instead of naming a cap.
    EXPECT_FALSE(stranger->Cells()[1]->IsOpen());
    EXPECT_FALSE(Shown(stranger->Cells()[1]->lockedLevelCountText));
    EXPECT_EQ(Top()->ShownCharacterId(), Tarvik::AlbumCharacterChanger::kDefaultCharacterId);
    CloseEpisodes();

    auto* plain = OpenEpisodes(1001);  // owned, no episode
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->Cells().empty());
    // Owning the unit is not enough to feature it: 1001 has no episode, so the default character
    // stays.
    EXPECT_EQ(Top()->ShownCharacterId(), Tarvik::AlbumCharacterChanger::kDefaultCharacterId);
}

TEST_F(EpisodePages, TheEpisodeListHoldsTheOwnedUnitsInIdOrderEachOpeningItsEpisodes) {
    OpenAlbum();
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapOn("button_character");
    ASSERT_TRUE(Ready("AlbumCharacterEpisodeList"));
    auto* list = Page<Tarvik::AlbumCharacterEpisodeListPresenter>();
    ASSERT_NE(list, nullptr);
    Names names;
    for (const auto& cell : list->Cells()) names.push_back(cell->GetNode()->Name());
    // An empty list would make front() undefined and would pass the sorted check trivially.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "unit_1001");
    // Compares strings, which matches number order only while the ids have equally many digits:
    // unit_10000 would sort before unit_1002.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "unit_2101"), 0);  // no familiars
    engine::Ref<Tarvik::AlbumCharacterListCellPresenter> archer;
    for (const auto& cell : list->Cells())
        if (cell->GetNode()->Name() == "unit_1006") archer = cell;
    ASSERT_TRUE(archer);
    EXPECT_EQ(archer->levelText->GetText(), "Lv 20<color=#009944FF>+2</color>");

    // Relies on the order checked above: 1001 comes first, so index 1 is 1002, whose three
    // episodes are counted below.
    TapNode(*list->Cells()[1]->characterIconButton->GetNode());  // 1002
    ASSERT_TRUE(Ready("AlbumCharacterSelect"));
    EXPECT_EQ(Page<Tarvik::AlbumCharacterSelectPresenter>()->Cells().size(), 3u);
    TapBack();
    ASSERT_TRUE(Ready("AlbumCharacterEpisodeList"));
    // The page of 1002 features that unit while open; going back must restore the default.
    EXPECT_EQ(Top()->ShownCharacterId(), Tarvik::AlbumCharacterChanger::kDefaultCharacterId);
}

TEST_F(EpisodePages, TheExtrasAreTheBeaconScenariosMarkedNewUntilReadAndPlayWithoutARead) {
    OpenAlbum();
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapOn("button_extra");
    ASSERT_TRUE(Ready("AlbumExtraSelect"));
    auto* page = Page<Tarvik::AlbumExtraSelectPresenter>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cells().size(), 2u);
    EXPECT_EQ(page->Cells()[0]->eventNameText->GetText(), "秘密の夜会");
    EXPECT_FALSE(Shown(page->Cells()[0]->newIcon.Get()));
    EXPECT_TRUE(Shown(page->Cells()[1]->newIcon.Get()));
    TapNode(*page->Cells()[1]->cellButton->GetNode());
    EXPECT_EQ(ScenarioStarted(), 40002);
    // The fallback is false, so the check passes only if the replay really stored the flag.
    EXPECT_TRUE(Prefs().GetBool("FromAlbum", false));
    EXPECT_EQ(Prefs().GetInt("NextScenarioTypeId", 0), 1);
    PlayBackTo("AlbumExtraSelect");
    // Checked after the replay has come back, so a request sent at its end would be caught as
    // well.
    EXPECT_TRUE(ReadIds().empty());
}

}  // namespace
