// The inquiry form over the fake servers: its checks, the ticket in the support desk's form
// through the game server's relay, and the form kept until the server has taken it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/NetworkReachability.h"
#include "game/bridges/SupportTicketClient.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/transfer/OtherInquiryPresenter.h"
#include "tests/game/profile/transfer/TransferFixture.h"

namespace transfer_test {
namespace {

using Tarvik::InquiryType;
using Tarvik::OtherInquiryPresenter;
using Tarvik::SupportDeskManager;

// Follows an inquiry from the form in the settings menu to the ticket the fake server stores, and
// tests the form's checks and the ticket's making on their own as well. The form tests open the
// form through the contact page, choose a type, fill the fields and send. A form that passes the
// checks is posted as SendSupportTicket, and it closes only after the server has accepted it; a
// failed check or post brings a dialog and leaves the inputs in place. Tickets reads what the
// server has stored, while CallsOf shows what was posted to it.
constexpr const char* kMail = "Player.One+tarvik@Example.JP";

// Counts pieces, not bytes. The fill constructor of std::string repeats a single char and cannot
// repeat an emoji, which takes four bytes in UTF-8.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class Inquiry : public TransferFixture {
protected:
    // Returns null when the login has failed or the form does not come up, so callers assert on
    // the result before they use the form.
    OtherInquiryPresenter* OpenForm() {
        PlayerInSettings();
        if (HasFatalFailure()) return nullptr;
        TapIn("Other", "contactButton");
        TapIn("OtherWebView", "positiveButton");
        return Form();
    }
    // Finds the form anew each time and waits until it is the current screen, takes input and has
    // no dialog over it. It therefore also serves as the wait after an answered dialog, and would
    // time out if called while one is open.
    OtherInquiryPresenter* Form() { return Ready<OtherInquiryPresenter>("OtherInquiryPop"); }
    void ChooseType(const std::string& button) {
        TapIn("OtherInquiryPop", "pullDownButton");
        client->StepFrames(10);
        TapIn("OtherInquiryPop", button);
        client->StepFrames(10);
    }
    // Sets the text directly instead of typing it, but the fields still apply their length limits,
    // which the test of bad input relies on.
    void Fill(const std::string& mail, const std::string& message) {
        OtherInquiryPresenter* form = Form();
        ASSERT_NE(form, nullptr);
        form->mailAddressInputField->SetText(mail);
        form->inquiryInputField->SetText(message);
    }
    void Send() { TapIn("OtherInquiryPop", "sendButton"); }
    std::vector<std::string> Tickets() const {
        std::vector<std::string> bodies;
        // The world is kept in a local variable because the list found in it is only pointed to.
        // Without a ticket list in the world the result is empty.
        engine::JsonDict world = server->World();
        if (auto* list = world.Find("supportTickets"); list && list->IsList())
            for (const auto& body : *list->AsList()) bodies.push_back(body.AsString());
        return bodies;
    }
};

TEST_F(Inquiry, ASentInquiryReachesTheRelayInTheDesksFormAndOnlyThenClosesTheForm) {
    ASSERT_NE(OpenForm(), nullptr);
    EXPECT_FALSE(Form()->pullDownObject->ActiveInHierarchy());
    ChooseType("inquiryIssueTypeButton");
    ChooseType("inquiryGameDataTypeButton");  // the last choice holds
    EXPECT_EQ(Form()->SelectedInquiryType(), InquiryType::GameData);
    EXPECT_EQ(Form()->inquiryText->GetText(), "ゲームデータについて");
    EXPECT_EQ(Form()->inquiryTypeText->GetText(), "");
    EXPECT_FALSE(Form()->pullDownObject->ActiveInHierarchy());
    // Holds a line break, quotes, a backslash and an emoji, which must come out of the JSON body
    // exactly as they went in.
    const std::string message = "ログインすると止まります\n\"引用\" \\ 🙂";
    Fill(kMail, message);
    // The server receives the post but keeps back its answer until ReleaseHeld, so the time in
    // between can be examined.
    server->InjectFault("SendSupportTicket", {Kind::Hold});
    Send();
    ASSERT_TRUE(client->RunUntil([&] { return !server->CallsOf("SendSupportTicket").empty(); },
                                 kPatientFrames));
    // Room for a confirmation that came too early to show itself.
    client->StepFrames(120);
    // No confirmation while the server has not answered.
    EXPECT_EQ(client->TopDialog(), nullptr);
    EXPECT_EQ(client->CurrentScreen(), "OtherInquiryPop");
    server->ReleaseHeld();
    auto sent = Answer(kOk);
    EXPECT_EQ(sent,
              std::make_pair(std::string("確 認"), std::string("お問い合わせを送信しました")));
    // The screen name is not enough: with no sub level left, both the form and the page it was
    // opened from are gone.
    ASSERT_TRUE(client->RunUntil(
        [this] { return client->CurrentScreen() == "Other" && client->SubLevelCount() == 0; },
        kPatientFrames));

    ASSERT_EQ(Tickets().size(), 1u);
    const std::string body = Tickets()[0];
    // Searching backwards from position 0 can match only at the start, so this tests the prefix,
    // spacing included.
    ASSERT_EQ(body.rfind("{ \"request\": {", 0), 0u) << body;
    EXPECT_EQ(body.back(), '}');
    // Looked for in the raw text, because after parsing an escaped and an unescaped character look
    // the same.
    EXPECT_NE(body.find("【vessamire】ゲームデータについて"), std::string::npos);  // not escaped
    const engine::JsonValue ticket = engine::Json::Parse(body);
    const engine::JsonDict& request = *ticket.AsDict()->At("request").AsDict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : request) keys.push_back(key);
    // Vectors compare in order, so this fixes the sequence of the keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"requester", "subject", "tags", "comment",
                                              "custom_fields", "group_id"}));
    EXPECT_EQ(request.At("group_id"), engine::JsonValue(0));
    EXPECT_EQ(request.At("tags"), engine::JsonValue("mirelan"));
    EXPECT_EQ(request.At("requester").AsDict()->At("name").AsString(), "テスト陰陽師");
    EXPECT_EQ(request.At("requester").AsDict()->At("email").AsString(), kMail);
    const std::string comment = request.At("comment").AsDict()->At("body").AsString();
    // Greeting, message, an empty line and the user id must open the comment in this order; what
    // follows them is left unchecked.
    EXPECT_EQ(
        comment.rfind("テスト陰陽師 オーナー様より:\n" + message + "\n\nユーザーID : 100001\n", 0),
        0u)
        << comment;
    // Both lists are filled in one pass, so an index means the same field in each: values[6], the
    // user id, belongs to ids[6], 66450628.
    std::vector<std::int64_t> ids;
    std::vector<std::string> values;
    for (const auto& field : *request.At("custom_fields").AsList()) {
        ids.push_back(field.AsDict()->At("id").AsInteger());
        values.push_back(field.AsDict()->At("value").AsString());
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{61870527, 61955647, 61953727, 61977007, 66380848,
                                              62396628, 66450628, 80799448}));
    EXPECT_EQ(values[0], "Ver:1.2.0");
    EXPECT_EQ(values[1], "vessamire");
    EXPECT_EQ(values[2], "android");
    EXPECT_EQ(values[5], "ゲームデータについて");
    EXPECT_EQ(values[6], "100001");
    EXPECT_EQ(values[7], "テスト陰陽師");
    // The ticket names the player, never the device's sign-in uuid; the client carries no
    // credential of the desk, and the body is never logged.
    EXPECT_EQ(body.find(Tarvik::LocalUserRepository::UuId()), std::string::npos);
    const auto call = server->CallsOf("SendSupportTicket")[0];
    EXPECT_EQ(call.Header("Authorization"), "");
    // A piece of the message is enough, since each line logged since the fixture was made is
    // searched for it.
    EXPECT_FALSE(logLines.Contains("ログインすると止まります"));
    EXPECT_FALSE(logLines.Contains(kMail));
}

