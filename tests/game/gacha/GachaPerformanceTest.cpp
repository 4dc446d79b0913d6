// The draw performance over Home on the fixture world: the result's pairs and queue, each path
// of the state machine on the virtual clock, its skips, its views and its faults.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/VideoPlayer.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/result/GachaMovieStandIn.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/game/gacha/GachaFixture.h"

namespace gacha_test {
namespace {

using Tarvik::GachaResultInformation;
using Tarvik::GachaStateChildType;
using Tarvik::GachaStateProcessor;
using State = GachaStateChildType;
using Ids = std::vector<std::int64_t>;

// Fixture characters: 1001 (Ex, owned), 1002 (Rare, owned), 1003 (SuperRare, owned),
// 1004 (UltraRare, owned); new to the account: 1011 (Rare, with a first-time scene),
// 1012 (UltraRare, with a scene), 1013 (SuperRare, no scene rows).
constexpr std::int64_t kOwnedEx = 1001, kOwnedRare = 1002, kOwnedSuper = 1003, kOwnedUltra = 1004,
                       kNewRare = 1011, kNewUltra = 1012, kNewNoScene = 1013;

// Runs the performance through a state machine found on the result level. Perform() starts it,
// Processor() and Info() reach its live objects, and the wait helpers step frames until a phase or
// pop-up is reached. View(), List() and Scene() return null on timeout, so tests assert on them
// before use.
class GachaPerformanceTest : public GachaFixture {
protected:
    void SetUp() override {
        LogIn();
        // A fatal assertion inside LogIn() returns only from the function it sits in, so SetUp has
        // to ask for the failure itself before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Ready("Home"));
    }

