// The unit detail screen over the fake server on the fixture world: its tabs, figure, favourite,
// episodes mark and voices, and what it does with rows that are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/json/Json.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/album/detail/AlbumPreviewPresenter.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "tests/game/album/AlbumDetailFixture.h"

namespace album_test {
namespace {

using Unit = AlbumCharacterUnitDetailPresenter;

// The label markup for a bonus: it opens the green colour and writes the plus sign, and WithBonus
// closes it.
constexpr const char* kBonus = "<color=#009944FF> + ";
// Builds the text a status label should hold, so "50" and "12" become "50<color=#009944FF> +
// 12</color>".
std::string WithBonus(const std::string& value, const std::string& bonus) {
    return value + kBonus + bonus + "</color>";
}

// Opens the detail by character group id, reads its presenters directly, and changes single rows
// in the client's tables to set up a case. What the server holds is read apart from them, through
// FavouriteOnServer.
class AlbumUnitDetail : public AlbumDetail {
protected:
    // 1008: level 50 with 12 bonus points (at its level cap), a skill, a profile, voices and
    // two unread episodes.
    static constexpr std::int64_t kArcher = 28;
    // A group id like kArcher, not the character id: group 24 is character 1004, group 28 is 1008.
    static constexpr std::int64_t kFavourite = 24;  // 1004, the player's favourite
    // Null when the screen did not open, which is why the tests assert on the result before using
    // it.
    Unit* OpenUnit(std::int64_t group) {
        return Open<Unit>(LevelState::AlbumDetailCharacter_Unit, group);
    }
    // Feeds one JSON row to the repository that the short table name picks; a name not listed here
    // changes nothing. A row may carry just its id and the fields to change, as the episode test
    // does with the level.
    static void Update(const char* table, const std::string& json) {
        const auto row = engine::Json::Parse(json).AsDict();
        // The name arrives as a char pointer, so it is wrapped in a string to compare the text and
        // not the address.
        if (std::string(table) == "master") MasterCharacterRepository::UpdateById(row);
        if (std::string(table) == "owned") UserCharacterRepository::UpdateById(row);
        if (std::string(table) == "group") UserCharacterGroupRepository::UpdateById(row);
        if (std::string(table) == "voice") MasterCharacterVoiceRepository::UpdateById(row);
        if (std::string(table) == "read") UserScenarioRepository::UpdateById(row);
    }
    // A unit of the given master id owned as group 90, added to the tables the client holds.
    static void AddOwnedUnit(std::int64_t masterId) {
        // Three rows make a unit: group 90 points to owned row 90 and to the character, and the
        // master row describes that character.
        Update("master", R"({"id":)" + std::to_string(masterId) +
                             R"(,"name":"遠い国の剣士","phonetic":"とおいくにのけんし","typeId":1,)"
                             R"("characterCategoryId":108,"rarityId":2,"hp":100,"hpMax":200})");
        // Level 3 and no additional points, so this unit has no bonus to show.
        Update("owned", R"({"id":90,"userId":100001,"level":3,"additionalPoint":0})");
        Update("group",
               R"({"id":90,"userCharacterId":90,"characterId":)" + std::to_string(masterId) + "}");
    }
    // Gives the name of the motion on track 0, or an empty text when there is no graphic, no state
    // or nothing playing, so a comparison fails without a crash.
    std::string PlayingMotion(Unit* detail) {
        auto* graphic = detail->skeletonGraphicPlayer->skeletonGraphic.Get();
        auto entry = graphic && graphic->State() ? graphic->State()->GetCurrent(0) : nullptr;
        return entry ? entry->Animation().name : "";
    }
    // Takes the titles in the order of the cells, so comparing the list checks the order and the
    // choice of voices together.
    std::vector<std::string> VoiceNames(Unit* detail) {
        std::vector<std::string> names;
        for (auto& cell : detail->albumDetailVoiceViewPresenter->Cells())
            names.push_back(TextOf(cell->voiceTitleText));
        return names;
    }
    // Reads the favourite from the first userBasicInfo row of the server's world, not from the
    // client's copy. The value comes back as JSON text, so the number 1008 is compared as "1008".
    std::string FavouriteOnServer() {
        auto world = server->World();
        const auto& rows = world.At("tables").AsDict()->At("userBasicInfo").AsList();
        return engine::Json::Write(rows->front().AsDict()->At("favoriteCharaId"));
    }
};

TEST_F(AlbumUnitDetail, EveryTabShowsTheUnitAndTheTabsLightUpInPairs) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    // The references to the header, status and skill presenters are taken once and used while this
    // screen stays open.
    auto& header = *detail->albumIconAndNamePresenter;
    EXPECT_EQ(TextOf(header.characterCategoryNameText), "ルナ");
    EXPECT_EQ(TextOf(header.characterNameText), "天穿つ弓姫");
    EXPECT_EQ(header.unitImage->Sprite(), "Icon/chara_1008");

