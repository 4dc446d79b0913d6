// The assist sniper: floats on the player's side in a slow figure-of-eight and, every few
// hundred unpaused frames, draws a laser to the enemy nearest the player's end of the lane;
// half a battle second later that enemy is knocked back and takes 100 (1 on a steel body).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace Vornex {
class BattleManager;
class Soldier;
}  // namespace Vornex

namespace Tarvik {

class DebugLineController;

class BattleAssistController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleAssistController)
public:
    enum class Phase {
        fadeIn = 0,
        waitStart = 1,
        wait = 2,
        attackStart = 3,
        attack = 4,
        fadeOut = 5
    };
    static constexpr const char* kLaserResource = "Sniper/LaserPrefab";
    static constexpr int kLaserPower = 100;

    BattleAssistController() = default;
    BattleAssistController(const BattleAssistController& other)
        : ComponentBase(other), kiteTail(other.kiteTail) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(kiteTail); }

    engine::Ref<engine::Node> kiteTail;

    void Out();
    void PlaySkeletonAnimation(const std::string& label, bool isLoop);

    Phase GetPhase() const { return phase; }
    int FrameCounter() const { return frameCounter; }
    bool IsLaserOn() const { return isLaserOn; }
    int ShotCount() const { return shots; }
    int HitCount() const { return hits; }
    const std::vector<engine::Vector3>& PointList() const { return pointList; }
    engine::Node* LaserObject() const { return laserObject.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float TimeScale() const;
    bool BattleFinished() const;
    void Float();
    void DrawLine();
    engine::Task MainLoop();
    engine::Task Enter();
    engine::Task Shot();
    engine::Task Laser();
    engine::Task Line(engine::Vector3 target);
    engine::Task Leave();

    engine::Ref<Vornex::BattleManager> battleManager;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Vector3 defaultPosition;
    int frameCounter = 0;
    float angle = 0;
    bool isLaserOn = false;
    Phase phase = Phase::fadeIn;
    engine::Ref<engine::Node> laserObject;
    engine::Ref<DebugLineController> debugLineController;
    std::vector<engine::Vector3> pointList;
    std::vector<std::string> reported;
    bool leaving = false;
    int shots = 0;
    int hits = 0;
};

}  // namespace Tarvik
