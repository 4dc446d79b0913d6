// The name checks and the birthday wheels' rules.
#include <gtest/gtest.h>

#include "game/shell/ui/validation/ForbiddenWordList.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"
#include "game/tutorial/TutorialUserBirthdayPresenter.h"

namespace tutorial_test {
namespace {

using Tarvik::ForbiddenWordList;
using Tarvik::NameValidator;
using Type = NameValidator::ForbiddenType;

TEST(ForbiddenWordList, LinesWithoutAWordAreSkippedAndTheFirstMatchInLineOrderWins) {
    // The word is the field after the first comma. A line without a comma, one with nothing after
    // it and a blank line are dropped, which leaves the rows numbered 1, 3 and 4.
    const ForbiddenWordList words =
        ForbiddenWordList::Parse("1,鬼\nlonely\n2,\n3,鬼神,extra\r\n\n4,神\n");
    ASSERT_EQ(words.Lines().size(), 3u);  // "lonely" and "2," refuse nothing
    EXPECT_EQ(words.FindIn("鬼神さま"), std::optional<std::string>("鬼"));
    EXPECT_EQ(words.FindIn("神さま"), std::optional<std::string>("神"));
    EXPECT_EQ(words.FindIn("さくら"), std::nullopt);
    // An empty word would have matched every name.
    EXPECT_EQ(ForbiddenWordList::Parse("2,\n,\n").FindIn("さくら"), std::nullopt);
}

// The checks run in a fixed order and the first hit decides, so a name with several faults gets
// one message. Half-width katakana take three bytes in UTF-8, just as hiragana do, so the last
// check has to go by character width and not by byte length.
TEST(NameValidator, ChecksBlankThenForbiddenWordThenOneByteCharacters) {
    const NameValidator validator(ForbiddenWordList::Parse("1,悪\n"));
    struct Case {
        const char* name;
        Type expected;
    };
    for (const Case& c :
         {Case{"", Type::BlankInputField}, Case{"悪い人", Type::ContainsNGWord},
          Case{"悪 a", Type::ContainsNGWord},  // the word is checked first
          Case{"さくら ", Type::ContainsOneByteChar}, Case{"abc", Type::ContainsOneByteChar},
          Case{"ｻｸﾗ", Type::ContainsOneByteChar},  // half-width katakana
          Case{"　　", Type::None},                // full-width spaces pass
          Case{"さくら", Type::None}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validator.Check(c.name), c.expected);
    }
    EXPECT_EQ(NameValidator::Message(Type::ContainsOneByteChar),
              "半角文字は名前に使用できません\nもう一度別の名前を入力してください");
    // A name that passes has no message to show.
    EXPECT_EQ(NameValidator::Message(Type::None), "");
}

// The wheels count pages from zero while the texts count months and days from one: page 0 is
// January, and a last page of 30 means the 31st.
TEST(BirthdayRules, DayLimitsTextsAndTheConfirmationLabel) {
    using Birthday = Tarvik::TutorialUserBirthdayPresenter;
    EXPECT_EQ(Birthday::LastDayPage(0), 30);
    EXPECT_EQ(Birthday::LastDayPage(1), 27);  // February: 28 days, every year
    // Pages 3, 5, 8 and 10 are April, June, September and November, whose last page 29 is the
    // 30th.
    for (int april : {3, 5, 8, 10}) EXPECT_EQ(Birthday::LastDayPage(april), 29);
    EXPECT_EQ(Birthday::LastDayPage(11), 30);
    // Month and day are padded to two digits each, giving four characters that IsImpossible and
    // Label take apart again.
    EXPECT_EQ(Birthday::BirthdayText(3, 15), "0315");
    EXPECT_EQ(Birthday::BirthdayText(12, 1), "1201");
    // The text carries no year, so 29 February is refused outright, along with the 31st of each
    // 30-day month.
    for (const char* impossible : {"0229", "0230", "0231", "0431", "0631", "0931", "1131"})
        EXPECT_TRUE(Birthday::IsImpossible(impossible)) << impossible;
    EXPECT_FALSE(Birthday::IsImpossible("0228"));
    EXPECT_FALSE(Birthday::IsImpossible("1231"));
    using Confirm = Tarvik::TutorialConfirmBirthdayPresenter;
    // The label drops the padding: 0305 reads as month 3, day 5.
    EXPECT_EQ(Confirm::Label("1201"), "12月1日");
    EXPECT_EQ(Confirm::Label("0131"), "1月31日");
    EXPECT_EQ(Confirm::Label("0305"), "3月5日");
}

}  // namespace
}  // namespace tutorial_test
