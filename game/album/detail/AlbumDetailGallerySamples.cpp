/*
 * Puts the detail screen standing in the forefront level into a particular state: finds its
 * presenter, acts on one of its parts, then steps the runtime some frames so the change can take
 * effect. Each entry point returns false, without clicking or rescaling, when the presenter or the
 * part it needs is absent, so a caller can tell that the state was not reached.
 */
#include "game/album/detail/AlbumDetailGallerySamples.h"

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/detail/AlbumCharacterEnemyDetailPresenter.h"
#include "game/album/detail/AlbumCharacterFamiliarDetailPresenter.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::AlbumDetailGallerySamples {

namespace {

// Null both when there is no forefront level and when that level finds no such presenter, so
// callers need a single test.
template <class P>
P* Standing() {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    return level ? level->FindPresenter<P>() : nullptr;
}

bool Click(engine::Runtime& runtime, engine::Button* button) {
    // A button inactive in the hierarchy counts as missing: the answer is false before any click
    // is forced or frame stepped.
    if (!button || !button->GetNode()->ActiveInHierarchy()) return false;
    Vornex::ExTrigger::OnForceClick(button);
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace

bool ShowProfileTab(engine::Runtime& runtime) {
    // The first presenter found settles the answer. If its button is hidden the result is false,
    // and the later kinds are not tried.
    if (auto* unit = Standing<AlbumCharacterUnitDetailPresenter>())
        return Click(runtime, unit->profileButton.Get());
    if (auto* familiar = Standing<AlbumCharacterFamiliarDetailPresenter>())
        return Click(runtime, familiar->profileButton.Get());
    if (auto* enemy = Standing<AlbumCharacterEnemyDetailPresenter>())
        return Click(runtime, enemy->profileButton.Get());
    return false;
}

bool ShowVoiceTab(engine::Runtime& runtime) {
    auto* unit = Standing<AlbumCharacterUnitDetailPresenter>();
    return unit && Click(runtime, unit->voiceButton.Get());
}

bool ZoomIllustration(engine::Runtime& runtime) {
    auto* preview = Standing<AlbumPreviewPresenter>();
    if (!preview || !preview->ImageRect()) return false;
    preview->Rescale(2, {0, 0});
    ScreenSampleSteps::StepFrames(runtime, 2);
    return true;
}

}  // namespace Tarvik::AlbumDetailGallerySamples
