/*
 * Passes the draw on to the state processor once the scene fields are filled, and sets the frame
 * rate to 60 on unloading.
 */
#include "game/gacha/GachaResultTopPresenter.h"

#include "framework/ext/TargetFrameRate.h"

namespace Tarvik {

engine::Task GachaResultTopPresenter::Initialize(GachaResultInformation information) {
    SetFieldsFromSceneNodes();
    if (auto* processor = stateProcessor.Get()) processor->Initialize(std::move(information));
    return {};
}

engine::Task GachaResultTopPresenter::ViewWillUnload() {
    Vornex::TargetFrameRate::Set60();
    return {};
}

}  // namespace Tarvik
