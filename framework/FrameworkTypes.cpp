/*
 * Hands the framework's component classes to the engine's ComponentRegistry, one Register call per
 * class. RegisterTypes is a flat list with no conditions, no state of its own and no result. The
 * classes come from three namespaces: Vornex itself, Vornex::UI for scrolling, paging and graphic
 * effects, and Vornex::ImageEffects for the blur components. Each class is passed as a template
 * argument, so its header has to be included above, and a class that is renamed or removed stops
 * the build here instead of failing at run time.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/StartupCode.h"
#include "framework/component/ObjectPoolManager.h"
#include "framework/ext/iOSUtility.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/FadeTexture.h"
#include "framework/screens/HeaderTitleFadeTweenAnim.h"
#include "framework/screens/LevelManager.h"
#include "framework/touch/ObservableTouchSceneNodeTrigger.h"
#include "framework/touch/TouchManager.h"
#include "framework/trigger/ObservableDoubleTapTrigger.h"
#include "framework/trigger/ObservableLongTapTrigger.h"
#include "framework/trigger/ObservableSingleLongDownTrigger.h"
#include "framework/trigger/ObservableSingleOrLongTapTrigger.h"
#include "framework/trigger/ObservableSingleTapDownTrigger.h"
#include "framework/trigger/ObservableSingleTapTrigger.h"
#include "framework/trigger/ObservableSingleTapUpTrigger.h"
#include "framework/ui/AutoScroll.h"
#include "framework/ui/CollisionGraphic.h"
#include "framework/ui/HorizontalPageScrollRect.h"
#include "framework/ui/HorizontalScrollRect.h"
#include "framework/ui/InfinityPage.h"
#include "framework/ui/PageIndicator.h"
#include "framework/ui/PageScroll.h"
#include "framework/ui/PageScrollVertical.h"
#include "framework/ui/PageScrollableTouchHandler.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "framework/ui/VerticalPageScrollRect.h"
#include "framework/ui/VerticalScrollRect.h"
#include "framework/ui/blur/MaterialRadiationBlur.h"
#include "framework/ui/blur/MaterialRadiationBlurCameraHook.h"
#include "framework/ui/blur/RadiationBlurControl.h"
#include "framework/ui/blur/ScreenBlur.h"
#include "framework/ui/blur/ScreenBlurControl.h"
#include "framework/ui/effects/BestFitOutline.h"
#include "framework/ui/effects/BlendColor.h"
#include "framework/ui/effects/GradientAlpha.h"
#include "framework/ui/effects/GradientColor.h"
#include "framework/ui/effects/LetterSpacing.h"
#include "framework/ui/effects/NicerOutline.h"
#include "framework/ui/effects/ShineEffect.h"
#include "framework/ui/effects/ShineEffector.h"

namespace Vornex {

// To add a component, include its header and add one Register line. The list is sorted by class
// name with the namespace ignored, which makes a gap or a duplicate easy to spot; iOSUtility is
// the one entry out of place. Classes directly in Vornex are named without a qualifier because the
// function sits in that namespace.
TARVIK_STARTUP_CODE void RegisterTypes() {
    engine::ComponentRegistry::Register<AlertDialog>();
    // Registered without a platform condition, so the name is known in every build that compiles
    // this function.
    engine::ComponentRegistry::Register<iOSUtility>();
    // Has no include of its own name; the declaration arrives through one of the framework headers
    // above. The same holds for PageIndicatorToggle further down.
    engine::ComponentRegistry::Register<AlertDialogButton>();
    engine::ComponentRegistry::Register<AlertDialogManager>();
    engine::ComponentRegistry::Register<Vornex::UI::AutoScroll>();
    engine::ComponentRegistry::Register<Vornex::UI::BestFitOutline>();
    engine::ComponentRegistry::Register<Vornex::UI::BlendColor>();
    engine::ComponentRegistry::Register<Vornex::UI::CollisionGraphic>();
    engine::ComponentRegistry::Register<FadeManager>();
    engine::ComponentRegistry::Register<FadeTexture>();
    engine::ComponentRegistry::Register<Vornex::UI::GradientAlpha>();
    engine::ComponentRegistry::Register<Vornex::UI::GradientColor>();
    engine::ComponentRegistry::Register<HeaderTitleFadeTweenAnim>();
    engine::ComponentRegistry::Register<Vornex::UI::HorizontalPageScrollRect>();
    engine::ComponentRegistry::Register<Vornex::UI::HorizontalScrollRect>();
    engine::ComponentRegistry::Register<Vornex::UI::InfinityPage>();
    engine::ComponentRegistry::Register<Vornex::UI::LetterSpacing>();
    engine::ComponentRegistry::Register<LevelManager>();
    // The blur classes live in ImageEffects although their headers lie under framework/ui/blur, so
    // the folder does not tell which qualifier to write.
    engine::ComponentRegistry::Register<Vornex::ImageEffects::MaterialRadiationBlur>();
    engine::ComponentRegistry::Register<Vornex::ImageEffects::MaterialRadiationBlurCameraHook>();
    engine::ComponentRegistry::Register<Vornex::UI::NicerOutline>();
    engine::ComponentRegistry::Register<ObjectPoolManager>();
    // The tap and press triggers are separate classes, each with its own header, and each needs
    // its own line: registering one does not cover its siblings with similar names.
    engine::ComponentRegistry::Register<ObservableDoubleTapTrigger>();
    engine::ComponentRegistry::Register<ObservableLongTapTrigger>();
    engine::ComponentRegistry::Register<ObservableSingleLongDownTrigger>();
    engine::ComponentRegistry::Register<ObservableSingleOrLongTapTrigger>();
    engine::ComponentRegistry::Register<ObservableSingleTapDownTrigger>();
    engine::ComponentRegistry::Register<ObservableSingleTapTrigger>();
    engine::ComponentRegistry::Register<ObservableSingleTapUpTrigger>();
    engine::ComponentRegistry::Register<ObservableTouchSceneNodeTrigger>();
    engine::ComponentRegistry::Register<Vornex::UI::PageIndicator>();
    engine::ComponentRegistry::Register<Vornex::UI::PageIndicatorToggle>();
    engine::ComponentRegistry::Register<Vornex::UI::PageScroll>();
    engine::ComponentRegistry::Register<Vornex::UI::PageScrollVertical>();
    engine::ComponentRegistry::Register<Vornex::UI::PageScrollableTouchHandler>();
    engine::ComponentRegistry::Register<Vornex::ImageEffects::RadiationBlurControl>();
    engine::ComponentRegistry::Register<Vornex::UI::RecyclableItemsScrollContent>();
    engine::ComponentRegistry::Register<Vornex::ImageEffects::ScreenBlur>();
    engine::ComponentRegistry::Register<Vornex::ImageEffects::ScreenBlurControl>();
    // ShineEffect and ShineEffector are two different classes, not a repeated line; both entries
    // are needed.
    engine::ComponentRegistry::Register<Vornex::UI::ShineEffect>();
    engine::ComponentRegistry::Register<Vornex::UI::ShineEffector>();
    engine::ComponentRegistry::Register<TouchManager>();
    engine::ComponentRegistry::Register<Vornex::UI::VerticalPageScrollRect>();
    engine::ComponentRegistry::Register<Vornex::UI::VerticalScrollRect>();
}

}  // namespace Vornex
