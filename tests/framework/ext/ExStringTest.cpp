/*
 * Checks ExString mostly through tables that pair a computed text with the expected one. Tests
 * whose output depends on the culture create a TestRuntime first and a CultureScope after it; the
 * others need neither. Lengths and character classes are tested with Japanese text, because the
 * helpers must count characters and not UTF-8 bytes.
 */
#include "framework/ext/ExString.h"

#include <gtest/gtest.h>

#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/CultureInfo.h"
#include "tests/support/TestRuntime.h"

using Vornex::CultureScope;
using Vornex::ExString;

namespace {

// The actual text is computed while the table is being built, so an exception in one row ends the
// test before any row is compared.
struct Case {
    std::string actual;
    std::string expected;
};

// Uses EXPECT so that every row is checked even after a mismatch. The index in the message counts
// from 0.
void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(ExStringTest, Cuts) {
    // When the separator does not occur, the "before" cut returns the whole text and the "after"
    // cuts return an empty one; an empty separator behaves the same way. Rigth gives "5" for the
    // tail "05", the whole text when asked for more than there is, and nothing for a negative
    // count. DeleteWhitespace also removes the ideographic space U+3000.
    ExpectAll({
        {ExString::SubstringBeforeLast("a.b.c", "."), "a.b"},
        {ExString::SubstringBeforeLast("abc", "."), "abc"},
        {ExString::SubstringBeforeLast("abc", ""), "abc"},
        {ExString::SubStringAfter("a.b.c", "."), "b.c"},
        {ExString::SubStringAfter("abc", "."), ""},
        {ExString::SubStringAfter("", "."), ""},
        {ExString::SubStringAfterLast("a.b.c", "."), "c"},
        {ExString::SubStringAfterLast("a.b.", "."), ""},
        {ExString::SubStringAfterLast("abc", ""), ""},
        {ExString::RemoveStart("prefix_name", "prefix_"), "name"},
        {ExString::RemoveStart("name", "prefix_"), "name"},
        {ExString::Rigth("12305", 2), "5"},
        {ExString::Rigth("12345", 2), "45"},
        {ExString::Rigth("abc", 5), "abc"},
        {ExString::Rigth("abc", -1), ""},
        {ExString::Rigth("あいう", 2), "いう"},
        {ExString::RemoveNewLine("a\r\nb\nc"), "abc"},
        {ExString::TrimContainsBom("\xEF\xBB\xBFtext"), "text"},
        {ExString::DeleteWhitespace(" a\tb\u3000c\n"), "abc"},
        {ExString::DeleteWhitespace("abc"), "abc"},
    });
    // Each kana takes three bytes in UTF-8, so the text has to be decoded before it can be
    // compared with a single code point.
    EXPECT_EQ(ExString::GetCountChar("あいあ", U'あ'), 2);
}

TEST(ExStringTest, NumberTextsFollowTheCulture) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    // Declared after the runtime and therefore destroyed before it, while the setting it restores
    // still exists.
    CultureScope culture("ja-JP");
    // D2 pads to two digits but does not cut, and the minus sign is not counted: 5 gives "05", -5
    // gives "-05", 123 stays. For text, an unreadable number becomes "00" but an empty one stays
    // empty. The smallest 64-bit value is written as a subtraction because its positive digits do
    // not fit a signed literal.
    ExpectAll({
        {ExString::D2ToString(5), "05"},
        {ExString::D2ToString(123), "123"},
        {ExString::D2ToString(-5), "-05"},
        {ExString::D2ToString("7"), "07"},
        {ExString::D2ToString(""), ""},
        {ExString::D2ToString("x"), "00"},
        {ExString::WithComma(1234567), "1,234,567"},
        {ExString::WithComma(std::int64_t{-9223372036854775807LL - 1}),
         "-9,223,372,036,854,775,808"},
        {ExString::WithComma(999), "999"},
        {ExString::IntToString(-42), "-42"},
    });
    // Takes over from the Japanese scope until the end of the test; German groups digits with
    // dots.
    CultureScope german("de-DE");
    EXPECT_EQ(ExString::WithComma(1234567), "1.234.567");
}

