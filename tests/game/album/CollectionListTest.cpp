// The unit, familiar and enemy collections over the fake servers: the grid in profile order,
// known and blank icons, and the visit's seen marks sent once by ConfirmAlbum.
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/album/AlbumCharacterListPresenters.h"
#include "game/data/local/TempUserSelectedAlbumRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/album/AlbumFixture.h"
#include "tests/support/world/WorldRows.h"

namespace {

using Names = std::vector<std::string>;

class CollectionList : public album_test::AlbumFixture {
protected:
    // The world's album rows 3 (1003) and 4 (1004) marked seen before the login.
    void SeenBefore() {
        StartServer();
        server->EditWorld([](engine::JsonDict& world) {
            for (auto& row : tarvik_test::world_rows::Rows(world, "userCharacterAlbum"))
                if (auto id = tarvik_test::world_rows::Int(*row.AsDict(), "id"); id == 3 || id == 4)
                    row.AsDict()->Set("isSeen", true);
        });
    }
    template <class List>
    List* OpenList(const char* button, const char* screen) {
        OpenAlbum();
        if (HasFatalFailure()) return nullptr;
        TapOn(button);
        EXPECT_TRUE(Ready(screen));
        return Page<List>();
    }
    template <class Icon>
    static Icon* IconOf(const std::vector<engine::Ref<Icon>>& icons, std::int64_t characterId) {
        for (const auto& icon : icons)
            if (icon && icon->GetNode()->Name() == "icon_" + std::to_string(characterId))
                return icon.Get();
        return nullptr;
    }
    template <class Icon>
    static Names Order(const std::vector<engine::Ref<Icon>>& icons) {
        Names names;
        for (const auto& icon : icons) names.push_back(icon->GetNode()->Name());
        return names;
    }
    // A tap on an icon; a known one opens its detail, which back closes again.
    template <class Icon>
    void TapIcon(Icon* icon, const char* list, bool opensDetail) {
        ASSERT_NE(icon, nullptr);
        TapNode(*icon->characterIconButton->GetNode());
        if (!opensDetail) {
            client->StepFrames(30);
            EXPECT_EQ(client->CurrentScreen(), list);
            return;
        }
        ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() != list; }, 600));
        ASSERT_TRUE(Ready(client->CurrentScreen()));
        TapBack();
        ASSERT_TRUE(Ready(list));
    }
    // The ConfirmAlbum requests the server received, as "type:id,id".
    std::vector<std::string> Confirmed() const {
        std::vector<std::string> sent;
        for (const auto& call : server->CallsOf("ConfirmAlbum")) {
            const engine::JsonDict data = call.Data();
            std::string line =
                std::to_string(tarvik_test::world_rows::Int(data, "AlbumType")) + ":";
            for (std::int64_t id : tarvik_test::world_rows::Ids(data, "AlbumId"))
                line += (line.back() == ':' ? "" : ",") + std::to_string(id);
            sent.push_back(line);
        }
        return sent;
    }
    bool ServerSeen(const char* table, std::int64_t id) const {
        engine::JsonDict world = server->World();
        for (const auto& row : tarvik_test::world_rows::Rows(world, table))
            if (tarvik_test::world_rows::Int(*row.AsDict(), "id") == id)
                return tarvik_test::world_rows::Bool(*row.AsDict(), "isSeen");
        return false;
    }
    static bool Shown(const engine::Ref<engine::Node>& node) { return node && node->ActiveSelf(); }
};