    // Starts the performance over Home as a draw does.
    GachaStateProcessor* Perform(GachaResultInformation::CharacterIds ids, bool once,
                                 bool ex = false, int random = 50) {
        // Drops the processor kept from an earlier run, since some tests perform several times in
        // a loop. Processor() then looks up the new one.
        processor_ = {};
        // The empty snapshot means that no character counts as already in storage, so newness
        // depends on what the account owns.
        Tarvik::GachaDraw::PushResult(GachaResultInformation(
            std::move(ids), GachaResultInformation::SnapshotStorage(), once, ex, false));
        // PushResult does not hand back the processor, so the wait polls until the result level
        // can be found and its processor reports itself active.
        if (!client->RunUntil([this] { return Processor() && Processor()->IsActive(); },
                              kPatientFrames))
            return nullptr;
        // A constant roll makes the movie choice repeatable, and it must be in place before the
        // first reveal picks its movie. The default of 50 gives an owned SuperRare the
        // silver-to-gold movie.
        Processor()->SetRandom([random] { return random; });
        return Processor();
    }
    // Finds the processor through the forefront level and keeps it. Character views, lists and
    // scenes are levels of their own in front of the result, so a fresh lookup on each call would
    // search those instead.
    GachaStateProcessor* Processor() {
        if (!processor_) {
            auto* front = Vornex::LevelManager::ForefrontLevel();
            auto* top = front ? front->FindPresenter<Tarvik::GachaResultTopPresenter>() : nullptr;
            if (top && top->Processor())
                processor_ = engine::Ref<GachaStateProcessor>(top->Processor());
        }
        return processor_.Get();
    }
    // Dereferences without a check, so callers first make sure that Processor() is not null. The
    // reference is to the live information, whose ProgressCount() moves on as frames run.
    Tarvik::GachaResultInformation& Info() { return *Processor()->Information(); }
    engine::Ref<GachaStateProcessor> processor_;
    // Matches only the current state. A phase that has already gone by is not noticed, and the
    // wait then returns false at the frame limit.
    bool RunUntilState(State state) {
        return client->RunUntil(
            [this, state] { return Processor() && Processor()->CurrentState() == state; },
            kPatientFrames);
    }
    // The top pop-up once it stands and listens.
    template <class P>
    P* SubLevel(const char* name) {
        // The name alone is not enough: the screen can be current while the level manager is still
        // in transition, so both conditions must hold in the same frame.
        if (!client->RunUntil(
                [&] {
                    return client->CurrentScreen() == name &&
                           !Vornex::LevelManager::IsTransitioningLevel();
                },
                kPatientFrames))
            return nullptr;
        client->StepFrames(2);
        // Searches only the forefront level, which the wait above has shown to be the named
        // screen. The result is null if that level has no presenter of type P.
        return Vornex::LevelManager::ForefrontLevel()->FindPresenter<P>();
    }
    Tarvik::GachaResultGetCharacterPhasePresenter* View() {
        return SubLevel<Tarvik::GachaResultGetCharacterPhasePresenter>("GachaResult");
    }
    Tarvik::GachaResultTenPresenter* List() {
        return SubLevel<Tarvik::GachaResultTenPresenter>("GachaResult10");
    }
    Tarvik::FirstTimeScenarioPresenter* Scene() {
        return SubLevel<Tarvik::FirstTimeScenarioPresenter>("ScenarioFirstTime");
    }
    // A wait as much as a check: Ready() steps frames until Home is current, with no transition or
    // dialog, and gives up after kPatientFrames.
    bool BackOnHome() { return Ready("Home") && Vornex::LevelManager::LevelCount() >= 1; }
    // Hides the base fixture's ListedIds(), which returns the lobby's gachas. This one returns the
    // character ids of a result list in icon order, repeats included.
    static Ids ListedIds(const Tarvik::GachaResultTenPresenter& list) {
        Ids ids;
        for (auto& icon : list.Icons()) ids.push_back(icon->CharacterId());
        return ids;
    }
    // One flag per icon, in the same order as ListedIds(), so the two vectors can be compared
    // position by position. A mark under a hidden parent reads as false.
    static std::vector<bool> NewMarks(const Tarvik::GachaResultTenPresenter& list) {
        std::vector<bool> marks;
        for (auto& icon : list.Icons()) marks.push_back(icon->newIcon->ActiveInHierarchy());
        return marks;
    }
    // Null counts as not shown, and so does a component whose own node is active under an inactive
    // parent.
    static bool Shown(const engine::Component* c) { return c && c->GetNode()->ActiveInHierarchy(); }
    static std::string Cue(Tarvik::SoundNameEnum sound) {
        return std::string(Tarvik::SoundNameEnumExtensions::ClipName(sound));
    }
    // Counts exact matches, so tests can tell a cue played once from one that was repeated or left
    // out.
    static long Count(const std::vector<std::string>& cues, const std::string& cue) {
        return std::count(cues.begin(), cues.end(), cue);
    }
};

// Builds the result information directly, with no performance running, to pin down the rules that
// the later tests rely on: which ids are kept, which are new, which get a scene and which reveals
// may be cut.
TEST_F(GachaPerformanceTest, PairsQueueAndSkippability) {
    GachaResultInformation info(Ids{kNewRare, kOwnedEx, kNewUltra, kNewRare, kNewNoScene, 987654},
                                {}, false, false, false);
    ASSERT_EQ(info.ResultCharacterTupleList().size(), 5u);  // the id without a row is left out
    std::vector<bool> isNew;
    for (auto& [character, fresh] : info.ResultCharacterTupleList()) isNew.push_back(fresh);
    // Only the first copy of a new character is new: 1011 is true at index 0 and false at index 3.
    // Index 4 is new even though it has no scene.
    EXPECT_EQ(isNew, (std::vector<bool>{true, false, true, false, true}));
    // Each new character once, in order of appearance; one without scene rows is not queued.
    ASSERT_EQ(info.ResultCharacterQueue().size(), 2u);
    // The queue holds characters, not draws: 1011 was drawn twice but stands here once, ahead of
    // 1012.
    EXPECT_EQ(info.ResultCharacterQueue()[0]->Id(), kNewRare);
    EXPECT_EQ(info.ResultCharacterQueue()[1]->Id(), kNewUltra);

    // IsSkipable() judges the character at the current progress, which starts at 0. Each
    // SetProgressCount() below moves that index along the five kept pairs, so 4 is the new
    // SuperRare and not the dropped id.
    EXPECT_FALSE(info.IsSkipable());  // a new Rare
    info.SetProgressCount(1);
    EXPECT_TRUE(info.IsSkipable());  // an owned Ex
    info.SetProgressCount(2);
    EXPECT_FALSE(info.IsSkipable());  // any UltraRare
    info.SetProgressCount(4);
    EXPECT_FALSE(info.IsSkipable());  // any SuperRare

    // Stored before the draw: not new, though never owned as a group.
    GachaResultInformation::StorageRows snapshot{std::make_shared<Tarvik::UserStorageEntity>()};
    engine::JsonDict row;
    row.Set("characterId", engine::JsonValue(kNewRare));
    snapshot[0]->SetField(row);
    // 1011 counted as new above. With its id in the snapshot it is not, so nothing is queued, and
    // the Rare reveal that could not be skipped before now can be.
    GachaResultInformation stored(Ids{kNewRare, kOwnedRare}, snapshot, true, false, false);
    EXPECT_FALSE(stored.ResultCharacterTupleList()[0].second);
    EXPECT_TRUE(stored.ResultCharacterQueue().empty());
    EXPECT_TRUE(stored.IsSkipable());

    // Three ways to have nothing to show: no id list, an empty one, and one whose ids match no
    // character, zero and a negative number among them.
    for (auto ids :
         {GachaResultInformation::CharacterIds{}, GachaResultInformation::CharacterIds{Ids{}},
          GachaResultInformation::CharacterIds{Ids{0, -3, 987654}}}) {
        GachaResultInformation none(ids, {}, false, false, false);
        EXPECT_TRUE(none.ResultCharacterTupleList().empty());
        EXPECT_TRUE(none.ResultCharacterQueue().empty());
    }
}

// The shortest path: one reveal and one character view, with no scene and no list. Nothing is
// tapped, so the phases have to move on by themselves until Home is back.
TEST_F(GachaPerformanceTest, OnceOwnedCharacterPlaysThroughAndReturns) {
    auto* processor = Perform(Ids{kOwnedRare}, true);
    ASSERT_NE(processor, nullptr);
    ASSERT_TRUE(RunUntilState(State::PreGetCharacterPhase));
    ASSERT_NE(processor->VideoPlayer2(), nullptr);
    client->StepFrames(2);
    EXPECT_EQ(processor->RevealMovieIndex(), 0);  // Silver
    auto* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->skipButton.Get()));  // no skip-all for a single draw
    EXPECT_EQ(view->characterNameText->GetText(), "ミーナ");
    EXPECT_EQ(view->weaponNameText->GetText(), "森の射手");
    EXPECT_FALSE(Shown(view->newIcon.Get()));
    // A copy, taken while the performance still stands, because the counts are checked after its
    // level has been left.
    auto cues = processor->PlayedCues();
    ASSERT_TRUE(BackOnHome());
    EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha006)), 1);
    EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha007)), 1);
    EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha001)), 1);
    // This cue goes with the silver-to-gold movie, so the silver one must not play it.
    EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha008)), 0);
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
}

