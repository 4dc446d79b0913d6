/*
 * Checks the number, angle, vector, colour, enum and boolean helpers by passing literal inputs and
 * comparing the results with hand-worked values. Number parsing reports bad input by returning the
 * caller's fallback, or zero in the case that gives none, whereas the colour, enum and boolean
 * conversions throw typed errors. The culture and the random sequence belong to the current
 * TestRuntime, so tests that set the one or draw from the other build a runtime first. Two small
 * helpers compare vectors and colours component by component within a tolerance.
 */
#include "framework/ext/ExNumber.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/CultureInfo.h"
#include "framework/ext/ExBoolean.h"
#include "framework/ext/ExColor.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExMath.h"
#include "framework/ext/ExVector.h"
#include "framework/ext/TextForm.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace sound {
// SoundType counts up from zero, so Voice is 3, which the "D" text check relies on. Sparse mixes
// explicit, implied and out-of-order values: Four follows Three and so is 4, although Ten is
// declared earlier.
VORNEX_ENUM(SoundType, int, None, SE, BGM, Voice)
VORNEX_ENUM(Sparse, int, Minus = -2, Ten = 10, Three = 3, Four, Hex = 0x20)
}  // namespace sound

namespace {

// The second argument is the fallback. The cases pick fallbacks that differ from any digits a
// partial parse would give: "4.2" must yield 7, not 4.
TEST(ExNumberTest, IntegerParsing) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    CultureScope culture("ja-JP");
    EXPECT_EQ(ExNumber::ToInt(" 42 "), 42);
    EXPECT_EQ(ExNumber::ToInt("\t-42\n"), -42);
    EXPECT_EQ(ExNumber::ToInt("+7"), 7);
    EXPECT_EQ(ExNumber::ToInt("4.2", 7), 7);
    // One above the largest int gives zero, the result when no fallback is passed, rather than
    // wrapping to a negative. The next two lines pin both ends of the range as valid.
    EXPECT_EQ(ExNumber::ToInt("2147483648"), 0);
    EXPECT_EQ(ExNumber::ToInt("2147483647"), 2147483647);
    EXPECT_EQ(ExNumber::ToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ExNumber::ToInt(static_cast<const char*>(nullptr), -1), -1);
    EXPECT_EQ(ExNumber::ToInt("", 3), 3);
    // Even under a culture that groups with commas, integers take no group separator. A hex prefix
    // and a gap between sign and digits are refused as well.
    EXPECT_EQ(ExNumber::ToInt("1,000", 3), 3);
    EXPECT_EQ(ExNumber::ToInt("0x10", 3), 3);
    EXPECT_EQ(ExNumber::ToInt("- 1", 3), 3);
    // Too long even for 64 bits, so overflow has to be noticed while digits are read, not by
    // narrowing a wider result afterwards.
    EXPECT_EQ(ExNumber::ToInt("99999999999999999999999", 3), 3);
    EXPECT_EQ(ExNumber::ToLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ExNumber::ToLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ExNumber::ToLong("9223372036854775808", 5), 5);
    EXPECT_EQ(ExNumber::ToByte("255"), 255);
    // A byte accepts 0 to 255. Values just outside give the fallback instead of being cut to eight
    // bits, which would turn 256 into 0 and -1 into 255.
    EXPECT_EQ(ExNumber::ToByte("256", 1), 1);
    EXPECT_EQ(ExNumber::ToByte("-1", 1), 1);
}

