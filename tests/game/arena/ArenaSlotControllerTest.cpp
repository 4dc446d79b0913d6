/*
 * Runs an arena icon panel inside a simulated battle scene and checks the rules that tie it to the
 * battle: which ids get an icon, how an icon's state moves, and when the whole panel counts as
 * exterminated. A test builds its own Panel, lays out ids or names a departed rival, and then
 * changes states directly or through an enemy dispatcher. A requested state such as Sortie or Dead
 * is visible at once, but it turns into Battle or End only when the scene steps, so the order of
 * request, step and check matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/arena/ArenaIconController.h"
#include "game/arena/ArenaMatch.h"
#include "game/arena/ArenaSlotController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/EnemySource.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

// A battle scene with the rival panel; the icon template has the two images by name.
struct Panel {
    GameBattleScene scene;
    ArenaSlotController* slots = nullptr;

    // The scene type is set to Arena first because enemy dispatchers move the panel's icons only
    // in that scene. The template must be assigned before anything is laid out. Initialize runs
    // here with no departed rival, so the panel starts with no icons.
    Panel() {
        scene.Presenter().battleScene = BattleSceneType::Arena;
        engine::Node* iconTemplate = engine::Node::Create("ArenaIcon");
        iconTemplate->SetActive(false);
        iconTemplate->AddComponent<ArenaIconController>();
        for (const char* name : {"icon", "icon_none"}) {
            engine::Node* child = engine::Node::Create(name);
            child->SetParent(iconTemplate, false);
            child->AddComponent<engine::Image>();
        }
        engine::Node* panel = engine::Node::Create("ArenaSlot");
        // The panel sits away from the origin on purpose: the icons' local positions must still
        // start at 0, which a layout in world coordinates would miss.
        panel->SetPosition({300, 40, 0});
        slots = panel->AddComponent<ArenaSlotController>();
        slots->iconTemplate = iconTemplate;
        slots->Initialize(&scene.Presenter());
    }
    // Every id is laid out as a Unit, and the list of types is made as long as the list of ids.
    void Layout(std::vector<std::int64_t> ids) {
        slots->LayoutIcon(ids, std::vector<CharacterType>(ids.size(), CharacterType::Unit));
    }
    // The bounds check of at() makes a wrong index throw instead of reading past the list.
    ArenaIconController& Icon(std::size_t i) { return *slots->arenaIconControllerList.at(i); }
    // Reads the states in slot order, so that one comparison covers the whole panel.
    std::vector<ArenaIconState> States() {
        std::vector<ArenaIconState> out;
        for (auto& c : slots->arenaIconControllerList) out.push_back(c->GetArenaIconState());
        return out;
    }
};

TEST(ArenaSlotController, LaysOutOneIconPerRivalInARowOfSeventyFive) {
    Panel p;
    EXPECT_EQ(p.slots->BattlePresenter(), &p.scene.Presenter());
    // No rival laid out is no rival defeated: the battle's first frame must not win it.
    EXPECT_FALSE(p.slots->CheckExtermination()) << "an empty panel";
    // 101 and 102 come twice: icons belong to slots, not to distinct characters, so five ids give
    // five icons.
    p.Layout({101, 102, 201, 101, 102});
    ASSERT_EQ(p.slots->iconObjList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        engine::Node* node = p.slots->iconObjList[i].Get();
        EXPECT_EQ(node->Parent(), p.slots->GetNode());
        // Local x runs 0, 75, 150, 225, 300 for slots 0 to 4.
        EXPECT_FLOAT_EQ(node->LocalPosition().x, 75.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(node->LocalPosition().y, 0);
        EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
        EXPECT_EQ(p.Icon(i).GetNode(), node);
        EXPECT_EQ(p.Icon(i).iconNoneImage->GetNode()->Name(), "icon_none");
    }
    EXPECT_EQ(p.Icon(2).characterId, 201);
    EXPECT_EQ(p.Icon(0).battleManager.Get(), &p.scene.Manager());
    EXPECT_EQ(p.Icon(0).GetArenaIconState(), ArenaIconState::Ready) << "the first step at once";

    // A second layout replaces the first; a shorter party leaves the other slots empty, and
    // more than five ids still give five icons.
    p.Layout({101, 102});
    // After a step the panel has just the two new children, so the five nodes of the first layout
    // are gone and not merely dropped from the list.
    p.scene.Step();
    EXPECT_EQ(p.slots->iconObjList.size(), 2u);
    EXPECT_EQ(p.slots->GetNode()->ChildCount(), 2u);
    p.Layout({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(p.slots->iconObjList.size(), 5u);
    // Ids 6 and 7 are cut off: the last slot holds 5, and asking for slot 5, one past the end,
    // answers 0 instead of failing.
    EXPECT_EQ(p.slots->SlotCharacterId(4), 5);
    EXPECT_EQ(p.slots->SlotCharacterId(5), 0);
    p.Layout({});
    EXPECT_FALSE(p.slots->CheckExtermination()) << "emptied again";
}

// The battle screen's call lays out the rival the player set out against, its empty slots
// left out, so each summon index names a character; without a departure nothing is laid out.
TEST(ArenaSlotController, InitializeLaysOutTheDepartedRivalsParty) {
    Panel p;
    p.slots->Initialize(&p.scene.Presenter());
    EXPECT_EQ(p.slots->SlotCount(), 0u);
    // The departure is read by Initialize, so it is set before the call. The 0 between the two ids
    // takes no slot: 201 stands third in the party but becomes slot 1.
    ArenaMatch::Of(p.scene.Runtime().Get()).departed = ArenaRival{7, "R", 2601, {101, 0, 201}};
    p.slots->Initialize(&p.scene.Presenter());
    ASSERT_EQ(p.slots->SlotCount(), 2u);
    EXPECT_EQ(p.slots->SlotCharacterId(0), 101);
    EXPECT_EQ(p.slots->SlotCharacterId(1), 201);
    EXPECT_EQ(p.Icon(1).characterId, 201);
}

TEST(ArenaSlotController, IconsStepOncePerFrameToTheirEndAndAllEndedWins) {
    Panel p;
    p.Layout({101, 102, 201, 101, 102});
    p.scene.Step();
    EXPECT_EQ(p.States(), std::vector<ArenaIconState>(5, ArenaIconState::Ready));
    EXPECT_FLOAT_EQ(p.Icon(0).iconNoneImage->FillAmount(), 0) << "ready: overlay cleared";

    // Requests are made between steps. One step then takes slot 0 from Sortie to Battle and slot 1
    // from Dead to End, while slots 2 to 4 stay Ready. The indices 5 and -1 must change nothing.
    p.slots->ChangeIconState(0, ArenaIconState::Sortie);
    p.slots->ChangeIconState(1, ArenaIconState::Dead);  // dead while ready
    p.slots->ChangeIconState(5, ArenaIconState::Dead);  // no such slot
    p.slots->ChangeIconState(-1, ArenaIconState::Dead);
    p.scene.Step();
    EXPECT_EQ(p.States(), (std::vector<ArenaIconState>{ArenaIconState::Battle, ArenaIconState::End,
                                                       ArenaIconState::Ready, ArenaIconState::Ready,
                                                       ArenaIconState::Ready}));
    EXPECT_FLOAT_EQ(p.Icon(1).iconNoneImage->FillAmount(), 1) << "defeated: overlay filled";
    EXPECT_FLOAT_EQ(p.Icon(0).iconNoneImage->FillAmount(), 0);

    // Slot 1 has already ended and is told to die again, which must not bring it back. Slot 0 is
    // left in Battle, so the panel is not won yet.
    for (std::int64_t i : {1, 2, 3, 4}) p.slots->ChangeIconState(i, ArenaIconState::Dead);
    p.scene.Step();
    EXPECT_FALSE(p.slots->CheckExtermination()) << "four ended, one still fighting";
    p.slots->ChangeIconState(0, ArenaIconState::Dead);
    EXPECT_FALSE(p.slots->CheckExtermination()) << "dead ends on the next step";
    p.scene.Step();
    EXPECT_TRUE(p.slots->CheckExtermination());
}

// An arena spawn entry summons the character of its panel slot, and nothing for a slot the
// panel does not show.
TEST(ArenaSlotController, AnArenaEntrySummonsItsSlotsCharacter) {
    Panel p;
    p.scene.Template(201);
    p.Layout({201, 201});
    p.scene.Step();
    // The dispatcher is given slot 1, counted from 0. Both slots hold 201, so the character id
    // alone can't show which slot was used; the icon states can: slot 1 goes to Sortie and slot 0
    // stays Ready.
    auto second = EnemyDispatcher::CreateArenaEnemyDispatcher(p.scene.Manager(), 1, 6);
    auto requests = second->Dispatch(p.scene.Manager().Random());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(second->CharacterId(), 201);
    EXPECT_EQ(p.Icon(1).GetArenaIconState(), ArenaIconState::Sortie);
    EXPECT_EQ(p.Icon(0).GetArenaIconState(), ArenaIconState::Ready);
    // Slot 3 lies past the two icons laid out, so the dispatch yields an empty list.
    auto beyond = EnemyDispatcher::CreateArenaEnemyDispatcher(p.scene.Manager(), 3, 6);
    EXPECT_TRUE(beyond->Dispatch(p.scene.Manager().Random()).empty());
}

// Follows icon 3 through Sortie, Battle and End by way of a real dispatch and the soldier's own
// death callback. All five slots hold the same character, so icon 2 staying Ready shows that the
// slot index, not the character id, picks the icon.
TEST(ArenaSlotController, TheArenaEnemysSummonAndDeathMoveItsIcon) {
    Panel p;
    p.scene.Template(201);
    p.Layout({201, 201, 201, 201, 201});
    p.scene.Step();
    auto dispatcher = EnemyDispatcher::CreateDebugEnemyDispatcher(p.scene.Manager(), 3, 6, 2001);
    auto requests = dispatcher->Dispatch(p.scene.Manager().Random());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(p.Icon(3).GetArenaIconState(), ArenaIconState::Sortie);
    p.scene.Step();
    EXPECT_EQ(p.Icon(3).GetArenaIconState(), ArenaIconState::Battle);
    auto* enemy = static_cast<BattleSoldier*>(requests.front().GetSoldier());
    // The dispatch must have hooked the soldier's death. Calling OnDie by hand stands for the
    // death without playing a fight, and the check stops the test before an unset callback is
    // called.
    ASSERT_TRUE(enemy->OnDie);
    enemy->OnDie();
    p.scene.Step();
    EXPECT_EQ(p.Icon(3).GetArenaIconState(), ArenaIconState::End);
    EXPECT_EQ(p.Icon(2).GetArenaIconState(), ArenaIconState::Ready);

    // Outside the arena the panel is left alone.
    p.scene.Presenter().battleScene = BattleSceneType::Normal;
    // Slot 2 is still Ready from the first half. The enemy is summoned as before, with one
    // request, but the icon must not go to Sortie.
    auto normal = EnemyDispatcher::CreateDebugEnemyDispatcher(p.scene.Manager(), 2, 6, 2001);
    ASSERT_EQ(normal->Dispatch(p.scene.Manager().Random()).size(), 1u);
    EXPECT_EQ(p.Icon(2).GetArenaIconState(), ArenaIconState::Ready);
}

}  // namespace
