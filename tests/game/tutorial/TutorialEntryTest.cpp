// The birthday and name entry of a tutorial account, through to the finish and Home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdk/AttributionSdk.h"
#include "framework/screens/FadeManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/AttributionHelper.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"
#include "game/tutorial/TutorialUserBirthdayPresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace tutorial_test {
namespace {

using States = std::vector<std::int64_t>;
using Tarvik::NameValidator;
using Birthday = Tarvik::TutorialUserBirthdayPresenter;

class TutorialEntry : public TutorialFixture {
protected:
    Tarvik::TutorialUserPresenter* User() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<Tarvik::TutorialUserPresenter>() : nullptr;
    }
    std::string Sent(const std::string& api, const std::string& key) const {
        auto calls = server->CallsOf(api);
        if (calls.empty()) return "(none)";
        const engine::JsonDict data = calls.back().Data();
        const engine::JsonValue* value = data.Find(key);
        return value ? value->TextForm().value_or("?") : "(no key)";
    }
    static bool IsTapTargetNow(Tarvik::TutorialUserNamePresenter* name) {
        return name && name->okButton && name->okButton->GetNode()->ActiveInHierarchy();
    }
    void TapOk(Tarvik::TutorialUserNamePresenter* name) {
        client->Tap(*name->okButton->GetNode());
        client->PlayInput();
    }
    // Answers the refusal dialog; its message is returned.
    std::string AnswerDialog() {
        EXPECT_TRUE(client->RunUntil([&] { return client->TopDialog() != nullptr; }, 2000));
        Vornex::AlertDialog* top = client->TopDialog();
        if (!top) return "";
        std::string message = tarvik_test::ClientHarness::MessageOf(*top);
        EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*top), "名前入力エラー");
        Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
        client->RunUntil([&] { return client->TopDialog() == nullptr; }, 2000);
        client->StepFrames(60);
        return message;
    }
};

