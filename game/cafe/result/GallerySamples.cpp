/*
 * Drives the result screen into the states its pictures need, using a scripted tap and the
 * screen's own reveal coroutine. The half reveal has to come before the whole one, because lines
 * are added only while a reveal is running. The screen is looked up again after frames have run,
 * since a pointer from before them may no longer be valid.
 */
#include "game/cafe/result/GallerySamples.h"

#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"
#include "game/cafe/result/CafeSalesResultPresenter.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::CafeResultSamples {

namespace {

CafeSalesResultPresenter* Screen(engine::Runtime& runtime) {
    return runtime.FindObjectOfType<CafeSalesResultPresenter>();
}

// Starts one reveal coroutine per pass and lets frames run in between. The loop also ends when the
// reveal stops early, so the final count decides the result.
bool RevealUntil(engine::Runtime& runtime, int shown) {
    CafeSalesResultPresenter* screen = Screen(runtime);
    if (!screen) return false;
    while (screen->IsRevealing() && screen->ShownLineCount() < shown) {
        screen->StartCoroutine(screen->ShowReportAtFirst());
        ScreenSampleSteps::StepFrames(runtime, 12);
        screen = Screen(runtime);
        if (!screen) return false;
    }
    return screen->ShownLineCount() >= shown;
}

}  // namespace

void BusAlreadyBack(engine::Runtime&) {
    LocalUserSettingReository::UpdateWatchCompletedAnimation(true);
}

bool CompleteAndRevealHalf(engine::Runtime& runtime) {
    CafeSalesResultPresenter* screen = Screen(runtime);
    if (!screen || !screen->compleatSalesButton) return false;
    {
        // A tap as a player's finger gives it: down and up on the button.
        engine::ScriptedInput finger(runtime);
        finger.Tap(*screen->compleatSalesButton->GetNode());
        ScreenSampleSteps::StepUntil(
            runtime, [&finger] { return finger.IsIdle(); }, 30);
        ScreenSampleSteps::StepFrames(runtime, 2);
    }
    // The reveal begins some frames after the tap, so this waits for it and gives up with false at
    // the limit.
    const bool revealing = ScreenSampleSteps::StepUntil(
        runtime,
        [&runtime] {
            CafeSalesResultPresenter* s = Screen(runtime);
            return s && s->IsRevealing();
        },
        600);
    if (!revealing) return false;
    screen = Screen(runtime);
    const int lines = static_cast<int>(screen->ReportLines().size());
    // Rounds up: five lines show three, and a single line shows one.
    return RevealUntil(runtime, (lines + 1) / 2);
}

bool RevealWhole(engine::Runtime& runtime) {
    CafeSalesResultPresenter* screen = Screen(runtime);
    if (!screen) return false;
    const bool whole = RevealUntil(runtime, static_cast<int>(screen->ReportLines().size()));
    ScreenSampleSteps::StepFrames(runtime, 10);
    return whole;
}

}  // namespace Tarvik::CafeResultSamples