// A new character adds its first-time scene between the view and the return to Home. A single draw
// still shows no result list on the way.
TEST_F(GachaPerformanceTest, OnceNewCharacterShowsItsSceneThenReturns) {
    auto* processor = Perform(Ids{kNewRare}, true);
    ASSERT_NE(processor, nullptr);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->AnimatorState(), "in_rare");
    auto* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Shown(scene->skipButton.Get()));  // a single draw's scene has no skip
    EXPECT_EQ(scene->MasterFirstTimeScenarioList().size(), 2u);
    // Ends the scene directly instead of playing through its two rows.
    scene->EndSequence();
    ASSERT_TRUE(BackOnHome());
}

TEST_F(GachaPerformanceTest, TenDrawPlaysEveryRevealThenTheFinalList) {
    // Owned characters only: no scenes, so the first list is the final one.
    Ids ids{kOwnedEx,   kOwnedRare, kOwnedEx,   kOwnedRare, kOwnedEx,
            kOwnedRare, kOwnedEx,   kOwnedRare, kOwnedEx,   kOwnedRare};
    auto* processor = Perform(ids, false);
    ASSERT_NE(processor, nullptr);
    int views = 0;
    ASSERT_TRUE(client->RunUntil(
        [&] {
            // Counts a view once however many frames it stays up, because the progress must equal
            // the number already counted. At progress 0 views goes from 0 to 1, and the next count
            // waits for progress 1. A missed view would stall the count, so reaching 10 shows that
            // the views came in order.
            if (client->CurrentScreen() == "GachaResult" && Processor() &&
                Processor()->CurrentState() == State::GetCharacterPhase &&
                Info().ProgressCount() == views)
                ++views;
            return client->CurrentScreen() == "GachaResult10";
        },
        kPatientFrames));
    EXPECT_EQ(views, 10);
    auto* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListedIds(*list), ids);
    // With no scenes waiting there is nothing to go on to, so the list offers its closing buttons
    // at once.
    EXPECT_FALSE(Shown(list->nextButton.Get()));
    EXPECT_TRUE(Shown(list->gachaButton.Get()));
    EXPECT_TRUE(Shown(list->storageButton.Get()));
    ASSERT_TRUE(RunUntilState(State::SecondaryResultPhase));
    // Time for a second list to open, if entering the secondary phase were to push one over the
    // first.
    client->StepFrames(30);
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 1);  // one list, not a second over it
    Tap(list->gachaButton.Get());
    ASSERT_TRUE(BackOnHome());
}

