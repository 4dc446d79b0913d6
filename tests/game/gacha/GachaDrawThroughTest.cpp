// A draw from the gacha page over the fake server, through its whole performance to the final
// list, a drawn character's talk, and back to the gacha screen.
#include <string>
#include <vector>

#include "game/data/master/MasterCharacterRepository.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultTalkPresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "tests/game/gacha/GachaFixture.h"

namespace gacha_test {
namespace {

using Ids = std::vector<std::int64_t>;

// Plays a ten-draw from the lobby to the final list, then opens one character's talk and returns
// to the gacha screen. Settled waits for a screen and Front fetches its presenter, while
// OnToTheFinalList loops over lists and first-time scenes. The ids and new marks recorded right
// after the draw are the reference for what the reveal, the list and the talk show later. The
// second test needs only the login, as it asks for the talk text of master records directly.
class GachaDrawThrough : public GachaFixture {
protected:
    static bool Shown(const engine::Component* c) { return c && c->GetNode()->ActiveInHierarchy(); }
    bool Settled(const char* screen) {
        return client->RunUntil(
            [&] {
                // The screen's name alone is not enough, since the level may still be in
                // transition when it already matches.
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel();
            },
            kPatientFrames);
    }
    template <class P>
    P* Front() {
        // Gives null both when there is no front level and when that level has no presenter of
        // type P, so callers have to check before use.
        client->StepFrames(2);
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // From the first result list on, as a player goes: Next, each first-time scene to its end,
    // until the final list; the number of scenes seen.
    Tarvik::GachaResultTenPresenter* OnToTheFinalList(int& scenes) {
        // The limit turns a performance that never moves on into a null result instead of an
        // endless loop.
        for (int round = 0; round < 20; ++round) {
            if (!client->RunUntil(
                    [&] {
                        const std::string s = client->CurrentScreen();
                        return !Vornex::LevelManager::IsTransitioningLevel() &&
                               (s == "GachaResult10" || s == "ScenarioFirstTime");
                    },
                    kPatientFrames))
                return nullptr;
            if (client->CurrentScreen() == "ScenarioFirstTime") {
                // The Ref empties when the scene's presenter is destroyed. Waiting for that below
                // keeps the next round from finding the same scene still in front and counting it
                // twice.
                engine::Ref<Tarvik::FirstTimeScenarioPresenter> scene(
                    Front<Tarvik::FirstTimeScenarioPresenter>());
                if (!scene) return nullptr;
                ++scenes;
                scene->EndSequence();
                client->RunUntil([&] { return !scene; }, kPatientFrames);
                continue;
            }
            auto* list = Front<Tarvik::GachaResultTenPresenter>();
            if (!list) return nullptr;
            // Both lists share one screen name and one presenter type, so the visible gacha button
            // is what marks the final one.
            if (Shown(list->gachaButton.Get())) return list;
            // Neither button is visible yet, so the list is looked up again; this uses up one of
            // the twenty rounds.
            if (!Shown(list->nextButton.Get())) continue;
            engine::Ref<Tarvik::GachaResultTenPresenter> first(list);
            Tap(list->nextButton.Get());
            client->RunUntil([&] { return !first; }, kPatientFrames);
        }
        return nullptr;
    }
};

TEST_F(GachaDrawThrough, TenDrawsPlayToTheFinalListAndBackToTheGachaScreen) {
    LogIn();
    OpenLobby();
    SelectBanner(10);
    Tap(Rare()->gachaTenTimesButton.Get());
    ASSERT_NE(WaitForDialog(), nullptr);
    Answer(kYes);
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(DrawCalls(), 1u);
    Ids drawn;
    std::vector<bool> fresh;
    // Ids and new marks are kept in draw order. The vectors compared later must match position by
    // position, so a reordered list fails even with the same characters.
    for (auto& [character, isNew] : result->Information()->ResultCharacterTupleList()) {
        drawn.push_back(character->Id());
        fresh.push_back(isNew);
    }
    ASSERT_EQ(drawn.size(), 10u);
    // Read before the performance goes on; each queued character should bring exactly one
    // first-time scene.
    const auto queued = result->Processor()->Information()->ResultCharacterQueue().size();

    // The first reveal, then skip-all straight to the list.
    ASSERT_TRUE(Settled("GachaResult"));
    auto* view = Front<Tarvik::GachaResultGetCharacterPhasePresenter>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ResultCharacter().first->Id(), drawn.front());
    ASSERT_TRUE(Shown(view->skipButton.Get()));
    Tap(view->skipButton.Get());

    int scenes = 0;
    auto* final = OnToTheFinalList(scenes);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(scenes), queued);
    Ids listed;
    std::vector<bool> marks;
    for (auto& icon : final->Icons()) {
        listed.push_back(icon->CharacterId());
        marks.push_back(icon->newIcon->ActiveInHierarchy());
    }
    EXPECT_EQ(listed, drawn);
    EXPECT_EQ(marks, fresh);
    EXPECT_TRUE(Shown(final->storageButton.Get()));
    EXPECT_FALSE(Shown(final->nextButton.Get()));

    // A drawn character met in full from its icon; a tap anywhere goes back to the list.
    Tap(final->Icons()[0]->characterIconButton.Get());
    ASSERT_TRUE(Settled("GachaResultTalk"));
    auto* talk = Front<Tarvik::GachaResultTalkPresenter>();
    ASSERT_NE(talk, nullptr);
    // The icon tapped was the first, so the talk must be about the first character drawn.
    EXPECT_EQ(talk->Character()->Id(), drawn.front());
    EXPECT_EQ(talk->weaponNameText->GetText(), talk->Character()->Name().value_or(""));
    EXPECT_EQ(talk->talkText->GetText(),
              Tarvik::GachaResultTalkPresenter::TalkOf(*talk->Character()));
    EXPECT_FALSE(talk->talkText->GetText().empty());
    Tap(talk->screenButton.Get());
    ASSERT_TRUE(Settled("GachaResult10"));

    // This is still the list presenter found before the talk, so the talk has to open over the
    // list without replacing it.
    Tap(final->gachaButton.Get());
    ASSERT_TRUE(Ready("Gacha"));
    // No result level may be left stacked over the lobby, which should stand on the banner the
    // draw was made from.
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
    EXPECT_EQ(Lobby()->GachaNumber(), PositionOf(10));
}

TEST_F(GachaDrawThrough, TheTalkSpeaksTheFirstSceneLineElseTheDescription) {
    LogIn();
    struct Case {
        std::int64_t character;
        const char* talk;
    };
    // The two records cover both branches: 1011 speaks a scene line, while 1013 falls back to its
    // description.
    for (Case c : {Case{1011, "はじめまして、ソラだよ。"}, Case{1013, "月影の忍。"}}) {
        auto master = Tarvik::MasterCharacterRepository::FindById(c.character);
        ASSERT_TRUE(master) << c.character;
        EXPECT_EQ(Tarvik::GachaResultTalkPresenter::TalkOf(*master), c.talk) << c.character;
    }
}

}  // namespace
}  // namespace gacha_test