TEST_F(Inquiry, ARefusedOrLostPostShowsAnErrorAndKeepsTheFormAsItWas) {
    ASSERT_NE(OpenForm(), nullptr);
    ChooseType("inquiryPurchaseTypeButton");
    Fill(kMail, "購入した石が届きません");
    struct Case {
        tarvik_test::FakeGameServer::Fault fault;
        const char* message;
    };
    // A result code is an answer from the server and counts as a refusal. A dropped post and a
    // status 500 both count as lost and share one message.
    for (const Case& c : {Case{{Kind::ResultCode, 3}, OtherInquiryPresenter::kRefusedMessage},
                          Case{{Kind::DropBeforeApply}, OtherInquiryPresenter::kLostMessage},
                          Case{{Kind::Status500}, OtherInquiryPresenter::kLostMessage}}) {
        SCOPED_TRACE(c.message);
        // A fault is used up by one post, so each round sets its own and the last send below gets
        // through.
        server->InjectFault("SendSupportTicket", c.fault);
        Send();
        EXPECT_EQ(Answer(kOk).second, c.message);
        OtherInquiryPresenter* form = Form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->SelectedInquiryType(), InquiryType::Purchase);
        EXPECT_EQ(form->mailAddressInputField->GetText(), kMail);
        EXPECT_EQ(form->inquiryInputField->GetText(), "購入した石が届きません");
    }
    EXPECT_TRUE(Tickets().empty());
    // Sent again without touching a field: what the failed posts left in the form is still
    // complete enough to pass the checks.
    Send();
    EXPECT_EQ(Answer(kOk).second, OtherInquiryPresenter::kSentMessage);
    EXPECT_EQ(Tickets().size(), 1u);
}