TEST_F(GachaPerformanceTest, SkipDuringThirdRevealGoesToTheListWithEveryIcon) {
    Ids ids{kOwnedEx, kNewRare, kOwnedRare, kNewUltra, kNewRare,
            kOwnedEx, kOwnedEx, kOwnedEx,   kOwnedEx,  kOwnedEx};
    auto* processor = Perform(ids, false);
    ASSERT_NE(processor, nullptr);
    // Progress counts from 0, so 2 is the third reveal. State and progress are tested together
    // because the same phase comes round again for each character.
    ASSERT_TRUE(client->RunUntil(
        [this] {
            return Processor() && Processor()->CurrentState() == State::PreGetCharacterPhase &&
                   Info().ProgressCount() == 2;
        },
        kPatientFrames));
    client->StepFrames(5);
    ASSERT_TRUE(Shown(processor->revealSkipButton.Get()));
    Tap(processor->revealSkipButton.Get());
    auto* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListedIds(*list), ids);
    // The second 1011, at index 4, carries no mark although the first one does.
    EXPECT_EQ(NewMarks(*list), (std::vector<bool>{false, true, false, true, false, false, false,
                                                  false, false, false}));
    // Skipping the reveals does not use up the scenes: 1011 and 1012 are both still queued, which
    // is why the list shows its next button and holds back the closing ones.
    EXPECT_EQ(Info().ResultCharacterQueue().size(), 2u);
    EXPECT_TRUE(Shown(list->nextButton.Get()));
    EXPECT_FALSE(Shown(list->gachaButton.Get()));
    EXPECT_FALSE(Shown(list->storageButton.Get()));
    // A skip raised on the list changes nothing.
    processor->SkipToTargetState();
    client->StepFrames(10);
    EXPECT_EQ(processor->CurrentState(), State::PrimaryResultPhase);

    Tap(list->nextButton.Get());
    auto* first = Scene();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->skipButton.Get()));
    EXPECT_EQ(first->MasterFirstTimeScenarioList().front()->CharacterId(), kNewRare);
    first->EndSequence();
    // Both scenes use the same screen name, so Scene() alone could return the first one again
    // while it is still in front. Waiting for a different presenter makes sure that the second has
    // taken over.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            auto* s = Vornex::LevelManager::ForefrontLevel()
                          ->FindPresenter<Tarvik::FirstTimeScenarioPresenter>();
            return s && s != first && !Vornex::LevelManager::IsTransitioningLevel();
        },
        kPatientFrames));
    auto* second = Scene();
    ASSERT_NE(second, nullptr);
    // Scenes follow the order in which the characters were first drawn, 1011 and then 1012.
    EXPECT_EQ(second->MasterFirstTimeScenarioList().front()->CharacterId(), kNewUltra);
    second->EndSequence();
    ASSERT_TRUE(RunUntilState(State::SecondaryResultPhase));
    auto* final = List();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(Shown(final->gachaButton.Get()));
    EXPECT_TRUE(Shown(final->storageButton.Get()));
    EXPECT_FALSE(Shown(final->nextButton.Get()));
    Tap(final->gachaButton.Get());
    ASSERT_TRUE(BackOnHome());
}