TEST(ExStringTest, FormatByteToString) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    CultureScope culture("ja-JP");
    // The unit is chosen in steps of 1024 before rounding, so 1048575 bytes are still KB and print
    // as 1024 KB. Halves go to the even number: 1536 / 1024 = 1.5 and 2560 / 1024 = 2.5 both give
    // 2. Decimals are added after the rounding, hence "2.00 KB" for 1536. INT64_MAX is just under
    // 8 * 2^60 and rounds up to 8 EB.
    ExpectAll({
        {ExString::FormatByteToString(1023, 0), "1023 B"},
        {ExString::FormatByteToString(-5, 0), "-5 B"},
        {ExString::FormatByteToString(1536, 0), "2 KB"},
        {ExString::FormatByteToString(2560, 0), "2 KB"},
        {ExString::FormatByteToString((1 << 20) - 1, 0), "1024 KB"},
        {ExString::FormatByteToString(1 << 20, 0), "1 MB"},
        {ExString::FormatByteToString(3LL << 30, 0), "3 GB"},
        {ExString::FormatByteToString(5LL << 40, 0), "5 TB"},
        {ExString::FormatByteToString(1536, 2), "2.00 KB"},
        {ExString::FormatByteToString(INT64_MAX, 0), "8 EB"},
    });
}

TEST(ExStringTest, CompositeFormatting) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    CultureScope culture("ja-JP");
    // A positive width aligns right and a negative one left. Doubled braces are literal, so
    // "{{{0}}}" is a brace, the argument and a brace. Plain doubles switch to exponent form at
    // 1E+15 and below 0.0001. P multiplies by 100 first: 0.125 becomes 12.5 and then "13%". The
    // digits after x are a minimum, so -1 as a 32-bit int still prints eight. In "0.##" the #
    // places vanish when they would be trailing zeros.
    ExpectAll({
        {ExString::Format("{0}", 42), "42"},
        {ExString::Format("{0:D2}", 7), "07"},
        {ExString::Format("{0:00}:{1:00}", 2, 5), "02:05"},
        {ExString::Format("{0:N0}", 1234567LL), "1,234,567"},
        {ExString::Format("{0:#,##0}", 0LL), "0"},
        {ExString::Format("{0:#,##0}", 1234567890123LL), "1,234,567,890,123"},
        {ExString::Format("{0:#,##0}", -1234), "-1,234"},
        {ExString::Format("{0}/{1}", "a", std::string("b")), "a/b"},
        {ExString::Format("{1}{0}", 1, 2), "21"},
        {ExString::Format("{0,5}|{1,-4}|", 12, "ab"), "   12|ab  |"},
        {ExString::Format("{{{0}}}", 1), "{1}"},
        {ExString::Format("{0}", 1.5), "1.5"},
        {ExString::Format("{0}", 0.1f), "0.1"},
        {ExString::Format("{0}", 1e15), "1E+15"},
        {ExString::Format("{0}", 0.00001), "1E-05"},
        {ExString::Format("{0}", 0.0001), "0.0001"},
        {ExString::Format("{0:F2}", 3.14159), "3.14"},
        // Halves round away from zero, as the custom formats do.
        {ExString::Format("{0:F1}", 2.25f), "2.3"},
        {ExString::Format("{0:N0}", 1234.5), "1,235"},
        {ExString::Format("{0:F0}", -2.5), "-3"},
        {ExString::Format("{0:F0}", 0.5f), "1"},
        {ExString::Format("{0:E1}", 1.25), "1.3E+000"},
        {ExString::Format("{0:P0}", 0.125), "13%"},
        {ExString::Format("{0:F2}", 0.004), "0.00"},
        {ExString::Format("{0:0.0}", 2.25), "2.3"},
        {ExString::Format("{0:0.##}", 1.5), "1.5"},
        {ExString::Format("{0:0.##}", 2.0), "2"},
        {ExString::Format("{0:N2}", 1234.5), "1,234.50"},
        {ExString::Format("{0:P1}", 0.125), "12.5%"},
        {ExString::Format("{0:X}", 255), "FF"},
        {ExString::Format("{0:x4}", -1), "ffffffff"},
        {ExString::Format("{0:E2}", 12345.0), "1.23E+004"},
        {ExString::Format("{0}", true), "True"},
        {ExString::Format("{0}{1}{2}{3}{4}{5}", 0, 1, 2, 3, 4, 5), "012345"},
    });
    // Both separators swap, and the decimal comma applies even to a plain "{0}".
    CultureScope german("de-DE");
    EXPECT_EQ(ExString::Format("{0:N2}", 1234.5), "1.234,50");
    EXPECT_EQ(ExString::Format("{0}", 1.5), "1,5");
}

