#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

// The depth a sortie gets by counting the field's children on the soldier's lane.
float DepthByWalk(const BattleSoldier& soldier, const engine::Node& field) {
    int count = 0;
    for (std::size_t i = 0; i < field.ChildCount(); ++i) {
        auto* other = field.GetChild(i)->GetComponent<BattleSoldier>();
        if (other && other != &soldier && other->OrderInLayer() == soldier.OrderInLayer()) ++count;
    }
    return -0.01f * static_cast<float>(count);
}

class SortieDepth : public ::testing::Test {
protected:
    engine::Node& Field() { return *scene.Manager().GetNode(); }
    engine::Node* Pool() { return BattlePoolManager::Of(scene.Runtime().Get()).Parent(); }

    // Prepares an enemy on a lane, checks its depth against the walk, puts it on the field.
    BattleSoldier* Sortie(int lane) {
        BattleSoldier* s = scene.PrepareEnemy(201, 2001, lane);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        const float z = s->SetSortiePositionZ();
        EXPECT_FLOAT_EQ(z, DepthByWalk(*s, Field())) << "lane " << lane;
        scene.Manager().AddSoldier(s, {0, 0, z}, {0, 1, 1});
        return s;
    }

    void ExpectEveryLaneMatchesTheWalk(const std::vector<BattleSoldier*>& soldiers) {
        for (BattleSoldier* s : soldiers)
            if (s && !s->IsDestroyed())
                EXPECT_FLOAT_EQ(s->SetSortiePositionZ(), DepthByWalk(*s, Field()))
                    << "lane " << s->OrderInLayer();
    }

    GameBattleScene scene;
};

TEST_F(SortieDepth, MatchesTheWalkOverSortiesDeathsPoolingLaneMovesAndDestruction) {
    scene.Start();
    std::vector<BattleSoldier*> soldiers;
    for (int i = 0; i < 12; ++i) soldiers.push_back(Sortie(i % 3));
    EXPECT_FLOAT_EQ(soldiers[11]->SetSortiePositionZ(), -0.03f);
    ExpectEveryLaneMatchesTheWalk(soldiers);

    // Deaths hand figures back to the pool, off the field.
    scene.Manager().RemoveSoldier(*soldiers[0], Pool());
    BattlePoolManager::Of(scene.Runtime().Get()).DeleteCharacter(soldiers[3]->GetNode());
    scene.Manager().RemoveSoldier(*soldiers[3], Pool());
    ExpectEveryLaneMatchesTheWalk(soldiers);

    // Lane moves of soldiers on the field, and of one that is off it.
    soldiers[1]->SetOrderInLayer(0);
    soldiers[4]->InitializeLane(2, 0);
    soldiers[0]->SetOrderInLayer(1);
    ExpectEveryLaneMatchesTheWalk(soldiers);

    // A soldier switched off on the field still takes its place in the lane.
    soldiers[5]->GetNode()->SetActive(false);
    ExpectEveryLaneMatchesTheWalk(soldiers);
    soldiers[5]->GetNode()->SetActive(true);

    // Destroyed soldiers leave their lanes; pooled figures come back on a new sortie.
    engine::Destroy(soldiers[6]->GetNode());
    engine::Destroy(soldiers[7]->GetNode());
    scene.Step(2);
    soldiers[6] = soldiers[7] = nullptr;
    for (int i = 0; i < 6; ++i) soldiers.push_back(Sortie(i % 2));
    ExpectEveryLaneMatchesTheWalk(soldiers);

    // Reparented straight under another node and back.
    engine::Node* elsewhere = engine::Node::Create("Elsewhere");
    soldiers[8]->GetNode()->SetParent(elsewhere, false);
    ExpectEveryLaneMatchesTheWalk(soldiers);
    soldiers[8]->GetNode()->SetParent(&Field(), false);
    ExpectEveryLaneMatchesTheWalk(soldiers);
}

}  // namespace