// Covers the two skips inside pop-ups. The one in a character view jumps over the remaining
// reveals to the list, and the one in a scene jumps over the remaining scenes.
TEST_F(GachaPerformanceTest, SkipAllInACharacterViewAndSkipInAScene) {
    auto* processor = Perform(Ids{kOwnedEx, kNewRare, kNewUltra, kOwnedEx}, false);
    ASSERT_NE(processor, nullptr);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(view->skipButton.Get()));
    Tap(view->skipButton.Get());
    auto* list = List();
    ASSERT_NE(list, nullptr);
    // Only the first character was viewed, yet the list holds the whole draw.
    EXPECT_EQ(list->Icons().size(), 4u);
    Tap(list->nextButton.Get());
    auto* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // The scene's skip drops the scenes still queued: straight to the final list.
    Tap(scene->skipButton.Get());
    ASSERT_TRUE(RunUntilState(State::SecondaryResultPhase));
    auto* final = List();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(Shown(final->gachaButton.Get()));
    // The scene and the first list are gone, leaving the final list as the only pop-up.
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 1);
}

TEST_F(GachaPerformanceTest, TapsCutOnlySkippableReveals) {
    // The opening ignores the tap, and the request raised then does not cut the first reveal.
    auto* processor = Perform(Ids{kOwnedSuper, kNewRare, kOwnedRare}, false);
    ASSERT_NE(processor, nullptr);
    client->StepFrames(30);
    Tap(processor->screenSkipButton.Get());
    EXPECT_EQ(processor->CurrentState(), State::BeginningPhase);
    // The tap is recorded as a request even though the opening goes on. The check after the next
    // phase begins shows that the request has been cleared by then.
    EXPECT_TRUE(processor->SkipStateOrderTrigger());
    ASSERT_TRUE(RunUntilState(State::PreGetCharacterPhase));
    EXPECT_FALSE(processor->SkipStateOrderTrigger());
    struct Case {
        int progress;
        bool cut;
    };
    // Index 0 is an owned SuperRare and index 1 a new Rare, so neither can be cut. Index 2 is an
    // owned Rare, and the tap ends its reveal.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.progress);
        ASSERT_TRUE(client->RunUntil(
            [&] {
                return Processor() && Processor()->CurrentState() == State::PreGetCharacterPhase &&
                       Info().ProgressCount() == c.progress;
            },
            kPatientFrames));
        // Lets the reveal get under way, so that the tap lands during the movie and not on its
        // first frame.
        client->StepFrames(20);
        Tap(processor->screenSkipButton.Get());
        client->StepFrames(2);
        // Two frames after the tap, a cut reveal is already in the character phase and an uncut
        // one is still playing. View() below then waits for the uncut one to finish.
        EXPECT_EQ(processor->CurrentState() == State::GetCharacterPhase, c.cut);
        auto* view = View();
        ASSERT_NE(view, nullptr);
        Tap(view->screenSkipButton.Get());  // the view's tap goes on at once
    }
    ASSERT_NE(List(), nullptr);
}

