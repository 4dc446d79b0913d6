/*
 * Runs the assist figure as a set of coroutines on one component. MainLoop steps through the
 * phases once a frame and starts Enter and Shot beside itself; Shot starts Laser, which picks the
 * enemy and starts Line to draw the beam. The isLaserOn flag ties these together: Shot raises it,
 * Line draws while it is up, and Laser lowers it when the shot is over. Out starts the departure,
 * which ends with the node destroyed.
 */
#include "game/battle/BattleAssistController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/KiteTailController.h"
#include "game/shell/ui/views/DebugLineController.h"

namespace Tarvik {

void BattleAssistController::Start() {
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
    skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    defaultPosition = GetNode()->Position();
    isLaserOn = false;
    engine::Node* laser = nullptr;
    // Without the laser template a bare node with a line renderer stands in, so the shot logic
    // runs the same way.
    if (engine::Node* t = BattleAssets::Of(GetNode()->GetRuntime()).Template(kLaserResource)) {
        laser = engine::Instantiate(t, nullptr);
    } else {
        laser = engine::Node::Create("LaserPrefab");
        auto* line = laser->AddComponent<DebugLineController>();
        line->lineRenderer = laser->AddComponent<engine::LineRenderer>();
    }
    laser->SetPosition({0, 0, 0});
    laser->SetActive(true);
    laserObject = laser;
    debugLineController = laser->GetComponent<DebugLineController>();
    if (DebugLineController* line = debugLineController.Get()) {
        // The renderer has to be assigned before Init, and DrawLine skips a controller that has
        // none.
        if (!line->lineRenderer) line->lineRenderer = laser->GetComponent<engine::LineRenderer>();
        if (line->lineRenderer) line->Init();
    }
    // The list must hold two points from here on, since Line writes to both by index. Equal points
    // give a line of no length.
    pointList = {GetNode()->Position(), GetNode()->Position()};
    StartCoroutine(MainLoop());
}

void BattleAssistController::OnDestroy() {
    // The laser is a node of its own and not a child of this one, so it has to be destroyed
    // separately.
    if (engine::Node* laser = laserObject.Get()) engine::Destroy(laser);
}

// Without a battle manager the scale is 0, which the loops treat as a pause.
float BattleAssistController::TimeScale() const {
    Vornex::BattleManager* m = battleManager.Get();
    return m ? m->GetTimeKeeper().TimeScale() : 0;
}

// A missing manager counts as a finished battle, so no shot is started or lands.
bool BattleAssistController::BattleFinished() const {
    Vornex::BattleManager* m = battleManager.Get();
    return !m || m->HasBattleFinished();
}

// Does nothing until the skeleton has a state. A label that makes SetAnimation throw is logged
// once and remembered, so a repeated call doesn't fill the log.
void BattleAssistController::PlaySkeletonAnimation(const std::string& label, bool isLoop) {
    engine::SkeletonAnimation* sk = skeletonAnimation.Get();
    if (!sk || !sk->State()) return;
    sk->State()->ClearTrack(0);
    try {
        sk->State()->SetAnimation(0, label, isLoop);
    } catch (const std::exception& e) {
        if (std::find(reported.begin(), reported.end(), label) == reported.end()) {
            reported.push_back(label);
            engine::Log::Error("BattleAssistController: " + std::string(e.what()));
        }
    }
}

void BattleAssistController::DrawLine() {
    DebugLineController* line = debugLineController.Get();
    if (line && line->lineRenderer) line->Draw(&pointList);
}

// Turns the angle by half a degree a frame at scale 1. After 180 such frames it is -90 degrees,
// which puts the figure 3 left of its start and about 0.71 below it. The y wave runs 1.5 times as
// fast as the x wave, so the path closes after 1440 frames.
void BattleAssistController::Float() {
    const float scale = TimeScale();
    if (scale <= 0) return;
    angle -= scale * 0.5f * std::numbers::pi_v<float> / 180.0f;
    GetNode()->SetPosition(
        {defaultPosition.x + std::sin(angle) * 3, defaultPosition.y + std::sin(angle * 1.5f), 0});
}

// Handles one phase per frame and stands still while the time scale is 0. The counter counts
// frames and ignores the scale: 241 in wait, 121 in attack and one for each start phase put shots
// 364 unpaused frames apart.
engine::Task BattleAssistController::MainLoop() {
    phase = Phase::fadeIn;
    while (true) {
        if (TimeScale() > 0) {
            switch (phase) {
                case Phase::fadeIn:
                    StartCoroutine(Enter());
                    phase = Phase::wait;
                    break;
                case Phase::waitStart:
                    PlaySkeletonAnimation("wait", true);
                    phase = Phase::wait;
                    break;
                case Phase::wait:
                    Float();
                    frameCounter += 1;
                    // Once the battle is finished the figure stays in this phase and just floats.
                    if (!BattleFinished() && frameCounter > 240) {
                        frameCounter = 0;
                        phase = Phase::attackStart;
                    }
                    break;
                case Phase::attackStart:
                    StartCoroutine(Shot());
                    phase = Phase::attack;
                    break;
                case Phase::attack:
                    Float();
                    frameCounter += 1;
                    if (frameCounter > 120) {
                        frameCounter = 0;
                        phase = Phase::waitStart;
                    }
                    break;
                case Phase::fadeOut:
                    break;
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Task BattleAssistController::Enter() {
    PlaySkeletonAnimation("in", false);
    co_await engine::WaitForSecondsRealtime(1.0);
    PlaySkeletonAnimation("wait", true);
}

// The beam starts 1.4 real seconds into the attack animation. The flag must be up before Laser
// starts, because Line ends as soon as it finds it down.
engine::Task BattleAssistController::Shot() {
    PlaySkeletonAnimation("attack", false);
    co_await engine::WaitForSecondsRealtime(1.4);
    pointList = {GetNode()->Position(), GetNode()->Position()};
    DrawLine();
    isLaserOn = true;
    ++shots;
    StartCoroutine(Laser());
}

engine::Task BattleAssistController::Laser() {
    Vornex::BattleManager* m = battleManager.Get();
    std::vector<Vornex::Soldier*> enemies;
    if (m) enemies = m->GetSoldierController().GetSoldierListWidthTag(Vornex::SoldierTag::Enemy);
    if (enemies.empty()) {
        isLaserOn = false;
        co_return;
    }
    BattleSound::Play(GetNode()->GetRuntime(), SoundNameEnum::SeBeam001);
    // The smallest local x wins; on a tie the earlier soldier in the list is kept.
    Vornex::Soldier* nearest = enemies.front();
    for (Vornex::Soldier* s : enemies)
        if (s->CachedLocalPosition().x < nearest->CachedLocalPosition().x) nearest = s;
    // The shot lands on the sortie it aimed at only: a pooled figure sent out again is not it.
    engine::Ref<Vornex::Soldier> target(nearest);
    auto* battleSoldier = dynamic_cast<BattleSoldier*>(nearest);
    const std::uint64_t sortie = battleSoldier ? battleSoldier->SortieCount() : 0;
    // The position is passed by value, so the beam keeps pointing at the place aimed at even if
    // the enemy walks on.
    StartCoroutine(Line(nearest->GetNode()->Position()));
    const float scale = TimeScale();
    // Half a battle second turned into real time: 0.25 s at scale 2. The scale is read once, and a
    // paused battle waits 0.01 s to avoid dividing by zero.
    co_await engine::WaitForSecondsRealtime(scale <= 0 ? 0.01 : 0.5 / scale);
    Vornex::Soldier* hit = target.Get();
    auto* hitSoldier = dynamic_cast<BattleSoldier*>(hit);
    const bool live = hit && hit->GetNode() && hit->GetNode()->ActiveInHierarchy() &&
                      (!hitSoldier || hitSoldier->IsSameSortie(sortie));
    // The enemy may have been destroyed, hidden or sent out again during the wait, and the battle
    // may have ended; the shot then does no damage.
    if (live && !BattleFinished()) {
        hit->StartKnockBacking();
        Vornex::AttackData attack({1, 0, 0}, 1, kLaserPower, 1,
                                  std::vector<std::string>{std::string(Vornex::SoldierTag::Enemy)});
        attack.Parameters() = {"0", "0"};
        const auto& elements = hit->CharacterElementList();
        if (std::find(elements.begin(), elements.end(), Vornex::Soldier::kSteelBodyElement) !=
            elements.end())
            attack.SetPower(1);
        hit->AddDamagedAttackData(attack);
        hit->ResolveDamage();
        ++hits;
    }
    // Lowered on a miss too, so that Line can collapse the beam and end.
    isLaserOn = false;
}

engine::Task BattleAssistController::Line(engine::Vector3 target) {
    while (true) {
        const float scale = TimeScale();
        if (scale > 0) {
            if (!isLaserOn) {
                pointList = {GetNode()->Position(), GetNode()->Position()};
                DrawLine();
                co_return;
            }
            // The near end closes 7.5% of the remaining gap per frame at scale 1, so a gap of 10
            // becomes 9.25 and the beam shrinks towards the target.
            pointList[0] = pointList[0] + (target - pointList[0]) * (scale * 0.075f);
            pointList[1] = target;
            DrawLine();
        }
        co_await engine::NextFrame();
    }
}

// The leaving flag makes a second call do nothing, so Leave runs once.
void BattleAssistController::Out() {
    if (!GetNode() || !GetNode()->ActiveInHierarchy() || leaving) return;
    leaving = true;
    StartCoroutine(Leave());
}

engine::Task BattleAssistController::Leave() {
    PlaySkeletonAnimation("out", false);
    if (engine::Node* tail = kiteTail.Get())
        if (auto* kite = tail->GetComponent<KiteTailController>()) kite->Kill();
    // Gives the "out" animation one real second before the laser and then the figure itself are
    // destroyed.
    co_await engine::WaitForSecondsRealtime(1.0);
    if (engine::Node* laser = laserObject.Get()) engine::Destroy(laser);
    engine::Destroy(GetNode());
}

}  // namespace Tarvik
