/*
 * Runs the name entry pop, from cleaning the text as it is typed to sending it. Loading binds the
 * widgets, builds the validator from the forbidden words and attaches a listener that strips
 * surrogate pairs. The button handlers hand over to static coroutines that hold a Ref, because the
 * pop can vanish while the click animation plays. Yes either closes the pop and starts a refusal
 * dialog, or sends the name and closes the pop from the success callback.
 */
#include "game/profile/userinfo/PlayerInfoNamePresenter.h"

#include <memory>

#include "framework/screens/LevelManager.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task PlayerInfoNamePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&PlayerInfoNamePresenter::OnClickYesButton);
    SubscribeButtonLoop(&PlayerInfoNamePresenter::OnClickNoButton);
    ReadNGWordData();
    if (engine::InputField* field = inputField.Get()) {
        // The field gets inputText only when it has no text component yet, so one set in the
        // layout wins.
        if (!field->TextComponent() && inputText) field->SetTextComponent(inputText.Get());
        // The layout sets the field's limit; a field without one still stops at a name's.
        if (field->CharacterLimit() == 0) field->SetCharacterLimit(NameValidator::kNameLengthLimit);
    }
    ValidateInput();
    return {};
}

void PlayerInfoNamePresenter::ReadNGWordData() {
    validator_ = NameValidator(ForbiddenWordList::Load());
}

void PlayerInfoNamePresenter::ReadNGWordData(std::string_view text) {
    validator_ = NameValidator(ForbiddenWordList::Parse(text));
}

// The listener holds a Ref to the field and tests it before use. It writes back only when
// something was removed, and without notifying, so the correction does not call the listener
// again. An entry of "ab" plus an emoji made of a surrogate pair goes back to "ab".
void PlayerInfoNamePresenter::ValidateInput() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    engine::Ref<engine::InputField> ref(field);
    field->OnValueChanged().AddListener(this, [ref](const std::string& text) {
        if (!ref) return;
        std::string kept = NameValidator::WithoutSurrogatePairs(text);
        if (kept != text) ref->SetTextWithoutNotify(std::move(kept));
    });
}

// Compares the raw field text with the word list alone; the other name rules are left to the
// validator's Check. A missing field counts as no match.
bool PlayerInfoNamePresenter::CheckNGWord() {
    engine::InputField* field = inputField.Get();
    if (!field || !validator_.Words().Contains(field->GetText())) return false;
    field->SetText("");
    return true;
}

engine::Task PlayerInfoNamePresenter::OnClickYesButton() {
    return Yes(Self(this));
}

engine::Task PlayerInfoNamePresenter::OnClickNoButton() {
    return No(Self(this));
}

engine::Task PlayerInfoNamePresenter::ForbiddenPopUp(ForbiddenType type) {
    return NameValidator::ForbiddenPopUp(type);
}

engine::Task PlayerInfoNamePresenter::Yes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Copied before CheckNGWord can empty the field. Without a field the name is the empty string
    // and goes through the same check.
    const std::string name = self->inputField ? self->inputField->GetText() : std::string();
    const ForbiddenType refused = self->validator_.Check(name);
    if (refused == ForbiddenType::ContainsNGWord) self->CheckNGWord();
    if (refused != ForbiddenType::None) {
        // The pop closes first; the dialog runs on the screen stack, which outlives it.
        Vornex::LevelManager::PopSubLevel();
        Vornex::LevelManager::Get().StartCoroutine(ForbiddenPopUp(refused));
        co_return;
    }
    auto client = std::make_shared<ChangeNameHttpClient>(name);
    // Captures nothing, so it does not depend on the presenter still being there when the reply
    // arrives.
    TarvikHttpClient::Callback onSuccess = [](std::shared_ptr<ApiCallWait>) -> engine::Task {
        Vornex::LevelManager::PopSubLevel();
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task PlayerInfoNamePresenter::No(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get())) co_return;
    Play(SoundNameEnum::SeCancel001);
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
