// The first-time character scene over Home: typing, taps, faces, voices, the skip and the
// hand-back to a draw or to the present box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "framework/ext/Unicode.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/ScenarioPlayerPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/support/ClientHarness.h"

namespace {

using Tarvik::FirstTimeScenarioPresenter;
using Tarvik::ScenarioPlayerPresenter;

// Has the three stored lines and the one voice row, so most tests use it.
constexpr std::int64_t kHero = 100101;
constexpr std::int64_t kSilent = 100201;  // no rows

// Counts what the scene hands back to the draw performance.
struct Processor : Tarvik::IFirstTimeScenarioProcessor {
    // Tells the scene whether the draw was a single one. Set it before Open, since the scene
    // decides about its skip button while it is being set up.
    bool once = false;
    int next = 0, skips = 0;
    void ChangeToNextState() override { ++next; }
    void SkipToTargetState() override { ++skips; }
    bool IsOnce() const override { return once; }
};

// Opens the scene as a sub-level over Home with its own small set of master rows, and drives it by
// real taps and frame steps. Open must come before every helper that goes through the player.
struct FirstTimeScene : ::testing::Test {
    tarvik_test::ClientHarness h;
    // Not owned. It is null until the level has loaded, and Open uses that as its signal, so a
    // test that opens a second scene must set it back to null first.
    FirstTimeScenarioPresenter* scene = nullptr;

    // Both characters share category 7, whose name is the one shown as the speaker. Voice 501 is
    // the only voice row, so the line that asks for 999 finds none.
    void SetUp() override {
        ASSERT_TRUE(h.StartAt("Home"));
        Tarvik::MasterCharacterCategoryRepository::Insert(
            engine::Json::Parse(R"([{"id":7,"name":"ハルト"}])").AsList());
        Tarvik::MasterCharacterRepository::Insert(
            engine::Json::Parse(
                R"([{"id":100101,"characterCategoryId":7},{"id":100201,"characterCategoryId":7}])")
                .AsList());
        Tarvik::MasterCharacterVoiceRepository::Insert(
            engine::Json::Parse(R"([{"id":501,"characterId":100101,"voiceFileName":"vo_501"}])")
                .AsList());
        // Stored as sentences 2, 1, 3: they play in this order.
        Tarvik::MasterFirstTimeScenarioRepository::Insert(engine::Json::Parse(R"([
          {"id":1,"characterId":100101,"scenarioSentenceNumber":2,
           "scenarioSentence":"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ",
           "characterVoiceId":501,"eyeId":0,"mouthId":2},
          {"id":2,"characterId":100101,"scenarioSentenceNumber":1,"scenarioSentence":"よろしく",
           "characterVoiceId":999,"eyeId":2,"mouthId":1},
          {"id":3,"characterId":100101,"scenarioSentenceNumber":3,"scenarioSentence":"またね",
           "characterVoiceId":501,"eyeId":3,"mouthId":3}])")
                                                              .AsList());
    }

    Tarvik::FirstTimeScenarioPresenter::MasterCharacter Character(std::int64_t id) {
        return Tarvik::MasterCharacterRepository::FindById(id);
    }

