/*
 * Turns mouse or first-finger input into stroke points on a canvas and animates them with a small
 * state machine run from Update. The first Update moves from Start to Sketch, where input is read
 * and the points jitter; a call of After then stops the input and pulls them toward the centre.
 * Move adds to the two lists and the count together, and the pull relies on that order, oldest
 * point first.
 */
#include "game/gacha/result/GachaSketchController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"

namespace Tarvik {

namespace {
// Far outside the 1136-wide reference space, which puts the cursor out of sight while nothing is
// pressed.
constexpr engine::Vector3 kParked{5000.0f, 5000.0f, 0.0f};
}

void GachaSketchController::Awake() {
    // Jitter and pull move by a fixed amount per frame without a time factor, so their speed
    // depends on this frame rate.
    engine::QualitySettings::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(60);
}

void GachaSketchController::Start() {
    state = State::Start;
    const int width = engine::Screen::Width();
    // Height over width, taken once at the start: 1920x1080 gives 0.5625. A width of zero falls
    // back to 1 instead of dividing by it.
    aspect =
        width > 0 ? static_cast<float>(engine::Screen::Height()) / static_cast<float>(width) : 1.0f;
    brushCount = 0;
    Park();
}

engine::Vector3 GachaSketchController::ToReference(engine::Vector2 screen, float width,
                                                   float height) const {
    if (width <= 0 || height <= 0) return kParked;
    // On 1920x1080 the screen point (960, 540) becomes (568, 319.5), the same as CentrePoint.
    return {screen.x * kReferenceWidth / width, screen.y * aspect * kReferenceWidth / height,
            10.0f};
}

void GachaSketchController::Update() {
    currentPosition = targetPosition;
    // Placed before the input is read, so the cursor shows the position of the frame before.
    if (auto* cursor = brushRectTransform.Get()) cursor->SetAnchoredPosition3D(currentPosition);
    switch (state) {
        case State::Start:
            state = State::Sketch;
            break;
        case State::Sketch:
            ReadInput();
            // The offsets add up from frame to frame, so a point wanders instead of trembling
            // around a fixed place.
            for (auto& rect : rectList)
                if (rect) {
                    const engine::Vector3 p = rect->AnchoredPosition3D();
                    rect->SetAnchoredPosition3D({p.x + engine::Random::Range(-0.5f, 0.5f),
                                                 p.y + engine::Random::Range(-0.5f, 0.5f), p.z});
                }
            break;
        case State::After: {
            const engine::Vector2 centre = CentrePoint();
            // Frame 0 moves nothing, frame 1 the oldest point, frame 2 the oldest two, until all
            // of them are moving.
            const int n = std::min(brushCount, frame);
            for (int i = 0; i < n && i < static_cast<int>(rectList.size()); ++i)
                if (auto* rect = rectList[static_cast<std::size_t>(i)].Get()) {
                    const engine::Vector3 p = rect->AnchoredPosition3D();
                    // Covers 4% of the remaining distance per frame: 100 units become 96, then
                    // 92.16, so the approach slows down.
                    rect->SetAnchoredPosition3D({p.x + (centre.x - p.x) * kTowardCentre,
                                                 p.y + (centre.y - p.y) * kTowardCentre, p.z});
                }
            ++frame;
            break;
        }
        case State::End:
            break;
    }
}

void GachaSketchController::ReadInput() {
    if (engine::Input::TouchCount() == 0) {
        const engine::Vector3 mouse = engine::Input::MousePosition();
        const engine::Vector3 p =
            ToReference({mouse.x, mouse.y}, static_cast<float>(engine::Screen::Width()),
                        static_cast<float>(engine::Screen::Height()));
        // The press is tested before the held button, so the frame of the press just places the
        // cursor and lays no point.
        if (engine::Input::GetMouseButtonDown(0))
            Tap(p);
        else if (engine::Input::GetMouseButtonUp(0))
            Park();
        else if (engine::Input::GetMouseButton(0))
            Move(p);
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 p =
        ToReference(touch.position, static_cast<float>(engine::Screen::Width()),
                    static_cast<float>(engine::Screen::Height()));
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Tap(p);
            break;
        case engine::TouchPhase::Ended:
            Park();
            break;
        case engine::TouchPhase::Moved:
        // A resting finger counts as drawing too and adds a point in every such frame.
        case engine::TouchPhase::Stationary:
            Move(p);
            break;
        default:
            break;
    }
}

void GachaSketchController::Tap(engine::Vector3 p) {
    targetPosition = p;
    currentPosition = p;
}

void GachaSketchController::Park() {
    targetPosition = kParked;
    currentPosition = kParked;
}

void GachaSketchController::Move(engine::Vector3 p) {
    targetPosition = p;
    engine::Node* original = brush.Get();
    engine::Node* parent = canvas.Get();
    // Without a brush or canvas no point is laid, but the cursor still follows the input.
    if (!original || !parent) return;
    engine::Node* point = engine::Instantiate(original, parent);
    point->SetActive(true);
    // The resets come before the anchored position is set; done afterwards they would overwrite
    // it.
    point->SetPosition(engine::Vector3{});
    point->SetLocalPosition(engine::Vector3{});
    point->SetLocalScale(engine::Vector3{1, 1, 1});
    auto* rect = point->GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition3D(p);
    brushList.emplace_back(point);
    rectList.emplace_back(rect);
    ++brushCount;
}

void GachaSketchController::After() {
    state = State::After;
    // Restarts the count, so the pull sets in again with the oldest point.
    frame = 0;
}

void GachaSketchController::Decide(engine::Vector2 position) {
    (void)position;
    Park();
}

}  // namespace Tarvik