TEST_F(CollectionList, UnitsStandInProfileOrderKnownWithTheirDetailsUnknownBlank) {
    SeenBefore();
    OpenAlbum();
    // A profile naming a character the master lacks.
    Tarvik::MasterCharacterProfileRepository::Insert(engine::JsonDict{
        {"id", 2599}, {"albumTypeId", 1}, {"characterId", 888888}, {"enable", true}});
    TapOn("button_unit");
    ASSERT_TRUE(Ready("AlbumUnitChrList"));
    auto* list = Page<Tarvik::AlbumUnitCharacterListPresenter>();
    ASSERT_NE(list, nullptr);
    // Profile ids, not table order: 1010's profile (2510) is listed in the file before 1001's.
    EXPECT_EQ(Order(list->Icons()),
              (Names{"icon_1004", "icon_1001", "icon_1002", "icon_1003", "icon_1005", "icon_1006",
                     "icon_1007", "icon_1008", "icon_1009", "icon_1010", "icon_1201", "icon_1202",
                     "icon_888888"}));
    auto* starMaiden = IconOf(list->Icons(), 1004);  // UltraRare, cost 12, level 41 + 5
    ASSERT_NE(starMaiden, nullptr);
    EXPECT_TRUE(starMaiden->IsKnown());
    EXPECT_EQ(starMaiden->textCost->GetText(), "Cost12");
    EXPECT_EQ(starMaiden->textEtc->GetText(), "41<color=#009944FF>+5</color>");
    EXPECT_EQ(starMaiden->characterIconImage->Sprite(), "Icon/chara_1004");
    ASSERT_EQ(starMaiden->rarityList.size(), 4u);
    EXPECT_EQ(
        (std::vector<bool>{Shown(starMaiden->rarityList[0]), Shown(starMaiden->rarityList[1]),
                           Shown(starMaiden->rarityList[2]), Shown(starMaiden->rarityList[3])}),
        (std::vector<bool>{false, false, false, true}));
    struct NewMark {
        std::int64_t id;
        bool shown;
    };
    // Unseen album row, seen row, and an owned unit the album has no row of.
    for (NewMark c : {NewMark{1001, true}, NewMark{1003, false}, NewMark{1009, true}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Shown(IconOf(list->Icons(), c.id)->newMark), c.shown);
    }
    auto* stranger = IconOf(list->Icons(), 1201);
    EXPECT_FALSE(stranger->IsKnown());
    EXPECT_TRUE(Shown(stranger->questionMark));
    EXPECT_FALSE(Shown(stranger->newMark));
    for (const auto& mark : stranger->rarityList) EXPECT_FALSE(Shown(mark));
    EXPECT_EQ(stranger->textCost->GetText(), "");
    auto* missing = IconOf(list->Icons(), 888888);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsKnown());
    EXPECT_TRUE(Shown(missing->questionMark));
    TapIcon(missing, "AlbumUnitChrList", false);
}

TEST_F(CollectionList, TheVisitsTapsAreSentOnceInOrderWhenTheListIsLeft) {
    SeenBefore();
    auto* list =
        OpenList<Tarvik::AlbumUnitCharacterListPresenter>("button_unit", "AlbumUnitChrList");
    ASSERT_NE(list, nullptr);
    // The first tap of a visit counts even on a seen row (1003, row 3); later seen rows do not
    // (1004, row 4). Three taps on one icon make one mark; a blank icon does nothing; an owned
    // unit without an album row (1009) opens its detail and makes no mark.
    TapIcon(IconOf(list->Icons(), 1003), "AlbumUnitChrList", true);
    for (int i = 0; i < 3; ++i) TapIcon(IconOf(list->Icons(), 1001), "AlbumUnitChrList", true);
    TapIcon(IconOf(list->Icons(), 1004), "AlbumUnitChrList", true);
    TapIcon(IconOf(list->Icons(), 1201), "AlbumUnitChrList", false);
    TapIcon(IconOf(list->Icons(), 1009), "AlbumUnitChrList", true);
    TapIcon(IconOf(list->Icons(), 1002), "AlbumUnitChrList", true);
    EXPECT_FALSE(Shown(IconOf(list->Icons(), 1001)->newMark));  // gone at the tap
    EXPECT_TRUE(Confirmed().empty());

    TapBack();
    ASSERT_TRUE(Ready("AlbumCategory"));
    EXPECT_EQ(Confirmed(), Names{"1:3,1,2"});
    EXPECT_TRUE(ServerSeen("userCharacterAlbum", 1));
    EXPECT_TRUE(Tarvik::UserCharacterAlbumRepository::IsSeenByCharacterId(1001));
    EXPECT_TRUE(Tarvik::TempUserSelectedAlbumRepository::FindAll().empty());

    // The next visit shows the reply's rows: 1001 is seen now; a visit without taps sends
    // nothing.
    TapOn("button_unit");
    ASSERT_TRUE(Ready("AlbumUnitChrList"));
    list = Page<Tarvik::AlbumUnitCharacterListPresenter>();
    EXPECT_FALSE(Shown(IconOf(list->Icons(), 1001)->newMark));
    EXPECT_TRUE(Shown(IconOf(list->Icons(), 1005)->newMark));
    TapBack();
    ASSERT_TRUE(Ready("AlbumCategory"));
    EXPECT_EQ(Confirmed().size(), 1u);
}

