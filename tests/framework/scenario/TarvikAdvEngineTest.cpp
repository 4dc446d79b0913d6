#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "tests/framework/scenario/ScenarioFixture.h"

namespace {

using namespace tarvik_test;

const AdvRow kEnd{"EndScenario", "", {}};

TEST(ScenarioLoop, ALabelIsPassedOverAndTheLineShows) {
    ScenarioStage s;
    s.Start({{"*Begin"}, {"Text", "Input", {}, "こんにちは", "hero"}, kEnd});
    EXPECT_EQ(s.Line(), 1);
    EXPECT_EQ(s.name->GetText(), "ハルト");
    s.Seconds(1);
    EXPECT_EQ(s.message->GetText(), "こんにちは");
    EXPECT_TRUE(s.nextMarker->ActiveSelf());
    EXPECT_EQ(s.host->Count("starting"), 1);
}

TEST(ScenarioLoop, TheFirstRowWaitsTwoTenthsOfASecondUnscaled) {
    ScenarioStage s;
    s.Album({{"Text", "Input", {}, "a"}, kEnd});
    engine::Time::SetTimeScale(4);
    s.Build();
    s.rt.StepFrames(10);  // 0.17 s
    EXPECT_EQ(s.Line(), -1);
    s.Tap();  // the gate starts closed
    EXPECT_EQ(s.Line(), -1);
    s.rt.StepFrames(4);
    EXPECT_EQ(s.Line(), 0);
    engine::Time::SetTimeScale(1);
}

TEST(ScenarioLoop, ATapWhileTypingShowsTheWholeLineAndASecondMovesOn) {
    ScenarioStage s;
    s.Start({{"Text", "Input", {}, "0123456789abcdefghij"}, {"Text", "Input", {}, "next"}, kEnd});
    s.Tap();
    EXPECT_EQ(s.Line(), 0);
    s.rt.Step();
    EXPECT_EQ(s.message->GetText(), "0123456789abcdefghij");
    s.rt.Step();
    s.Tap();
    EXPECT_EQ(s.Line(), 1);
}

TEST(ScenarioLoop, TypingCountsUtf16UnitsAndAZeroIntervalShowsAllAtOnce) {
    ScenarioStage s;
    // Four units: two kana and one character outside the basic plane (a surrogate pair).
    s.Album({{"Text", "Input", {}, "あい😀"}, {"Text", "Input", {}, "whole"}, kEnd});
    s.Build();
    s.rt.StepFrames(13);  // the first row has run: 0.2 s
    const double started = engine::Time::TimeSinceStart();
    EXPECT_FLOAT_EQ(s.engine->ScenarioPlayer()->TimeUntilDisplay(), 0.2f);
    while (engine::Time::TimeSinceStart() - started < 0.105) s.rt.Step();
    EXPECT_EQ(s.message->GetText(), "あい");
    s.Seconds(0.2f);
    EXPECT_EQ(s.message->GetText(), "あい😀");
    s.engine->ScenarioPlayer()->intervalForCharacterDisplay = 0;
    s.Tap();
    s.rt.Step();
    EXPECT_EQ(s.message->GetText(), "whole");
}

TEST(ScenarioLoop, AnEmptyLineKeepsThePreviousTextAndHidesTheMarker) {
    ScenarioStage s;
    s.Start({{"Text", "Input", {}, "kept"}, {"Text", "Input", {}, ""}, kEnd});
    s.Seconds(0.5f);
    s.Tap();
    s.rt.Step();
    EXPECT_EQ(s.Line(), 1);
    EXPECT_EQ(s.message->GetText(), "kept");
    EXPECT_FALSE(s.nextMarker->ActiveSelf());
    s.rt.Step();
    s.Tap();
    EXPECT_TRUE(s.Ended());
}

TEST(ScenarioLoop, RowsThatDoNotWaitCloseTheGateAndRunAtOnce) {
    ScenarioStage s;
    s.Start({{"PlaySE", "NoWait", {}, "", "", "se_a"},
             {"Wait", "UntilTheEnd", {"1"}},
             {"Text", "Input", {}, "x"},
             kEnd});
    EXPECT_EQ(s.Line(), 1);
    EXPECT_FALSE(s.input->IsReady());
    s.Tap();
    EXPECT_EQ(s.Line(), 1);
    s.Seconds(1.1f);
    EXPECT_EQ(s.Line(), 2);
    EXPECT_TRUE(s.input->IsReady());
}

TEST(ScenarioLoop, JumpsGoToTheFirstLabelOrOnWithTheNextRow) {
    ScenarioStage s;
    s.Start({{"JumpScenario", "", {"There"}},
             {"Text", "Input", {}, "skipped"},
             {"*There"},
             {"Text", "Input", {}, "first there"},
             {"*There"},
             {"JumpScenario", "", {"Nowhere"}},
             {"Text", "Input", {}, "after the missing jump"},
             kEnd});
    EXPECT_EQ(s.engine->CurrentRow()->text, "first there");
    s.Seconds(1);
    s.Tap();
    EXPECT_EQ(s.engine->CurrentRow()->text, "after the missing jump");
    EXPECT_FALSE(s.log.Warnings().empty());
}

TEST(ScenarioLoop, AfterDisableInputTapsAreIgnored) {
    ScenarioStage s;
    s.Start({{"DisableInput"}, {"Text", "Input", {}, "x"}, kEnd});
    EXPECT_EQ(s.Line(), 1);
    EXPECT_TRUE(s.engine->IsEnd());
    EXPECT_FALSE(s.skipRoot->ActiveSelf());
    s.Seconds(1);
    s.Tap();
    EXPECT_EQ(s.Line(), 1);
}

TEST(ScenarioLoop, SteppingPastTheLastRowEndsOnce) {
    const std::vector<std::vector<AdvRow>> cases = {
        {{"Text", "Input", {}, "last"}},                     // a tap on the last input row
        {{"Text", "Input", {}, "x"}, {"*Trailing"}},         // a trailing label
        {{"Text", "Input", {}, "x"}, {"StopSE", "NoWait"}},  // a trailing row that does not wait
    };
    for (const auto& rows : cases) {
        ScenarioStage s;
        s.Start(rows);
        s.Seconds(1);
        s.Tap();
        s.rt.StepFrames(3);
        EXPECT_TRUE(s.Ended()) << rows.back().command;
        EXPECT_EQ(s.host->handBacks, 1);
        s.Tap();
        EXPECT_EQ(s.host->handBacks, 1);
    }
}

TEST(ScenarioLoop, AnEmptyScenarioHandsBackAtOnce) {
    ScenarioStage s;
    s.Start({});
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.host->handBacks, 1);
    EXPECT_TRUE(s.log.HasError("nothing to play"));
}

