/*
 * Exercises the record of which album pages were opened and the lists of unseen album rows
 * gathered from it. An entry is given a type with a character or enemy id and goes in through
 * SafeInsert; the repository then answers separately for each type. The user's album rows are
 * filled in by the fixture beforehand, because the ids gathered are those of the album rows, not
 * of the characters.
 */
#include "game/data/local/TempUserSelectedAlbumRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using Ids = std::optional<std::vector<std::int64_t>>;

class SelectedAlbum : public UserTables {
protected:
    SelectedAlbum() {
        UserCharacterAlbumRepository::UpdateById(
            Parse(R"({"id":81,"characterId":1001,"isSeen":false})").AsDict());
        UserCharacterAlbumRepository::UpdateById(
            Parse(R"({"id":82,"characterId":1002,"isSeen":true})").AsDict());
        UserCharacterAlbumRepository::UpdateById(
            Parse(R"({"id":83,"characterId":1003,"isSeen":false})").AsDict());
        UserEnemyAlbumRepository::UpdateById(
            Parse(R"({"id":91,"enemyId":3001,"isSeen":false})").AsDict());
    }
    static void Open(SelectedAlbumType type, std::int64_t characterId) {
        auto entry = std::make_shared<TempUserSelectedAlbumEntity>();
        entry->SetAlbumTypeAndAlbumId(type, characterId);
        TempUserSelectedAlbumRepository::SafeInsert(entry);
    }
};

TEST_F(SelectedAlbum, GathersEachListsUnseenRowsOnce) {
    // With nothing opened the result is nullopt, not an empty vector, so a caller must test it
    // before reading.
    EXPECT_EQ(TempUserSelectedAlbumRepository::FindAllUnitAlbumId(), std::nullopt);
    Open(SelectedAlbumType::Unit, 1001);
    Open(SelectedAlbumType::Unit, 1001);      // listed already
    Open(SelectedAlbumType::Familiar, 1002);  // seen before
    Open(SelectedAlbumType::Familiar, 1003);
    Open(SelectedAlbumType::Enemy, 3001);
    // Character 1001 comes back as album row 81, once although it was opened twice. Character 1002
    // appears in no list because its row already has isSeen true.
    EXPECT_EQ(TempUserSelectedAlbumRepository::FindAllUnitAlbumId(), (Ids{{81}}));
    EXPECT_EQ(TempUserSelectedAlbumRepository::FindAllFamiliarAlbumId(), (Ids{{83}}));
    EXPECT_EQ(TempUserSelectedAlbumRepository::FindAllEnemyAlbumId(), (Ids{{91}}));
    EXPECT_TRUE(TempUserSelectedAlbumRepository::IsSeen(SelectedAlbumType::Enemy, 3001));
    // Character 1003 was opened as Familiar, so asking for it as Unit finds nothing: the type is
    // part of the match.
    EXPECT_FALSE(TempUserSelectedAlbumRepository::IsSeen(SelectedAlbumType::Unit, 1003));
    EXPECT_FALSE(TempUserSelectedAlbumRepository::IsSeen(SelectedAlbumType::Scenario, 1001));
}

TEST_F(SelectedAlbum, AnEnemyTheAlbumLacksSetsTheTypeAlone) {
    TempUserSelectedAlbumEntity entry;
    entry.SetAlbumTypeAndAlbumId(SelectedAlbumType::Enemy, 3999);
    EXPECT_EQ(entry.AlbumType(), 3);
    // Enemy 3999 has no album row, so both ids stay 0 and the entry points at nothing, though its
    // type is set.
    EXPECT_EQ(entry.AlbumId(), 0);
    EXPECT_EQ(entry.MasterCharacterId(), 0);
    TempUserSelectedAlbumEntity scenario;
    scenario.SetAlbumTypeAndAlbumId(SelectedAlbumType::Scenario, 7);
    EXPECT_EQ(scenario.AlbumType(), 0);
    // Scenario is the reverse case: the type reads 0 and the id given is kept.
    EXPECT_EQ(scenario.MasterCharacterId(), 7);
}

}  // namespace
}  // namespace tables_test