TEST_F(CollectionList, AListRemovedWithoutItsBackButtonStillSendsItsMarksOnce) {
    auto* list =
        OpenList<Tarvik::AlbumUnitCharacterListPresenter>("button_unit", "AlbumUnitChrList");
    ASSERT_NE(list, nullptr);
    TapIcon(IconOf(list->Icons(), 1003), "AlbumUnitChrList", true);
    Vornex::LevelManager::ResetLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Home), true);
    ASSERT_TRUE(Ready("Home"));
    ASSERT_TRUE(client->RunUntil([&] { return ServerSeen("userCharacterAlbum", 3); }, 6000));
    client->StepFrames(60);
    EXPECT_EQ(Confirmed(), Names{"1:3"});
}

TEST_F(CollectionList, FamiliarsWithArtifactsAndMetEnemiesConfirmUnderTheirOwnAlbumType) {
    {
        auto* list = OpenList<Tarvik::AlbumFamiliarCharacterListPresenter>("button_familiar",
                                                                           "AlbumFamiliarChrList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Order(list->Icons()), (Names{"icon_2101", "icon_2102", "icon_2103", "icon_3101",
                                               "icon_3102", "icon_3103"}));
        EXPECT_TRUE(IconOf(list->Icons(), 2103)->IsKnown());  // an artifact, owned
        EXPECT_FALSE(IconOf(list->Icons(), 3103)->IsKnown());
        TapIcon(IconOf(list->Icons(), 3101), "AlbumFamiliarChrList", true);
        TapBack();
        ASSERT_TRUE(Ready("AlbumCategory"));
    }
    TapOn("button_enemy");
    ASSERT_TRUE(Ready("AlbumEnemyChrList"));
    auto* enemies = Page<Tarvik::AlbumEnemyCharacterListPresenter>();
    ASSERT_NE(enemies, nullptr);
    auto* met = IconOf(enemies->Icons(), 9001);
    auto* unseen = IconOf(enemies->Icons(), 9003);
    ASSERT_NE(met, nullptr);
    ASSERT_NE(unseen, nullptr);
    EXPECT_TRUE(met->IsKnown());
    EXPECT_FALSE(Shown(met->newMark));  // met and seen
    EXPECT_TRUE(Shown(unseen->newMark));
    EXPECT_FALSE(met->textEtc);                            // an enemy has no level
    EXPECT_FALSE(IconOf(enemies->Icons(), 1)->IsKnown());  // never met
    // The enemy detail is another screen's; the mark is made whether or not it opens.
    TapNode(*unseen->characterIconButton->GetNode());
    client->StepFrames(30);
    if (client->CurrentScreen() != "AlbumEnemyChrList") {
        ASSERT_TRUE(Ready(client->CurrentScreen()));
        TapBack();
        ASSERT_TRUE(Ready("AlbumEnemyChrList"));
    }
    TapBack();
    ASSERT_TRUE(Ready("AlbumCategory"));
    EXPECT_EQ(Confirmed(), (Names{"2:8", "3:2"}));
    EXPECT_TRUE(ServerSeen("userEnemyAlbum", 2));
}

TEST_F(CollectionList, ARefusedConfirmationStillClosesTheListAndDropsTheMarks) {
    auto* list =
        OpenList<Tarvik::AlbumUnitCharacterListPresenter>("button_unit", "AlbumUnitChrList");
    ASSERT_NE(list, nullptr);
    TapIcon(IconOf(list->Icons(), 1005), "AlbumUnitChrList", true);
    server->InjectFault("ConfirmAlbum", {tarvik_test::FakeGameServer::FaultKind::ResultCode, 4});
    TapBack();
    // The shared result-code dialog, answered once the stack has settled under it.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return client->AnyDialogOnScreen() && !Vornex::LevelManager::IsTransitioningLevel() &&
                   Vornex::LevelManager::GetActiveEventSystem();
        },
        6000));
    client->StepFrames(10);
    Vornex::AlertDialog* dialog = client->TopDialog();
    ASSERT_FALSE(dialog->ButtonInfoList().empty());
    Vornex::ExTrigger::OnForceClick(dialog->ButtonInfoList()[0].Button->Button());
    ASSERT_TRUE(Ready("AlbumCategory"));
    EXPECT_TRUE(Tarvik::TempUserSelectedAlbumRepository::FindAll().empty());
    EXPECT_FALSE(ServerSeen("userCharacterAlbum", 5));
}

}  // namespace
