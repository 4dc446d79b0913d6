/*
 * Renames the selected party in the shared editing copy. Initialize wires the input field, loads
 * the forbidden words and shows the current name as the placeholder over an empty entry. Yes
 * refuses forbidden words and one-byte characters, turns an empty entry into the numbered default
 * name, then redraws the main screens and closes; No just closes. The new name reaches the server
 * only when the unit screen sends its copy on leaving.
 */
#include "game/unit/UnitRenamePartyNamePresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

// Maps the zero-based party number to its one-based label: 0 gives １, 8 gives ９ and 9 gives １０.
// Any other number, negatives included, gives ９９.
std::string UnitRenamePartyNamePresenter::GetFullWidthPartyNumber(std::int32_t partyNumber) {
    static constexpr const char* kDigits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    if (partyNumber >= 0 && partyNumber <= 8) return kDigits[partyNumber];
    if (partyNumber == 9) return "１０";
    return "９９";
}

// Party 0 becomes 第１番隊.
std::string UnitRenamePartyNamePresenter::DefaultName(std::int32_t partyNumber) {
    return "第" + GetFullWidthPartyNumber(partyNumber) + "番隊";
}

void UnitRenamePartyNamePresenter::WireInput() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    field->SetTextComponent(inputText.Get());
    field->SetPlaceholder(placeHolderText.Get());
    field->SetCharacterLimit(kCharacterLimit);
    // Characters that need a surrogate pair (emoji) never stay in the entry.
    engine::Ref<engine::InputField> ref(field);
    // Stripped text is written back without notifying, so the listener does not trigger itself,
    // and only when something was removed. The Ref covers a field destroyed before the event.
    field->OnValueChanged().AddListener(this, [ref](const std::string& text) {
        if (!ref) return;
        std::string kept = NameValidator::WithoutSurrogatePairs(text);
        if (kept != text) ref->SetTextWithoutNotify(std::move(kept));
    });
}

engine::Task UnitRenamePartyNamePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    return {};
}

engine::Task UnitRenamePartyNamePresenter::Initialize() {
    SetFieldsFromSceneNodes();
    // Later calls stop here, so the listener and the button loops are attached once and text
    // already typed is kept.
    if (initialized_) return {};
    initialized_ = true;
    auto party = TempUserPartyNormalRepository::SelectedParty();
    // Without a selected party or a stored name, the placeholder is empty.
    const std::string name = party ? party->Name().value_or("") : "";
    engine::InputField* field = inputField.Get();
    WireInput();
    SubscribeButtonLoop(&UnitRenamePartyNamePresenter::OnClickYesButton);
    SubscribeButtonLoop(&UnitRenamePartyNamePresenter::OnClickNoButton);
    ngWordDataList_ = ForbiddenWordList::Load();
    if (engine::Text* label = placeHolderText.Get()) label->SetText(name);
    if (field) field->SetTextWithoutNotify("");
    return {};
}

// Replaces the list loaded by Initialize instead of adding to it.
void UnitRenamePartyNamePresenter::ReadNGWordData(std::string_view text) {
    ngWordDataList_ = ForbiddenWordList::Parse(text);
}

// Has a side effect: a hit also empties the field, so the entered text cannot be read afterwards.
// Without a field it reports no hit.
bool UnitRenamePartyNamePresenter::CheckNGWord() {
    engine::InputField* field = inputField.Get();
    if (!field || !ngWordDataList_.Contains(field->GetText())) return false;
    field->SetTextWithoutNotify("");
    return true;
}

engine::Task UnitRenamePartyNamePresenter::ForbiddenPopUp() {
    co_await DialogWait::ShowOk(kForbiddenTitle, kForbiddenMessage);
}

engine::Task UnitRenamePartyNamePresenter::OnClickYesButton() {
    Self self(this);
    engine::Button* button = yesButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    engine::InputField* field = self->inputField.Get();
    if (!field) co_return;
    // Kept in a variable because a hit clears the field, and the check below would then see only
    // empty text.
    const bool forbidden = self->CheckNGWord();
    if (forbidden || NameValidator::ContainsOneByteChar(field->GetText())) {
        // The dialog outlives this pop-up: it runs on the screen stack's manager.
        Vornex::LevelManager::PopSubLevel();
        Vornex::LevelManager::Get().StartCoroutine(ForbiddenPopUp());
        co_return;
    }
    std::string name = field->GetText();
    // The placeholder is not used as the entry: Yes on an untouched field sets the default name
    // even if the party had another.
    if (name.empty()) name = DefaultName(TempUserPartyNormalRepository::PartyNumber());
    // Changes only the editing copy; without a selected party the name is dropped.
    if (auto party = TempUserPartyNormalRepository::SelectedParty()) party->UpdateName(name);
    // Awaited before closing, so the screens underneath already show the new name when the pop-up
    // goes.
    co_await Vornex::LevelManager::RefreshAllMainLevel();
    Vornex::LevelManager::PopSubLevel();
}

engine::Task UnitRenamePartyNamePresenter::OnClickNoButton() {
    Self self(this);
    engine::Button* button = noButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // The screen may be gone after the animation, so the Ref is tested before the button is looked
    // at.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeClose001);
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
