// The inquiry form "OtherInquiryPop": an inquiry type from a pull-down, a mail address and a
// message, checked, then sent to support as a ticket; the form closes only once the server
// has taken it.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/bridges/SupportTicketClient.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// One object holds the form's whole state: the chosen type, the support desk and Refs to the
// scene's widgets. The public OnClick methods only pass a Ref to this object on to the private
// static coroutines, which carry on after the handler has returned and so work through that Ref
// instead of this.
class OtherInquiryPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherInquiryPresenter)
public:
    // Given to the mail field as its input limit; FirstFailedCheck compares only the message with
    // a limit.
    static constexpr int kMailLimit = 100;
    // Used twice, as the message field's input limit and in FirstFailedCheck; kTooLongMessage
    // spells out the same 300, so the two change together.
    static constexpr int kMessageLimit = 300;
    static constexpr const char* kNetworkTitle = "通信エラー";
    static constexpr const char* kNetworkMessage = "ネットワークに接続できません";
    static constexpr const char* kInputErrorTitle = "お問い合わせ入力エラー";
    static constexpr const char* kNoTypeMessage = "お問い合わせの種類を選択してください";
    static constexpr const char* kBadMailMessage = "メールアドレスが無効です";
    static constexpr const char* kEmptyMessage = "お問い合わせ内容が入力されていません";
    static constexpr const char* kTooLongMessage =
        "お問い合わせの文字数が超過しています\nお問い合わせは300文字以内で入力してください";
    static constexpr const char* kBadTextMessage =
        "お問い合わせ内容に使用できない文字が含まれています";
    static constexpr const char* kSentTitle = "確 認";
    static constexpr const char* kSentMessage = "お問い合わせを送信しました";
    static constexpr const char* kRefusedTitle = "送信エラー";
    static constexpr const char* kRefusedMessage =
        "お問い合わせを受け付けられませんでした\n時間をおいて再度送信してください";
    // Shown under kNetworkTitle, like kNetworkMessage, but after a post was tried and ended
    // neither accepted nor refused.
    static constexpr const char* kLostMessage =
        "お問い合わせを送信できませんでした\n通信環境の良い場所で再度送信してください";

    // Filled from the scene nodes in ViewDidLoad. The copy constructor passes on only the base
    // class, so a copy has to load its own.
    engine::Ref<engine::Button> pullDownButton;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> inputFocusButton;
    engine::Ref<engine::Button> inquiryPurchaseTypeButton;
    engine::Ref<engine::Button> inquiryGameDataTypeButton;
    engine::Ref<engine::Button> inquiryIssueTypeButton;
    engine::Ref<engine::Button> inquiryOtherTypeButton;
    engine::Ref<engine::Text> inquiryTypeText;
    engine::Ref<engine::Text> inquiryText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::InputField> inquiryInputField;
    engine::Ref<engine::Node> pullDownObject;

    OtherInquiryPresenter() = default;
    // Copies of a template start with no type chosen and no ticket.
    OtherInquiryPresenter(const OtherInquiryPresenter& other) : TarvikPresenter(other) {}

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;

    engine::Task OnClickPullDownButton();
    engine::Task OnClickInquiryPurchaseTypeButton();
    engine::Task OnClickInquiryGameDataTypeButton();
    engine::Task OnClickInquiryIssueTypeButton();
    engine::Task OnClickInquiryOtherTypeButton();
    engine::Task OnClickSendButton();
    engine::Task OnClickCloseButton();

    // None until a choice is made; a later choice replaces it, and a failed send leaves it as it
    // was.
    InquiryType SelectedInquiryType() const { return selectedInquiryType; }
    // Refers to the form's own member, so it must not be kept longer than the form.
    const SupportDeskManager& SupportDesk() const { return supportDesk; }
    // The first check the form fails, as its message; empty when it may be sent.
    static std::string FirstFailedCheck(InquiryType type, const std::string& mail,
                                        const std::string& message);

    VORNEX_PRESENTER_FIELDS(OtherInquiryPresenter, pullDownButton, sendButton, closeButton,
                            inputFocusButton, inquiryPurchaseTypeButton, inquiryGameDataTypeButton,
                            inquiryIssueTypeButton, inquiryOtherTypeButton, inquiryTypeText,
                            inquiryText, mailAddressInputField, inquiryInputField, pullDownObject)

private:
    using Self = engine::Ref<OtherInquiryPresenter>;
    // self is taken by value, so the coroutine's frame keeps it across each wait and it can be
    // tested again afterwards.
    static engine::Task PullDown(Self self);
    static engine::Task ChooseType(Self self, engine::Button* button, InquiryType type);
    static engine::Task Send(Self self);
    static engine::Task Close(Self self);
    void ShowPullDown(bool shown);

    SupportDeskManager supportDesk;
    // None fails the first check, so nothing can be sent before a type is picked.
    InquiryType selectedInquiryType = InquiryType::None;
};

}  // namespace Tarvik
