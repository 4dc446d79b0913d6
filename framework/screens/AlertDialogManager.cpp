/*
 * Keeps the list of open dialogs, their drawing order and the dimming blocker that covers what
 * lies behind them. Register and Unregister change the list and then call UpdateBlocker, which
 * starts a fade-in while dialogs remain and a fade-out once none do. The two fades share the
 * image's alpha and the handles showBlocker_ and hideBlocker_, and each stops the other before it
 * changes anything. The camera, canvas and blocker are built on the first Register or Unregister.
 */
#include "framework/screens/AlertDialogManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/AlertDialog.h"

namespace Vornex {

namespace {

struct DialogSoundPlayer {
    explicit DialogSoundPlayer(engine::Runtime&) {}
    AlertDialogManager::SoundPlayer player;
};

}  // namespace

// The player is kept as a service of the current runtime; without a runtime the call has no
// effect.
void AlertDialogManager::SetSoundPlayer(SoundPlayer player) {
    if (engine::Runtime* runtime = engine::Runtime::Current())
        runtime->Service<DialogSoundPlayer>().player = std::move(player);
}

void AlertDialogManager::PlaySound(const std::string& clipName) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    if (const SoundPlayer& player = runtime->Service<DialogSoundPlayer>().player) player(clipName);
}

// A dialog destroyed without Unregister leaves an empty reference, which would inflate the count
// that the sorting orders are derived from.
void AlertDialogManager::PruneDestroyed() {
    std::erase_if(alertList_, [](const engine::Ref<AlertDialog>& a) { return !a; });
}

std::vector<AlertDialog*> AlertDialogManager::Alerts() {
    PruneDestroyed();
    std::vector<AlertDialog*> out;
    for (auto& a : alertList_) out.push_back(a.Get());
    return out;
}

// Dialogs take every second order and leave the step between for the blocker. With a base of 100
// the first dialog gets 102 and the second 104, while the blocker moves from 101 to 103, over the
// first and under the second.
int AlertDialogManager::GetForefrontSortingOrder() {
    PruneDestroyed();
    return sortingOrderBase_ + 2 * static_cast<int>(alertList_.size());
}

bool AlertDialogManager::IsShow() {
    AlertDialogManager* self = Instance();
    self->PruneDestroyed();
    return !self->alertList_.empty();
}

void AlertDialogManager::Register(AlertDialog* alert) {
    if (!hasBuilt_) BuildHierarchy();
    // Added before the order is computed, so the count includes this dialog.
    alertList_.emplace_back(alert);
    alert->SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay, renderingCamera_.Get());
    alert->SetCanvasSortingSettings(0, GetForefrontSortingOrder());
    UpdateBlocker();
}

void AlertDialogManager::Unregister(AlertDialog* alert) {
    if (!hasBuilt_) BuildHierarchy();
    std::erase_if(alertList_,
                  [alert](const engine::Ref<AlertDialog>& a) { return !a || a.Get() == alert; });
    UpdateBlocker();
}

void AlertDialogManager::BuildHierarchy() {
    engine::Node* self = GetNode();
    std::vector<engine::Node*> children;
    // Collected first, because destroying children while walking the node by index would shift the
    // ones that remain.
    for (std::size_t i = 0; i < self->ChildCount(); ++i) children.push_back(self->GetChild(i));
    for (engine::Node* child : children) engine::DestroyImmediate(child);

    engine::Node* cameraNode = engine::Node::Create("RenderingCamera", self);
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->orthographic = true;
    camera->depth = static_cast<float>(renderingCameraDepth_);
    camera->cullingMask = 1 << kUiLayer;
    // The camera, canvas and image all start switched off; UpdateBlocker turns on the camera and
    // ShowBlocker the other two.
    camera->SetEnabled(false);

    engine::Node* canvasNode = engine::Node::Create("Canvas", self);
    canvasNode->SetLayer(kUiLayer);
    canvasNode->GetOrAddComponent<engine::RectTransform>();
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    // Screens draw on overlay canvases, and an overlay draws over whatever a camera draws: a
    // blocker drawn through its camera would neither dim the screen nor take its taps. It sorts
    // among the overlays instead, just below the dialog it stands under.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(camera);
    auto* scaler = canvasNode->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(canvasReferenceResolution_);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvasNode->AddComponent<engine::GraphicRaycaster>();
    canvas->SetEnabled(false);

    engine::Node* blockerNode = engine::Node::Create("Blocker", canvasNode);
    blockerNode->SetLayer(kUiLayer);
    auto* rect = blockerNode->GetOrAddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the blocker over the whole canvas at
    // any size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    blockerNode->SetLocalScale(engine::Vector3::One());
    blockerNode->SetLocalPosition(engine::Vector3::Zero());
    auto* image = blockerNode->AddComponent<engine::Image>();
    engine::Color clear = blockerImageColor_;
    // ShowBlocker reads this alpha back to find its starting point, so 0 gives the first fade-in
    // its full length.
    clear.a = 0;
    image->SetColor(clear);
    image->SetEnabled(false);

    renderingCamera_ = engine::Ref<engine::Camera>(camera);
    blockerImageCanvas_ = engine::Ref<engine::Canvas>(canvas);
    blockerImage_ = engine::Ref<engine::Image>(image);
    hasBuilt_ = true;
    hideBlocker_ = {};
}