// The same characters change meaning with the culture: a comma groups digits under ja-JP and marks
// the decimals under de-DE.
TEST(ExNumberTest, FloatParsingFollowsTheCulture) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    {
        CultureScope culture("ja-JP");
        EXPECT_DOUBLE_EQ(ExNumber::ToDouble("1,234.5"), 1234.5);
        EXPECT_DOUBLE_EQ(ExNumber::ToDouble(" -1.5e3 "), -1500);
        EXPECT_DOUBLE_EQ(ExNumber::ToDouble(".5"), 0.5);
        EXPECT_FLOAT_EQ(ExNumber::ToFloat("0.1"), 0.1f);
        EXPECT_EQ(ExNumber::ToDouble("1.5x", 9), 9);
        EXPECT_EQ(ExNumber::ToDouble("e5", 9), 9);
        EXPECT_EQ(ExNumber::ToDouble("1e", 9), 9);
        // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so a plain cast
        // from double would give infinity instead of the fallback.
        EXPECT_EQ(ExNumber::ToFloat("1e39", 9), 9);    // outside float's range
        EXPECT_EQ(ExNumber::ToDouble("1e309", 9), 9);  // outside double's range
        // Too small is not an error: the value underflows to zero and the fallback is not used.
        EXPECT_EQ(ExNumber::ToDouble("1e-400", 9), 0);
        EXPECT_TRUE(std::isinf(ExNumber::ToDouble("-Infinity")));
    }
    CultureScope german("de-DE");
    // The dot now groups and the comma starts the fraction, so this is the same number as
    // "1,234.5" above.
    EXPECT_DOUBLE_EQ(ExNumber::ToDouble("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ExNumber::ToDouble("12,5"), 12.5);
    EXPECT_EQ(ExNumber::ToInt("42"), 42);
}

// Each runtime starts with the default culture; a culture set in one never reaches another,
// and without a runtime the default holds and nothing can change it.
TEST(CultureInfoTest, TheCultureBelongsToItsRuntime) {
    // These two checks must run before a runtime is built, since they cover the state without one.
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "ja-JP");
    EXPECT_THROW(CultureInfo::SetCurrentCulture("de-DE"), std::logic_error);
    {
        tarvik_test::TestRuntime first;
        CultureInfo::SetCurrentCulture("de-DE");
        EXPECT_DOUBLE_EQ(ExNumber::ToDouble("12,5"), 12.5);
        {
            // Built while the outer runtime is alive, so it becomes the current one. When it goes,
            // the outer runtime must be current again with its own de-DE intact, not fr-FR.
            tarvik_test::TestRuntime inner;
            EXPECT_EQ(CultureInfo::CurrentCulture().name, "ja-JP");
            CultureInfo::SetCurrentCulture("fr-FR");
        }
        EXPECT_EQ(CultureInfo::CurrentCulture().name, "de-DE");
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "ja-JP");
    tarvik_test::TestRuntime second;
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "ja-JP");
    EXPECT_DOUBLE_EQ(ExNumber::ToDouble("1,234.5"), 1234.5);
}

TEST(ExNumberTest, Parity) {
    EXPECT_TRUE(ExNumber::IsEven(0));
    // In C++ -3 % 2 is -1, so a test for a remainder equal to 1 would miss negative odd numbers.
    EXPECT_TRUE(ExNumber::IsOdd(-3));
    EXPECT_FALSE(ExNumber::IsEven(-3));
    // INT32_MIN has no positive counterpart in int, so parity must not be found by negating the
    // value first.
    EXPECT_TRUE(ExNumber::IsEven(INT32_MIN));
}

