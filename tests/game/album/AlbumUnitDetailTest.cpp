// The unit detail screen over the fake server on the fixture world: its tabs, figure, favourite,
// episodes mark, voices and the faults it mends.
#include <gtest/gtest.h>

#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "tests/game/album/AlbumDetailFixture.h"

namespace album_test {
namespace {

using Unit = AlbumCharacterUnitDetailPresenter;

class AlbumUnitDetail : public AlbumDetail {
protected:
    static constexpr std::int64_t kArcher = 28;  // 1008: level 50 + 12, skill, profile, voices
    Unit* OpenUnit(std::int64_t group) {
        return Open<Unit>(LevelState::AlbumDetailCharacter_Unit, group);
    }
};

TEST_F(AlbumUnitDetail, Smoke) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterNameText), "天穿つ弓姫");
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace album_test