    // Status: the bonus points in green after the level, HP and attack.
    auto& status = *detail->albumDetailStatusViewPresenter->albumCharacterStatusPresenter;
    // The status tab is the one a newly opened detail starts on, with the other two views hidden.
    EXPECT_TRUE(Shown(detail->albumDetailStatusViewPresenter));
    EXPECT_FALSE(Shown(detail->albumDetailProfileViewPresenter));
    EXPECT_FALSE(Shown(detail->albumDetailVoiceViewPresenter));
    EXPECT_EQ(TextOf(status.rarityTypeText),
              ExCharacterRarityType::ToName(CharacterRarityType::UltraRare));
    EXPECT_EQ(TextOf(status.attackStyleText), "遠距離");
    EXPECT_EQ(TextOf(status.levelText), WithBonus("50", "12"));
    EXPECT_EQ(TextOf(status.costText), "14");
    // 12 points add 12 percent: 460 × 1.12 is 515.2, cut to 515, which leaves 55 beside the base
    // of 460.
    EXPECT_EQ(TextOf(status.hpText), WithBonus("460", "55"));  // 460 × 1.12, truncated
    // The same rule gives 120 × 1.12 = 134.4, cut to 134, so the bonus is 14.
    EXPECT_EQ(TextOf(status.attackText), WithBonus("120", "14"));
    EXPECT_EQ(TextOf(status.attackTargetCountText), "3");
    EXPECT_EQ(TextOf(status.attackCountText), "2");
    EXPECT_EQ(TextOf(status.rangeText), "450");
    EXPECT_EQ(TextOf(status.moveSpeedText), "100");
    auto& skill = *detail->albumDetailStatusViewPresenter->albumUnitFirstSkillPresenter;
    EXPECT_TRUE(Shown(&*skill.GetNode()));
    EXPECT_EQ(TextOf(skill.firstSkillNameText), "天穿ちの矢");
    EXPECT_EQ(TextOf(skill.skillNameText), "天穿ちの矢");
    EXPECT_EQ(TextOf(skill.targetCountText), "全て");
    EXPECT_EQ(TextOf(skill.probabilityText), "25.00%");
    EXPECT_EQ(TextOf(skill.skillTargetCountText), "3");
    // This label is a caption, not a number: an attack skill leaves it at the plain target count,
    // while a heal skill puts its own words there.
    EXPECT_EQ(TextOf(skill.healTargetCountText), "対象数");
    EXPECT_TRUE(Shown(skill.skillAttackDataObject));
    // The row can hold icons that are switched off, so the active ones are counted and not the
    // children.
    int shownElements = 0;
    for (std::size_t i = 0; i < skill.elementIconRow->ChildCount(); ++i)
        if (skill.elementIconRow->GetChild(i)->ActiveSelf()) ++shownElements;
    EXPECT_EQ(shownElements, 2);
    EXPECT_FALSE(Shown(skill.targetElementCell));

