#include "game/shell/presenter/FeatureRegistry.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialManager.h"

TARVIK_REGISTER_FEATURE(tutorial) {
    registry.Component<TutorialManager>();
    registry.Screen<TutorialBasePresenter>(LevelState::TutorialBase, "");
    registry.Screen<TutorialFastPopupPresenter>(LevelState::TutorialFastPopup, "",
                                                SynthesizedLayout::Popup());
}
