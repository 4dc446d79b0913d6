// The album top, its category and scenario pages and the picture switcher, over the fake
// servers.
#include <gtest/gtest.h>

#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumMenuPresenters.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/album/AlbumFixture.h"

namespace {

using Tarvik::AlbumCharacterChanger;

class AlbumTop : public album_test::AlbumFixture {};

TEST_F(AlbumTop, OpensWithTheThreePicturesAndTheCategoryPageOverIt) {
    OpenAlbum();
    auto* top = Top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(ChildNames(top->characterRootA.Get()), std::vector<std::string>{"500201"});
    EXPECT_EQ(ChildNames(top->characterRootB.Get()), std::vector<std::string>{"500301"});
    EXPECT_EQ(ChildNames(top->characterRootC.Get()), std::vector<std::string>{"500401"});
    EXPECT_EQ(client->LevelCount(), 2);  // over Home
    EXPECT_EQ(client->SubLevelCount(), 1);
}
}  // namespace
