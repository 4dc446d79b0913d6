/*
 * Registers the shell's views, dialogs and skeleton players with the engine's component registry
 * in one plain run of calls. No call uses another's result, and nothing is instantiated here.
 */
#include "game/shell/ShellTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/dialogs/GetItemPopCellView.h"
#include "game/shell/dialogs/ItemDetailPopupController.h"
#include "game/shell/presenter/LoadingManager.h"
#include "game/shell/presenter/NormalButtonChanger.h"
#include "game/shell/presenter/PageContent.h"
#include "game/shell/skeleton/FollowBone.h"
#include "game/shell/skeleton/SkeletonAnimationPlayer.h"
#include "game/shell/skeleton/SkeletonAnimatorPlayer.h"
#include "game/shell/skeleton/SkeletonGraphicAnimationPlayer.h"
#include "game/shell/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/skeleton/SkeletonPlayer.h"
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

namespace Tarvik {

// Has to run before anything looks these classes up in the registry. The entries are sorted by
// class name without regard to case, which makes a gap or a double entry easy to spot; a new class
// needs its include above and a line in its place. The list is narrower than the shell feature's
// own: TarvikBoot, CommonHeaderPresenter and the unit presenters are listed there but not here,
// and no class is tied to a LevelState. A component shared by both lists has to be added or
// removed in each.
void RegisterShellTypes() {
    engine::ComponentRegistry::Register<BGPartsController>();
    engine::ComponentRegistry::Register<BgScrollController>();
    engine::ComponentRegistry::Register<CommonGetItemPopPresenter>();
    engine::ComponentRegistry::Register<CommonWindowAnimatorController>();
    engine::ComponentRegistry::Register<DebugLineController>();
    engine::ComponentRegistry::Register<FollowBone>();
    engine::ComponentRegistry::Register<GageController>();
    engine::ComponentRegistry::Register<GetItemPopCellView>();
    engine::ComponentRegistry::Register<GrowthEffectController>();
    engine::ComponentRegistry::Register<ItemDetailPopupController>();
    engine::ComponentRegistry::Register<LoadingManager>();
    engine::ComponentRegistry::Register<NormalButtonChanger>();
    engine::ComponentRegistry::Register<PageContent>();
    engine::ComponentRegistry::Register<PlayAnimationInAllChildren>();
    engine::ComponentRegistry::Register<RichTextController>();
    engine::ComponentRegistry::Register<SiblingController>();
    engine::ComponentRegistry::Register<SkeletonAnimationPlayer>();
    engine::ComponentRegistry::Register<SkeletonAnimatorPlayer>();
    engine::ComponentRegistry::Register<SkeletonGraphicAnimationPlayer>();
    engine::ComponentRegistry::Register<SkeletonGraphicPlayer>();
    engine::ComponentRegistry::Register<SkeletonPlayer>();
    engine::ComponentRegistry::Register<TapEffectController>();
}

}  // namespace Tarvik
