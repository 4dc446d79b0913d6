/*
 * Brings the client up in a single coroutine: services are configured synchronously, the two SDK
 * helpers are started, the title level is opened and the main scene is loaded. The configuration
 * step never suspends, so the helpers and the level manager begin with paths, frame rate,
 * preferences, sound and the dialog hooks already set. No state is kept here; what is set lives in
 * the services that are called.
 */
#include "game/shell/levels/boot/TarvikBoot.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/data/ExPlayerPref.h"
#include "framework/data/PathManager.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/TargetFrameRate.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiManager.h"
#include "game/assets/BundleSoundSource.h"
#include "game/bridges/AndroidBackButtonHandler.h"
#include "game/bridges/AttributionHelper.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/constants/CanvasOrders.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

void TarvikBoot::Start() {
    StartCoroutine(Boot());
}

void TarvikBoot::SetGameConfig() {
    Vornex::PathManager::Initialize();
    Vornex::TargetFrameRate::Set60();
    Vornex::LocalAssetVersionRepository::LoadSync(true);
    ApiManager::Configure();
    engine::Input::SetMultiTouchEnabled(false);
    // Logging is switched off first and comes back on just for access points other than the
    // product one, so a product client leaves this step with its log disabled.
    engine::Log::SetEnabled(false);
    if (!ExAccessPoint::IsProduct(AppConfig::AccessPoint)) engine::Log::SetEnabled(true);

    auto* dialogs = Vornex::AlertDialogManager::Instance();
    dialogs->SetBlockerImageColor({0, 0, 0, 0.6f});
    dialogs->SetBlockerImageShowAnimationSeconds(0.25f);
    dialogs->SetBlockerImageHideAnimationSeconds(0.25f);
    dialogs->SetSortingOrderBase(kDialogSortingOrderBase);
    // Dialogs sound through the sound manager and lead back to the title through the stack.
    Vornex::AlertDialogManager::SetSoundPlayer(
        [](const std::string& clipName) { SoundManager::Play(clipName); });
    // The hook is a plain function with no object bound to it, so it does not depend on the boot
    // component staying alive.
    AlertDialogUtility::SetGoTitleLevel(&LevelUtility::GoTitleLevel);

    // The handler is a component and needs a node to sit on; making the node in code means no
    // scene has to carry one.
    engine::Node* backKey = engine::Node::Create("AndroidBackButtonHandler");
    backKey->AddComponent<AndroidBackButtonHandler>();

    Vornex::ExPlayerPref::LoadSync(true);
    SoundManager::LoadMasterAndInitialize(SoundConfig::LoadFromResources("SoundConfig"),
                                          engine::AudioMixerUpdateMode::UnscaledTime);
    // Clips that are no built-in resource come from the downloaded bundles.
    BundleSoundSource::Install();
}

engine::Task TarvikBoot::Boot() {
    SetGameConfig();
    AttributionHelper::Start();
    OfferwallHelper::Initialize();
    // Each await finishes before the next step, so the main scene starts loading after the level
    // manager has been started with the title.
    co_await Vornex::LevelManager::StartManagement(LevelConfigFor(LevelState::Title));
    co_await Vornex::LevelManager::LoadSceneAsync(Vornex::ExEnum::NameOf(SceneEnum::TarvikMain));
}

}  // namespace Tarvik
