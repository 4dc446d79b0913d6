/*
 * Drives the running game to two screens by forced clicks and stepped frames, with a limit on each
 * wait. OpenIssuedCode goes there from the main screen, while OpenTypePullDown expects the inquiry
 * form to be in front already.
 */
#include "game/profile/transfer/TransferScreenSamples.h"

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/profile/transfer/OtherInquiryPresenter.h"
#include "game/profile/transfer/OtherMigrationPop01Presenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::TransferScreenSamples {

using ScreenSampleSteps::Shows;
using ScreenSampleSteps::StepUntil;

void OpenIssuedCode(engine::Runtime& runtime) {
    if (!ScreenSampleSteps::OpenMain(runtime, "Other")) return;
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::OtherMigration01Pop), true);
    if (!StepUntil(
            runtime, [] { return Shows("OtherMigration01Pop"); }, 900))
        return;
    auto* pop =
        Vornex::LevelManager::ForefrontLevel()->FindPresenter<OtherMigrationPop01Presenter>();
    if (!pop || !pop->inputField || !pop->okButton) return;
    // OK reads this text back from the field, so it has to pass the migration password check. A
    // refused password closes the pop, and the code pop would never show.
    pop->inputField->SetText("tarvik2026");
    ScreenSampleSteps::StepFrames(runtime, 2);
    Vornex::ExTrigger::OnForceClick(pop->okButton.Get(), 1);
    StepUntil(
        runtime, [] { return Shows("OtherMigration02Pop"); }, 900);
}

bool OpenTypePullDown(engine::Runtime& runtime) {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* form = level ? level->FindPresenter<OtherInquiryPresenter>() : nullptr;
    if (!form || !form->pullDownButton) return false;
    Vornex::ExTrigger::OnForceClick(form->pullDownButton.Get(), 1);
    ScreenSampleSteps::StepFrames(runtime, 30);
    // Reports whether the pull-down is really showing after the frames have run, not merely that
    // the click was made.
    return form->pullDownObject && form->pullDownObject->ActiveInHierarchy();
}

}  // namespace Tarvik::TransferScreenSamples
