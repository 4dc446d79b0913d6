/*
 * Brings a running tutorial entry screen to its name panel by calling the birthday reply's handler
 * directly, then steps 30 frames; success means the panel is active in the hierarchy, not merely
 * present.
 */
#include "game/tutorial/TutorialScreenSamples.h"

#include "engine/runtime/Runtime.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"
#include "game/tutorial/TutorialUserNamePresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"

namespace Tarvik::TutorialScreenSamples {

bool ShowNamePanel(engine::Runtime& runtime) {
    auto* entry = runtime.FindObjectOfType<TutorialUserPresenter>();
    if (!entry) return false;
    entry->DidProfileBirthdayApi();
    ScreenSampleSteps::StepFrames(runtime, 30);
    auto* name = entry->tutorialUserNamePresenter.Get();
    return name && name->GetNode()->ActiveInHierarchy();
}

}  // namespace Tarvik::TutorialScreenSamples