TEST_F(GachaPerformanceTest, MovieChoiceAndCuesByRarity) {
    struct Case {
        std::int64_t id;
        int random;
        int movie;
    };
    // The rolls sit on both sides of each limit. A Rare gets movie 0 even at 99. A SuperRare gets
    // 2 below 20 and 1 from 20 up. An UltraRare gets 3 below 10, 2 from 10 to 29 and 1 from 30 up.
    for (Case c : {Case{kOwnedRare, 99, 0}, Case{kOwnedSuper, 19, 2}, Case{kOwnedSuper, 20, 1},
                   Case{kOwnedUltra, 9, 3}, Case{kOwnedUltra, 10, 2}, Case{kOwnedUltra, 29, 2},
                   Case{kOwnedUltra, 30, 1}}) {
        // Joins id and roll into one number, so 1003 with a roll of 19 is traced as 1003019 and a
        // failure names its case.
        SCOPED_TRACE(c.id * 1000 + c.random);
        auto* processor = Perform(Ids{c.id}, true, false, c.random);
        ASSERT_NE(processor, nullptr);
        ASSERT_TRUE(RunUntilState(State::GetCharacterPhase));
        EXPECT_EQ(processor->RevealMovieIndex(), c.movie);
        const auto& cues = processor->PlayedCues();
        // Movie 1, silver to gold, adds two cues of its own. SeGacha001 is heard once whichever
        // movie plays.
        const bool crush = c.movie == 1;
        EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha008)), crush ? 1 : 0);
        EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha002)), crush ? 1 : 0);
        EXPECT_EQ(Count(cues, Cue(Tarvik::SoundNameEnum::SeGacha001)), 1);
        // The next case starts over Home, so this performance has to be fully gone first.
        ASSERT_TRUE(BackOnHome());
    }
}

// The movie screens play their drawn sequences on the movie's clock: the opening's doors part
// before its flash, a silver-to-gold orb turns gold at its crack cue and bursts at the last.
TEST_F(GachaPerformanceTest, MoviesPlayTheirDrawnSequences) {
    using Tarvik::GachaMovieStandIn;
    using Show = GachaMovieStandIn::Show;
    // The sequence is chosen from the movie's address, and one that matches no known movie gives
    // None.
    for (auto [url, show] : {std::pair{"/a/Movie/C001.mp4", Show::Opening},
                             {"/a/Movie/C002_Silver.mp4", Show::Silver},
                             {"/a/Movie/C002_Silver_to_Gold.mp4", Show::SilverToGold},
                             {"/a/Movie/C002_Gold.mp4", Show::Gold},
                             {"/a/Movie/C002_Rainbow.mp4", Show::Rainbow},
                             {"/a/Movie/Other.mp4", Show::None}})
        EXPECT_EQ(GachaMovieStandIn::ShowFor(url), show) << url;

    // A roll of 50 for a SuperRare picks the silver-to-gold reveal, the one whose orb changes
    // colour partway.
    auto* processor = Perform(Ids{kOwnedSuper}, true, false, 50);
    ASSERT_NE(processor, nullptr);
    // Finds a drawn piece by node name under the movie's node. It returns null when no node has
    // that name or the node has no Image.
    auto part = [](const engine::Component* movie, const char* name) -> engine::Image* {
        for (engine::Node* n : movie->GetNode()->Descendants(false))
            if (n->Name() == name) return n->GetComponent<engine::Image>();
        return nullptr;
    };
    // Opacity as the player sees it: a missing or inactive image reads as 0, whatever alpha its
    // colour holds.
    auto shown = [](engine::Image* image) {
        return image && image->GetNode()->ActiveInHierarchy() ? image->GetColor().a : 0.0f;
    };
    engine::Image* opening = processor->openingMovie.Get();
    engine::Image* reveal = processor->revealMovie.Get();
    ASSERT_TRUE(opening && reveal);
    auto* openingShow = opening->GetNode()->GetComponent<GachaMovieStandIn>();
    auto* revealShow = reveal->GetNode()->GetComponent<GachaMovieStandIn>();
    ASSERT_TRUE(openingShow && revealShow);
    // Stops at the first frame at or past the given movie time, so the checks after it allow a
    // tolerance. Times for one player must be asked for in rising order, since the movie is not
    // rewound.
    auto at = [&](engine::VideoPlayer* player, double seconds) {
        return client->RunUntil([&] { return player->IsPlaying() && player->Time() >= seconds; },
                                kPatientFrames);
    };

    ASSERT_TRUE(at(processor->VideoPlayer(), 2.0));
    EXPECT_EQ(openingShow->Playing(), Show::Opening);
    // The reveal's screen must stay idle, with its stage hidden, while the opening plays.
    EXPECT_EQ(revealShow->Playing(), Show::None);
    EXPECT_FALSE(part(reveal, "show_stage")->GetNode()->ActiveInHierarchy());
    EXPECT_GT(shown(part(opening, "show_door_left")), 0.9f);
    EXPECT_LT(shown(part(opening, "show_flash")), 0.05f);
    ASSERT_TRUE(at(processor->VideoPlayer(), 3.0));
    EXPECT_GT(shown(part(opening, "show_flash")), 0.8f);

    ASSERT_TRUE(RunUntilState(State::PreGetCharacterPhase));
    // The reveal runs on the second player with its own clock, so the times below count from the
    // start of that movie.
    ASSERT_TRUE(at(processor->VideoPlayer2(), 4.5));
    EXPECT_EQ(revealShow->Playing(), Show::SilverToGold);
    engine::Image* orb = part(reveal, "show_orb");
    EXPECT_GT(shown(orb), 0.9f);
    // Blue tells the two metals apart: silver keeps it between 0.9 and 0.99, and gold drops it
    // below 0.4.
    EXPECT_LT(orb->GetColor().b, 0.99f);
    EXPECT_GT(orb->GetColor().b, 0.9f);  // still silver
    ASSERT_TRUE(at(processor->VideoPlayer2(), 5.6));
    EXPECT_LT(orb->GetColor().b, 0.4f);  // gold after the crack
    ASSERT_TRUE(at(processor->VideoPlayer2(), 6.8));
    // The burst is read from the orb's scale, which has shrunk to almost nothing by then.
    EXPECT_LT(orb->GetNode()->LocalScale().x, 0.05f);  // burst
    // The character view follows; the movie's screen goes dark with its player.
    ASSERT_TRUE(RunUntilState(State::GetCharacterPhase));
    client->StepFrames(2);
    EXPECT_EQ(revealShow->Playing(), Show::None);
    ASSERT_TRUE(BackOnHome());
}