TEST(ExMathTest, UnitsAndDecibels) {
    EXPECT_FLOAT_EQ(ExMath::ToAngle(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(ExMath::ToRadian(180), 3.1415927f);
    // Arc length for radius 2 and 90 degrees: 2 * pi * 2 * 90 / 360 = pi.
    EXPECT_FLOAT_EQ(ExMath::LengthOfCircumference(2, 90), 3.1415927f);
    // Decibels are 20 * log10(volume) held between -80 and 0. Thus 0.5 gives -6.0206, 2 would give
    // about +6 but stops at 0, and 1e-9 would give -180 but stops at -80. Zero, whose logarithm is
    // minus infinity, also gives -80.
    EXPECT_EQ(ExMath::ToDecibel(0), -80);
    EXPECT_NEAR(ExMath::ToDecibel(0.5f), -6.0206f, 1e-4f);
    EXPECT_EQ(ExMath::ToDecibel(1), 0);
    EXPECT_EQ(ExMath::ToDecibel(2), 0);
    EXPECT_EQ(ExMath::ToDecibel(1e-9f), -80);
}

// An absolute tolerance is used because rotations leave tiny residues where the exact answer is
// zero.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ExVectorTest, Arithmetic) {
    tarvik_test::TestRuntime runtime;  // GetAround draws from the runtime's random sequence
    ExpectVector(ExVector::ProductOneToOne({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    // The distance is squared: 3 * 3 + 4 * 4 = 25, not 5. The 2D form works on x and z and ignores
    // the height difference of 5.
    EXPECT_EQ(ExVector::GetDistance({0, 0, 0}, {3, 4, 0}), 25);
    EXPECT_EQ(ExVector::GetDistance2D({0, 5, 0}, {3, 0, 4}), 25);
    ExpectVector(ExVector::GetTowardNormalizedVector({1, 1, 1}, {1, 1, 3}), {0, 0, 1});
    // Equal points have no direction, and the result is the zero vector rather than a division by
    // zero length.
    ExpectVector(ExVector::GetTowardNormalizedVector({1, 1, 1}, {1, 1, 1}), {0, 0, 0});
    // Dropping y leaves (3, 0, 4), of length 5, which is then normalised to (0.6, 0, 0.8).
    ExpectVector(ExVector::SuppressY({3, 9, 4}), {0.6f, 0, 0.8f});
    EXPECT_NEAR(ExVector::GetAngle({1, 0, 0}, {0, 1, 0}), 90, 1e-4);
    EXPECT_NEAR(ExVector::GetAngle({1, 0, 0}, {-2, 0, 0}), 180, 1e-4);
    EXPECT_EQ(ExVector::GetAngle({0, 0, 0}, {1, 0, 0}), 0);
    ExpectVector(ExVector::Rotation(Vector3{1, 0, 0}, 0, 90, 0), {0, 0, -1});
    ExpectVector(ExVector::Rotation(Vector3{0, 1, 0}, Vector3{1, 0, 0}, 90), {0, 1, 0});
    ExpectVector(ExVector::Rotation(Vector3{2, 0, 0}, Vector3{1, 0, 0}, 90), {1, 0, 0});
    // Positive angles turn clockwise here: up becomes right.
    Vector2 r = ExVector::RotateVector({0, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-6f);
    EXPECT_NEAR(r.y, 0, 1e-6f);
    EXPECT_TRUE(ExVector::IsUniform({2, 2, 2}));
    EXPECT_FALSE(ExVector::IsUniform({2, 2, 2.1f}));
    // The axis passes through the origin and need not have unit length. Normalised, it gives a
    // projection of 4; using (0, 2, 0) as it stands would give 16.
    ExpectVector(ExVector::NearestPointOnAxis({0, 2, 0}, {3, 4, 5}), {0, 4, 0});
    // The line runs along x through (0, 1, 0). The point lies 3 along it, so the foot is (0, 1, 0)
    // + 3 * (1, 0, 0).
    ExpectVector(ExVector::NearestPointOnLine({1, 0, 0}, {3, 4, 0}, {0, 1, 0}, true), {3, 1, 0});
    // The points are random, so the loop checks what holds for any draw: radius 5, seen as a
    // squared distance of 25, and the centre's height.
    for (int i = 0; i < 100; ++i) {
        Vector3 p = ExVector::GetAround({1, 2, 3}, 5);
        EXPECT_NEAR(ExVector::GetDistance(p, {1, 2, 3}), 25, 1e-3);
        EXPECT_FLOAT_EQ(p.y, 2);
    }
}

// Only segments that pass through each other count, as the first pair does at (1, 1).
TEST(ExVectorTest, CrossLineCheck2D) {
    EXPECT_TRUE(ExVector::CrossLineCheck2D({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(ExVector::CrossLineCheck2D({0, 0}, {1, 1}, {1, 1}, {2, 0}));  // touching
    EXPECT_FALSE(ExVector::CrossLineCheck2D({0, 0}, {1, 0}, {2, 0}, {3, 0}));  // collinear
    // The infinite lines would meet at (1.5, 1.5), but that lies beyond the end of both segments.
    EXPECT_FALSE(ExVector::CrossLineCheck2D({0, 0}, {1, 1}, {3, 0}, {2, 1}));
}

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Six hex digits give alpha 1, eight carry alpha last, and nine characters are read as the first
// six. Lighter and Darker keep alpha, and Darker does not clamp: 0.5 becomes -0.4. WithBrightness
// scales the channels together, so brightness 0.4 brought to 0.2 halves each one; black has no
// ratios to scale and turns to an even grey or white.
TEST(ExColorTest, Conversions) {
    struct {
        Color actual, expected;
    } cases[] = {
        {ExColor::RGBToColor(255, 0, 51), {1, 0, 0.2f, 1}},
        {ExColor::HexToColor("#FF000080"), {1, 0, 0, 128 / 255.0f}},
        {ExColor::HexToColor("0x00FF00"), {0, 1, 0, 1}},
        {ExColor::HexToColor("ff8000"), {1, 128 / 255.0f, 0, 1}},
        {ExColor::HexToColor("ff8000123"), {1, 128 / 255.0f, 0, 1}},  // beyond six, not eight
        {ExColor::Lighter({0.5f, 0.5f, 0.5f, 0.3f}), {0.5625f, 0.5625f, 0.5625f, 0.3f}},
        {ExColor::Darker({1, 0.5f, 0.95f, 1}), {0.1f, -0.4f, 0.05f, 1}},
        {ExColor::WithBrightness({0, 0, 0, 0.5f}, 2), {1, 1, 1, 0.5f}},
        {ExColor::WithBrightness({0.2f, 0.4f, 0.6f, 1}, 0.2f), {0.1f, 0.2f, 0.3f, 1}},
        {ExColor::Opaque({0.1f, 0.2f, 0.3f, 0}), {0.1f, 0.2f, 0.3f, 1}},
        {ExColor::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 1.5f), {0.1f, 0.2f, 0.3f, 1}},
        {ExColor::WithAlpha({0.1f, 0.2f, 0.3f, 1}, -1), {0.1f, 0.2f, 0.3f, 0}},
    };
    for (auto& c : cases) ExpectColor(c.actual, c.expected);
    EXPECT_FLOAT_EQ(ExColor::Brightness({0.3f, 0.6f, 0.9f, 1}), 0.6f);
    // Two channels at 0.5 with no blue still pass, while green at 0.4 fails, so the test does not
    // ask each channel to be near 1. Black is far stricter: 0.001 in one channel already fails.
    EXPECT_TRUE(ExColor::IsApproximatelyWhite({0.5f, 0.5f, 0, 1}));
    EXPECT_FALSE(ExColor::IsApproximatelyWhite({0.5f, 0.4f, 0, 1}));
    EXPECT_TRUE(ExColor::IsApproximatelyBlack({0, 0, 0, 1}));
    EXPECT_FALSE(ExColor::IsApproximatelyBlack({0.001f, 0, 0, 1}));
    // Too few digits, a character that is not hex and a null pointer raise three different error
    // types, so callers can tell them apart.
    EXPECT_THROW(ExColor::HexToColor("#FFF"), ArgumentOutOfRangeError);
    EXPECT_THROW(ExColor::HexToColor("GG0000"), FormatError);
    EXPECT_THROW(ExColor::HexToColor(static_cast<const char*>(nullptr)), ArgumentNullError);
}

TEST(ExEnumTest, ValuesNamesAndParsing) {
    using sound::SoundType;
    using sound::Sparse;
    EXPECT_EQ(ExEnum::ToNameList<SoundType>(),
              (std::vector<std::string>{"None", "SE", "BGM", "Voice"}));
    // The list is ordered by value, -2, 3, 4, 10, 32, and not by declaration, where Ten comes
    // before Three.
    EXPECT_EQ(ExEnum::ToList<Sparse>(),
              (std::vector<Sparse>{Sparse::Minus, Sparse::Three, Sparse::Four, Sparse::Ten,
                                   Sparse::Hex}));
    EXPECT_EQ(static_cast<int>(Sparse::Four), 4);
    EXPECT_EQ(ExEnum::ToEnum<SoundType>("BGM"), SoundType::BGM);
    // Names match by exact case unless the second argument asks otherwise.
    EXPECT_THROW(ExEnum::ToEnum<SoundType>("se"), ArgumentError);
    EXPECT_EQ(ExEnum::ToEnum<SoundType>("se", true), SoundType::SE);
    EXPECT_THROW(ExEnum::ToEnum<SoundType>(static_cast<const char*>(nullptr)), ArgumentNullError);
    EXPECT_EQ(TextOf(SoundType::Voice), "Voice");
    EXPECT_EQ(TextOf(SoundType::Voice, "D"), "3");
}

TEST(ExBooleanTest, ToBoolean) {
    // Empty and null text mean false, while other text that is not a spelling of true or false
    // throws, numbers included.
    EXPECT_FALSE(ExBoolean::ToBoolean(""));
    EXPECT_FALSE(ExBoolean::ToBoolean(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ExBoolean::ToBoolean("True"));
    EXPECT_TRUE(ExBoolean::ToBoolean("  tRUE "));
    EXPECT_FALSE(ExBoolean::ToBoolean("FALSE"));
    EXPECT_THROW(ExBoolean::ToBoolean("1"), FormatError);
    EXPECT_THROW(ExBoolean::ToBoolean("yes"), FormatError);
}

}  // namespace