void AlertDialogManager::UpdateBlocker() {
    PruneDestroyed();
    if (!alertList_.empty()) {
        if (auto* canvas = blockerImageCanvas_.Get())
            canvas->SetSortingOrder(sortingOrderBase_ + 2 * static_cast<int>(alertList_.size()) -
                                    1);
        if (auto* camera = renderingCamera_.Get()) camera->SetEnabled(true);
        // A newer fade-in starts from the alpha reached; the older one has nothing left to do.
        showBlocker_.Stop();
        showBlocker_ = StartCoroutine(ShowBlocker());
    } else {
        // Stopping this task (a dialog opening during the fade-out) also keeps the camera on.
        hideBlocker_.Stop();
        hideBlocker_ = StartCoroutine(HideBlockerAndCamera());
    }
}

engine::Task AlertDialogManager::HideBlockerAndCamera() {
    co_await HideBlocker();
    if (auto* camera = renderingCamera_.Get()) camera->SetEnabled(false);
}

void AlertDialogManager::SetBlockerImagrAlpha(float alpha) {
    if (auto* image = blockerImage_.Get()) {
        engine::Color c = blockerImageColor_;
        c.a = alpha;
        image->SetColor(c);
    }
}

engine::Task AlertDialogManager::ShowBlocker() {
    // Left running, the fade-out would go on lowering the alpha and then switch off the canvas,
    // image and camera under the open dialog.
    if (hideBlocker_.IsRunning()) hideBlocker_.Stop();
    hideBlocker_ = {};
    engine::Image* image = blockerImage_.Get();
    engine::Canvas* canvas = blockerImageCanvas_.Get();
    if (!image || !canvas) co_return;
    image->SetEnabled(true);
    image->SetRaycastTarget(true);
    canvas->SetEnabled(true);

    const float target = blockerImageColor_.a;
    const float showSeconds = blockerImageShowAnimationSeconds_;
    const float current = image->GetColor().a;
    // Converts the alpha already reached into time spent: with a target of 0.5, a fade of 0.2
    // seconds and a current alpha of 0.25, elapsed starts at 0.1 and half the fade remains. A
    // target of 0 skips both the loop and the division by it.
    float elapsed = target > 0 ? showSeconds * current / target : showSeconds;
    while (elapsed < showSeconds) {
        SetBlockerImagrAlpha(std::clamp(target * elapsed / showSeconds, 0.0f, target));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The last step inside the loop falls short of the target, so the end value is set here.
    SetBlockerImagrAlpha(target);
}

engine::Task AlertDialogManager::HideBlocker() {
    // A fade-in still running would undo the fade-out.
    showBlocker_.Stop();
    engine::Image* image = blockerImage_.Get();
    if (!image || !image->Enabled()) co_return;
    // The screen takes taps again as soon as the last dialog goes, not once the dimming has.
    image->SetRaycastTarget(false);
    const float target = blockerImageColor_.a;
    const float hideSeconds = blockerImageHideAnimationSeconds_;
    SetBlockerImagrAlpha(target);
    float elapsed = 0;
    while (elapsed < hideSeconds) {
        // Falls in a straight line from target to 0: with a target of 0.5 and 0.2 seconds, the
        // alpha at 0.05 seconds is 0.375.
        SetBlockerImagrAlpha(target + (0 - target) * (elapsed / hideSeconds));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    SetBlockerImagrAlpha(0);
    // The references are read again, as the nodes may have been destroyed during the waits.
    if (auto* canvas = blockerImageCanvas_.Get()) canvas->SetEnabled(false);
    if (auto* img = blockerImage_.Get()) img->SetEnabled(false);
}

}  // namespace Vornex
