/*
 * Enters the engine's component classes in ComponentRegistry, one explicit call per class, and
 * then registers the layout properties for UI and skeletons. The class is passed as a template
 * argument, so its full header has to be included here. Because the calls are explicit,
 * registration does not rely on static initialisers in the components' own files, which a linker
 * may drop from a static library when nothing refers to them.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonLayoutProperties.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/StartupCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/WorldLabel.h"
#include "engine/rx/ObservableDestroyTrigger.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SdfLabel.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutProperties.h"

namespace engine {

// A new component needs its own line here, plus its include if no listed header declares it.
TARVIK_STARTUP_CODE void RegisterTypes() {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<AudioListener>();
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<ContentSizeFitter>();
    ComponentRegistry::Register<EventSystem>();
    ComponentRegistry::Register<EventTrigger>();
    // Has no header of its own name among the includes; it comes with BaseRaycaster.h.
    ComponentRegistry::Register<GraphicRaycaster>();
    ComponentRegistry::Register<GridLayoutGroup>();
    // The horizontal and vertical groups are registered as two concrete classes, although one
    // header named after both serves them.
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<LayoutElement>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<Mask>();
    // Lives in the nested rx namespace, hence the qualifier that the other classes here do not
    // need.
    ComponentRegistry::Register<rx::ObservableDestroyTrigger>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<Scrollbar>();
    ComponentRegistry::Register<SdfLabel>();
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<SkeletonAnimator>();
    ComponentRegistry::Register<SkeletonGraphic>();
    ComponentRegistry::Register<StandaloneInputModule>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<VideoPlayer>();
    ComponentRegistry::Register<WorldLabel>();
    // Both property calls come after the whole component list, so the classes are already
    // registered when they run. Keep new components above this point to preserve that.
    RegisterUiLayoutProperties();
    RegisterSkeletonLayoutProperties();
}

}  // namespace engine
