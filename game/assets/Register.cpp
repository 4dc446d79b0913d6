/*
 * Registers the download feature: its manager as a component, a popup that asks for the download
 * over the title, and a main screen that does it.
 */
#include "game/assets/DownloadManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/assets/DownloadScreenSamples.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

// The level states are the keys the two screens are registered under, so each presenter needs its
// own.
TARVIK_REGISTER_FEATURE(assets) {
    registry.Component<DownloadManager>();
    registry.Screen<DownloadPopPresenter>(LevelState::DonwloadPop)
        .Popup(LevelState::Title)
        .Sample(&DownloadScreenSamples::PassAnUpdateBy)
        .NotOpenedOverHome(
            "resets the whole stack to ask for a download; the download tests open it from the "
            "title");
    registry.Screen<DownloadPresenter>(LevelState::Download)
        .Main()
        .NotOpenedOverHome(
            "replaces the stack and downloads the content; the download tests open it from the "
            "title");
}
