// The fixture world's content over the fake content server: what every screen test that
// needs master rows stands on.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/data/master/MasterItemRepository.h"
#include "tests/game/shell/title/TitleFixture.h"

namespace {

class WorldContent : public title_test::TitleFixture {};

TEST_F(WorldContent, TheLoginDownloadsTheWorldsMasterRowsAndIconsAndStandsOnHome) {
    LogInToHomeWithWorldContent();
    if (HasFatalFailure()) return;
    auto potion = Tarvik::MasterItemRepository::FindById(2001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->NameText(), "霊薬（小）");
    ASSERT_NE(Tarvik::MasterItemRepository::FindById(2002), nullptr);
    // Nothing but the world's rows: no generated table stands beside them.
    EXPECT_EQ(Tarvik::MasterItemRepository::FindAll().size(), 2u);
    EXPECT_TRUE(client->OpenDialogs().empty());
    EXPECT_GT(content->CountFileRequests(), 0);
}

}  // namespace