    // The second argument picks the way back: a processor when the scene comes from a draw, or a
    // plain function when it comes from the present box. An id of 0 opens the scene with a null
    // character.
    template <class Arg>
    void Open(std::int64_t id, Arg arg) {
        auto character = id ? Character(id) : nullptr;
        // Registered before the push so that it is in place when the level loads. The character
        // and the argument are captured by value, and the presenter is set up inside the load
        // step.
        Vornex::LevelManager::OnViewDidLoad([this, character, arg](Vornex::LevelData& level) {
            scene = level.FindPresenter<FirstTimeScenarioPresenter>();
            return scene->Initialize(character, arg);
        });
        auto config = Tarvik::LevelConfigFor(Tarvik::LevelState::ScenarioFirstTime);
        Vornex::LevelManager::Get().StartCoroutine(
            Vornex::LevelManager::PushSubLevelAsCoroutine(config, true));
        ASSERT_TRUE(h.RunUntil([&] { return scene != nullptr; }));
        // Input comes back once the push has finished: half a second in.
        h.StepFrames(30);
    }
    ScenarioPlayerPresenter& Player() { return *scene->Player(); }
    std::string Shown() { return Player().mainScenarioText->GetText(); }
    // Counts UTF-16 units, the measure the typing speed is checked in. The string's own size would
    // count bytes: よろしく is 4 units but 12 bytes.
    std::size_t ShownUnits() { return Vornex::Unicode::Utf16Length(Shown()); }
    void TapScreen() {
        h.Tap(*Player().inputButton->GetNode());
        h.PlayInput();
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.5 gives 30 and 2.5 gives
    // 150.
    void Seconds(float s) { h.StepFrames(static_cast<int>(s * 60 + 0.5f)); }
    // Lists which children of a face part are visible, in child order. An id of n shows the nth
    // child, so 2 out of three gives false, true, false, and 0 gives all false.
    std::vector<bool> Variants(const char* part) {
        engine::Node* root = Player().characterStandRootObject.Get();
        engine::Node* node =
            Vornex::Scenario::TarvikAdvCharacterFaceChanger::FindDescendant(root, part);
        std::vector<bool> out;
        for (std::size_t i = 0; i < node->ChildCount(); ++i)
            out.push_back(node->GetChild(i)->ActiveSelf());
        return out;
    }
};

TEST_F(FirstTimeScene, LinesTypeOutAndATapWhileTypingShowsTheWholeLine) {
    auto processor = std::make_shared<Processor>();
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(processor));
    EXPECT_EQ(Player().charaNameText->GetText(), "ハルト");
    // 40 units at 0.05 s: 2 s to type; half a second has gone by.
    Seconds(0.5f);
    // About one second has passed by now, counting the end of Open, which at 20 units a second is
    // near 20. The bounds are wide so that a few frames either way do not matter.
    EXPECT_GT(ShownUnits(), 10u);
    EXPECT_LT(ShownUnits(), 30u);
    EXPECT_FALSE(Player().nextObject->ActiveSelf());
    TapScreen();
    EXPECT_EQ(ShownUnits(), 40u);
    EXPECT_TRUE(Player().nextObject->ActiveSelf());
    EXPECT_EQ(Player().CurrentLine(), 1);  // the tap that completes does not move on
    TapScreen();
    EXPECT_EQ(Player().CurrentLine(), 2);
    // よろしく needs 4 times 0.05 s, or 0.2 s, so half a second shows it whole without a tap.
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "よろしく");
    EXPECT_EQ(processor->next, 0);
}

TEST_F(FirstTimeScene, LinesPlayInStoredOrderWithTheirFacesAndVoices) {
    auto processor = std::make_shared<Processor>();
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(processor));
    const auto& lines = Player().ScenarioDataList();
    ASSERT_EQ(lines.size(), 3u);
    // The sentence numbers do not sort the lines. If they did, the first would be number 1.
    EXPECT_EQ(lines[0].ScenarioSentenceNumber(), 2);
    EXPECT_EQ(lines[1].ScenarioSentenceNumber(), 1);
    // Eye 0 hides every eye; mouth 2 shows only the second.
    EXPECT_EQ(Variants("Eye"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Variants("Mouth"), (std::vector<bool>{false, true, false}));
    // The first tap completes the long line and the second moves on, so the faces checked next
    // belong to the line with eye 2.
    TapScreen();
    TapScreen();
    EXPECT_EQ(Variants("Eye"), (std::vector<bool>{false, true, false}));
    // The second line's voice has no row: it plays silent and says so once.
    int silent = 0;
    // Adds one for each warning that names the missing voice, so a warning repeated every frame
    // would show up as a larger count.
    for (const std::string& w : h.log.Warnings())
        silent += w.find("no voice 999") != std::string::npos;
    EXPECT_EQ(silent, 1);
}

