#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/shell/boot/TarvikBoot.h"
#include "game/shell/common/CommonHeaderPresenter.h"
#include "game/shell/common/CommonPresenter.h"
#include "game/shell/common/ShellScreenSamples.h"
#include "game/shell/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/dialogs/GetItemPopCellView.h"
#include "game/shell/dialogs/ItemDetailPopupController.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/LoadingManager.h"
#include "game/shell/presenter/NormalButtonChanger.h"
#include "game/shell/presenter/PageContent.h"
#include "game/shell/skeleton/FollowBone.h"
#include "game/shell/skeleton/SkeletonAnimationPlayer.h"
#include "game/shell/skeleton/SkeletonAnimatorPlayer.h"
#include "game/shell/skeleton/SkeletonGraphicAnimationPlayer.h"
#include "game/shell/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/skeleton/SkeletonPlayer.h"
#include "game/shell/title/CommonTitleMenuPresenter.h"
#include "game/shell/title/TitlePresenter.h"
#include "game/shell/views/BGPartsController.h"
#include "game/shell/views/BgScrollController.h"
#include "game/shell/views/CommonWindowAnimatorController.h"
#include "game/shell/views/DebugLineController.h"
#include "game/shell/views/GageController.h"
#include "game/shell/views/GrowthEffectController.h"
#include "game/shell/views/PlayAnimationInAllChildren.h"
#include "game/shell/views/RichTextController.h"
#include "game/shell/views/SiblingController.h"
#include "game/shell/views/TapEffectController.h"
#include "game/shell/views/unit/TargetIconPresenter.h"
#include "game/shell/views/unit/UnitCharacterPresenter.h"
#include "game/shell/views/unit/UnitCursorController.h"
#include "game/shell/views/unit/UnitDetailPresenter.h"
#include "game/shell/views/unit/UnitGridCellView.h"
#include "game/shell/views/unit/UnitGridDataPresenter.h"
#include "game/shell/views/unit/UnitGridLayoutPresenter.h"
#include "game/shell/views/unit/UnitGridRowCellView.h"
#include "game/shell/views/unit/UnitSkillIconPresenter.h"
#include "game/shell/views/unit/UnitTargetIconPresenter.h"
#include "game/shell/views/unit/WeaponCellPresenter.h"

TARVIK_REGISTER_FEATURE(shell) {
    registry.Component<BGPartsController>();
    registry.Component<BgScrollController>();
    registry.Component<CommonGetItemPopPresenter>();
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

    registry.Screen<TitlePresenter>(LevelState::Title)
        .Main()
        .NotOpenedOverHome(
            "the first screen: every login here stands on it, and opening it again starts a new "
            "login");
    registry.Screen<CommonTitleMenuPresenter>(LevelState::CommonTitleMenuPop)
        .Popup(LevelState::Title);
    registry.Screen<CommonPresenter>(LevelState::Common)
        .Main()
        .OpenedBy(&ShellScreenSamples::ShowCommonLevel)
        .NotOpenedOverHome(
            "the common level under every screen, built by the title's start; it is never "
            "pushed");
    registry.Screen<CommonGetItemPopPresenter>(LevelState::CommonGetItemPop)
        .Popup(LevelState::Home)
        .Sample(&ShellScreenSamples::ShowReceivedItems);
}