    // The figure stands on the status tab; the stand picture takes its place on the others.
    client->StepFrames(2);
    EXPECT_TRUE(Shown(detail->skeletonDataWindow));
    // The stand picture and the figure share one place, so each check that one is shown comes with
    // a check that the other is not.
    EXPECT_FALSE(detail->characterStand->ActiveSelf());
    EXPECT_EQ(SpriteOf(detail->statusButton), Unit::kSelectedTabSprite);
    EXPECT_EQ(SpriteOf(detail->profileButton), Unit::kUnselectedTabSprite);

    // From here each tab tap has to do three things: swap the view, swap the figure for the stand
    // picture or back, and move the selected sprite from the old button to the new one.
    TapButton(detail->profileButton.Get());
    EXPECT_FALSE(Shown(detail->albumDetailStatusViewPresenter));
    EXPECT_TRUE(Shown(detail->albumDetailProfileViewPresenter));
    EXPECT_TRUE(Shown(detail->characterStand));
    EXPECT_FALSE(detail->skeletonDataWindow->ActiveSelf());
    // Being active is not enough: the picture itself has to hang under the stand node.
    EXPECT_GT(detail->characterStand->ChildCount(), 0);
    EXPECT_EQ(SpriteOf(detail->profileButton), Unit::kSelectedTabSprite);
    EXPECT_EQ(SpriteOf(detail->statusButton), Unit::kUnselectedTabSprite);
    auto& view = *detail->albumDetailProfileViewPresenter;
    auto& profile = *view.albumCharacterProfilePresenter;
    // The labels are read while the profile tab is open and compared in one loop below, which
    // reports each wrong text and does not stop at the first.
    const std::vector<std::pair<std::string, std::string>> texts{
        {TextOf(profile.ageAndGenderText), "19/女"},
        {TextOf(profile.heightText), "162cm"},
        {TextOf(profile.birthdayText), "12月　24日"},
        {TextOf(profile.weightText), "48kg"},
        {TextOf(profile.bloodTypeText), "O"},
        {TextOf(profile.threeSizeText), "82/57/84"},
        {TextOf(profile.hobbyText), "弓の手入れ"},
        {TextOf(profile.likeText), "焼き栗"},
        {TextOf(profile.dislikeText), "雷雨"},
        {TextOf(profile.characterVoiceText), "星野 ひかり"},
        {TextOf(view.characterDetailText), "天を穿つと謳われた弓の名手。\n寡黙だが仲間思い。"},
        // The profile's weapon text, not the master's description.
        {TextOf(view.weaponDetailText), "天穿弓：月の光を編んだ弦を張った長弓。"},
    };
    for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
    EXPECT_TRUE(Shown(view.weaponDetail));

    // Going from profile to voice keeps the stand picture, since the figure belongs to the status
    // tab.
    TapButton(detail->voiceButton.Get());
    EXPECT_TRUE(Shown(detail->albumDetailVoiceViewPresenter));
    EXPECT_FALSE(Shown(detail->albumDetailProfileViewPresenter));
    EXPECT_TRUE(Shown(detail->characterStand));
    EXPECT_EQ(SpriteOf(detail->voiceButton), Unit::kSelectedTabSprite);
    EXPECT_EQ(SpriteOf(detail->profileButton), Unit::kUnselectedTabSprite);
    // Every voice of the character in table order but the arena's three.
    EXPECT_EQ(VoiceNames(detail),
              (std::vector<std::string>{"ホーム1", "ホーム2", "強化", "入手", "出撃", "勝利",
                                        "スキル発動", "ノックバック"}));
    // What the tap plays is not looked at here; an error it logs is caught by the loop at the end
    // of the test.
    TapButton(detail->albumDetailVoiceViewPresenter->Cells().front()->playVoiceButton.Get());

