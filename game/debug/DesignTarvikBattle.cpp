/*
 * Sets up the stage background of the design battle and runs its camera. The background is handled
 * once, in Awake. The camera works frame by frame: input changes the zoom or a velocity, the
 * velocity moves a target node within limits taken from the visible width, and the camera trails
 * the target. A tapped node takes the target as its child, which suspends free control until the
 * next touch.
 */
#include "game/debug/DesignTarvikBattle.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/touch/TouchManager.h"

namespace Tarvik {

std::string DesignTarvikBattle::TemplateName(int stage) {
    std::string digits = std::to_string(stage);
    // Stage 1 gives "btl_bg_stage_01", while 123 already has enough digits and is left as it is.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "btl_bg_stage_" + digits;
}

engine::Node* DesignTarvikBattle::CreateTemplate(int stage) {
    auto layout =
        engine::Resources::Load<engine::LayoutAsset>("Alpha/Battle/Bg/" + TemplateName(stage));
    return layout ? layout->Instantiate(nullptr) : nullptr;
}

void DesignTarvikBattle::Awake() {
    engine::Node* stages = nullptr;
    for (engine::Node* root : GetNode()->GetRuntime().ActiveScene()->Roots())
        for (engine::Node* n : root->Descendants(true))
            if (!stages && n->Name() == "Stages") stages = n;
    if (!stages) {
        // A scene without a "Stages" node gets the template of stage 1, or nothing if that layout
        // does not load.
        if (engine::Node* made = CreateTemplate(1)) made->SetActive(true);
        return;
    }
    for (std::size_t i = 0; i < stages->ChildCount(); ++i) {
        engine::Node* shown = stages->GetChild(i);
        if (!shown->ActiveSelf()) continue;
        engine::Node* copy = engine::Instantiate(shown, nullptr);
        shown->SetActive(false);
        copy->SetParent(stages, false);
        copy->SetActive(true);
        // Only the first active stage is replaced. Leaving here also keeps the loop, which reads
        // ChildCount anew, from reaching the active copy just added.
        return;
    }
}

void DesignTarvikBattleCameraController::Start() {
    camera = engine::Camera::Main();
    // The size the camera starts with becomes the lower bound for zooming, so the view can only
    // widen from there and come back.
    if (engine::Camera* c = camera.Get()) cameraSize = cameraSizeMin = c->orthographicSize;
    cameraSizeMax = 15;
    startDistance = -1;
    isControll = true;
    engine::Ref<DesignTarvikBattleCameraController> self(this);
    touched = Vornex::TouchManager::OnTouchSceneNodeAsObservable().Subscribe(
        [self](engine::Ref<engine::Node> node) {
            // The subscription holds a Ref and not a bare pointer, so a touch that arrives after
            // destruction finds nothing to call.
            if (auto* c = self.Get(); c && node) c->Follow(*node.Get());
        });
}

void DesignTarvikBattleCameraController::OnDestroy() {
    touched.Dispose();
}

void DesignTarvikBattleCameraController::Follow(engine::Node& node) {
    engine::Node* t = target.Get();
    if (!t) return;
    t->SetParent(&node, false);
    const engine::Vector3 p = t->LocalPosition();
    // The target keeps its local height and depth but is centred sideways on the node it now moves
    // with.
    t->SetLocalPosition({0, p.y, p.z});
    isControll = false;
}

engine::Vector3 DesignTarvikBattleCameraController::World(engine::Vector2 screen) const {
    engine::Camera* c = camera.Get();
    return c ? c->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{};
}

void DesignTarvikBattleCameraController::Drag() {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Vector2 pointer = engine::Input::TouchCount() == 1
                                        ? engine::Input::GetTouch(0).position
                                        : engine::Vector2{mouse.x, mouse.y};
    const bool began = engine::Input::GetMouseButtonDown(0) ||
                       (engine::Input::TouchCount() == 1 &&
                        engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    // On the first frame of a press both positions are the same point; otherwise the view would
    // jump by the distance from the last drag's end.
    previousTouchPosition = began ? pointer : currentTouchPosition;
    currentTouchPosition = pointer;
    if (began) {
        velocity = {};
        return;
    }
    const engine::Vector3 d = World(currentTouchPosition) - World(previousTouchPosition);
    // Measured in world units, so the field keeps pace with the finger at any zoom. Only the
    // sideways part counts, and a move of 1.2 is cut to 0.8.
    velocity = {std::clamp(d.x, -velocityMax, velocityMax), 0, 0};
}

void DesignTarvikBattleCameraController::Pinch() {
    engine::Camera* c = camera.Get();
    if (!c) return;
    const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    const float d = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
    // -1 means no pinch is under way; the first frame of one records the finger distance and the
    // size that later ratios refer to.
    if (startDistance == -1) {
        startDistance = d;
        cameraSize = c->orthographicSize;
    }
    // Fingers going from 200 to 100 apart give 2, turning a size of 5 into 10. Spread to 400 they
    // give 0.5, but 2.5 is raised to cameraSizeMin. A distance of 0 leaves the size unscaled.
    const float r = d > 0 ? startDistance / d : 1;
    // Fingers together zoom out, refused once the view is as wide as the field allows.
    if (r > 1 && limitX <= 0.1f) {
        startDistance = -1;
        return;
    }
    c->orthographicSize = std::max(r * cameraSize, cameraSizeMin);
    if (b.phase == engine::TouchPhase::Ended) startDistance = -1;
}

void DesignTarvikBattleCameraController::Update() {
    engine::Camera* c = camera.Get();
    engine::Node* t = target.Get();
    if (!c || !t) return;
    if (isControll) {
        // A finger lifting this frame no longer drags: the last move's speed stays.
        const bool held = engine::Input::TouchCount() == 1 &&
                          engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended &&
                          engine::Input::GetTouch(0).phase != engine::TouchPhase::Canceled;
        if (engine::Input::TouchCount() == 2) {
            Pinch();
        } else if (held || (engine::Input::TouchCount() == 0 && engine::Input::GetMouseButton(0))) {
            Drag();
        } else if (const float a = engine::Input::MouseScrollDelta().y; a != 0) {
            // A scroll of 0.1 enlarges the size by a tenth, and -0.1 shrinks it by a tenth, down
            // to cameraSizeMin.
            c->orthographicSize = std::max((a + 1) * c->orthographicSize, cameraSizeMin);
        }
        const float w = static_cast<float>(engine::Screen::Width());
        const float h = static_cast<float>(engine::Screen::Height());
        bottomLeft = World({0, 0});
        bottomRight = World({w, 0});
        topRight = World({w, h});
        topLeft = World({0, h});
        // Subtracted because the camera must move against the finger for the field to move with
        // it.
        targetPosition = targetPosition - velocity;
        // Half the visible width is taken from 18, so a view 18 units wide lets the target go 9
        // units either way. The floor of 0.1 keeps the clamp range valid and is what Pinch tests
        // for.
        limitX = std::max(
            cameraSizeMax + CameraSizeBlank - std::abs(bottomRight.x - bottomLeft.x) / 2, 0.1f);
        targetPosition.x = std::clamp(targetPosition.x, -limitX, limitX);
        // The height depends on the zoom: a view 10 units high puts the target at 0.3 * 10 - 1 =
        // 2.
        targetPosition.y = TargetStandard * (topLeft.y - bottomLeft.y) - 1;
        t->SetPosition(targetPosition);
    } else if (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButtonDown(0)) {
        // Any touch gives control back, from where the target stood before it followed.
        t->SetParent(cameraParent.Get(), true);
        isControll = true;
    }
    const engine::Vector3 from = c->GetNode()->Position();
    const engine::Vector3 to = t->Position();
    // Covers half of the remaining way each frame: a gap of 4 becomes 2, then 1.
    c->GetNode()->SetPosition(from + (to - from) * CameraDelay);
}

}  // namespace Tarvik
