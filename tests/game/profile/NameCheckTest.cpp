// The one name check of the tutorial's name, the profile's name and the party names: strict
// UTF-8, no one-byte character, a name's length.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ui/validation/BirthdayRules.h"
#include "game/shell/ui/validation/NameValidator.h"

namespace {

using Tarvik::NameValidator;
using Type = NameValidator::ForbiddenType;

// Calls NameValidator and BirthdayRules directly, with no client or server behind them. Check
// gives one reason even where several apply, so the order of its checks is tested along with the
// checks themselves. The birthday test ties the month wheel's page numbers to the four-digit month
// and day text.
TEST(NameCheck, MalformedTextIsRefusedAsOneByteAndWellFormedTextIsNot) {
    const NameValidator check{Tarvik::ForbiddenWordList::Parse("1,禁句\n")};
    struct Case {
        const char* what;
        std::string text;
    };
    // Several entries sit one step outside a legal range: C1 BF would be U+007F, E0 9F BF U+07FF
    // and F0 8F BF BF U+FFFF, which all have a shorter form, and F4 90 80 80 would be U+110000.
    for (const Case& c :
         {Case{"encoded high surrogate", "晴\xED\xA0\x80"},
          Case{"encoded low surrogate", "\xED\xBF\xBF"}, Case{"overlong two bytes", "\xC1\xBF"},
          Case{"overlong three bytes", "\xE0\x9F\xBF"},
          Case{"overlong four bytes", "\xF0\x8F\xBF\xBF"},
          Case{"above U+10FFFF", "\xF4\x90\x80\x80"}, Case{"lead F5", "\xF5\x80\x80\x80"},
          Case{"cut at the end", "晴\xE6"}, Case{"cut before a full character", "\xE6\x98晴"},
          Case{"stray continuation", "\xBF"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(NameValidator::IsValidUtf8(c.text));
        EXPECT_TRUE(NameValidator::ContainsOneByteChar(c.text));
        EXPECT_EQ(check.Check(c.text), Type::ContainsOneByteChar);
        // The entry's emoji filter keeps malformed bytes for the check to refuse.
        EXPECT_EQ(NameValidator::WithoutSurrogatePairs(c.text), c.text);
    }
    // The legal side of the same limits, up to U+10FFFF. An emoji is well-formed here, although
    // the entry field drops it.
    for (const std::string& ok :
         {std::string("晴明"), std::string("\xEF\xBF\xBD"), std::string("\xF0\x9F\x98\x80"),
          std::string("\xF4\x8F\xBF\xBF")}) {
        EXPECT_TRUE(NameValidator::IsValidUtf8(ok)) << ok;
        EXPECT_FALSE(NameValidator::ContainsOneByteChar(ok)) << ok;
    }
    // The forbidden word still comes first.
    EXPECT_EQ(check.Check("禁句\xED\xA0\x80"), Type::ContainsNGWord);
}

TEST(NameCheck, ANameIsAtMostTenCharactersWhateverItsBytes) {
    const NameValidator check{Tarvik::ForbiddenWordList()};
    auto repeat = [](const char* unit, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += unit;
        return out;
    };
    // The limit counts characters, not bytes: ten of these take 30 bytes and pass, eleven take 33
    // and fail.
    EXPECT_EQ(check.Check(repeat("あ", 10)), Type::None);
    EXPECT_EQ(check.Check(repeat("あ", 11)), Type::TooLong);
    EXPECT_EQ(check.Check(repeat("あ", 10000)), Type::TooLong);
    EXPECT_EQ(NameValidator::Length(repeat("あ", 10000)), 10000u);
    EXPECT_EQ(NameValidator::Message(Type::TooLong),
              "名前は10文字以内で入力してください\nもう一度別の名前を入力してください");
}

TEST(BirthdayRulesTest, FebruaryHasTwentyEightDaysAndImpossibleDatesAreRefused) {
    using Tarvik::BirthdayRules;
    // Months and pages count from zero, so month 1 is February and page 27 is the 28th.
    EXPECT_EQ(BirthdayRules::LastDayPage(1), 27);
    for (int month : {3, 5, 8, 10}) EXPECT_EQ(BirthdayRules::LastDayPage(month), 29) << month;
    // Months outside 0 to 11, here 12 and -1, get the full 31 days.
    for (int month : {0, 2, 4, 6, 7, 9, 11, 12, -1})
        EXPECT_EQ(BirthdayRules::LastDayPage(month), 30);
    EXPECT_EQ(BirthdayRules::BirthdayText(1, 1), "0101");
    EXPECT_EQ(BirthdayRules::BirthdayText(12, 31), "1231");
    // The text holds no year, so 0229 is refused outright.
    for (const char* refused : {"0229", "0230", "0231", "0431", "0631", "0931", "1131"})
        EXPECT_TRUE(BirthdayRules::IsRefused(refused)) << refused;
    for (const char* fine : {"0228", "0131", "0430", "1231"})
        EXPECT_FALSE(BirthdayRules::IsRefused(fine)) << fine;
}

}  // namespace
