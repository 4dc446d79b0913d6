/*
 * Checks the fixed link between screen numbers, names and labels. Numbers are cast to the enum,
 * turned into text and parsed back, so a screen that moves or is respelled is noticed. Chosen rows
 * and bad input come first, then a walk over the whole range, then the predicates and the label
 * lookup, which are also given values outside the range.
 */
#include <gtest/gtest.h>

#include "game/shell/core/enums/LevelState.h"

using Tarvik::ExLevelState;
using Tarvik::LevelState;

namespace {

TEST(LevelState, HasTheScreensInOrderWithTheirExactNames) {
    struct Case {
        int value;
        const char* name;
    };
    // Spelling counts letter for letter: "DonwloadPop" parses to 42, while "DownloadPop" is
    // refused further down.
    const Case cases[] = {{0, "Album"},
                          {4, "AlbumDetailCharacter_Enemy"},
                          {32, "Common"},
                          {36, "CommonTobble"},
                          {42, "DonwloadPop"},
                          {49, "Home"},
                          {61, "OtherNoticcePop"},
                          {77, "StoryChoise"},
                          {78, "Title"},
                          {98, "UserInfoFavoiriteList"},
                          {101, "UserInfoSymbol"}};
    for (const auto& c : cases) {
        auto state = static_cast<LevelState>(c.value);
        EXPECT_EQ(Tarvik::ToString(state), c.name);
        LevelState parsed{};
        ASSERT_TRUE(Tarvik::TryParse(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, state);
    }
    // The table's 102 screens, then the screens added after them.
    EXPECT_GE(Tarvik::kLevelStateCount, 102);
    LevelState out{};
    EXPECT_FALSE(Tarvik::TryParse("home", out));  // case-sensitive
    EXPECT_FALSE(Tarvik::TryParse("DownloadPop", out));
    // The count is the first number past the last screen, and it gives empty text.
    EXPECT_EQ(Tarvik::ToString(static_cast<LevelState>(Tarvik::kLevelStateCount)), "");
}

TEST(LevelState, EveryNameParsesBackToItsValue) {
    for (int i = 0; i < Tarvik::kLevelStateCount; ++i) {
        auto state = static_cast<LevelState>(i);
        auto parsed = Tarvik::ParseLevelState(Tarvik::ToString(state));
        // Stops here on a failed parse, as the next line reads the optional.
        ASSERT_TRUE(parsed.has_value()) << i;
        EXPECT_EQ(*parsed, state);
    }
}

TEST(ExLevelState, PredicatesAreTrueForTheirValueOnly) {
    EXPECT_TRUE(ExLevelState::IsCommonTobble(static_cast<LevelState>(36)));
    EXPECT_FALSE(ExLevelState::IsCommonTobble(static_cast<LevelState>(37)));
    EXPECT_TRUE(ExLevelState::IsHome(LevelState::Home));
    EXPECT_FALSE(ExLevelState::IsHome(LevelState::Title));
    // -1 and the count are the two neighbours of the valid range; 500 lies well beyond it.
    for (int outside : {-1, Tarvik::kLevelStateCount, 500}) {
        auto s = static_cast<LevelState>(outside);
        EXPECT_FALSE(ExLevelState::IsAlbum(s));
        EXPECT_FALSE(ExLevelState::IsUserInfoSymbol(s));
    }
}

TEST(ExLevelState, IdentificationNames) {
    struct Case {
        LevelState state;
        const char* label;
    };
    // A screen without a label gives empty text, as Common does, but 300 is no screen and gets
    // AlbumScenario's label. The wide spaces and one trailing space are part of the expected text.
    const Case cases[] = {
        {LevelState::AlbumScenario, "図　鑑"},
        {LevelState::ScenarioFirstTime, "ガチャ"},
        {LevelState::CommonUserAgreementPop, "CommonUserAgreementPop"},
        {LevelState::AlbumUnitChrList, "神刀使い図鑑 "},
        {LevelState::CafeSalesWorking, "営　業"},
        {LevelState::AlbumStoryTop, "mirelanの物語"},
        {LevelState::Home, "ホーム"},
        {LevelState::Common, ""},
        {LevelState::UserInfoPlayerName, ""},
        {LevelState::AlbumDetailCharacter_Unit, "詳　細"},
        {static_cast<LevelState>(300), "図　鑑"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExLevelState::IdentificationName(c.state), c.label) << Tarvik::ToString(c.state);
    // Counts the screens without a label, Common and UserInfoPlayerName among them. Labelling one
    // of them, or adding a screen without a label, changes the 36 below.
    int empty = 0;
    for (int i = 0; i < Tarvik::kLevelStateCount; ++i)
        if (ExLevelState::IdentificationName(static_cast<LevelState>(i)).empty()) ++empty;
    EXPECT_EQ(empty, 36);
}

}  // namespace
