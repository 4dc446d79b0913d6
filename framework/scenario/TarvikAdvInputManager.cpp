#include "framework/scenario/TarvikAdvInputManager.h"

#include "engine/core/Log.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

void TarvikAdvInputManager::Start() {
    if (engine) engine->SetInputManager(this);
}

void TarvikAdvInputManager::SetIsReady(const std::string& waitType) {
    if (waitType == "Input") {
        isReady = true;
    } else if (waitType == "NoWait") {
        isReady = false;
        if (engine) engine->SetNext();
    } else if (waitType == "UntilTheEnd") {
        isReady = false;
    } else {
        // Any other wait would leave the scenario waiting for a jump that may never come;
        // the player's tap moves it on instead.
        const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
        engine::Log::Warning("scenario " + (row ? row->Where() : std::string("(no row)")) +
                             ": unknown wait type \"" + waitType + "\"; waiting for a tap");
        isReady = true;
    }
}

void TarvikAdvInputManager::NextPage() {
    if (engine) engine->OnTouch();
}

void TarvikAdvInputManager::OnPointerDown(engine::PointerEventData&) {
    if (isReady) NextPage();
}

}  // namespace Vornex::Scenario