    TapButton(detail->statusButton.Get());
    // The second tap hits the tab that is already selected, which must stay selected and not
    // toggle off.
    TapButton(detail->statusButton.Get());
    EXPECT_TRUE(Shown(detail->skeletonDataWindow));
    EXPECT_FALSE(detail->characterStand->ActiveSelf());
    EXPECT_EQ(SpriteOf(detail->statusButton), Unit::kSelectedTabSprite);
    EXPECT_EQ(SpriteOf(detail->voiceButton), Unit::kUnselectedTabSprite);
    // Each error the client logged during the test counts as a failure and is printed with it.
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

// Nothing of the fixture world is downloaded as a figure: the unit shows the figure it fights
// with, and the motion button steps through its motions and wraps.
TEST_F(AlbumUnitDetail, TheMotionButtonStepsThroughTheFiguresMotionsAndWraps) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Shown(detail->changeAnimationButton));
    // The expected names come from the figure's own list, so the test does not depend on which
    // motions that figure has.
    const auto* motions = detail->skeletonGraphicPlayer->GetDefaultSkeletonAnimationList();
    ASSERT_NE(motions, nullptr);
    // With a single motion a button that never moved on would pass too.
    ASSERT_GE(motions->size(), 2u);
    const std::size_t count = motions->size();
    // One press more than there are motions: with three motions the presses play 0, 1, 2 and then
    // 0 again.
    for (std::size_t press = 0; press <= count; ++press) {
        TapButton(detail->changeAnimationButton.Get());
        EXPECT_EQ(PlayingMotion(detail), (*motions)[press % count]->name) << "press " << press;
        // The index names the motion the next press will play: after the first press, which plays
        // motion 0, it is 1, and after the last motion it is back at 0.
        EXPECT_EQ(detail->AnimationIndex(), static_cast<int>((press + 1) % count));
    }
}

TEST_F(AlbumUnitDetail, TheKnockBackButtonCarriesTheFigureBackAndWalksItHome) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    engine::Node* figure = detail->knockBackMotion->GetNode();
    // Read before the tap, because both waits below measure against where the figure stood.
    const engine::Vector3 rest = figure->LocalPosition();
    TapButton(detail->knockBackButton.Get());
    // This wait has to come first. The figure starts at rest, so the walk-home condition would
    // hold at once without it. 50 is half of the 100 units a knock-back covers.
    ASSERT_TRUE(client->RunUntil([&] { return figure->LocalPosition().x < rest.x - 50; }, 60));
    // The walk alone takes about a hundred steps, so this wait gets a longer limit than the one
    // for the knock-back.
    ASSERT_TRUE(client->RunUntil(
        [&] { return std::abs(figure->LocalPosition().x - rest.x) < 1e-3f; }, 200));
    // The height is checked after the walk: no part of a bounce may be left over.
    EXPECT_NEAR(figure->LocalPosition().y, rest.y, 1e-3f);
}

