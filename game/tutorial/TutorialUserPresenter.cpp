/*
 * Runs two panels on one screen according to the tutorial state: the birthday at TutorialStep6,
 * the name at TutorialStep7. ViewDidLoad takes the state from the current user, while StartStep
 * can also be called directly with one. The birthday panel receives DidProfileBirthdayApi as its
 * closing action, which swaps the panels and starts the name panel.
 */
#include "game/tutorial/TutorialUserPresenter.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Show(engine::Component* panel, bool shown) {
    if (panel) panel->GetNode()->SetActive(shown);
}
}  // namespace

engine::Task TutorialUserPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The current user is dereferenced below, so this check has to pass first; otherwise no music
    // plays and no step starts.
    if (!Validation::Common::IsValidUserBasicInfo()) return {};
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmHome001));
    // A step started directly before the load keeps its panel; without this test the account's
    // state would replace it.
    if (!started_) StartStep(UserBasicInfoRepository::GetCurrentUser()->GameState());
    return {};
}

void TutorialUserPresenter::StartStep(GameState state) {
    // Looked up here as well, since StartStep may be called before ViewDidLoad has filled the
    // fields.
    SetFieldsFromSceneNodes();
    // Outside the two entry steps nothing is started and the panels stand as laid out.
    if (state != GameState::TutorialStep6 && state != GameState::TutorialStep7) return;
    started_ = true;
    Show(tutorialUserBirthdayPresenter.Get(), state == GameState::TutorialStep6);
    Show(tutorialUserNamePresenter.Get(), state == GameState::TutorialStep7);
    if (state == GameState::TutorialStep6) {
        if (auto* birthday = tutorialUserBirthdayPresenter.Get()) {
            engine::Ref<TutorialUserPresenter> self(this);
            birthday->Intialize([self]() -> engine::Task {
                return self ? self->DidProfileBirthdayApi() : engine::Task();
            });
        }
    } else if (auto* name = tutorialUserNamePresenter.Get()) {
        name->Initialize();
    }
}

engine::Task TutorialUserPresenter::DidProfileBirthdayApi() {
    Show(tutorialUserBirthdayPresenter.Get(), false);
    Show(tutorialUserNamePresenter.Get(), true);
    if (auto* name = tutorialUserNamePresenter.Get()) name->Initialize();
    return {};
}

}  // namespace Tarvik
