/*
 * Places the battle camera from a target node that is kept within the lane. SetUp measures the
 * screen, the lane and the zoom limits, and clears the ready flag if no usable camera is found.
 * StartEffect or StartControl then hands control to the player, and from that point Update reads
 * the touches. Each pass runs ComputeCorners, GetTargetPosition and ControlCamera in that order,
 * because the limit comes from the corners and the camera's position from the limited target.
 */
#include "game/battle/BattleCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rx/Observable.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace Tarvik {

// By default the zoom curve rises from 0 to 1 and the shake curve fades from 1 to 0.
BattleCameraController::BattleCameraController()
    : curve(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      shakeCurve(engine::AnimationCurve::Linear(0, 1, 1, 0)) {}

bool BattleCameraController::HasCamera() const {
    return ready && mainCamera;
}

// Uses the camera unchecked, so callers must have passed the ready check first.
engine::Vector3 BattleCameraController::ViewportToWorld(engine::Vector3 viewport) const {
    engine::Camera* camera = mainCamera.Get();
    return camera->ScreenToWorldPoint(camera->ViewportToScreenPoint(viewport));
}

void BattleCameraController::Start() {
    SetUp();
}

void BattleCameraController::SetUp() {
    state = State::Start;
    mainCamera = GetComponent<engine::Camera>();
    if (!mainCamera) mainCamera = engine::Camera::Main();
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
    engine::Camera* camera = mainCamera.Get();
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const float aspect = camera ? camera->Aspect() : 0;
    // A zero-size screen or camera leaves the camera as it stands.
    ready = camera && defaultTarget && w > 0 && h > 0 && camera->PixelRect().width > 0 &&
            camera->PixelRect().height > 0 && std::isfinite(aspect) && aspect > 0;
    if (!ready) return;
    // Scales the control bands with the screen's shape. At 4:3 the lower band ends at about 0.203
    // of the height instead of 0.27, and the upper one starts at about 0.925 instead of 0.9.
    const float r = static_cast<float>(w) / static_cast<float>(h);
    CameraNullLocalYRatio = r;
    CameraNullLocalBottomY = r * CameraNullBottomY / CameraNullBaseYRatio;
    CameraNullLocalTopY = 1 + (CameraNullTopY - 1) * r / CameraNullBaseYRatio;
    CameraNullLocalLeftX = CameraNullLeftX;
    CameraNullLocalRightX = CameraNullRightX;
    targetPosition = defaultTarget->LocalPosition();
    currentTouchPosition = previousTouchPosition = {};
    velocity = {};
    // The size set in the scene becomes the closest zoom, so it must be read before the size is
    // overwritten below.
    cameraSize = cameraSizeMin = camera->orthographicSize;
    const engine::Vector3 screen = camera->WorldToScreenPoint(defaultTarget->Position());
    // The target's height in the view at the closest zoom; ControlCamera keeps it there at other
    // sizes.
    gapViewportY = camera->ScreenToViewportPoint(screen).y;
    cameraStartY = GetNode()->LocalPosition().y;
    std::int64_t stageId = 0;
    auto* presenter = FindInScene<IBattlePresenter>(*GetNode());
    if (presenter && presenter->BattleScene() == BattleSceneType::Arena) {
        stageId = kArenaStageId;
    } else {
        auto battle = LocalBattleRepository::FindAll();
        if (!battle.empty()) stageId = battle.front()->StageId();
    }
    auto stage = MasterStageRepository::FindById(stageId);
    // No stage row: the lane is the margins alone.
    masterStageDistance = stage ? stage->Distance() : 0;
    // A stage distance of 1000 gives a half lane of 8, margin included. With an aspect of 1.6 the
    // largest size is then 5, a view 16 wide that just holds the whole lane.
    halfLane = static_cast<float>(masterStageDistance) * 0.01f * 0.5f + CameraSizeBlank;
    cameraSizeMax = halfLane * 2 * (1 / aspect) * 0.5f;
    camera->orthographicSize = cameraSizeMax;
    startDistance = -1;
    followParentShown = true;
    ComputeCorners();
    velocity = {0.8f, 0, 0};
    GetTargetPosition();
    ControlCamera();
}

void BattleCameraController::ComputeCorners() {
    bottomLeft = ViewportToWorld({0, 0, 0});
    bottomRight = ViewportToWorld({1, 0, 0});
    topRight = ViewportToWorld({1, 1, 0});
    topLeft = ViewportToWorld({0, 1, 0});
}

// Hides the marker and puts it back beside the default target, so that GetTargetPosition moves by
// velocity again.
void BattleCameraController::ReleaseFollowTarget() {
    engine::Node* marker = characterTarget.Get();
    engine::Node* home = defaultTarget.Get();
    if (!marker || !home) return;
    marker->SetActive(false);
    marker->SetParent(home->Parent(), false);
    marker->SetLocalPosition({0, 0, 0});
}

// Acts on the change from shown to hidden only, so a marker whose parent disappears is taken back
// once and not on each frame.
void BattleCameraController::WatchFollowParent() {
    engine::Node* marker = characterTarget.Get();
    if (!marker) return;
    engine::Node* parent = marker->Parent();
    const bool shown = parent && parent->ActiveInHierarchy();
    if (followParentShown && !shown) ReleaseFollowTarget();
    followParentShown = shown;
}

// Follows the marker while it is active and otherwise glides. Velocity is subtracted because
// dragging to the right must move the view to the left.
void BattleCameraController::GetTargetPosition() {
    if (!defaultTarget) return;
    engine::Node* marker = characterTarget.Get();
    if (marker && marker->ActiveInHierarchy())
        targetPosition = marker->Position();
    else
        targetPosition = targetPosition - velocity;
    // Half the lane less half the view: with a half lane of 8 and a view 10 wide the target stays
    // within -3 and 3. A view wider than the lane gives 0, which centres it.
    limitX = std::max(0.0f, halfLane - std::fabs((bottomRight.x - bottomLeft.x) * 0.5f));
    targetPosition.x = std::clamp(targetPosition.x, -limitX, limitX);
    engine::Vector3 p = defaultTarget->LocalPosition();
    defaultTarget->SetLocalPosition({targetPosition.x, p.y, p.z});
}

void BattleCameraController::ControlCamera() {
    if (!HasCamera()) return;
    engine::Vector3 p = GetNode()->LocalPosition();
    p.x = defaultTarget->LocalPosition().x;
    // Raises the camera as the view grows, so the target keeps its height on screen. With a gap of
    // 0.3, a size 2 above the minimum lifts it by 0.8.
    float y =
        cameraStartY + (1 - 2 * gapViewportY) * (mainCamera->orthographicSize - cameraSizeMin);
    if (std::isnan(y)) y = cameraStartY;
    p.y = y;
    GetNode()->SetLocalPosition(p);
}

void BattleCameraController::Update() {
    WatchFollowParent();
    if (state != State::CanControl || !HasCamera()) return;
    const int n = engine::Input::TouchCount();
    if (n == 2) {
        if (!touchBoundsDisable) Zoom();
    } else if (n == 1) {
        if (!touchBoundsDisable) Move();
    } else {
        // A touch that began on a control band stays ignored until the count is neither one nor
        // two, so sliding off the band can't start a scroll.
        touchBoundsDisable = false;
    }
    ComputeCorners();
    GetTargetPosition();
    ControlCamera();
}

// The top band leaves its middle free: a touch at x 0.5 above it is accepted, one at x 0.2 is not.
// A screen without size rejects all touches.
bool BattleCameraController::IsOutOfBoundsTouch(engine::Vector2 touch) const {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (w <= 0 || h <= 0) return true;
    const float x = touch.x / w, y = touch.y / h;
    return y < CameraNullLocalBottomY ||
           (y > CameraNullLocalTopY && (x < CameraNullLocalLeftX || x > CameraNullLocalRightX));
}

void BattleCameraController::Move() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        if (IsOutOfBoundsTouch(touch.position)) {
            touchBoundsDisable = true;
            return;
        }
        previousTouchPosition = currentTouchPosition;
        currentTouchPosition = touch.position;
        velocity = {};
        return;
    }
    // An ended touch returns here with the velocity untouched, which is what lets the view glide
    // on after release.
    if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary)
        return;
    previousTouchPosition = currentTouchPosition;
    currentTouchPosition = touch.position;
    engine::Camera* camera = mainCamera.Get();
    const engine::Vector3 d =
        camera->ScreenToWorldPoint({currentTouchPosition.x, currentTouchPosition.y, 0}) -
        camera->ScreenToWorldPoint({previousTouchPosition.x, previousTouchPosition.y, 0});
    // A drag that is mainly vertical stops the view, and so does a finger held still, since both
    // differences are then 0.
    if (std::fabs(d.y) >= std::fabs(d.x)) {
        velocity = {};
        return;
    }
    velocity = {std::clamp(d.x, -velocityMax, velocityMax), 0, 0};
    ReleaseFollowTarget();
}