TEST_F(AlbumUnitDetail, TheFavouriteAsksFirstANoChangesNothingAndAYesChangesItOnTheServer) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    // The player's favourite is 1004, so 1008 can still be chosen.
    ASSERT_TRUE(detail->FavouriteChangeable());
    // Made by the screen's own function from the category name and the character name, so the test
    // follows its wording.
    const std::string question = Unit::FavouriteQuestion("ルナ", "天穿つ弓姫");
    TapButton(detail->favoriteButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*client->TopDialog()), Unit::kFavouriteTitle);
    EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*client->TopDialog()), question);
    ASSERT_TRUE(client->PressDialogButton(3));  // No
    ASSERT_TRUE(DialogGone());
    // Answering No ends it on the client: the server has seen no call at all.
    EXPECT_TRUE(server->CallsOf("SetProfileFavoriteChara").empty());
    EXPECT_TRUE(detail->FavouriteChangeable());

    // After a No the button has to ask the same question again, not remember the answer.
    TapButton(detail->favoriteButton.Get());  // asked again
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*client->TopDialog()), question);
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Yes)));
    // A dialog is already up when Yes is pressed, so waiting for just any dialog would end too
    // early; the wait goes by the message that confirms the change.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            auto* top = client->TopDialog();
            return top && tarvik_test::ClientHarness::MessageOf(*top) ==
                              Unit::FavouriteChanged("ルナ", "天穿つ弓姫");
        },
        kPatientFrames));
    auto calls = server->CallsOf("SetProfileFavoriteChara");
    // One call for one Yes, with the No before it still leaving no trace.
    ASSERT_EQ(calls.size(), 1u);
    // The request carries the character id 1008, not the group id 28 the screen was opened with.
    EXPECT_EQ(engine::Json::Write(calls[0].Data().At("FavoriteCharaId")), "1008");
    EXPECT_EQ(FavouriteOnServer(), "1008");
    // The client's own copy has to follow the server's without the player signing in again.
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser()->FavoriteCharaId(), 1008);
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Ok)));
    ASSERT_TRUE(DialogGone());
    // The current favourite now: grey, switched off, and a tap asks nothing.
    EXPECT_FALSE(detail->FavouriteChangeable());
    // Both the screen's own answer and the button's switch are checked, since the grey colour
    // alone would not stop a tap.
    EXPECT_FALSE(detail->favoriteButton->Interactable());
    EXPECT_EQ(detail->favoriteButton->GetNode()->GetComponent<engine::Image>()->GetColor(),
              GameColor::DisableButtonColor);
    TapButton(detail->favoriteButton.Get());
    // Gives a dialog time to come up before the test says that there is none.
    client->StepFrames(30);
    EXPECT_EQ(client->TopDialog(), nullptr);
    EXPECT_EQ(server->CallsOf("SetProfileFavoriteChara").size(), 1u);
}

TEST_F(AlbumUnitDetail, TheCurrentFavouriteLooksDisabledAndAsksNothing) {
    // Opened on 1004, so the disabled look has to come from opening the screen and not from a
    // change made on it.
    Unit* detail = OpenUnit(kFavourite);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->FavouriteChangeable());
    EXPECT_EQ(detail->favoriteButton->GetNode()->GetComponent<engine::Image>()->GetColor(),
              GameColor::DisableButtonColor);
    TapButton(detail->favoriteButton.Get());
    client->StepFrames(30);
    EXPECT_EQ(client->TopDialog(), nullptr);
    EXPECT_TRUE(server->CallsOf("SetProfileFavoriteChara").empty());
}

// A refusal is the server's to tell through its result-code dialog; the button stays ready.
TEST_F(AlbumUnitDetail, ARefusedChangeLeavesTheFavouriteAsItWas) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    // Set before the tap, so the call that the Yes sends is answered with a result code in place
    // of a success.
    server->InjectFault("SetProfileFavoriteChara",
                        {tarvik_test::FakeGameServer::FaultKind::ResultCode, 18});
    TapButton(detail->favoriteButton.Get());
    ASSERT_TRUE(DialogUp());
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Yes)));
    // The wording of the server's dialog is not fixed here; the wait ends at the first dialog
    // whose title is not the favourite question's.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            auto* top = client->TopDialog();
            return top && tarvik_test::ClientHarness::TitleOf(*top) != Unit::kFavouriteTitle;
        },
        kPatientFrames));
    client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Ok));
    // Frames for whatever follows the closing of the dialog, so that a late change of the
    // favourite would still be seen below.
    client->StepFrames(60);
    // Server and client both keep 1004: the client must not write the new favourite before the
    // server has accepted it.
    EXPECT_EQ(FavouriteOnServer(), "1004");
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser()->FavoriteCharaId(), 1004);
    EXPECT_TRUE(detail->FavouriteChangeable());
    EXPECT_TRUE(detail->favoriteButton->Interactable());
}

