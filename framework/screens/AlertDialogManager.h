// Stacks the open dialogs above the screens and fades a dimming blocker behind the topmost one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/component/Singleton.h"

namespace Vornex {

class AlertDialog;

class AlertDialogManager : public Singleton<AlertDialogManager> {
    ENGINE_COMPONENT(AlertDialogManager)
public:
    // The engine's built-in layer of UI nodes; the blocker camera draws only it.
    static constexpr int kUiLayer = 5;
    using SoundPlayer = std::function<void(const std::string& clipName)>;

    AlertDialogManager() = default;
    AlertDialogManager(const AlertDialogManager&) = delete;

    int RenderingCameraDepth() const { return renderingCameraDepth_; }
    void SetRenderingCameraDepth(int depth) { renderingCameraDepth_ = depth; }
    engine::Vector2 CanvasReferenceResolution() const { return canvasReferenceResolution_; }
    void SetCanvasReferenceResolution(engine::Vector2 r) { canvasReferenceResolution_ = r; }
    engine::Color BlockerImageColor() const { return blockerImageColor_; }
    void SetBlockerImageColor(engine::Color c) { blockerImageColor_ = c; }
    float BlockerImageShowAnimationSeconds() const { return blockerImageShowAnimationSeconds_; }
    void SetBlockerImageShowAnimationSeconds(float s) { blockerImageShowAnimationSeconds_ = s; }
    float BlockerImageHideAnimationSeconds() const { return blockerImageHideAnimationSeconds_; }
    void SetBlockerImageHideAnimationSeconds(float s) { blockerImageHideAnimationSeconds_ = s; }
    // Added to every dialog's and the blocker's sorting order: screens whose canvases sort
    // as overlays too (pop-ups, the fade) stay beneath the dialogs.
    int SortingOrderBase() const { return sortingOrderBase_; }
    void SetSortingOrderBase(int base) { sortingOrderBase_ = base; }

    void Register(AlertDialog* alert);
    void Unregister(AlertDialog* alert);
    // True while a dialog is registered.
    static bool IsShow();
    void BuildHierarchy();

    // The open dialogs, oldest first (dialogs destroyed from outside are dropped).
    std::vector<AlertDialog*> Alerts();
    engine::Camera* RenderingCamera() const { return renderingCamera_.Get(); }
    engine::Canvas* BlockerImageCanvas() const { return blockerImageCanvas_.Get(); }
    engine::Image* BlockerImage() const { return blockerImage_.Get(); }
    int GetForefrontSortingOrder();

    // Dialog button sounds go through the game's sound manager, which sets this up. The
    // player belongs to the current runtime (a new one starts silent); without a runtime
    // both do nothing.
    static void SetSoundPlayer(SoundPlayer player);
    static void PlaySound(const std::string& clipName);

private:
    void PruneDestroyed();
    void UpdateBlocker();
    engine::Task ShowBlocker();
    engine::Task HideBlocker();
    engine::Task HideBlockerAndCamera();
    void SetBlockerImagrAlpha(float alpha);

    bool hasBuilt_ = false;
    std::vector<engine::Ref<AlertDialog>> alertList_;
    engine::Ref<engine::Camera> renderingCamera_;
    engine::Ref<engine::Canvas> blockerImageCanvas_;
    engine::Ref<engine::Image> blockerImage_;
    int renderingCameraDepth_ = 95;
    int sortingOrderBase_ = 0;
    engine::Vector2 canvasReferenceResolution_{1136, 640};
    engine::Color blockerImageColor_{0, 0, 0, 0.5f};
    float blockerImageShowAnimationSeconds_ = 0;
    float blockerImageHideAnimationSeconds_ = 0;
    engine::TaskHandle hideBlocker_;
    engine::TaskHandle showBlocker_;
};

}  // namespace Vornex
