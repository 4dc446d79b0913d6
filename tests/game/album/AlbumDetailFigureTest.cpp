// The detail screens' motion button on figures of every kind: three motions in turn and around
// again, and a figure without any motion, which the button must not pretend to play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "game/album/detail/AlbumDetailTabs.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "tests/support/TestRuntime.h"

namespace album_test {
namespace {

using Tarvik::AlbumDetailTabs;
using Tarvik::SkeletonGraphicPlayer;

// Puts a skeleton graphic and its player on one bare node, so the motion step runs without a
// screen or a login. A test hands the player data from Figure, passes its own index to
// PlayNextMotion and reads the outcome back from the graphic through Playing.
class DetailFigure : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Node* node = engine::Node::Create("figure");
        graphic = node->AddComponent<engine::SkeletonGraphic>();
        player = node->AddComponent<SkeletonGraphicPlayer>();
        player->skeletonGraphic = engine::Ref<engine::SkeletonGraphic>(graphic);
    }
    // An empty list still yields data, just without motions, which is a different case from a
    // player never initialized.
    static std::shared_ptr<engine::SkeletonData> Figure(
        std::initializer_list<const char*> motions) {
        auto data = std::make_shared<engine::SkeletonData>();
        data->name = "figure";
        for (const char* name : motions) {
            engine::SkeletonAnimationData motion;
            motion.name = name;
            motion.duration = 1;
            data->animations.push_back(motion);
        }
        return data;
    }
    // Reads track 0; a missing state or entry gives "", so a test can ask before anything has
    // played.
    std::string Playing() const {
        auto entry = graphic->State() ? graphic->State()->GetCurrent(0) : nullptr;
        return entry ? entry->Animation().name : "";
    }
    // Built with the fixture, so it already stands when SetUp creates the node.
    tarvik_test::TestRuntime rt;
    engine::SkeletonGraphic* graphic = nullptr;
    SkeletonGraphicPlayer* player = nullptr;
};

TEST_F(DetailFigure, ThreeMotionsPlayInTurnLoopedAndWrapToTheFirst) {
    player->Initialize(Figure({"idle", "walk", "attack"}));
    int index = 0;
    for (const char* expected : {"idle", "walk", "attack", "idle"}) {
        // Must stop the test on failure, since the Loop check below dereferences the current
        // entry.
        ASSERT_TRUE(AlbumDetailTabs::PlayNextMotion(player, index));
        EXPECT_EQ(Playing(), expected);
        EXPECT_TRUE(graphic->State()->GetCurrent(0)->Loop());
    }
    // Four calls over three motions end on idle again, leaving the index at the motion after it,
    // not at 4.
    EXPECT_EQ(index, 1);
    // An index left out of range starts again from the first motion.
    index = 7;
    // Taking 7 modulo 3 would give 1, "walk"; expecting "idle" pins a restart instead.
    ASSERT_TRUE(AlbumDetailTabs::PlayNextMotion(player, index));
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(DetailFigure, AFigureWithoutMotionsOrWithoutDataHasNothingToPlay) {
    int index = 0;
    EXPECT_FALSE(AlbumDetailTabs::PlayNextMotion(nullptr, index));
    EXPECT_FALSE(AlbumDetailTabs::PlayNextMotion(player, index));  // no data yet
    player->Initialize(Figure({}));
    EXPECT_FALSE(AlbumDetailTabs::PlayNextMotion(player, index));
    // The refused calls must not advance the caller's index.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace album_test
