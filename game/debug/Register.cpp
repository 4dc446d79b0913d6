/*
 * Enters the debug components, the developer scenes and the debug screen into the feature
 * registry. Nearly all entries are made in every build; the maintenance panel and its picture
 * moment depend on DeveloperTools::kCompiledIn. Both checks must use the same condition, since the
 * moment opens a panel that exists only where its component is registered.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"

#include "game/debug/BattleSoldierDebugDisplay.h"
#include "game/debug/BattleSoldierDebugView.h"
#include "game/debug/CommentController.h"
#include "game/debug/CommentsController.h"
#include "game/debug/DebugPresenter.h"
#include "game/debug/DebugScreenSamples.h"
#include "game/debug/DebugTimePresenter.h"
#include "game/debug/DebugToggle.h"
#include "game/debug/DesignTarvikBattle.h"
#include "game/debug/DeveloperScenes.h"
#include "game/debug/DeveloperTools.h"
#include "game/debug/MaintenancePanelController.h"
#include "game/debug/SkeletonAnimationChecker.h"
#include "game/debug/WidgetSamples.h"

TARVIK_REGISTER_FEATURE(debug) {
    registry.Component<CommentController>();
    registry.Component<CommentsController>();
    registry.Component<DebugToggle>();
    registry.Component<DebugDropdown>();
    registry.Component<BattleSoldierDebugView>();
    registry.Component<BattleBaseDebugView>();
    registry.Component<DebugTimePresenter>();
    registry.Component<DebugWindowController>();
    registry.Component<DebugLabelController>();
    registry.Component<DebugPointController>();
    // Besides any use in a layout, SkeletonAnimationChecker adds this component to each figure it
    // finds when it starts.
    registry.Component<BattleSoldierDebugDisplay>();
    registry.Component<BaseDebugDisplay>();
    // Also added by SkeletonAnimationChecker at run time, one for each figure, to count animation
    // events.
    registry.Component<SkeletonAnimationEventChecker>();
    registry.Component<SkeletonAnimationChecker>();
    registry.Component<EffectChecker>();
    registry.Component<DesignTarvikBattle>();
    registry.Component<DesignTarvikBattleCameraController>();
    // A layout can place the battle panel only in a build for developers.
    if constexpr (DeveloperTools::kCompiledIn) registry.Component<MaintenancePanelController>();
    // Stands outside the build check above, like the scenes below, so it is registered at the
    // product access point too.
    registry.Component<DeveloperSceneBackButton>();
    registry.Component<ExamplePageScrollCellPresenter>();
    registry.Component<ExampleHorizontalPageScrollPresenter>();
    registry.Component<ExampleRecycablePresenter>();
    registry.Component<ExampleFadeTransition>();
    registry.Component<TestTransPresenter>();
    registry.Component<NullObjectTest>();
    registry.Component<ObservableTest>();
    registry.Component<LogTest>();
    // The three scene names are the same strings as in DeveloperScenes::kNames. A rename has to be
    // made in both places, or the list would name a scene that is not registered.
    registry.Scene("SkeletonAnimationChecker", &DeveloperScenes::BuildSkeletonAnimationChecker);
    registry.Scene("EffectChecker", &DeveloperScenes::BuildEffectChecker);
    registry.Scene("DesignTarvikBattle", &DeveloperScenes::BuildDesignTarvikBattle);
    // No screen of the game opens it; developers open it by its name.
    auto debug = registry.Screen<DebugPresenter>(LevelState::Debug)
                     .PushedOver(LevelState::Home)
                     .Moment("skeleton_checker", &DebugScreenSamples::OpenSkeletonChecker)
                     .Moment("effect_checker", &DebugScreenSamples::OpenEffectChecker)
                     .Moment("design_battle", &DebugScreenSamples::OpenDesignBattle);
    // The battle panel is pictured where it exists: in a build for developers.
    if constexpr (DeveloperTools::kCompiledIn)
        debug.Moment("maintenance_panel", &DebugScreenSamples::OpenMaintenancePanelOverBattle);
}