TEST(ExStringTest, MalformedFormatsAreErrors) {
    // One argument is passed, so "{1}" points past the end. The others are unpaired braces, an
    // index that is no number, a missing closing brace, an alignment without a width and an
    // unknown specifier.
    for (const char* bad : {"{", "}", "{a}", "{0", "{1}", "{0,}", "{0:Q}"})
        EXPECT_THROW(ExString::Format(bad, 1), Vornex::FormatError) << bad;
    // D is defined for integers only, so a floating-point argument is rejected even though the
    // specifier is known.
    EXPECT_THROW(ExString::Format("{0:D}", 1.5), Vornex::FormatError);
}

TEST(ExStringTest, CaseConversion) {
    // Only the first letter of each part changes: "cASE" becomes "CASE" and is not lowered. Empty
    // parts between underscores vanish. SplitCamelCase ends a run of capitals before the one that
    // starts a lower-case word, so "HTTPServer" splits after "HTTP"; it also raises the first
    // letter and knows accented capitals.
    ExpectAll({
        {ExString::SnakeToUpperCamel("ok_button"), "OkButton"},
        {ExString::SnakeToUpperCamel("a__b"), "AB"},
        {ExString::SnakeToUpperCamel("already_Upper_cASE"), "AlreadyUpperCASE"},
        {ExString::SnakeToLowerCamel("ok_button"), "okButton"},
        {ExString::SnakeToLowerCamel("close_button"), "closeButton"},
        {ExString::SnakeToLowerCamel("_ok"), "ok"},
        {ExString::SnakeToLowerCamel("___"), ""},
        {ExString::SnakeToLowerCamel(""), ""},
        {ExString::SplitCamelCase("HTTPServerName"), "HTTP Server Name"},
        {ExString::SplitCamelCase("okButton"), "Ok Button"},
        {ExString::SplitCamelCase("ÉtéCafé"), "Été Café"},
    });
}

TEST(ExStringTest, CharacterClassChecks) {
    struct Check {
        const char* text;
        // The first four ask whether the whole text fits the class, while oneByte is true as soon
        // as a single character fits.
        bool hiragana, katakana, zenkaku, both, oneByte;
    };
    // Empty text fails every check. The long vowel mark is accepted within both hiragana and
    // katakana words. Half-width katakana counts as katakana and as one-byte, but not as zenkaku.
    // Mixed kana passes only the combined check. U+0080 still counts as one-byte, U+00A0 does not.
    const Check checks[] = {
        {"", false, false, false, false, false},
        {"ひらがな", true, false, false, true, false},
        {"カタカナ", false, true, true, true, false},
        {"ｶﾀｶﾅ", false, true, false, true, true},
        {"ラーメン", false, true, true, true, false},
        {"らーめん", true, false, false, true, false},
        {"ひらカタ", false, false, false, true, false},
        {"漢字", false, false, false, false, false},
        {"ＡＢＣ", false, false, false, false, false},
        {"abc", false, false, false, false, true},
        {"あa", false, false, false, false, true},
        {"\u0080", false, false, false, false, true},
        {"\u00A0", false, false, false, false, false},
    };
    for (auto& c : checks) {
        EXPECT_EQ(ExString::IsHiragana(c.text), c.hiragana) << c.text;
        EXPECT_EQ(ExString::IsKatakana(c.text), c.katakana) << c.text;
        EXPECT_EQ(ExString::IsZenkakuKatakana(c.text), c.zenkaku) << c.text;
        EXPECT_EQ(ExString::IsHiraganaAndKatakana(c.text), c.both) << c.text;
        EXPECT_EQ(ExString::ContainsOneByteChar(c.text), c.oneByte) << c.text;
    }
}