TEST_F(FirstTimeScene, AFastDoubleTapOnTheLastCompleteLineHandsBackOnce) {
    auto processor = std::make_shared<Processor>();
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(processor));
    // The longest line takes 2 s, so after 2.5 s each tap finds its line complete. The third tap
    // ends the third and last line; the fourth and fifth, like the two below, arrive after the end
    // and must change nothing.
    for (int i = 0; i < 5; ++i) {
        Seconds(2.5f);
        TapScreen();
    }
    EXPECT_FALSE(Player().IsActive());
    TapScreen();
    TapScreen();
    EXPECT_EQ(processor->next, 1);
    EXPECT_EQ(processor->skips, 0);
}

TEST_F(FirstTimeScene, TheSkipIsOfferedOnlyForDrawsThatAreNotSingle) {
    auto single = std::make_shared<Processor>();
    single->once = true;
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(single));
    EXPECT_FALSE(scene->skipButton->GetNode()->ActiveSelf());
    // The backdrop is for the present box only; a draw has its own picture behind the scene.
    EXPECT_FALSE(scene->background->GetNode()->ActiveSelf());
}

TEST_F(FirstTimeScene, ASkipFromATenDrawSkipsTheRestOnce) {
    auto ten = std::make_shared<Processor>();
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(ten));
    ASSERT_TRUE(scene->skipButton->GetNode()->ActiveSelf());
    h.Tap(*scene->skipButton->GetNode());
    h.PlayInput();
    h.StepFrames(30);
    EXPECT_EQ(ten->skips, 1);
    // The button hides once used, so it cannot ask for a second skip.
    EXPECT_FALSE(scene->skipButton->GetNode()->ActiveSelf());
    // A tap through to the end after a skip hands back nothing more.
    for (int i = 0; i < 4; ++i) {
        // Four taps would be enough to finish all three lines, so a scene that ignored the earlier
        // skip would report a normal end here.
        Seconds(2.5f);
        TapScreen();
    }
    EXPECT_EQ(ten->next, 0);
}

TEST_F(FirstTimeScene, FromThePresentBoxItShowsItsBackdropAndRunsTheCompletion) {
    int completions = 0;
    Open(kHero, std::function<void()>([&] { ++completions; }));
    EXPECT_FALSE(scene->skipButton->GetNode()->ActiveSelf());
    EXPECT_TRUE(scene->background->GetNode()->ActiveSelf());
    // Six taps where three are enough; the extra ones show that the completion is not run again.
    for (int i = 0; i < 6; ++i) {
        Seconds(2.5f);
        TapScreen();
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(FirstTimeScene, NoRowsOrNoCharacterHandBackAtOnce) {
    auto processor = std::make_shared<Processor>();
    Open(kSilent, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(processor));
    // Already 1 without a single tap: with no lines to play, opening the scene hands back at once
    // and builds no character.
    EXPECT_EQ(processor->next, 1);
    EXPECT_TRUE(Player().characterStandRootObject->ChildCount() == 0);
    // Without this the wait in the next Open would be satisfied by the old presenter, before the
    // new level had loaded.
    scene = nullptr;
    int completions = 0;
    Open(0, std::function<void()>([&] { ++completions; }));
    EXPECT_EQ(completions, 1);
}

TEST_F(FirstTimeScene, ZeroTypingTimeShowsTheWholeLineAtOnce) {
    auto processor = std::make_shared<Processor>();
    Open(kHero, std::static_pointer_cast<Tarvik::IFirstTimeScenarioProcessor>(processor));
    TapScreen();  // complete
    // Changed between two lines, after the first has been completed by a tap, so that only the
    // next line is shown with the new speed.
    Player().intervalForCharacterDisplay = 0;
    TapScreen();  // the next line, with no typing time
    // One frame is enough, where the normal speed would still be on the first letters.
    h.StepFrames(1);
    EXPECT_EQ(Shown(), "よろしく");
    EXPECT_TRUE(Player().nextObject->ActiveSelf());
}

}  // namespace