TEST_F(Inquiry, TheFormRefusesBadInputInTheChecksOrderAndSendsNothing) {
    ASSERT_NE(OpenForm(), nullptr);
    // No type: the type message, whatever else is wrong.
    Fill("not a mail", "");
    // Type, mail and message are all wrong here, yet only one dialog comes, for the check that
    // runs first.
    Send();
    auto first = Answer(kOk);
    EXPECT_EQ(first.first, OtherInquiryPresenter::kInputErrorTitle);
    EXPECT_EQ(first.second, OtherInquiryPresenter::kNoTypeMessage);
    // 151 characters outside the basic plane fit the field but are 302 units long.
    ChooseType("inquiryOtherTypeButton");
    Fill(kMail, Repeat("🙂", 151));
    Send();
    EXPECT_EQ(Answer(kOk).second, OtherInquiryPresenter::kTooLongMessage);
    EXPECT_EQ(Form()->inquiryInputField->GetText(), Repeat("🙂", 151));
    // The fields stop at their limits: 100 characters of mail, 300 of message.
    Fill(Repeat("a", 140) + "@example.jp", Repeat("x", 320));
    // The cut falls within the 140 letters, so nothing from the "@" onwards is left in the field.
    EXPECT_EQ(Form()->mailAddressInputField->GetText(), Repeat("a", 100));
    EXPECT_EQ(Form()->inquiryInputField->GetText(), Repeat("x", 300));
    // No network: nothing sent, the inputs kept.
    const auto reachable = engine::Network::InternetReachability();
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Fill(kMail, "hello");
    Send();
    auto offline = Answer(kOk);
    // Reachability is a global setting, so it is put back as soon as the dialog has been answered;
    // otherwise the steps after it would run offline.
    engine::Network::SetInternetReachability(reachable);
    EXPECT_EQ(offline, std::make_pair(std::string(OtherInquiryPresenter::kNetworkTitle),
                                      std::string(OtherInquiryPresenter::kNetworkMessage)));
    EXPECT_EQ(Form()->inquiryInputField->GetText(), "hello");
    // Covers the sends above as well: the missing type, the overlong message and the lost network
    // all stopped before a post.
    EXPECT_TRUE(server->CallsOf("SendSupportTicket").empty());
    // The closing button sends nothing either.
    TapIn("OtherInquiryPop", "closeButton");
    ASSERT_TRUE(RunUntilScreen("Other"));
    EXPECT_TRUE(server->CallsOf("SendSupportTicket").empty());
}