TEST(ExStringTest, LengthAndContentChecks) {
    // Both bounds are inclusive.
    EXPECT_TRUE(ExString::IsRangeByLength("abc", 1, 3));
    EXPECT_FALSE(ExString::IsRangeByLength("abcd", 1, 3));
    // Empty text is refused even though the minimum is 0. The trimmed variant below does the same
    // with text that consists of spaces only.
    EXPECT_FALSE(ExString::IsRangeByLength("", 0, 3));
    EXPECT_TRUE(ExString::IsRangeByLength("あいう", 3, 3));  // counted in characters, not bytes
    EXPECT_TRUE(ExString::IsRangeByLength("😀", 2, 2));       // two UTF-16 code units
    EXPECT_TRUE(ExString::IsRangeByLengthWithTrim("  abc  ", 3, 3));
    // Trimming has to strip the ideographic space as well as the ASCII one.
    EXPECT_TRUE(ExString::IsRangeByLengthWithTrim("\u3000abc\u3000", 3, 3));
    EXPECT_FALSE(ExString::IsRangeByLengthWithTrim("   ", 0, 3));
    // One listed entry found in the text is enough, and an empty list prohibits nothing.
    EXPECT_TRUE(ExString::ContainsProhibitedCharacter("悪い名前", {"悪", "x"}));
    EXPECT_FALSE(ExString::ContainsProhibitedCharacter("名前", {"悪"}));
    EXPECT_FALSE(ExString::ContainsProhibitedCharacter("名前", {}));
}

TEST(ExStringTest, MailAddress) {
    // The last domain part has a length limit: "info" passes, "museum" is too long and "c" too
    // short. The row with the byte 0xFF is not valid UTF-8 and must give false rather than an
    // exception.
    struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"user@example.com", true},   {"USER.name+tag@EXAMPLE.co.jp", true},
        {"user@example.info", true},  {"user@example.museum", false},
        {"userexample.com", false},   {"", false},
        {"user@@example.com", false}, {"ユーザー@example.com", false},
        {"user@example.c", false},    {"a\xFF@example.com", false},
    };
    for (auto& c : cases) EXPECT_EQ(ExString::IsMailAddress(c.text), c.valid) << c.text;
}

TEST(ExStringTest, Generators) {
    std::string id = ExString::GenerateUniqueID(32);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(
        id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        std::string::npos);
    // With 62 possible characters in 32 places, two equal results are practically impossible, so
    // the comparison does not make the test flaky.
    EXPECT_NE(ExString::GenerateUniqueID(32), ExString::GenerateUniqueID(32));
    EXPECT_EQ(ExString::GenerateNumericChars(8).find_first_not_of("0123456789"), std::string::npos);
    std::string uuid = ExString::GenerateUUID();
    ASSERT_EQ(uuid.size(), 36u);
    // The first group has eight digits, so a hyphen follows at index 8. Index 14 holds the version
    // digit, and 4 marks a random UUID.
    EXPECT_EQ(uuid[8], '-');
    EXPECT_EQ(uuid[14], '4');
    EXPECT_NE(uuid, ExString::GenerateUUID());
    // An unknown type name gives an empty optional, not an exception.
    EXPECT_FALSE(ExString::ToType("NoSuchClass").has_value());
}

}  // namespace
