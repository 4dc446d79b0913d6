/*
 * Simulates a hanging rope of points and places one node on each. Awake lays the points out and
 * creates the nodes; each Update runs Spring, pins point 0 to the kite, then copies the points to
 * the nodes. Steps are per frame: the time scale only decides whether a step happens.
 */
#include "game/battle/KiteTailController.h"

#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"

namespace Tarvik {

void KiteTailController::Awake() {
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
    const engine::Vector3 anchor = GetNode()->Position();
    for (int k = 0; k < pointNum; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The points start straight below the kite, 0.08 apart: point 3 hangs 0.24 down.
        point[i] = anchor + engine::Vector3{0, -static_cast<float>(k) * length, 0};
        oldPoint[i] = point[i];
        speed[i] = {};
        engine::Node* segment = tailTemplate ? engine::Instantiate(tailTemplate.Get(), nullptr)
                                             : engine::Node::Create("tail");
        segment->SetPosition(point[i]);
        segment->SetRotation(engine::Quaternion::Identity());
        segment->SetActive(true);
        tail[i] = segment;
    }
}

void KiteTailController::Update() {
    const float scale = battleManager ? battleManager->GetTimeKeeper().TimeScale() : 1.0f;
    if (scale <= 0) return;
    Spring();
    // Pinned after Spring, because the link from point 1 also pulls point 0; this discards that
    // pull and clears its speed.
    point[0] = GetNode()->Position() + engine::Vector3{-0.1f, -0.5f, 0};
    speed[0] = {};
    oldPoint[0] = point[0];
    for (std::size_t k = 0; k < pointNum; ++k)
        if (engine::Node* segment = tail[k].Get()) segment->SetPosition(point[k]);
}

void KiteTailController::Spring() {
    for (std::size_t i = 1; i < pointNum; ++i) {
        point[i].y -= 0.000196f;
        point[i] += speed[i];
        // Row 1 links each point to the one above it, so corrections run from the kite downwards.
        const int j = linkTable[1][i];
        if (j != -1) {
            engine::Vector3& p = point[static_cast<std::size_t>(j)];
            const float dx = p.x - point[i].x;
            const float dy = p.y - point[i].y;
            const float d2 = dx * dx + dy * dy;
            // Coinciding points give no direction to push along.
            if (d2 > 0) {
                // Negative when the link is too long, drawing both ends together. For a vertical
                // gap of 0.1, k is (0.0064 - 0.01) * 0.225 = -0.00081, so each end moves 0.0081
                // and the gap becomes 0.0838.
                const float k = (length * length - d2) * 0.5f * 0.45f;
                const engine::Vector3 c{dx / d2 * k, dy / d2 * k, 0};
                point[i] -= c;
                p += c;
            }
        }
        // Measured after the link correction, so the next frame's speed carries gravity and the
        // rope's pull together.
        speed[i] = point[i] - oldPoint[i];
        oldPoint[i] = point[i];
    }
}

void KiteTailController::DestroySegments() {
    for (auto& segment : tail) {
        if (engine::Node* n = segment.Get()) engine::Destroy(n);
        // Cleared so that a second call, from OnDestroy after Kill, finds nothing to destroy.
        segment.Reset();
    }
}

void KiteTailController::Kill() {
    DestroySegments();
    engine::Destroy(GetNode());
}

void KiteTailController::OnDestroy() {
    // The segments hang at the top of the scene: they go with the tail's node.
    DestroySegments();
}

}  // namespace Tarvik