// The mark reads the first episode, and the second too at the level cap.
TEST_F(AlbumUnitDetail, TheEpisodeMarkReadsTheFirstEpisodeAndTheSecondAtTheLevelCap) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    // Both episodes start out unread, so the mark is on when the screen opens.
    EXPECT_TRUE(detail->isReadExclamationObject->ActiveSelf());
    struct Case {
        int level;
        bool firstRead, secondRead, marked;
    };
    // 50 is the unit's level cap and 30 lies below it. With the first read and the second unread
    // the mark shows at 50 but not at 30; with the first unread it shows at either level, whatever
    // the second is.
    const Case cases[] = {
        {50, false, false, true}, {50, true, false, true},  {50, true, true, false},
        {50, false, true, true},  {30, true, false, false}, {30, false, true, true},
    };
    // Fetched once and used for each case: the group row stays the same, and the check has to look
    // up the level and the read flags anew on each call.
    auto group = UserCharacterGroupRepository::FindById(kArcher);
    for (const Case& c : cases) {
        // Row 18 is the owned unit behind group 28; changing its level here decides whether the
        // second episode counts.
        Update("owned", R"({"id":18,"level":)" + std::to_string(c.level) + "}");
        Update("read", R"({"id":9501,"scenarioId":30081,"isRead":)" +
                           std::string(c.firstRead ? "true" : "false") + "}");
        Update("read", R"({"id":9502,"scenarioId":30082,"isRead":)" +
                           std::string(c.secondRead ? "true" : "false") + "}");
        EXPECT_EQ(Unit::HasUnreadEpisode(*group), c.marked)
            << "level " << c.level << ", read " << c.firstRead << c.secondRead;
    }
    // A character without episodes shows no mark.
    EXPECT_FALSE(Unit::HasUnreadEpisode(*UserCharacterGroupRepository::FindById(21)));

    // Coming back to the screen refreshes the mark: both read now.
    Update("owned", R"({"id":18,"level":50})");
    Update("read", R"({"id":9501,"scenarioId":30081,"isRead":true})");
    Update("read", R"({"id":9502,"scenarioId":30082,"isRead":true})");
    // The rows were changed while the detail stood open, and its mark is refreshed by the return
    // from another screen; opening the preview and leaving it makes that return.
    TapButton(detail->previewButton.Get());
    ASSERT_TRUE(Ready("AlbumPreview"));
    // A plain tap is what closes the preview.
    client->input.Tap({568, 320});
    client->PlayInput();
    ASSERT_TRUE(Ready("AlbumDetailCharacter_Unit"));
    // The same presenter as before: the detail stayed under the preview and was not built again.
    EXPECT_FALSE(detail->isReadExclamationObject->ActiveSelf());
}

TEST_F(AlbumUnitDetail, ThePreviewButtonOpensTheIllustrationAndCountsTheZoom) {
    Unit* detail = OpenUnit(kArcher);
    ASSERT_NE(detail, nullptr);
    // The count before the tap, so events sent while the screen was opening are left out.
    const std::size_t before = OfferwallHelper::SentEvents().size();
    TapButton(detail->previewButton.Get());
    ASSERT_TRUE(Ready("AlbumPreview"));
    auto* preview = Vornex::LevelManager::ForefrontLevel()->FindPresenter<AlbumPreviewPresenter>();
    ASSERT_NE(preview, nullptr);
    // A rect means that the illustration was found and placed; without one the preview would stand
    // empty.
    EXPECT_NE(preview->ImageRect(), nullptr);
    const auto& sent = OfferwallHelper::SentEvents();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().category, CustomEventType::Album);
    EXPECT_EQ(sent.back().name, CustomEventName::AlbumUseZoomCount);
    // The event names the kind of character first and then this character by its name.
    EXPECT_EQ(sent.back().parameters, (std::vector<std::string>{"Unit", "天穿つ弓姫"}));
    EXPECT_EQ(sent.back().value, 0);
}

