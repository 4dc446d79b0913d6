/*
 * Runs an inquiry form from typed text to a posted ticket. ViewDidLoad fills the fields and wires
 * the inputs, and ViewDidCreate subscribes the buttons; each button handler starts a static
 * coroutine that waits for the click animation and then checks that the form and the button still
 * count. ChooseType stores the type that Send later reads together with the two texts,
 * FirstFailedCheck stops at the first bad input, and the ticket's outcome decides whether the form
 * is popped or stays with its contents for another try.
 */
#include "game/profile/transfer/OtherInquiryPresenter.h"

#include <memory>

#include "engine/rx/Observable.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/ext/ExString.h"
#include "framework/ext/Unicode.h"
#include "framework/network/NetworkUtil.h"
#include "framework/screens/LevelManager.h"
#include "game/profile/transfer/TransferInput.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The indicator on and input off while the post runs; both restored however the wait ends
// (the form's task stopped included).
class PostInProgress {
public:
    // Input goes off here and comes on again only in the destructor, so the object's scope has to
    // end before a dialog needs a tap.
    PostInProgress() {
        LoadingManager::Show();
        Vornex::LevelManager::SetActiveEventSystem(false);
    }
    ~PostInProgress() {
        Vornex::LevelManager::SetActiveEventSystem(true);
        LoadingManager::Hide();
    }
    // A copy would run the destructor a second time and could turn input back on while the post is
    // still running.
    PostInProgress(const PostInProgress&) = delete;
    PostInProgress& operator=(const PostInProgress&) = delete;
};
}  // namespace

engine::Task OtherInquiryPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Comes after the fields are filled, since ShowPullDown does nothing while pullDownObject is
    // empty.
    ShowPullDown(false);
    TransferInput::Wire(mailAddressInputField.Get(), kMailLimit, this);
    TransferInput::Wire(inquiryInputField.Get(), kMessageLimit, this);
    if (engine::InputField* field = inquiryInputField.Get())
        field->SetLineType(engine::InputField::LineType::MultiLineNewline);
    if (engine::Button* focus = inputFocusButton.Get()) {
        // The listener keeps a Ref and tests it at the press, so a field that is gone by then is
        // skipped.
        engine::Ref<engine::InputField> field(inquiryInputField.Get());
        focus->OnClick().AddListener(this, [field] {
            if (field) field->ActivateInputField();
        });
    }
    return {};
}

engine::Task OtherInquiryPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickPullDownButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickSendButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickInquiryPurchaseTypeButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickInquiryGameDataTypeButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickInquiryIssueTypeButton);
    SubscribeButtonLoop(&OtherInquiryPresenter::OnClickInquiryOtherTypeButton);
    return {};
}

void OtherInquiryPresenter::ShowPullDown(bool shown) {
    if (pullDownObject) Vornex::ExSceneNode::SafeSetActive(pullDownObject.Get(), shown);
}

engine::Task OtherInquiryPresenter::OnClickPullDownButton() {
    return PullDown(Self(this));
}
engine::Task OtherInquiryPresenter::OnClickInquiryPurchaseTypeButton() {
    return ChooseType(Self(this), inquiryPurchaseTypeButton.Get(), InquiryType::Purchase);
}
engine::Task OtherInquiryPresenter::OnClickInquiryGameDataTypeButton() {
    return ChooseType(Self(this), inquiryGameDataTypeButton.Get(), InquiryType::GameData);
}
engine::Task OtherInquiryPresenter::OnClickInquiryIssueTypeButton() {
    return ChooseType(Self(this), inquiryIssueTypeButton.Get(), InquiryType::Issue);
}
engine::Task OtherInquiryPresenter::OnClickInquiryOtherTypeButton() {
    return ChooseType(Self(this), inquiryOtherTypeButton.Get(), InquiryType::Other);
}
engine::Task OtherInquiryPresenter::OnClickSendButton() {
    return Send(Self(this));
}
engine::Task OtherInquiryPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

// Only opens the list: a second press leaves it open, and ChooseType is what hides it again.
engine::Task OtherInquiryPresenter::PullDown(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->pullDownButton.Get());
    if (!self || !IsTapTarget(self->pullDownButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    self->ShowPullDown(true);
}

engine::Task OtherInquiryPresenter::ChooseType(Self self, engine::Button* button,
                                               InquiryType type) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->selectedInquiryType = type;
    // inquiryTypeText is emptied and the type's name goes to inquiryText; either may be missing
    // and the choice still counts, being stored first.
    if (self->inquiryTypeText) self->inquiryTypeText->SetText("");
    if (self->inquiryText)
        self->inquiryText->SetText(SupportDeskManager::GetInquiryTypeToName(type));
    self->ShowPullDown(false);
}

// The order decides which message is shown: with no type chosen and a bad mail address the player
// reads only kNoTypeMessage, and meets the address check on the next try.
std::string OtherInquiryPresenter::FirstFailedCheck(InquiryType type, const std::string& mail,
                                                    const std::string& message) {
    if (type == InquiryType::None) return kNoTypeMessage;
    if (!Vornex::ExString::IsMailAddress(mail)) return kBadMailMessage;
    if (message.empty()) return kEmptyMessage;
    // A text that is no valid UTF-8 could not be sent as it was typed.
    if (!TransferInput::IsValidUtf8(message)) return kBadTextMessage;
    // Counts UTF-16 units, not bytes or visible characters: 300 kana pass and 301 fail, while an
    // emoji outside the basic plane takes two, so 151 of those make 302 and are refused.
    if (Vornex::Unicode::Utf16Length(message) > static_cast<std::size_t>(kMessageLimit))
        return kTooLongMessage;
    return {};
}

engine::Task OtherInquiryPresenter::Send(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->sendButton.Get());
    if (!self || !IsTapTarget(self->sendButton.Get())) co_return;
    // Tested before the input, so offline the player gets the network dialog even with an empty
    // form; nothing is cleared on this path.
    if (!Vornex::Network::NetworkUtil::IsConnectNetwork()) {
        co_await DialogWait::ShowOk(kNetworkTitle, kNetworkMessage);
        co_return;
    }
    const std::string mail = TransferInput::Text(self->mailAddressInputField.Get());
    const std::string message = TransferInput::Text(self->inquiryInputField.Get());
    if (std::string failed = FirstFailedCheck(self->selectedInquiryType, mail, message);
        !failed.empty()) {
        co_await DialogWait::ShowOk(kInputErrorTitle, failed);
        co_return;
    }
    Play(SoundNameEnum::SeOk001);
    Request ticket = self->supportDesk.CreateRequest(mail, self->selectedInquiryType, message);
    auto outcome = std::make_shared<SupportDeskManager::Outcome>();
    // The form waits for the server's answer: the player learns whether support has it.
    {
        // The inner scope ends before the outcome dialogs, which need input on again, and before
        // the early return for a form that has gone.
        PostInProgress busy;
        engine::Task post = self->supportDesk.SendRequest(std::move(ticket), outcome);
        co_await std::move(post);
    }
    if (!self) co_return;
    switch (*outcome) {
        case SupportDeskManager::Outcome::Accepted:
            co_await DialogWait::ShowOk(kSentTitle, kSentMessage);
            co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
            break;
        case SupportDeskManager::Outcome::Refused:
            co_await DialogWait::ShowOk(kRefusedTitle, kRefusedMessage);
            break;
        // Any other outcome is treated as lost; as after a refusal, the form is not popped, so the
        // type and texts remain for another press of send.
        default:
            co_await DialogWait::ShowOk(kNetworkTitle, kLostMessage);
            break;
    }
}

engine::Task OtherInquiryPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