TEST(InquiryChecks, EachCheckAtItsLimits) {
    struct Case {
        InquiryType type;
        std::string mail, message;
        const char* expected;  // "" when the form may be sent
    };
    const std::string ok = "お問い合わせ";
    // Length is counted in UTF-16 units with a limit of 300. An emoji takes two, so 150 of them
    // are exactly 300 and pass, while 299 letters and one emoji make 301 and fail. The texts
    // refused as bad are not valid UTF-8: an overlong form, a lone surrogate, a code point above
    // U+10FFFF and a sequence cut short. U+FFFD itself is valid and passes, so the check must not
    // take it for a decoding error.
    const Case cases[] = {
        {InquiryType::None, "bad", "", OtherInquiryPresenter::kNoTypeMessage},
        {InquiryType::Issue, "", ok, OtherInquiryPresenter::kBadMailMessage},
        {InquiryType::Issue, "a@b.c", ok, OtherInquiryPresenter::kBadMailMessage},
        {InquiryType::Issue, "a@b.abcde", ok, OtherInquiryPresenter::kBadMailMessage},
        {InquiryType::Issue, "a b@c.jp", ok, OtherInquiryPresenter::kBadMailMessage},
        {InquiryType::Issue, "USER_1%x@MAIL-HOST.EXAMPLE.COM", ok, ""},
        {InquiryType::Issue, "a@b.info", ok, ""},
        {InquiryType::Issue, kMail, "", OtherInquiryPresenter::kEmptyMessage},
        {InquiryType::Issue, kMail, "   ", ""},  // spaces are content
        {InquiryType::Issue, kMail, std::string(300, 'x'), ""},
        {InquiryType::Issue, kMail, std::string(301, 'x'), OtherInquiryPresenter::kTooLongMessage},
        {InquiryType::Issue, kMail, Repeat("🙂", 150), ""},
        {InquiryType::Issue, kMail, std::string(299, 'x') + "🙂",
         OtherInquiryPresenter::kTooLongMessage},
        {InquiryType::Issue, kMail, "ok\xC0\xAF", OtherInquiryPresenter::kBadTextMessage},
        {InquiryType::Issue, kMail, "\xED\xA0\x80", OtherInquiryPresenter::kBadTextMessage},
        {InquiryType::Issue, kMail, "\xF4\x90\x80\x80", OtherInquiryPresenter::kBadTextMessage},
        {InquiryType::Issue, kMail, "cut\xE3\x81", OtherInquiryPresenter::kBadTextMessage},
        {InquiryType::Issue, kMail, "\xEF\xBF\xBD", ""},  // U+FFFD typed as such
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mail + " / " + c.message);
        // Called without a form, so texts the field would not let through, such as 301 letters,
        // still reach the check.
        EXPECT_EQ(OtherInquiryPresenter::FirstFailedCheck(c.type, c.mail, c.message), c.expected);
    }
}

TEST(SupportTicket, WithoutAnAccountOrARecordTheTicketSaysSo) {
    tarvik_test::TestRuntime runtime;
    // With both tables emptied there is neither a player name nor an account to put into the
    // ticket.
    Tarvik::UserBasicInfoRepository::DeleteAll();
    Tarvik::LocalUserRepository::DeleteAll();
    // Values outside the selectable types get the text for no selection, negative ones included.
    for (int type : {0, 5, -1})
        EXPECT_EQ(SupportDeskManager::GetInquiryTypeToName(static_cast<InquiryType>(type)),
                  "選択されていません");
    SupportDeskManager desk;
    Tarvik::Request ticket = desk.CreateRequest(kMail, InquiryType::Other, "msg");
    EXPECT_EQ(ticket.requester.name, "未登録ユーザー");
    EXPECT_EQ(ticket.subject, "【vessamire】その他のお問い合わせ");
    // The user id stays empty, while the name next to it falls back to the text for an
    // unregistered user.
    EXPECT_EQ(ticket.custom_fields[6].value, "");
    EXPECT_EQ(ticket.custom_fields[7].value, "未登録ユーザー");
    // Where the user id line would stand, the comment ends with a note that no UUID is registered.
    EXPECT_EQ(ticket.comment[0].second, "未登録ユーザー オーナー様より:\nmsg\n\nUUID未登録");
    // Must hold before the next line looks inside it. The desk keeps the request it made last, and
    // the two are compared through the body text they produce.
    ASSERT_TRUE(desk.LastRequest());
    EXPECT_EQ(desk.LastRequest()->ToBody(), ticket.ToBody());
}

}  // namespace
}  // namespace transfer_test