// The status and header of units the world holds, by what they have.
TEST_F(AlbumUnitDetail, StatusAndHeaderFollowWhatTheUnitHas) {
    struct Case {
        std::int64_t group;
        const char* level;
        const char* targets;
        // One flag for HP and attack, which must agree: a unit with points has the coloured part
        // in both, one without has it in neither.
        bool bonus;
        bool skillShown;
        const char* healCaption;  // the skill's first caption, or none
    };
    // Group 24 has level 41 and 5 points, so its level label carries the markup, and its target
    // count reads as a word and not a number. Groups 21 and 25 have no points, and 25 is the one
    // with a skill to show.
    const Case cases[] = {
        {21, "10", "1", false, false, nullptr},                                 // no skill
        {24, "41<color=#009944FF> + 5</color>", "全て", true, false, nullptr},  // every target
        {25, "18", "1", false, true, "回復体数"},  // a heal skill relabels its captions
    };
    for (const Case& c : cases) {
        Unit* detail = OpenUnit(c.group);
        ASSERT_NE(detail, nullptr);
        auto& status = *detail->albumDetailStatusViewPresenter->albumCharacterStatusPresenter;
        EXPECT_EQ(TextOf(status.levelText), c.level);
        // Looks for the colour tag alone, so the case table needs no HP or attack figures.
        EXPECT_EQ(TextOf(status.hpText).find("<color") != std::string::npos, c.bonus);
        EXPECT_EQ(TextOf(status.attackText).find("<color") != std::string::npos, c.bonus);
        EXPECT_EQ(TextOf(status.attackTargetCountText), c.targets);
        auto& skill = *detail->albumDetailStatusViewPresenter->albumUnitFirstSkillPresenter;
        EXPECT_EQ(skill.GetNode()->ActiveSelf(), c.skillShown) << c.group;
        if (c.healCaption) {
            EXPECT_EQ(TextOf(skill.healTargetCountText), c.healCaption);
            // A heal skill changes a second caption too, so the pair is checked together.
            EXPECT_EQ(TextOf(skill.healCountText), "回復回数");
        }
        // Each unit is closed before the next is opened, so a round starts without the labels and
        // hidden parts of the one before.
        Close();
    }
}

// A skill without its battle tuning row: the skill's attack count and the last three status
// rows keep the layout's text, and nothing fails.
TEST_F(AlbumUnitDetail, ASkillWithoutItsTuningRowKeepsTheLaidOutCounts) {
    Unit* detail = OpenUnit(27);  // 1007: a skill, no tuning row
    ASSERT_NE(detail, nullptr);
    auto& skill = *detail->albumDetailStatusViewPresenter->albumUnitFirstSkillPresenter;
    // The name comes from the skill itself, so it is filled in even though the tuning row is
    // missing.
    EXPECT_EQ(TextOf(skill.firstSkillNameText), "天穿ちの矢");
    // "-" is the text the layout starts with; finding it means the label was left untouched, not
    // filled with 0.
    EXPECT_EQ(TextOf(skill.skillTargetCountText), "-");
    auto& status = *detail->albumDetailStatusViewPresenter->albumCharacterStatusPresenter;
    EXPECT_EQ(TextOf(status.attackCountText), "-");
    EXPECT_EQ(TextOf(status.rangeText), "-");
    EXPECT_EQ(TextOf(status.moveSpeedText), "-");
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

// Ids from 200000 on have no voice tab and no character names; the list is still made.
TEST_F(AlbumUnitDetail, AUnitFromTheNoWeaponIdsHasNoVoiceTabAndNoNamesAndNoStandPicture) {
    // A unit the world knows is opened first, so the rows added next go into tables the client
    // already holds.
    ASSERT_NE(OpenUnit(21), nullptr);
    // 200001 lies in the range from 200000 on, which the screen treats differently.
    AddOwnedUnit(200001);
    Update("voice",
           R"({"id":99001,"characterId":200001,"voiceCategoryType":2,"voiceName":"ホーム"})");
    // Of the two voices this one, of category 17, must not reach the list; it shows that the
    // filter also works for a unit without a voice tab.
    Update("voice",
           R"({"id":99002,"characterId":200001,"voiceCategoryType":17,"voiceName":"敗北"})");
    Close();
    Unit* detail = OpenUnit(90);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->voiceButton->GetNode()->ActiveSelf());
    // The master row does have a name and a reading, so the empty labels come from the id range
    // and not from missing data.
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterNameText), "");
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterNameRubyText), "");
    // The category name has its own source and still shows.
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterCategoryNameText), "ルナ");
    EXPECT_EQ(VoiceNames(detail), std::vector<std::string>{"ホーム"});
    // No stand picture to be had for it: the figure stays on every tab.
    TapButton(detail->profileButton.Get());
    client->StepFrames(2);
    // On the profile tab the figure would normally give way; with no picture to take its place it
    // stays, and the stand node remains off.
    EXPECT_TRUE(Shown(detail->skeletonDataWindow));
    EXPECT_FALSE(detail->characterStand->ActiveSelf());
    EXPECT_TRUE(Shown(detail->albumDetailProfileViewPresenter));
}

