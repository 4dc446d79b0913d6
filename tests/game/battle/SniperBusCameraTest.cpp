/*
 * Steps a battle scene frame by frame and checks three things that act in it: a sniper whose laser
 * costs an enemy hit points, a bus that hits a soldier no more than once as it drives by, and the
 * main camera's framing, dragging, pinching and shaking. A field struct for each group builds the
 * scene and the objects under test, so a test only adds soldiers or input and steps on. Time is
 * counted in frames, 60 to a second of battle at speed 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/battle/AttackData.h"
#include "game/battle/BattleAssistController.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BusHitCharacterController.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterStageRepository.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

engine::JsonListPtr Rows(const std::string& json) {
    return engine::Json::Parse(json).AsList();
}

// ---- the assist sniper ----

struct SniperField {
    GameBattleScene scene;
    BattleAssistController* sniper = nullptr;
    SniperField() {
        scene.Start();
        engine::Node* node = engine::Node::Create("Sniper");
        node->SetPosition({-4, 3, 0});
        sniper = node->AddComponent<BattleAssistController>();
    }
    BattleSoldier* Enemy(float x) {
        BattleSoldier* e = scene.SortieEnemy(201, 2001, x);
        e->SetMoveSpeedPerSeconds(0);
        return e;
    }
    // Frames until the line is drawn.
    int UntilShot() {
        int frames = 0;
        const int before = sniper->ShotCount();
        // Compares with the count at the call, so it works again for the next shot. The cap of
        // 1000 frames ends the wait when no shot comes; the caller then gets 1000 instead of a
        // hang.
        while (sniper->ShotCount() == before && frames < 1000) {
            scene.Step();
            ++frames;
        }
        return frames;
    }
};

TEST(AssistSniper, ShootsTheEnemyNearestThePlayersEndEveryCycle) {
    SniperField f;
    BattleSoldier* far = f.Enemy(3);
    BattleSoldier* near = f.Enemy(1);
    f.scene.Step();
    const int farHp = far->Hp(), nearHp = near->Hp();
    // Enter, 241 frames of waiting, the shot's start, then 1.4 s of its animation.
    EXPECT_NEAR(f.UntilShot(), 243 + 84, 2);
    EXPECT_TRUE(f.sniper->IsLaserOn());
    // The line is drawn first and the damage follows half a second later, 30 frames at speed 1.
    // The 31st frame lets it land and the beam go out.
    f.scene.Runtime().StepFrames(31);
    EXPECT_EQ(near->Hp(), nearHp - BattleAssistController::kLaserPower);
    EXPECT_EQ(far->Hp(), farHp);
    EXPECT_FALSE(f.sniper->IsLaserOn());
    // The 31 frames stepped since the last shot already belong to this cycle, so 333 of the 364
    // are left.
    EXPECT_NEAR(f.UntilShot(), 364 - 31, 2) << "a shot every 364 unpaused frames";
}

TEST(AssistSniper, NoEnemyFiresNothingAndPauseStopsTheCount) {
    SniperField f;
    f.scene.Runtime().StepFrames(100);
    const int counted = f.sniper->FrameCounter();
    const engine::Vector3 at = f.sniper->GetNode()->Position();
    f.scene.Manager().GetTimeKeeper().SetTimeScale(0);
    f.scene.Runtime().StepFrames(50);
    EXPECT_EQ(f.sniper->FrameCounter(), counted);
    EXPECT_EQ(f.sniper->GetNode()->Position().x, at.x) << "no float while paused";
    f.scene.Manager().GetTimeKeeper().SetTimeScale(1);
    f.UntilShot();
    f.scene.Step();
    EXPECT_FALSE(f.sniper->IsLaserOn());
    EXPECT_EQ(f.sniper->HitCount(), 0);
    const auto& points = f.sniper->PointList();
    EXPECT_EQ(points[0].x, points[1].x) << "the line stays a point";
}

TEST(AssistSniper, SteelTakesOneAndFastBattlesLandSooner) {
    SniperField f;
    BattleSoldier* steel = f.Enemy(1);
    steel->CharacterElementList() = {Vornex::Soldier::kSteelBodyElement};
    f.scene.Step();
    const int hp = steel->Hp();
    f.scene.Manager().GetTimeKeeper().SetTimeScale(2);
    f.UntilShot();
    // At speed 2 a frame is 1/30 s of battle time. 14 frames make 0.467 s, just short of the 0.5 s
    // delay, and two more make 0.533 s, so the hit must fall between the two checks.
    f.scene.Runtime().StepFrames(14);
    EXPECT_EQ(steel->Hp(), hp);
    f.scene.Runtime().StepFrames(2);  // 0.25 s at speed 2
    EXPECT_EQ(steel->Hp(), hp - 1);
}

TEST(AssistSniper, AStaleOrLateShotDoesNothing) {
    // Both runs step in between the drawn line and its damage. In the second sortie case the
    // soldier object is still alive, so a pointer to the target alone could not tell that the shot
    // is stale.
    for (bool finish : {false, true}) {
        SniperField f;
        BattleSoldier* e = f.Enemy(1);
        f.scene.Step();
        f.UntilShot();
        if (finish) {
            f.scene.Manager().FinishBattle();
        } else {
            // The target falls and its figure goes out again before the laser lands.
            ASSERT_TRUE(e->SetSortieParameter({"Enemy", "Entry2001"}, 1));
        }
        const int hp = e->Hp();
        f.scene.Runtime().StepFrames(40);
        EXPECT_EQ(e->Hp(), hp) << (finish ? "after the end" : "another sortie");
        EXPECT_EQ(f.sniper->HitCount(), 0);
    }
}

TEST(AssistSniper, OutLeavesAndTakesItsLaser) {
    SniperField f;
    f.scene.Step();
    engine::Node* laser = f.sniper->LaserObject();
    ASSERT_NE(laser, nullptr);
    engine::Ref<engine::Node> node(f.sniper->GetNode()), line(laser);
    f.sniper->Out();
    f.scene.Runtime().StepFrames(62);
    EXPECT_FALSE(node);
    EXPECT_FALSE(line);
}

// ---- the bus ----

struct BusField {
    GameBattleScene scene;
    engine::Node* bus = engine::Node::Create("bus");
    Vornex::AttackData attack{{0, 0, 0}, 1, 77, 1, std::vector<std::string>{"Enemy"}};
    BusField() { attack.Parameters() = {"0", "0"}; }
    // The controller sits on the soldier's node, not on the bus: each soldier watches the bus for
    // itself and keeps its own record of having been hit.
    BusHitCharacterController* Put(BattleSoldier* s) {
        auto* bh = s->GetNode()->AddComponent<BusHitCharacterController>();
        bh->Initialize(bus, attack);
        return bh;
    }
};

TEST(SpellBus, HitsOnceAsTheFrontPassesUntilTheGate) {
    BusField f;
    BattleSoldier* behind = f.scene.SortieEnemy(201, 2001, -1);
    BattleSoldier* steel = f.scene.SortieEnemy(201, 2001, 1);
    BattleSoldier* beyond = f.scene.SortieEnemy(201, 2001, 5.5f);
    for (BattleSoldier* s : {behind, steel, beyond}) s->SetMoveSpeedPerSeconds(0);
    steel->CharacterElementList() = {Vornex::Soldier::kSteelBodyElement};
    f.bus->SetLocalPosition({0, 0, 0});  // no bone: the front is x − 0.2
    f.scene.Step();
    const int behindHp = behind->Hp(), steelHp = steel->Hp(), beyondHp = beyond->Hp();
    auto* a = f.Put(behind);
    auto* b = f.Put(steel);
    auto* c = f.Put(beyond);
    f.scene.Step();
    EXPECT_TRUE(a->HasHit()) << "already behind the front";
    EXPECT_EQ(behind->Hp(), behindHp - 77);
    // The front runs 0.2 behind the bus's x. It reaches the steel soldier at 1 when x is 1.25. At
    // x 5.25 the front is 5.05 and past the gate, so the soldier at 5.5 is spared when the front
    // gets there at x 5.75.
    for (float x = 0; x < 8; x += 0.25f) {
        f.bus->SetLocalPosition({x, 0, 0});
        f.scene.Step();
    }
    EXPECT_EQ(steel->Hp(), steelHp - 1);
    EXPECT_TRUE(b->HasHit());
    EXPECT_FALSE(c->HasHit()) << "the front had passed the gate at 5";
    EXPECT_EQ(beyond->Hp(), beyondHp);
    EXPECT_EQ(behind->Hp(), behindHp - 77) << "once only";
}

TEST(SpellBus, GoesWithItsSoldiersNodeAndDoesNothingWithoutAStage) {
    BusField f;
    BattleSoldier* e = f.scene.SortieEnemy(201, 2001, 3);
    e->SetMoveSpeedPerSeconds(0);
    f.scene.Step();
    f.Put(e);
    // Going inactive ends the controller. The figure is used again for later sorties, and a
    // controller left on it would carry the old bus and hit record along.
    e->GetNode()->SetActive(false);
    f.scene.Step();
    e->GetNode()->SetActive(true);
    f.scene.Step();
    EXPECT_EQ(e->GetComponent<BusHitCharacterController>(), nullptr)
        << "the re-sortied figure is free for the next bus";
    LocalBattleRepository::DeleteAll();
    const int hp = e->Hp();
    auto* late = f.Put(e);
    // This puts the front at 3.8, beyond the enemy at 3, so with a stage it would be a hit.
    f.bus->SetLocalPosition({4, 0, 0});
    f.scene.Step(3);
    EXPECT_FALSE(late->HasHit());
    EXPECT_EQ(e->Hp(), hp);
}

// ---- the camera ----

struct CameraField {
    GameBattleScene scene;
    // Built from the scene's runtime, so it must stay declared after the scene: members are
    // initialized in order of declaration.
    engine::ScriptedInput input{scene.Runtime().Get()};
    engine::Node* target = engine::Node::Create("CameraTarget");
    engine::Node* cameraNode = engine::Node::Create("Main Camera");
    engine::Camera* camera = nullptr;
    BattleCameraController* controller = nullptr;
    explicit CameraField(int distance = 1000, int w = 1600, int h = 900, bool zeroRect = false) {
        engine::Screen::SetResolution(w, h);
        MasterStageRepository::UpdateById(
            Rows("[{\"id\":1,\"distance\":" + std::to_string(distance) + "}]"));
        cameraNode->SetTag("MainCamera");
        cameraNode->SetPosition({0, 0, -10});
        camera = cameraNode->AddComponent<engine::Camera>();
        // This size is also the closest zoom a pinch may reach, so it is set before the controller
        // is added.
        camera->orthographicSize = 3;
        if (zeroRect) camera->rect = {0, 0, 0, 0};
        controller = cameraNode->AddComponent<BattleCameraController>();
        controller->defaultTarget = target;
        controller->startSize = 3.5f;
        scene.Step();
    }
    void Control() {
        controller->StartCoroutine(controller->StartControl());
        scene.Step();
    }
    // The view is twice the orthographic size high: at size 3 that is 6 / 900, or 0.00667 units a
    // pixel. The 900 is fixed, so this holds only for a field of that height.
    float Px() const { return 2 * camera->orthographicSize / 900.0f; }  // world units a pixel
};

TEST(BattleCamera, FramesTheWholeLaneAndRestsAtTheNegativeBound) {
    // Both fields write the same static resolution and stage row, so the wide one is checked
    // before the second is built.
    CameraField wide(2000);
    EXPECT_FLOAT_EQ(wide.controller->LaneHalfWidth(), 13);
    // The whole lane fits when half its width equals size × 16/9: 13 × 9/16 is 7.3125, and for the
    // shorter lane 8 × 9/16 is 4.5. Nothing is then left to scroll, so the limit is 0.
    EXPECT_FLOAT_EQ(wide.camera->orthographicSize, 7.3125f);
    EXPECT_FLOAT_EQ(wide.controller->LimitX(), 0);
    CameraField f;
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 4.5f);
    f.Control();
    f.camera->orthographicSize = 3;
    f.scene.Step(30);
    // Half-width 3 × 16/9 = 5.333; the lane's half is 8.
    EXPECT_NEAR(f.controller->LimitX(), 8 - 3 * 16.0f / 9, 1e-4f);
    EXPECT_NEAR(f.cameraNode->LocalPosition().x, -f.controller->LimitX(), 1e-4f);
}

TEST(BattleCamera, TheControlBandsOfA169Screen) {
    CameraField f;
    // The cases sit close to the edges. At 900 pixels, y 243.27 is still in the bottom band and
    // 243.54 is not. At the top the corners are closed from 0.9 of the height, while the middle is
    // free even at 0.95.
    struct Case {
        float x, y;
        bool out;
    } cases[] = {{0.5f, 0.2703f, true}, {0.5f, 0.2706f, false}, {0.2f, 0.9f, true},
                 {0.8f, 0.9f, true},    {0.5f, 0.95f, false},   {0.2f, 0.899f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(f.controller->IsOutOfBoundsTouch({c.x * 1600, c.y * 900}), c.out)
            << c.x << ", " << c.y;
}

TEST(BattleCamera, DragsClampedGlidesAndIgnoresBandTouches) {
    CameraField f;
    f.Control();
    f.camera->orthographicSize = 3;
    f.scene.Step(30);
    // A step of 1.5 world units moves the view by 0.4.
    const float from = f.cameraNode->LocalPosition().x;
    // At size 3 this comes to 1.5 / 0.00667, a drag of 225 pixels.
    const float step = 1.5f / f.Px();
    f.input.Drag({400, 450}, {400 + step, 450}, 1);
    f.scene.Step(2);
    EXPECT_FLOAT_EQ(f.controller->Velocity().x, 0.4f);
    EXPECT_NEAR(f.cameraNode->LocalPosition().x, std::min(from - 0.4f, from), 0.41f);
    f.scene.Step(60);
    EXPECT_NEAR(f.cameraNode->LocalPosition().x, -f.controller->LimitX(), 1e-4f)
        << "it glides on to the bound";
    f.input.Drag({400, 450}, {380, 650}, 1);  // mostly vertical
    f.scene.Step(3);
    EXPECT_FLOAT_EQ(f.controller->Velocity().x, 0);
    f.input.Drag({400, 100}, {1400, 100}, 4);  // starts in the bottom band
    f.scene.Step(2);
    EXPECT_TRUE(f.controller->TouchBoundsDisable());
    f.scene.Step(6);
    EXPECT_FLOAT_EQ(f.controller->Velocity().x, 0);
    EXPECT_FALSE(f.controller->TouchBoundsDisable()) << "free again once the fingers lift";
}

TEST(BattleCamera, PinchesBetweenTheClosestAndTheWholeLane) {
    CameraField f;
    f.Control();
    f.camera->orthographicSize = 3.2f;
    // Two fingers move evenly about x 800, the middle of the screen, at a height outside the
    // closed bands. The empty frame lifts them, so the next pinch starts afresh.
    auto pinch = [&](float fromGap, float toGap) {
        for (float gap : {fromGap, toGap}) {
            engine::RawInputFrame frame;
            frame.contacts.push_back({0, {800 - gap / 2, 500}});
            frame.contacts.push_back({1, {800 + gap / 2, 500}});
            f.input.Frame(frame);
        }
        f.input.Frame({});
        f.scene.Step(3);
    };
    // Halving the gap doubles the size: 3.2 becomes 6.4 and is cut to 4.5. Doubling the gap then
    // halves 4.5 to 2.25, which is raised to 3.
    pinch(400, 200);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 4.5f) << "doubled, kept at the whole lane";
    pinch(200, 400);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 3) << "never closer than the scene's size";
}

TEST(BattleCamera, OpeningZoomShakeAndAFollowMarker) {
    CameraField f;
    f.controller->StartCoroutine(f.controller->StartEffect());
    int frames = 0;
    while (f.controller->GetState() != BattleCameraController::State::CanControl && frames < 100) {
        f.scene.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 56, 1);
    EXPECT_NEAR(f.camera->orthographicSize, 3.5f, 1e-4f);
    f.controller->StartShake();
    f.scene.Step();
    EXPECT_NE(f.cameraNode->LocalEulerAngles().y, 0);
    f.scene.Step(60);
    EXPECT_EQ(f.cameraNode->LocalEulerAngles().y, 0);
    EXPECT_EQ(f.controller->ShakeCount(), 1);
    // A second shock wave during a shake starts a shake of its own.
    f.controller->StartShake();
    f.scene.Step(10);
    f.controller->StartShake();
    EXPECT_EQ(f.controller->ShakeCount(), 3);
    f.scene.Step(60);
    EXPECT_EQ(f.cameraNode->LocalEulerAngles().y, 0);
    // A marker under a node that gets hidden goes back home and is no longer followed.
    engine::Node* holder = engine::Node::Create("holder");
    engine::Node* marker = engine::Node::Create("marker", holder);
    marker->SetPosition({1, 0, 0});
    f.controller->characterTarget = marker;
    f.scene.Step(2);
    // At size 3.5 the limit is 8 − 6.222, or 1.778, so the marker at 1 is followed all the way.
    EXPECT_NEAR(f.target->LocalPosition().x, std::min(1.0f, f.controller->LimitX()), 1e-4f);
    // Hiding the parent leaves the marker's own active flag alone, so the false ActiveSelf below
    // comes from the controller.
    holder->SetActive(false);
    f.scene.Step(2);
    EXPECT_EQ(marker->Parent(), f.target->Parent());
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST(BattleCamera, AZeroSizeCameraLeavesItAsItWas) {
    CameraField f(1000, 1600, 900, true);
    // A view 0 wide and 0 high has no aspect ratio, since 0 / 0 is NaN in float. The controller
    // stays not ready, and the steps that follow must not let NaN into the camera's position.
    EXPECT_FALSE(f.controller->IsReady());
    EXPECT_EQ(f.camera->orthographicSize, 3);
    f.Control();
    f.scene.Step(3);
    EXPECT_FALSE(std::isnan(f.cameraNode->LocalPosition().x));
    EXPECT_EQ(f.cameraNode->LocalPosition().y, 0);
}

}  // namespace
