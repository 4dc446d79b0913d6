/*
 * Lists the shell feature's components and screens with the feature registry. Component lines name
 * a class alone, while Screen lines tie a presenter to a LevelState and chain on how that screen
 * is placed and opened. The title and common screens are declared as main ones, and the two popups
 * name the level they belong to. Nothing here creates a component or opens a screen; the body only
 * describes them to the registry.
 */
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/shell/levels/boot/TarvikBoot.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/levels/common/ShellScreenSamples.h"
#include "game/shell/levels/title/CommonTitleMenuPresenter.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/ui/dialogs/GetItemPopCellView.h"
#include "game/shell/ui/dialogs/ItemDetailPopupController.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/PageContent.h"
#include "game/shell/ui/skeleton/FollowBone.h"
#include "game/shell/ui/skeleton/SkeletonAnimationPlayer.h"
#include "game/shell/ui/skeleton/SkeletonAnimatorPlayer.h"
#include "game/shell/ui/skeleton/SkeletonGraphicAnimationPlayer.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/ui/skeleton/SkeletonPlayer.h"
#include "game/shell/ui/views/BGPartsController.h"
#include "game/shell/ui/views/BgScrollController.h"
#include "game/shell/ui/views/CommonWindowAnimatorController.h"
#include "game/shell/ui/views/DebugLineController.h"
#include "game/shell/ui/views/GageController.h"
#include "game/shell/ui/views/GrowthEffectController.h"
#include "game/shell/ui/views/PlayAnimationInAllChildren.h"
#include "game/shell/ui/views/RichTextController.h"
#include "game/shell/ui/views/SiblingController.h"
#include "game/shell/ui/views/TapEffectController.h"
#include "game/shell/ui/views/unit/TargetIconPresenter.h"
#include "game/shell/ui/views/unit/UnitCharacterPresenter.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"
#include "game/shell/ui/views/unit/UnitGridCellView.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/shell/ui/views/unit/UnitGridLayoutPresenter.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitSkillIconPresenter.h"
#include "game/shell/ui/views/unit/UnitTargetIconPresenter.h"
#include "game/shell/ui/views/unit/WeaponCellPresenter.h"

// The macro supplies the registry object used throughout the body. Each class named here needs its
// header included above, so adding a component means an include and a line.
TARVIK_REGISTER_FEATURE(shell) {
    registry.Component<BGPartsController>();
    registry.Component<BgScrollController>();
    registry.Component<CommonGetItemPopPresenter>();
    // CommonHeaderPresenter is listed as a plain component with no LevelState of its own, unlike
    // TitlePresenter, CommonTitleMenuPresenter and CommonPresenter, which appear only as screens
    // below.
    registry.Component<CommonHeaderPresenter>();
    registry.Component<CommonWindowAnimatorController>();
    registry.Component<DebugLineController>();
    registry.Component<FollowBone>();
    registry.Component<GageController>();
    registry.Component<GetItemPopCellView>();
    registry.Component<GrowthEffectController>();
    registry.Component<ItemDetailPopupController>();
    registry.Component<LoadingManager>();
    registry.Component<NormalButtonChanger>();
    registry.Component<PageContent>();
    registry.Component<PlayAnimationInAllChildren>();
    registry.Component<RichTextController>();
    registry.Component<SiblingController>();
    registry.Component<SkeletonAnimationPlayer>();
    registry.Component<SkeletonAnimatorPlayer>();
    registry.Component<SkeletonGraphicAnimationPlayer>();
    registry.Component<SkeletonGraphicPlayer>();
    registry.Component<SkeletonPlayer>();
    registry.Component<TapEffectController>();
    // TarvikBoot is also a plain component, so it has no LevelState through which it could be
    // opened as a screen.
    registry.Component<TarvikBoot>();
    registry.Component<TargetIconPresenter>();
    registry.Component<UnitCharacterPresenter>();
    registry.Component<UnitCursorController>();
    registry.Component<UnitDetailPresenter>();
    registry.Component<UnitGridCellView>();
    registry.Component<UnitGridDataPresenter>();
    registry.Component<UnitGridLayoutPresenter>();
    registry.Component<UnitGridRowCellView>();
    registry.Component<UnitSkillIconPresenter>();
    registry.Component<UnitTargetIconPresenter>();
    registry.Component<WeaponCellPresenter>();

    // A main screen that carries a written reason for not being opened over Home. The reason is a
    // string passed to the registry, so it should be kept true when the login flow changes.
    registry.Screen<TitlePresenter>(LevelState::Title)
        .Main()
        .NotOpenedOverHome(
            "the first screen: every login here stands on it, and opening it again starts a new "
            "login");
    // Tied to Title rather than Home, so the menu is declared as a popup of the login screen and
    // needs no reason text of its own.
    registry.Screen<CommonTitleMenuPresenter>(LevelState::CommonTitleMenuPop)
        .Popup(LevelState::Title);
    // Declares its own opener as well as the reason it is not opened over Home. The opener is
    // passed as a function pointer, so nothing is shown while the list is being built.
    registry.Screen<CommonPresenter>(LevelState::Common)
        .Main()
        .OpenedBy(&ShellScreenSamples::ShowCommonLevel)
        .NotOpenedOverHome(
            "the common level under every screen, built by the title's start; it is never "
            "pushed");
    // The one screen here tied to Home. Its class is also in the component list above, so renaming
    // or removing it touches both places. Its sample function is likewise only passed, not called.
    registry.Screen<CommonGetItemPopPresenter>(LevelState::CommonGetItemPop)
        .Popup(LevelState::Home)
        .Sample(&ShellScreenSamples::ShowReceivedItems);
}
