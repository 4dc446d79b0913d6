/*
 * Takes the player's name and gender, checks the name, and stores both on the server before ending
 * the tutorial. The OK tap starts a chain in which each request's success callback begins the next
 * step: Ok sends the gender, OnSexStored the name, and OnNameStored saves the finish state and
 * advances TutorialManager. The steps are static and carry a Ref, because the panel can go during
 * a wait. Initialize must run first, to load the forbidden words and subscribe the button.
 */
#include "game/tutorial/TutorialUserNamePresenter.h"

#include "engine/ui/Text.h"
#include "framework/screens/FadeManager.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/tutorial/TutorialManager.h"

namespace Tarvik {

void TutorialUserNamePresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (engine::InputField* field = inputField.Get()) {
        // Only a field with no text component of its own is given one, from a Text found under its
        // node.
        if (!field->TextComponent())
            if (auto* label = field->GetNode()->GetComponentInChildren<engine::Text>(true))
                field->SetTextComponent(label);
        field->SetText(kDefaultName);
        // started is still false here on the first call and is set only further down, so both the
        // listener and the button loop are added once. Later calls just reset the name and reload
        // the words.
        if (!started)
            field->OnEndEdit().AddListener(this, [field](const std::string& text) {
                if (text.empty()) field->SetText(kDefaultName);
            });
    }
    ReadNGWordData();
    if (!started) {
        started = true;
        SubscribeButtonLoop(&TutorialUserNamePresenter::OnClickOkButton);
    }
}

void TutorialUserNamePresenter::ReadNGWordData(std::optional<std::string> text) {
    validator = NameValidator(text ? ForbiddenWordList::Parse(*text) : ForbiddenWordList::Load());
}

std::string TutorialUserNamePresenter::Name() const {
    engine::InputField* field = inputField.Get();
    return field ? field->GetText() : std::string();
}

bool TutorialUserNamePresenter::CheckNGWord() {
    if (!validator.Words().FindIn(Name())) return false;
    if (engine::InputField* field = inputField.Get()) field->SetText("");
    return true;
}

engine::Task TutorialUserNamePresenter::OnClickOkButton() {
    return Ok(engine::Ref(this));
}

engine::Task TutorialUserNamePresenter::Ok(engine::Ref<TutorialUserNamePresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->okButton.Get());
    // The screen stands while the finish downloads: a tap then stores no second name and
    // starts no second finish.
    if (!self || self->nameStored || !IsTapTarget(self->okButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    ForbiddenType refused = self->validator.Check(self->Name());
    // Called for its side effect, the answer being dropped: a forbidden word empties the field,
    // while after any other refusal the typed text stays there to be corrected.
    if (refused == ForbiddenType::ContainsNGWord) self->CheckNGWord();
    if (refused != ForbiddenType::None) {
        co_await NameValidator::ForbiddenPopUp(refused);
        co_return;
    }
    // Without a swipe handler, gender 1 is sent.
    const int gender = self->swipeHandler ? self->swipeHandler->GenderId() : 1;
    auto client = std::make_shared<SetProfileSexHttpClient>(gender);
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnSexStored(self);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialUserNamePresenter::OnSexStored(engine::Ref<TutorialUserNamePresenter> self) {
    // The name request is held back by this delay after the gender one, and the panel may go in
    // the meantime.
    co_await engine::WaitForSeconds(TutorialManager::waitForApi);
    if (!self) co_return;
    // An empty field is filled with the default first, so the name sent is also the one on screen.
    if (self->Name().empty())
        if (engine::InputField* field = self->inputField.Get()) field->SetText(kDefaultName);
    auto client = std::make_shared<ChangeNameHttpClient>(self->Name());
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnNameStored(self);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialUserNamePresenter::OnNameStored(engine::Ref<TutorialUserNamePresenter> self) {
    // Set before the fade is awaited, so that Ok turns away a tap made during it. The rest does
    // not need the panel, and the tutorial finishes even when self is gone.
    if (self) self->nameStored = true;
    co_await Vornex::FadeManager::FadeIn();
    // Saved before NextStep, so the finish state is already stored when the tutorial moves on.
    LocalUserRepository::SaveGameStateInTutorial(GameState::TutorialFinish);
    TutorialManager::NextStep();
}

}  // namespace Tarvik