TEST_F(TutorialEntry, BirthdayThenNameThenTheFinishReachHome) {
    StartAt(106, 106);
    ASSERT_TRUE(RunUntilScreen("TutorialUser"));
    client->StepFrames(5);
    auto* user = User();
    ASSERT_NE(user, nullptr);
    auto* birthday = user->tutorialUserBirthdayPresenter.Get();
    ASSERT_TRUE(birthday->GetNode()->ActiveInHierarchy());
    EXPECT_FALSE(user->tutorialUserNamePresenter->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(birthday->MonthPage(), 0);
    EXPECT_EQ(birthday->DayPage(), 0);

    // February takes a day of 31 back to 28 and hides the days 29 to 31.
    birthday->SetDayPage(30);
    birthday->SetMonthPage(1);
    client->StepFrames(3);
    EXPECT_EQ(birthday->DayPage(), 27);
    EXPECT_FALSE(birthday->day29->ActiveSelf());
    EXPECT_FALSE(birthday->day31->ActiveSelf());
    // Beyond December snaps back to December, whose 31st shows again.
    birthday->SetMonthPage(14);
    client->StepFrames(3);
    EXPECT_EQ(birthday->MonthPage(), 11);
    EXPECT_TRUE(birthday->day31->ActiveSelf());
    birthday->SetMonthPage(1);
    client->StepFrames(3);

    TapIn("TutorialUser", "yesButton");
    ASSERT_TRUE(RunUntilScreen("TutorialConfirmBirthdayPop"));
    client->StepFrames(3);
    auto* pop = Vornex::LevelManager::ForefrontLevel()
                    ->FindPresenter<Tarvik::TutorialConfirmBirthdayPresenter>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->birthdayText->GetText(), "2月28日");
    TapIn("TutorialConfirmBirthdayPop", "okButton");
    auto* name = user->tutorialUserNamePresenter.Get();
    ASSERT_TRUE(
        client->RunUntil([&] { return name->GetNode()->ActiveInHierarchy(); }, kPatientFrames));
    EXPECT_EQ(Sent("SetProfileBirthday", "Birthday"), "0228");
    EXPECT_EQ(Posted(), (States{107}));
    EXPECT_EQ(DeviceState(), Tarvik::GameState::TutorialStep7);
    EXPECT_FALSE(birthday->GetNode()->ActiveInHierarchy());
    client->StepFrames(5);

    // A forbidden word empties the field; the next tap then finds it blank.
    EXPECT_EQ(name->Name(), Tarvik::TutorialUserNamePresenter::kDefaultName);
    name->inputField->SetText("運営さん");
    TapOk(name);
    EXPECT_EQ(AnswerDialog(), NameValidator::Message(NameValidator::ForbiddenType::ContainsNGWord));
    EXPECT_EQ(name->Name(), "");
    TapOk(name);
    EXPECT_EQ(AnswerDialog(),
              NameValidator::Message(NameValidator::ForbiddenType::BlankInputField));
    name->inputField->SetText("さくら　はな");
    TapOk(name);

    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(Sent("SetProfileSex", "Sex"), "1");
    EXPECT_EQ(Sent("ChangeName", "Name"), "さくら　はな");
    EXPECT_EQ(Posted(), (States{107, 108}));
    EXPECT_EQ(DeviceState(), Tarvik::GameState::TutorialFinish);
    auto& attribution = dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
    auto events = attribution.CallsOf("TrackEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args[0], Tarvik::AttributionHelper::kTutorialCompletionToken);
}

// The name screen stands while the finish downloads; a second tap on its OK then starts no
// second finish (which would reset to Home again later, under the player's next screen).
TEST_F(TutorialEntry, OkTappedAgainDuringTheFinishStoresTheNameOnce) {
    StartAt(107, 107);
    ASSERT_TRUE(RunUntilScreen("TutorialUser"));
    client->StepFrames(5);
    auto* user = User();
    ASSERT_NE(user, nullptr);
    auto* name = user->tutorialUserNamePresenter.Get();
    ASSERT_TRUE(
        client->RunUntil([&] { return name->GetNode()->ActiveInHierarchy(); }, kPatientFrames));
    client->StepFrames(5);
    TapOk(name);
    ASSERT_TRUE(client->RunUntil([&] { return DeviceState() == Tarvik::GameState::TutorialFinish; },
                                 kPatientFrames));
    // A player still tapping: OK again and again while the finish runs.
    int taps = 0;
    while (Posted().empty() && IsTapTargetNow(name) && taps < 200) {
        TapOk(name);
        ++taps;
        client->StepFrames(10);
    }
    ASSERT_GT(taps, 0);
    ASSERT_TRUE(RunUntilHome());
    // Long enough for a second name chain and its finish to have come round.
    client->StepFrames(600);
    EXPECT_EQ(server->CallsOf("SetProfileSex").size(), 1u);
    EXPECT_EQ(server->CallsOf("ChangeName").size(), 1u);
    EXPECT_EQ(Posted(), (States{108}));
    EXPECT_EQ(client->CurrentScreen(), "Home");
    EXPECT_FALSE(Vornex::FadeManager::IsFading());
    EXPECT_EQ(Vornex::FadeManager::GetCutoutRange(), 0.0f);
}

// The finish repeated after its last post failed sends the completion event no second time.
// A drag released between pages settles on the nearest page, where the wheels read their date.
TEST_F(TutorialEntry, TheBirthdayWheelsSettleOnAPageAfterADrag) {
    StartAt(106, 106);
    ASSERT_TRUE(RunUntilScreen("TutorialUser"));
    client->StepFrames(5);
    auto* birthday = User()->tutorialUserBirthdayPresenter.Get();
    auto contentY = [](auto& wheel) { return wheel->Content()->AnchoredPosition().y; };
    for (auto* wheel : {birthday->pageScrollMonth.Get(), birthday->pageScrollDay.Get()}) {
        SCOPED_TRACE(wheel->GetNode()->Name());
        const engine::Vector2 at = engine::ScriptedInput::ScreenPointOf(*wheel->GetNode());
        // Upwards (screen y grows upwards), some three pages less the drag threshold, slowly enough
        // for no flick: the third page.
        client->input.Drag(at, {at.x, at.y + 155}, 40);
        client->PlayInput();
        client->StepFrames(40);
        const float y = contentY(wheel);
        const float pages = (y - Birthday::kPageOffset) / Birthday::kPageStep;
        EXPECT_NEAR(pages, std::round(pages), 1e-3f) << y;
        EXPECT_EQ(std::lround(pages), 3);
        EXPECT_EQ(wheel->PageIndex(), std::lround(pages));
    }
    const int month = birthday->MonthPage(), day = birthday->DayPage();
    EXPECT_EQ(month, 3);  // April
    EXPECT_EQ(day, 3);
    // Dragged far past the first entry, each wheel settles back on it.
    for (auto* wheel : {birthday->pageScrollMonth.Get(), birthday->pageScrollDay.Get()}) {
        const engine::Vector2 at = engine::ScriptedInput::ScreenPointOf(*wheel->GetNode());
        client->input.Drag(at, {at.x, at.y - 400}, 40);
        client->PlayInput();
        client->StepFrames(40);
        EXPECT_NEAR(contentY(wheel), Birthday::kPageOffset, 1e-3f);
    }
    EXPECT_EQ(birthday->MonthPage(), 0);
    EXPECT_EQ(birthday->DayPage(), 0);
}

TEST_F(TutorialEntry, AFailedLastPostRepeatsTheFinishButNotItsEvent) {
    StartAt(107, 108);
    RefuseProgress();
    ASSERT_TRUE(client->RunUntil(
        [&] {
            if (client->CurrentScreen() == "DonwloadPop")
                if (auto* pop = Vornex::LevelManager::ForefrontLevel()
                                    ->FindPresenter<Tarvik::DownloadPopPresenter>())
                    Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
            if (auto* top = client->TopDialog();
                top && tarvik_test::ClientHarness::MessageOf(*top) == "ダウンロードが完了しました")
                Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
            return !Posted().empty();
        },
        kPatientFrames));
    client->StepFrames(200);
    EXPECT_NE(client->CurrentScreen(), "Home");
    {
        auto& sent = dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
        EXPECT_EQ(sent.CallsOf("TrackEvent").size(), 1u);
    }
    Restart();
    server.reset();
    StartServer();
    server->EditWorld([&](engine::JsonDict& world) {
        auto& rows = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
        rows.front().AsDict()->Set("gameState", std::int64_t{107});
    });
    Boot();
    TapStart();
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(Posted(), (States{108}));
    auto& attribution = dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
    EXPECT_TRUE(attribution.CallsOf("TrackEvent").empty());
}

}  // namespace
}  // namespace tutorial_test
