#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/trigger/ExTrigger.h"
#include "tests/framework/scenario/ScenarioFixture.h"

namespace {

using namespace tarvik_test;

const AdvRow kEnd{"EndScenario", "", {}};

bool Contains(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// Every command once, in an order in which each has something to act on.
std::vector<AdvRow> EveryCommand() {
    const std::string until = "UntilTheEnd";
    return {
        {"StartScenario", "", {"Left", "hero", "Right", "ghost"}, "", "room", "bgm_story"},
        {"Text", "Input", {"1", "2"}, "line", "hero", "se_text"},
        {"ResetText"},
        {"ChangeBackground", "", {"street"}, "", "", "se_bg"},
        {"ChangeBackground", "Input", {"room", "0.5", "0", "0", "0"}},
        {"ChangeFace", "", {"3", "1"}, "", "hero"},
        {"AddCharacter", "", {"Right", ""}, "", "rival"},
        {"AddCharacterWithFade", until, {"Right", "0.2", "0", "Linear"}, "", "rival"},
        {"AddCharacterWithChangeFace", "", {"Left", "2", "2"}, "", "hero"},
        {"AddCharacterWithFadeAndChangeFace",
         until,
         {"Right", "1", "1", "0.2", "0", "OutQuad"},
         "",
         "rival"},
        {"MoveTo", until, {"10", "20", "0", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveBy", until, {"5", "0", "0", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveXTo", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveXBy", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveYTo", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveYBy", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveZTo", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"MoveZBy", until, {"1", "0.1", "0", "Linear"}, "", "hero"},
        {"Jump", until, {"30", "0.1", "0", "OutQuad"}, "", "hero"},
        {"ScaleTo", until, {"1.5", "0.1", "0", "Linear"}, "", "hero"},
        {"ScaleBy", until, {"0.5", "0.1", "0", "Linear"}, "", "hero"},
        {"RotateTo", until, {"15", "0.1", "0", "Linear"}, "", "hero"},
        {"RotateBy", until, {"-15", "0.1", "0", "Linear"}, "", "hero"},
        {"Hide", "", {}, "", "hero"},
        {"Show", "", {}, "", "hero"},
        {"FadeTo", until, {"0.5", "0.1", "0", "Linear"}, "", "hero"},
        {"FadeBy", until, {"0.5", "0.1", "0", "Linear"}, "", "hero"},
        {"FadeIn", "NoWait", {}, "", "", "se_fade"},
        {"FadeOut", "NoWait"},
        {"Wait", until, {"0.1"}},
        {"ScreenBlackFadeIn", until, {"0.1", "0", "Linear"}},
        {"ScreenWhiteFadeIn", until, {"0.1", "0", "Linear"}},
        {"ScreenFadeOut", until, {"0.1", "0", "Linear"}},
        {"ScreenShake", until, {"0.1", "5", "10", "90", "0", "Linear"}},
        {"ScreenSlitHorizontalOn", until, {"0.1", "0.5", "1"}},
        {"ScreenSlitHorizontalOff", until, {"0.1", "0.5", "1"}},
        {"ScreenSlitHorizontalPingPong", until, {"0.1", "0", "0.5", "1"}, "", "street"},
        {"ScreenSlitVerticalOn", until, {"0.1", "0.5", "1"}},
        {"ScreenSlitVerticalOff", until, {"0.1", "0.5", "1"}},
        {"ScreenSlitVerticalPingPong", until, {"0.1", "0", "0.5", "1"}, "", "room"},
        {"ScreenHoleOn", until, {"0", "0", "0.1", "0.5", "1"}},
        {"ScreenHoleOff", until, {"0", "0", "0.1", "0.5", "1"}},
        {"ScreenHolePingPong", until, {"0", "0", "0.1", "0", "0.5", "1"}, "", "street"},
        {"ChangeMessageWindow", "", {"window_b"}},
        {"PlayBGM", "", {}, "", "", "bgm_b"},
        {"PlaySE", "", {}, "", "", "se_b"},
        {"PlayVoice", "", {}, "", "", "voice_b"},
        {"StopBGM"},
        {"StopSE"},
        {"StopVoice"},
        {"StopAllSound"},
        {"FadeToBGMVolume", until, {"0.1", "2"}},
        {"SetBGMVolume", "", {"0.9"}},
        {"Selection", "", {"go", "Chosen"}},
        {"*Chosen"},
        {"RemoveCharacterWithFade", until, {"Right", "0.1", "0", "Linear"}, "", "rival"},
        {"RemoveCharacter", "", {""}, "", "hero"},
        {"DisableInput"},
        {"JumpScenario", "", {"Last"}},
        {"Text", "Input", {}, "never shown"},
        {"*Last"},
        kEnd,
    };
}

TEST(ScenarioCommands, EveryCommandRunsToTheEndHeadless) {
    ScenarioStage s;
    auto rows = EveryCommand();
    std::set<std::string> names;
    for (const auto& r : rows)
        if (r.command.front() != '*') names.insert(r.command);
    ASSERT_EQ(names.size(), 58u);
    s.Start(rows);
    // Taps where a row waits for one, the choice where it is offered.
    for (int frame = 0; frame < 2000 && !s.Ended(); ++frame) {
        s.rt.Step();
        if (s.input->IsReady()) s.Tap();
        auto* selection = s.engine->SelectionManager();
        if (selection->IsActive() && !selection->SelectionItemList().empty())
            selection->SelectionItemList().front()->OnSelect();
    }
    ASSERT_TRUE(s.Ended());
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
    EXPECT_EQ(s.engine->ExecutedRowCount(), 59);  // one row does not run: it is jumped over
    const auto& g = s.engine->GraphicManager()->Records();
    EXPECT_TRUE(Contains(g, "AddCharacter hero on Left"));
    EXPECT_FALSE(Contains(g, "ghost"));  // not in the character table
    EXPECT_TRUE(Contains(g, "ChangeFace hero eye 1 mouth 2"));
    EXPECT_TRUE(Contains(g, "BackgroundTransition room over 0.5 s"));
    EXPECT_TRUE(Contains(g, "RemoveCharacter rival from Right"));
    EXPECT_TRUE(s.engine->GraphicManager()->Stands().empty());
    EXPECT_TRUE(Contains(s.engine->AnimationManager()->Records(), "Jump 30 hero"));
    EXPECT_TRUE(Contains(s.engine->ScreenEffectManager()->Records(), "ScreenShake"));
    EXPECT_TRUE(Contains(s.engine->ScreenImageEffectManager()->Records(), "HolePingPong"));
    EXPECT_EQ(s.engine->MessageWindowManager()->CurrentWindow(), "window_b");
    EXPECT_TRUE(Contains(s.engine->TransitionAnim()->Records(), "SceneFadeOut over 1 s"));
    // Sounds: row sounds after their command, the music level kept under the player's setting.
    const auto& calls = s.host->calls;
    for (const char* c : {"bgm bgm_story", "se se_text", "se se_bg", "se se_fade", "bgm bgm_b",
                          "se se_b", "voice voice_b", "stop bgm", "stop se", "stop voice"})
        EXPECT_TRUE(Contains(calls, c)) << c;
    EXPECT_TRUE(Contains(calls, "music 0.700000"));
    EXPECT_TRUE(Contains(calls, "music 0.900000"));
    EXPECT_EQ(s.host->handBacks, 1);
}

TEST(ScenarioCommands, TimedRowsMoveOnAtTheirEndUnscaled) {
    ScenarioStage s;
    s.Start({{"Wait", "UntilTheEnd", {"2"}},
             {"ChangeBackground", "Input", {"street", "1.5", "1", "1", "1"}},
             {"Wait", "Input", {"0.1"}},
             {"Text", "Input", {}, "x"},
             kEnd});
    engine::Time::SetTimeScale(0.5f);
    s.Seconds(1.9f);
    EXPECT_EQ(s.Line(), 0);
    s.Seconds(0.2f);
    EXPECT_EQ(s.Line(), 1);  // the transition waits for its end whatever its own wait says
    s.Seconds(1.6f);
    EXPECT_EQ(s.Line(), 2);
    EXPECT_EQ(s.engine->GraphicManager()->CurrentBackground(), "street");
    s.Seconds(1);
    EXPECT_EQ(s.Line(), 2);  // a Wait whose own wait is not UntilTheEnd waits for a jump
    engine::Time::SetTimeScale(1);
}

TEST(ScenarioCommands, AStageOperationOnAMissingTargetStartsNoTween) {
    ScenarioStage s;
    s.Start({{"MoveTo", "UntilTheEnd", {"1", "1", "0", "0.1", "0", "Linear"}, "", "nobody"}, kEnd});
    s.Seconds(1);
    EXPECT_EQ(s.Line(), 0);
    EXPECT_EQ(s.engine->AnimationManager()->RunningSteps(), 0);
}

TEST(ScenarioCommands, HiddenFlagsAndTheMusicFlagOfTheEnd) {
    ScenarioStage s;
    s.Start({{"AddCharacter", "", {"Left", "0"}, "", "hero"},
             {"AddCharacter", "", {"Right", ""}, "", "rival"},
             {"EndScenario", "", {"1"}}});
    EXPECT_FALSE(s.engine->GraphicManager()->FindStand("hero")->IsVisible());
    EXPECT_TRUE(s.engine->GraphicManager()->FindStand("rival")->IsVisible());
    EXPECT_EQ(s.host->Count("stop bgm"), 0);
    EXPECT_TRUE(Contains(s.host->calls, "music 0.700000"));
    ScenarioStage t;
    t.Start({kEnd});
    EXPECT_EQ(t.host->Count("stop bgm"), 1);
}

TEST(ScenarioCommands, TheSpeakerComesInFrontUnlessKeptInPlace) {
    ScenarioStage s;
    s.Start({{"StartScenario", "", {"Left", "hero", "Right", "rival"}, "", "room"},
             {"Text", "Input", {"", "", "", "", "", "keep"}, "a", "hero"},
             {"Text", "Input", {}, "b", "hero"},
             kEnd});
    engine::Node* left = s.engine->GraphicManager()->FindLayer("Left");
    EXPECT_EQ(left->GetSiblingIndex(), 0);
    EXPECT_TRUE(s.engine->GraphicManager()->FindStand("hero")->IsTalking());
    EXPECT_FALSE(s.engine->GraphicManager()->FindStand("rival")->IsTalking());
    s.Seconds(1);
    s.Tap();
    EXPECT_EQ(left->GetSiblingIndex(), 1);
}

// ---- choices ----

TEST(ScenarioChoices, ButtonsKeepTheirSlotsAndJump) {
    ScenarioStage s;
    s.Start({{"Selection", "", {"north", "North", "", "", "south", "South"}},
             {"Text", "Input", {}, "after the choice row"},
             {"*North"},
             {"Text", "Input", {}, "went north"},
             {"*South"},
             {"Text", "Input", {}, "went south"},
             kEnd});
    auto* selection = s.engine->SelectionManager();
    const auto& items = selection->SelectionItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetNode()->Name(), "Selection1");
    EXPECT_EQ(items[1]->GetNode()->Name(), "Selection3");
    EXPECT_FLOAT_EQ(items[0]->GetNode()->LocalPosition().y - items[1]->GetNode()->LocalPosition().y,
                    300.0f);
    EXPECT_EQ(items[1]->Label()->GetText(), "south");
    EXPECT_TRUE(s.choices->ActiveSelf());
    s.Tap();  // taps do nothing while the choices are up
    EXPECT_EQ(s.Line(), 0);
    auto second = items[1];
    second->OnSelect();
    EXPECT_EQ(s.engine->CurrentRow()->text, "went south");
    EXPECT_FALSE(s.choices->ActiveSelf());
    EXPECT_FALSE(selection->IsActive());
    second->OnSelect();  // a second pick in the same moment does nothing
    EXPECT_EQ(s.engine->CurrentRow()->text, "went south");
    EXPECT_EQ(s.host->Count("ui ok"), 1);
}

TEST(ScenarioChoices, AChoiceWithoutItsLabelGoesOnAfterTheSelectionRow) {
    ScenarioStage s;
    s.Start({{"Selection", "", {"lost", "Missing"}},
             {"Text", "Input", {}, "after the choice row"},
             kEnd});
    s.engine->SelectionManager()->SelectionItemList().front()->OnSelect();
    EXPECT_EQ(s.engine->CurrentRow()->text, "after the choice row");
}

// ---- backlog ----

std::vector<AdvRow> Lines(int n) {
    std::vector<AdvRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({"Text", "Input", {}, "line " + std::to_string(i), "hero"});
    rows.push_back({"Text", "Input", {}, "unknown speaker", "stranger"});
    rows.push_back(kEnd);
    return rows;
}

struct BackLogButtons {
    sc::OpenBackLog* open;
    sc::Close* close;
    BackLogButtons(ScenarioStage& s) {
        open = engine::Node::Create("BackLogButton", s.root)->AddComponent<sc::OpenBackLog>();
        open->engine = s.engine;
        open->backLogObject = s.backLogView;
        close = engine::Node::Create("CloseButton", s.root)->AddComponent<sc::Close>();
        close->engine = s.engine;
        close->targetObject = s.backLogView;
    }
};

void TapThrough(ScenarioStage& s, int lines) {
    for (int i = 0; i < lines; ++i) {
        s.Seconds(1);
        s.Tap();
    }
}

TEST(ScenarioBackLog, ThreeLinesLeaveTheRootWhereItIsFiveMoveIt) {
    for (int n : {3, 5}) {
        ScenarioStage s;
        s.Start(Lines(n));
        BackLogButtons buttons(s);
        TapThrough(s, n);  // now on the unknown speaker's line
        buttons.open->OnClick();
        auto* log = s.engine->BackLogManager();
        ASSERT_EQ(log->ContentList().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(log->ContentList()[0]->mainLabel->GetText(), "line 0");
        EXPECT_EQ(log->ContentList()[0]->nameLabel->GetText(), "ハルト");
        EXPECT_TRUE(s.backLogView->ActiveSelf());
        const float h = log->ContentList()
                            .back()
                            ->GetNode()
                            ->GetComponent<engine::RectTransform>()
                            ->GetRect()
                            .height;
        EXPECT_FLOAT_EQ(s.backLogRoot->LocalPosition().y, n == 3 ? 0.0f : 2 * (h + 20)) << n;
        EXPECT_TRUE(Contains(s.host->calls, "track log 第一話"));
    }
}

TEST(ScenarioBackLog, CloseAndReopenRebuildsWithTheNewLines) {
    ScenarioStage s;
    s.Start(Lines(3));
    BackLogButtons buttons(s);
    TapThrough(s, 1);
    buttons.open->OnClick();
    EXPECT_EQ(s.engine->BackLogManager()->ContentList().size(), 2u);
    buttons.close->OnClick();
    EXPECT_FALSE(s.backLogView->ActiveSelf());
    EXPECT_EQ(s.backLogRoot->ChildCount(), 0u);
    TapThrough(s, 1);
    buttons.open->OnClick();
    EXPECT_EQ(s.engine->BackLogManager()->ContentList().size(), 3u);
    EXPECT_EQ(s.host->Count("ui close"), 1);
    buttons.close->OnClick();
    TapThrough(s, 2);  // past the end
    ASSERT_TRUE(s.engine->IsEnd());
    buttons.open->OnClick();
    EXPECT_FALSE(s.backLogView->ActiveSelf());
}

// ---- skip ----

std::vector<AdvRow> Skippable() {
    return {{"Text", "Input", {}, "story"},
            {"Text", "Input", {}, "more"},
            {"*Skip"},
            {"Text", "Input", {}, "closing"},
            kEnd};
}

TEST(ScenarioSkip, WithoutConfirmationJumpsToTheSkipLabel) {
    ScenarioStage s;
    s.Start(Skippable());
    auto* skip = engine::Node::Create("Skip", s.root)->AddComponent<sc::AdvScenarioSkip>();
    skip->engine = s.engine;
    skip->scenarioSkipRootObject = s.skipRoot;
    skip->OnClick();
    EXPECT_EQ(s.engine->CurrentRow()->text, "closing");
    EXPECT_FALSE(s.skipRoot->ActiveSelf());
}

TEST(ScenarioSkip, TheSynopsisDialogSkipsOnYesOnly) {
    ScenarioStage s;
    s.Start(Skippable());
    s.host->summaries[1] = "あらすじ一";
    auto* node = engine::Node::Create("SkipConfirm", s.root);
    auto* button = node->AddComponent<engine::Button>();
    node->AddComponent<sc::OpenSkipComfirmation>()->engine = s.engine;
    s.rt.Step();
    s.host->answerYes = false;
    Vornex::ExTrigger::OnForceClick(button);
    s.rt.StepFrames(2);
    EXPECT_TRUE(Contains(s.host->calls, "ask あらすじ|あらすじ一\n\n物語をスキップしますか？"));
    EXPECT_EQ(s.engine->CurrentRow()->text, "story");
    s.host->answerYes = true;
    Vornex::ExTrigger::OnForceClick(button);
    s.rt.StepFrames(2);
    EXPECT_EQ(s.engine->CurrentRow()->text, "closing");
    EXPECT_TRUE(Contains(s.host->calls, "track skip 第一話"));
}

}  // namespace

namespace {

// A background change without a transition goes on to the rows that do not wait, and plays its
// sound after them, as nested calls would: the latest deferred sound first.
TEST(ScenarioCommands, ABackgroundsSoundFollowsTheRowsItGoesOnTo) {
    ScenarioStage s;
    s.Start({
        {"StartScenario", "", {"Left", "hero"}, "", "room"},
        {"ChangeBackground", "", {"street"}, "", "", "se_street"},
        {"ChangeFace", "", {"3", "1"}, "", "hero", "se_face"},
        {"ChangeBackground", "", {"room"}, "", "", "se_room"},
        {"PlaySE", "", {}, "", "", "se_plain"},
        {"Text", "Input", {}, "line", "hero", "se_text"},
        kEnd,
    });
    for (int frame = 0; frame < 200 && !s.input->IsReady(); ++frame) s.rt.Step();
    std::vector<std::string> sounds;
    for (const auto& call : s.host->calls)
        if (call.rfind("se ", 0) == 0) sounds.push_back(call);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se se_face", "se se_plain", "se se_text",
                                                "se se_room", "se se_street"}));
}

}  // namespace
