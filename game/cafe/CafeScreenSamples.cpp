/*
 * Brings the player's outing to a wanted state through the game's HTTP clients, then reloads the
 * café level so that the screen is built from that state. Callers need no coroutine: each wait
 * steps the runtime until its condition holds or its limit is reached. Both show functions first
 * clear open dialogs, then test the outing state, and return false without resetting the level
 * when it does not fit. ShowCafeWorking needs an outing already running, while ShowCafeEnded
 * shortens a running one itself.
 */
#include "game/cafe/CafeScreenSamples.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/cafe/CafeSalesHttpClients.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::CafeScreenSamples {

namespace {

// Reads the current user afresh each time, so ShowCafeEnded can test again after its call.
CafeSalesState StateNow() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return CafeSalesTime::State(user.get());
}

// Runs one call to its end on a node of its own.
void Call(engine::Runtime& runtime, std::shared_ptr<TarvikHttpClient> client) {
    engine::Node* node = engine::Node::Create("CafeSampleTasks");
    engine::DontDestroyOnLoad(node);
    auto* tasks = node->AddComponent<ScreenSampleSteps::SampleTasks>();
    engine::TaskHandle call = tasks->StartCoroutine(client->CallRetryAPI());
    ScreenSampleSteps::StepUntil(
        runtime, [&] { return call.IsDone(); }, 900);
    // The node goes whether the call finished or the limit ran out, so ShowCafeEnded judges
    // success by the outing state.
    engine::Destroy(node);
}

void DismissDialogs(engine::Runtime& runtime) {
    for (Vornex::AlertDialog* dialog : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (!dialog->HasDismissed()) dialog->Dismiss();
    ScreenSampleSteps::StepUntil(
        runtime, [] { return !Vornex::AlertDialogManager::IsShow(); }, 120);
}

}  // namespace

void StartOuting(engine::Runtime& runtime) {
    if (StateNow() != CafeSalesState::Before) return;
    Call(runtime, std::make_shared<CafeStartSalesHttpClient>(kSamplePlaceId));
}

bool AskShortening(engine::Runtime& runtime) {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* working = level ? level->FindPresenter<CafeSalesWorkingPresenter>() : nullptr;
    // Without a working presenter on the front level there is no button to press.
    if (!working || !working->shortButton01) return false;
    // The forced click runs the presenter's own click handling, which opens the dialog awaited
    // below.
    Vornex::ExTrigger::OnForceClick(working->shortButton01.Get());
    return ScreenSampleSteps::StepUntil(
        runtime, [] { return Vornex::AlertDialogManager::IsShow(); }, 120);
}

bool ShowCafeWorking(engine::Runtime& runtime) {
    DismissDialogs(runtime);
    if (StateNow() != CafeSalesState::Working) return false;
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources("Cafe"), false);
    const bool shown = ScreenSampleSteps::StepUntil(
        runtime, [] { return ScreenSampleSteps::Shows("Cafe"); }, 900);
    ScreenSampleSteps::StepFrames(runtime, 60);
    return shown;
}

bool ShowCafeEnded(engine::Runtime& runtime) {
    DismissDialogs(runtime);
    if (StateNow() == CafeSalesState::Working)
        Call(runtime, std::make_shared<CafeShorteningSalesTimeHttpClient>(2));
    // Also refuses when no outing was started or the shortening left time over.
    if (StateNow() != CafeSalesState::Ended) return false;
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources("Cafe"), false);
    const bool shown = ScreenSampleSteps::StepUntil(
        runtime, [] { return ScreenSampleSteps::Shows("Cafe"); }, 900);
    ScreenSampleSteps::StepFrames(runtime, 60);
    return shown;
}

}  // namespace Tarvik::CafeScreenSamples