void BattleCameraController::Zoom() {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // A negative start distance means no pinch is under way; the first frame of one records the
    // finger distance and size that later frames are measured against.
    if (startDistance < 0) {
        if (IsOutOfBoundsTouch(a.position) || IsOutOfBoundsTouch(b.position)) {
            touchBoundsDisable = true;
            return;
        }
        const engine::Vector2 d = a.position - b.position;
        startDistance = std::sqrt(d.x * d.x + d.y * d.y);
        cameraSize = mainCamera->orthographicSize;
    }
    const engine::Vector2 d = a.position - b.position;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // Spreading the fingers from 200 to 400 turns a size of 6 into 3. The inner max keeps the
    // clamp's bounds in order when the lane is narrower than the closest view.
    mainCamera->orthographicSize =
        distance <= 0 ? cameraSizeMin
                      : std::clamp(cameraSize * startDistance / distance, cameraSizeMin,
                                   std::max(cameraSizeMin, cameraSizeMax));
    ReleaseFollowTarget();
    auto ended = [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    };
    if (ended(a) || ended(b)) startDistance = -1;
}

// Shrinks the view from the whole lane to startSize in about 55 frames; halfway along the default
// curve, 5 and 3 give 4. Update leaves the camera alone meanwhile, as the state is still Start.
// Control is handed over even without a usable camera.
engine::Task BattleCameraController::StartEffect() {
    if (state != State::Start) co_return;
    if (HasCamera()) {
        mainCamera->orthographicSize = cameraSizeMax;
        float t = 0;
        while (t < 1.1f) {
            if (!HasCamera()) break;
            const float weight = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
            mainCamera->orthographicSize = cameraSizeMax + (startSize - cameraSizeMax) * weight;
            ComputeCorners();
            // Faster than a drag may go, this pushes the target against the lower x limit while
            // the view narrows.
            velocity = {0.8f, 0, 0};
            GetTargetPosition();
            ControlCamera();
            t += 0.02f;
            co_await engine::NextFrame();
        }
    }
    state = State::CanControl;
}

// Skips the zoom and leaves the view at its present size.
engine::Task BattleCameraController::StartControl() {
    if (state == State::Start) state = State::CanControl;
    co_return;
}

void BattleCameraController::StartShake() {
    // Every shock wave shakes: a shake that starts during another adds its turn to it.
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
    StartCoroutine(Shake());
}

engine::Task BattleCameraController::Shake() {
    ++shakes;
    float t = 0;
    while (t < 1) {
        engine::Vector3 e = GetNode()->LocalEulerAngles();
        // The turn is added to the current angle, so it builds up to about 2 degrees over the 56
        // frames with the default curve.
        e.y += shakeCurve.Evaluate(t) * 0.07f;
        GetNode()->SetLocalEulerAngles(e);
        t += 0.018f;
        co_await engine::NextFrame();
    }
    // Sets the rotation to zero rather than to a remembered one, which also drops what an
    // overlapping shake has added so far.
    GetNode()->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace Tarvik