// Rows that are missing: an unknown group, a group whose master row is gone, a unit without a
// profile or voices. The screen keeps what it lays out or hides the part; nothing fails.
TEST_F(AlbumUnitDetail, MissingRowsLeaveTheLayoutOrHideThePart) {
    Unit* unknown = OpenUnit(999);
    // The screen opens even for a group that does not exist; what is missing shows inside it.
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Group(), nullptr);
    // Read by its path in the layout, so the check does not rely on the presenter's own
    // references.
    EXPECT_EQ(LabelAt(*unknown, "album_icon_and_name_presenter/character_name_text"), "");
    // The tabs stay usable without a character, and switching them must bring up no dialog.
    TapEach({unknown->statusButton.Get(), unknown->profileButton.Get()});
    EXPECT_EQ(client->TopDialog(), nullptr);
    // The character's own buttons would do nothing: they are not offered.
    for (auto* button : {&unknown->favoriteButton, &unknown->previewButton, &unknown->storyButton,
                         &unknown->changeAnimationButton, &unknown->knockBackButton})
        EXPECT_FALSE((*button)->GetNode()->ActiveSelf());
    Close();

    // A group that exists but points to a character id without a master row, the second stage of
    // missing data.
    Update("group", R"({"id":91,"userCharacterId":11,"characterId":777777})");
    Unit* orphan = OpenUnit(91);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(LabelAt(*orphan,
                      "content_panel/album_detail_status_view_presenter/"
                      "album_character_status_presenter/row_2/level_text"),
              "-");
    Close();

    // 1001 without its profile row, and without voices.
    for (const auto& row : Tarvik::MasterCharacterProfileRepository::FindAll())
        if (row && row->CharacterId() == 1001)
            Tarvik::MasterCharacterProfileRepository::DeleteById(row->Id());
    // Opened only after the profile rows of 1001 are gone, so the screen never had them.
    Unit* plain = OpenUnit(21);
    ASSERT_NE(plain, nullptr);
    auto& profile = *plain->albumDetailProfileViewPresenter->albumCharacterProfilePresenter;
    EXPECT_EQ(TextOf(profile.birthdayText), "-");
    // The weapon text has a second source and shows words even without a profile row, where the
    // birthday keeps the layout's "-".
    EXPECT_EQ(TextOf(plain->albumDetailProfileViewPresenter->weaponDetailText), "見習い剣士。");
    EXPECT_TRUE(plain->albumDetailVoiceViewPresenter->Cells().empty());
    // An empty voice list shows its own notice in place of the cells.
    EXPECT_TRUE(plain->albumDetailVoiceViewPresenter->emptyText->ActiveSelf());
    // Either one may be active by itself, but the mark must not light up on a story button that is
    // shown for a unit without unread episodes.
    EXPECT_FALSE(plain->storyButton->GetNode()->ActiveSelf() &&
                 plain->isReadExclamationObject->ActiveSelf());
    // Covers the three screens opened above: none of the missing rows may log an error.
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace album_test
