// The tail of the assist character's kite: ten segments hanging from the kite, moved each
// frame by a small rope simulation; frozen while the battle is paused.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class KiteTailController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(KiteTailController)
public:
    static constexpr int pointNum = 10;
    static constexpr int linkNum = 2;
    static constexpr float length = 0.08f;

    KiteTailController() = default;
    KiteTailController(const KiteTailController& other)
        : ComponentBase(other), tailTemplate(other.tailTemplate) {}

    // One tail segment; set on the layout.
    engine::Ref<engine::Node> tailTemplate;

    void Spring();
    // Removes the segments, then the controller's node.
    void Kill();
    engine::Vector3 Point(int k) const { return point[static_cast<std::size_t>(k)]; }
    engine::Node* Segment(int k) const { return tail[static_cast<std::size_t>(k)].Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DestroySegments();

    static constexpr std::array<std::array<int, pointNum>, linkNum> linkTable{{
        {1, 2, 3, 4, 5, 6, 7, 8, 9, -1},
        {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8},
    }};
    std::array<engine::Ref<engine::Node>, pointNum> tail;
    std::array<engine::Vector3, pointNum> point{};
    std::array<engine::Vector3, pointNum> oldPoint{};
    std::array<engine::Vector3, pointNum> speed{};
    engine::Ref<Vornex::BattleManager> battleManager;
};

}  // namespace Tarvik
