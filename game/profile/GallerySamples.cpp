#include "game/profile/GallerySamples.h"

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/shell/core/constants/GameConstants.h"

namespace Tarvik::ProfileGallery {

void SampleWebPage(engine::Runtime&) {
    // The hand-over the menu's credit button registers before it pushes the page.
    Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* web = level.FindPresenter<CommonWebviewPopupPresenter>();
        return web ? web->ShowOk("クレジット", GameConstants::Link::Credit(), "とじる")
                   : engine::Task();
    });
}

}  // namespace Tarvik::ProfileGallery
