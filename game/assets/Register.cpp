#include "game/assets/DownloadManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(assets) {
    registry.Component<DownloadManager>();
    registry.Screen<DownloadPopPresenter>(LevelState::DonwloadPop, "", SynthesizedLayout::Popup());
    registry.Screen<DownloadPresenter>(LevelState::Download, "", SynthesizedLayout::None());
}