TEST(ScenarioLoop, AFileThatBreaksTheFormatHandsBackAndSaysSo) {
    ScenarioStage s;
    s.Album({});
    s.assets[4].text = "{\"data\": [";
    s.Build();
    s.rt.StepFrames(16);
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.host->handBacks, 1);
    EXPECT_TRUE(s.log.HasError("chapter1ScenarioData"));
    EXPECT_EQ(s.host->Count("starting"), 0);
}

TEST(ScenarioLoop, BadRowsAreLoggedWithFileAndRowAndSkipped) {
    ScenarioStage s;
    s.Start({{"text", "Input", {}, "lower case"},
             {"Wait", "UntilTheEnd", {"soon"}},
             {"MoveTo", "Input", {"1", "", "0", "1", "0", "Linear"}, "", "hero"},
             {"Text", "Sometimes", {}, "odd wait"},
             {"Text", "Input", {}, "reached"},
             kEnd});
    EXPECT_EQ(s.engine->CurrentRow()->text, "odd wait");
    EXPECT_TRUE(s.log.HasError("\"chapter1ScenarioData\" row 0"));
    EXPECT_TRUE(s.log.HasError("unknown command \"text\""));
    EXPECT_TRUE(s.log.HasError("row 1 (Wait): arg1 \"soon\""));
    EXPECT_TRUE(s.log.HasError("row 2 (MoveTo): arg2 is empty"));
    s.Seconds(1);
    s.Tap();  // an unknown wait waits for a tap rather than forever
    EXPECT_EQ(s.engine->CurrentRow()->text, "reached");
}

TEST(ScenarioLoop, LongRunsOfRowsThatDoNotWaitLoopWithoutNesting) {
    ScenarioStage s;
    std::vector<AdvRow> rows(200000, AdvRow{"StopSE", "NoWait"});
    rows.push_back({"Text", "Input", {}, "end of the run"});
    rows.push_back(kEnd);
    s.Start(rows);
    EXPECT_EQ(s.engine->CurrentRow()->text, "end of the run");
    EXPECT_EQ(s.host->Count("stop se"), 200000);
}

}  // namespace