// With no character to reveal, even a single draw ends on the list, which it otherwise leaves out.
// That gives the player a button to get back to Home.
TEST_F(GachaPerformanceTest, NothingToShowEndsOnOneEmptyList) {
    for (auto ids :
         {GachaResultInformation::CharacterIds{}, GachaResultInformation::CharacterIds{Ids{}},
          GachaResultInformation::CharacterIds{Ids{987654}}}) {
        for (bool once : {false, true}) {
            SCOPED_TRACE(once);
            ASSERT_NE(Perform(ids, once), nullptr);
            auto* list = List();
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->Icons().empty());
            ASSERT_TRUE(RunUntilState(State::SecondaryResultPhase));
            // Leaves time for a second list to appear, which the level count would then show.
            client->StepFrames(30);
            EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 1);
            Tap(list->gachaButton.Get());
            ASSERT_TRUE(BackOnHome());
        }
    }
}

TEST_F(GachaPerformanceTest, MissingMoviesShowTheirPlaceholderAndGoOn) {
    auto* processor = Perform(Ids{kOwnedRare}, true);
    ASSERT_NE(processor, nullptr);
    // Cleared after the performance has started and before its reveal phase is waited for, so the
    // reveal finds no movie. TearDown also expects an empty error log, so the fallback must not
    // log an error.
    engine::VideoPlayer::ClearUrls();  // the reveal movies are not in the content
    ASSERT_TRUE(RunUntilState(State::GetCharacterPhase));
    EXPECT_EQ(processor->revealMovie->Sprite(), "Kit/missing");
    ASSERT_TRUE(BackOnHome());
}

// The fourth argument marks the draw as extra. The new Rare has a scene, but an extra draw does
// not go on to it: the first list is also the last and shows its closing buttons.
TEST_F(GachaPerformanceTest, ExtraDrawStaysOnItsList) {
    auto* processor = Perform(Ids{kNewRare, kOwnedEx}, false, true);
    ASSERT_NE(processor, nullptr);
    auto* view = View();
    ASSERT_NE(view, nullptr);
    Tap(view->skipButton.Get());
    auto* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(Shown(list->nextButton.Get()));
    EXPECT_TRUE(Shown(list->gachaButton.Get()));
    EXPECT_TRUE(Shown(list->storageButton.Get()));
    // Long enough to show that the state stays in the primary phase and does not move on by
    // itself.
    client->StepFrames(60);
    EXPECT_EQ(processor->CurrentState(), State::PrimaryResultPhase);
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 1);
}

}  // namespace
}  // namespace gacha_test
