/*
 * Checks the JSON layer from text to typed objects and back. Json::Parse turns text into a
 * JsonValue tree, JsonConvert turns single values into C++ types, FieldTable applies conversions
 * to an object's fields by key, and Json::Write and JsonWriter turn values back into text. Many
 * tests run a table of cases through one of these stages, with a trace or message naming the
 * failing row. Errors are part of the contract: parse errors are checked for their position and
 * conversion errors for their reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"
#include "engine/json/JsonConvert.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/ReactivePropertyCodec.h"

using engine::Json;
using engine::JsonKind;
using engine::JsonValue;

namespace {

struct NumberCase {
    const char* text;
    JsonKind kind;
    double value;
};

TEST(JsonParse, NumbersReadIntoTheRightKind) {
    // A fraction or an exponent makes a number a Double even when it is whole, as with 12.0 and
    // 1e5. Plain digits stay Integer up to the 64-bit limits.
    const NumberCase cases[] = {
        {"0", JsonKind::Integer, 0},
        {"-12", JsonKind::Integer, -12},
        {"9223372036854775807", JsonKind::Integer, 9223372036854775807.0},
        {"-9223372036854775808", JsonKind::Integer, -9223372036854775808.0},
        {"2.5", JsonKind::Double, 2.5},
        {"12.0", JsonKind::Double, 12.0},
        {"1e5", JsonKind::Double, 1e5},
        {"-3E-2", JsonKind::Double, -0.03},
        // Beyond 64 bits: a double of the right magnitude, never 0.
        {"9223372036854775808", JsonKind::Double, 9223372036854775808.0},
        {"-9223372036854775809", JsonKind::Double, -9223372036854775809.0},
        {"123456789012345678901234567890", JsonKind::Double, 1.2345678901234568e29},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = Json::Parse(c.text);
        ASSERT_EQ(v.Kind(), c.kind);
        if (c.kind == JsonKind::Integer)
            EXPECT_EQ(static_cast<double>(v.AsInteger()), c.value);
        else
            EXPECT_DOUBLE_EQ(v.AsDouble(), c.value);
    }
    // As a double, 9223372036854775807 rounds up to 2^63, so the table cannot notice a result that
    // is off by one. The two limits are compared again here as integers.
    EXPECT_EQ(Json::Parse("9223372036854775807").AsInteger(), INT64_MAX);
    EXPECT_EQ(Json::Parse("-9223372036854775808").AsInteger(), INT64_MIN);
}

// Accepted texts and what they read as (written back compactly), and texts refused.
TEST(JsonParse, AcceptsAndRefusesAsTheGrammarSays) {
    const std::pair<const char*, const char*> accepted[] = {
        {"[]", "[]"},
        {" \t\r\n{} ", "{}"},
        {"[null,true,false]", "[null,true,false]"},
        {R"(["\u00e9\ud83d\ude00\n\"\\\/"])", "[\"\xC3\xA9\xF0\x9F\x98\x80\\n\\\"\\\\/\"]"},
        {"[\"\xE6\x97\xA5\xE6\x9C\xAC\"]", "[\"\xE6\x97\xA5\xE6\x9C\xAC\"]"},
        {"[-0]", "[0]"},
        {"[1E2,1e-2,-1.5e+3]", "[100.0,0.01,-1500.0]"},
        {"[18446744073709551615]", "[18446744073709551616.0]"},
        {"[123456789012345678901234567890]", "[1.2345678901234568e+29]"},
        {"\xEF\xBB\xBF[1]", "[1]"},
        {R"({"a":{"b":[{}]}})", R"({"a":{"b":[{}]}})"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
    };
    for (auto& [text, written] : accepted) {
        SCOPED_TRACE(text);
        JsonValue v;
        ASSERT_NO_THROW(v = Json::Parse(text));
        EXPECT_EQ(Json::Write(v), written);
    }
    // The malformed UTF-8 rows hold a sequence cut short (C3), an encoded surrogate (ED A0 80), a
    // five-byte lead (F8) and an overlong form (C0 AF). A second value or stray text after the
    // first is refused too.
    const char* refused[] = {
        "",
        " ",
        "[",
        "]",
        "[1,]",
        "[,1]",
        "{\"a\"}",
        "{\"a\":}",
        "{a:1}",
        "{'a':1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[1e]",
        "[0x10]",
        "[NaN]",
        "[Infinity]",
        "[-]",
        "[tru]",
        "[True]",
        "[nul]",
        "[\"a\nb\"]",
        "[\"\\x\"]",
        "[\"\\u12\"]",
        "[\"abc]",
        "[\"\xC3\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF8\x88\x80\x80\x80\"]",
        "[\"\xC0\xAF\"]",
        "[1] [2]",
        "{} x",
        "[1]\xFF",
        "\xFF",
    };
    for (auto* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Parse(text), engine::JsonParseError);
    }
    // Depth: the limit itself parses, one more is an error with its position.
    auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_NO_THROW(Json::Parse(nested(Json::kMaxDepth)));
    // A number inside the deepest array adds no level of its own: the limit counts nested arrays,
    // not the values in them.
    EXPECT_NO_THROW(
        Json::Parse(std::string(Json::kMaxDepth, '[') + "1" + std::string(Json::kMaxDepth, ']')));
    try {
        Json::Parse(nested(Json::kMaxDepth + 1));
        ADD_FAILURE() << "parsed";
    } catch (const engine::JsonParseError& e) {
        // Offsets start at 0, so the bracket that goes one past the limit is the byte numbered
        // kMaxDepth.
        EXPECT_EQ(e.Byte(), Json::kMaxDepth);
    }
}

TEST(JsonParse, ModelKeepsKeyOrderAndKinds) {
    auto v = Json::Parse(R"( {"b": [1, "x", true, null], "a": {"z": false}, "c": 1.5} )");
    auto dict = v.AsDict();
    ASSERT_TRUE(dict);
    std::vector<std::string> keys;
    for (auto& [k, _] : *dict) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    auto list = dict->At("b").AsList();
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[1].AsString(), "x");
    EXPECT_TRUE((*list)[2].AsBool());
    EXPECT_TRUE((*list)[3].IsNull());
    EXPECT_FALSE(dict->At("a").AsDict()->At("z").AsBool());
    // Asking a number for its list gives an empty pointer instead of throwing.
    EXPECT_FALSE(dict->At("c").AsList());
}

TEST(JsonParse, DuplicateKeyKeepsFirstPlaceAndLastValue) {
    auto d = Json::Parse(R"({"a":1,"b":2,"a":3})").AsDict();
    EXPECT_EQ(Json::Write(JsonValue(d)), R"({"a":3,"b":2})");
}

TEST(JsonParse, DictionariesOfEverySizeFindSetAndEraseAlike) {
    // With 63, 64 and 65 side by side, a lookup that changed its method around that size would
    // have to agree on both sides of the change.
    for (int n : {3, 20, 63, 64, 65, 300}) {
        SCOPED_TRACE(n);
        std::string json = "{";
        // Each entry ends in a comma, so the repeated k0 can follow without breaking the syntax.
        for (int i = 0; i < n; ++i)
            json += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        json += "\"k0\":-1}";  // a repeated key keeps its place and takes the last value
        auto dict = Json::Parse(json).AsDict();
        ASSERT_EQ(dict->size(), static_cast<std::size_t>(n));
        EXPECT_EQ(dict->begin()->first, "k0");
        EXPECT_EQ(dict->At("k0").AsInteger(), -1);
        for (int i = 1; i < n; ++i) ASSERT_EQ(dict->At("k" + std::to_string(i)).AsInteger(), i);
        EXPECT_FALSE(dict->Contains("k" + std::to_string(n)));
        auto middle = "k" + std::to_string(n / 2);
        EXPECT_TRUE(dict->Erase(middle));
        EXPECT_FALSE(dict->Contains(middle));
        // The last key stands behind the erased one, so this fails if erasing leaves later lookups
        // pointing at the wrong entry.
        EXPECT_EQ(dict->At("k" + std::to_string(n - 1)).AsInteger(), n - 1);
        dict->Set(middle, 5);
        // Erasing gave up the old place, so a key set again goes to the end. With n = 3 the order
        // is now k0, k2, k1.
        EXPECT_EQ((dict->end() - 1)->first, middle);
        EXPECT_EQ(dict->At(middle).AsInteger(), 5);
    }
}

TEST(JsonParse, MalformedTextIsRejectedWithItsPosition) {
    struct Case {
        const char* text;
        std::size_t line, column;
    };
    const Case cases[] = {
        {"{\"a\": x}", 1, 7},  {"{\"a\": 1,\n  \"b\" 2}", 2, 7}, {"[1, 2", 1, 6}, {"", 1, 1},
        {"{} trailing", 1, 6}, {"\"unterminated", 1, 14},        {"[01]", 1, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Json::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const engine::JsonParseError& e) {
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_EQ(e.Column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos);
        }
    }
}

TEST(JsonParse, ANulByteIsRefusedWhereItStands) {
    using namespace std::string_literals;
    struct Case {
        // A std::string carries its length, where a const char* would end at the first NUL and
        // hide it from the parser.
        std::string text;
        std::size_t byte;
    };
    const Case cases[] = {
        {"[1]\0garbage"s, 3}, {"\0"s, 0}, {"[1,\0 2]"s, 3}, {"\"a\0b\""s, 2}, {"{} \0"s, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.byte);
        try {
            Json::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const engine::JsonParseError& e) {
            EXPECT_EQ(e.Byte(), c.byte) << e.what();
            EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
        }
    }
}

TEST(JsonParse, DeepNestingIsAnErrorNotACrash) {
    // What matters is that the parser throws here and does not recurse until the stack runs out.
    std::string deep(100000, '[');
    EXPECT_THROW(Json::Parse(deep), engine::JsonParseError);
    std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_NO_THROW(Json::Parse(ok));
}

TEST(JsonWrite, CompactKeepsOrderAndRoundTrips) {
    const char* text =
        R"({"z":1,"a":[true,false,null],"t":"q\"\\\n\u0001日本","d":2.5,"e":12.0,"n":-9223372036854775808,"o":{}})";
    auto v = Json::Parse(text);
    EXPECT_EQ(Json::Write(v), text);
    EXPECT_EQ(Json::Parse(Json::Write(v)), v);
}

TEST(JsonWrite, PrettyPrintParsesBackEqual) {
    auto v = Json::Parse(R"({"data":[{"id":1},{"id":2}],"e":[]})");
    auto pretty = Json::Write(v, true);
    EXPECT_NE(pretty.find("\n    \"data\": ["), std::string::npos) << pretty;
    EXPECT_EQ(Json::Parse(pretty), v);
}

TEST(JsonWrite, RefusesWhatCannotBeReadBack) {
    // JSON has no notation for NaN, and the parser refuses strings that are not valid UTF-8, so
    // the writer throws and does not produce such text.
    EXPECT_THROW(Json::Write(JsonValue(std::nan(""))), std::invalid_argument);
    EXPECT_THROW(Json::Write(JsonValue(std::string("\xff"))), std::invalid_argument);
    EXPECT_THROW(Json::Write(JsonValue(std::string("\xc0\x80"))), std::invalid_argument);
}

// The offset of the first bad byte, past valid text of every sequence length; long texts
// so the vector check sees whole blocks before and after the fault.
TEST(JsonWrite, InvalidUtf8AtFindsTheFirstBadByte) {
    const std::string valid = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // 1, 2, 3 and 4 bytes
    // valid is 1 + 2 + 3 + 4 = 10 bytes long, so lead has 10 + 70 + 10 = 90 bytes and a fault
    // placed after it must be reported at offset 90.
    const std::string lead = valid + std::string(70, 'x') + valid;
    const std::pair<std::string, const char*> bad[] = {
        {"\xFF", "a byte no sequence starts with"}, {"\x80", "a lone continuation byte"},
        {"\xC3", "a sequence cut short"},           {"\xE6\x97", "a longer sequence cut short"},
        {"\xC0\xAF", "an overlong form"},           {"\xED\xA0\x80", "a surrogate"},
        {"\xF4\x90\x80\x80", "beyond U+10FFFF"},
    };
    EXPECT_EQ(engine::JsonWriter::InvalidUtf8At(""), std::string::npos);
    EXPECT_EQ(engine::JsonWriter::InvalidUtf8At(lead + valid), std::string::npos);
    for (auto& [fault, what] : bad) {
        EXPECT_EQ(engine::JsonWriter::InvalidUtf8At(fault), 0u) << what;
        // A sequence cut short is followed here by the letter a, which is valid by itself. The
        // offset must name the lead byte of the broken sequence, not the a where it breaks off.
        EXPECT_EQ(engine::JsonWriter::InvalidUtf8At(lead + fault + valid), lead.size()) << what;
        EXPECT_EQ(engine::JsonWriter::InvalidUtf8At(lead + fault), lead.size())
            << what << ", at the end";
    }
}

TEST(JsonValueText, TextFormMatchesThePlatformsNumberText) {
    // This is not the JSON form: 12.0 gives "12" here but "12.0" from Json::Write, and true gives
    // "True". Exponents carry a sign and at least two digits, as in 1E-07.
    const std::pair<JsonValue, const char*> cases[] = {
        {JsonValue(12.0), "12"},       {JsonValue(7.5), "7.5"},
        {JsonValue(1e20), "1E+20"},    {JsonValue(1e-7), "1E-07"},
        {JsonValue(0.0001), "0.0001"}, {JsonValue(true), "True"},
        {JsonValue(false), "False"},   {JsonValue(-42), "-42"},
        {JsonValue("x y"), "x y"},     {JsonValue(123456789012345.0), "123456789012345"},
    };
    for (auto& [v, text] : cases) EXPECT_EQ(v.TextForm(), text);
    EXPECT_FALSE(JsonValue().TextForm().has_value());
}

TEST(JsonValueText, AFloatReadsAsItsOwnShortestDecimal) {
    // Widened to double, 0.1f is about 0.100000001490116, so the value has to remember that it
    // came from a float to print "0.1".
    EXPECT_EQ(JsonValue(0.1f).TextForm(), "0.1");
    EXPECT_EQ(JsonValue(3.4028235e38f).TextForm(), "3.4028235E+38");
    EXPECT_EQ(engine::JsonConvert::ToFloat(JsonValue(0.1f)), 0.1f);
    // 2^24 + 1 has no float of its own; the literal is already 16777216 on both sides.
    EXPECT_EQ(engine::JsonConvert::ToFloat(JsonValue(16777217.0f)), 16777217.0f);
    EXPECT_TRUE(std::isinf(JsonValue(INFINITY).AsDouble()));
}

TEST(JsonParse, LeadingValueIgnoresWhatFollowsIt) {
    auto v = Json::ParseLeading(std::string(R"({"data":[1]})") + "\0\0 trailing ]}");
    EXPECT_EQ(v.AsDict()->At("data").AsList()->size(), 1u);
    EXPECT_THROW(Json::Parse(R"({"data":[1]} x)"), engine::JsonParseError);
    // ParseLeading still needs one whole value: a value cut short or an empty text is an error.
    EXPECT_THROW(Json::ParseLeading(R"({"data":[1)"), engine::JsonParseError);
    EXPECT_THROW(Json::ParseLeading(""), engine::JsonParseError);
}

TEST(JsonConvert, StandardConversions) {
    using C = engine::JsonConvert;
    EXPECT_EQ(C::ToInt64(JsonValue("12")), 12);
    EXPECT_EQ(C::ToInt64(JsonValue(" -12 ")), -12);
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(C::ToInt64(JsonValue(2.5)), 2);
    EXPECT_EQ(C::ToInt64(JsonValue(3.5)), 4);
    EXPECT_EQ(C::ToInt64(JsonValue(-2.5)), -2);
    EXPECT_EQ(C::ToInt32(JsonValue(true)), 1);
    EXPECT_TRUE(C::ToBool(JsonValue(1)));
    EXPECT_TRUE(C::ToBool(JsonValue("true")));
    EXPECT_FALSE(C::ToBool(JsonValue(" FALSE ")));
    EXPECT_FLOAT_EQ(C::ToFloat(JsonValue("2.25")), 2.25f);
    EXPECT_EQ(C::ToText(JsonValue(5)), "5");
    EXPECT_FALSE(C::ToText(JsonValue()).has_value());

    using R = engine::JsonConvertError::Reason;
    // Runs f and returns the reason of its conversion error. If nothing is thrown it records a
    // failure first, so the Format it then returns cannot pass unnoticed.
    auto reason = [](auto f) {
        try {
            f();
        } catch (const engine::JsonConvertError& e) {
            return e.GetReason();
        }
        ADD_FAILURE() << "no error";
        return R::Format;
    };
    EXPECT_EQ(reason([] { C::ToBool(JsonValue("yes")); }), R::Format);
    EXPECT_EQ(reason([] { C::ToInt32(JsonValue(int64_t{1} << 31)); }), R::Overflow);
    EXPECT_EQ(reason([] { C::ToInt32(JsonValue("99999999999")); }), R::Overflow);
    EXPECT_EQ(reason([] { C::ToInt64(JsonValue(1e19)); }), R::Overflow);
    EXPECT_EQ(reason([] { C::ToInt64(JsonValue(std::nan(""))); }), R::Overflow);
    EXPECT_EQ(reason([] { C::ToInt64(JsonValue()); }), R::Null);
    // Text must spell an integer. Only numeric values are rounded, so 2.5 converts above but "1.5"
    // does not.
    EXPECT_EQ(reason([] { C::ToInt64(JsonValue("1.5")); }), R::Format);
    EXPECT_EQ(reason([] { C::ToText(JsonValue(engine::JsonList{})); }), R::InvalidCast);
    EXPECT_EQ(C::ToInt64(JsonValue("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(reason([] { C::ToInt64(JsonValue("9223372036854775808")); }), R::Overflow);
    EXPECT_EQ(reason([] { C::ToFloat(JsonValue(1e300)); }), R::Overflow);
}

TEST(JsonConvert, ValuesNoFileCouldHoldAreRefusedAtBinding) {
    using C = engine::JsonConvert;
    using R = engine::JsonConvertError::Reason;
    struct Case {
        const char* what;
        std::function<void()> bind;
        R reason;
    };
    // The reason depends on where the value came from. The words NaN and Infinity as text are not
    // numbers and give Format, while a NaN or infinity already held as a number gives Overflow, as
    // does 1e39, which is beyond the largest float of about 3.4e38. Text must also be whole UTF-8,
    // or binding it fails with Format.
    const Case cases[] = {
        {"float from 1e39", [] { C::ToFloat(Json::Parse("1e39")); }, R::Overflow},
        {"float from -1e39", [] { C::ToFloat(Json::Parse("-1e39")); }, R::Overflow},
        {"float from text 1e39", [] { C::ToFloat(JsonValue("1e39")); }, R::Overflow},
        {"double from NaN", [] { C::ToDouble(JsonValue("NaN")); }, R::Format},
        {"double from Infinity", [] { C::ToDouble(JsonValue("Infinity")); }, R::Format},
        {"float from -Infinity", [] { C::ToFloat(JsonValue("-Infinity")); }, R::Format},
        {"double from a NaN value", [] { C::ToDouble(JsonValue(std::nan(""))); }, R::Overflow},
        {"float from an infinite value", [] { C::ToFloat(JsonValue(INFINITY)); }, R::Overflow},
        {"text cut inside a character", [] { C::ToText(JsonValue("\xE3\x81")); }, R::Format},
        {"text with a lone continuation byte", [] { C::ToText(JsonValue("a\x80")); }, R::Format},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.bind();
            ADD_FAILURE() << "bound";
        } catch (const engine::JsonConvertError& e) {
            EXPECT_EQ(e.GetReason(), c.reason) << e.what();
        }
    }
    // The largest float and whole texts still bind.
    EXPECT_EQ(C::ToFloat(Json::Parse("3.4028234663852886e38")), 3.4028234663852886e38f);
    EXPECT_EQ(C::ToText(JsonValue("\xE3\x81\x82")), "\xE3\x81\x82");
    EXPECT_FALSE(C::TryParseDouble("NaN").has_value());
}

enum class Colour : std::int32_t { Red = 1, Blue = 2 };

class Sample {
public:
    std::int64_t Id() const { return id; }
    // The table is built on the first call and shared from then on. The order of its entries is
    // the order of writing, whatever the order of the keys in the JSON. An unstored field can be
    // bound but is left out when writing.
    static const engine::FieldTable<Sample>& Fields() {
        static const engine::FieldTable<Sample> table{
            ENGINE_FIELD(Sample, id),     ENGINE_FIELD(Sample, name),
            ENGINE_FIELD(Sample, ratio),  ENGINE_FIELD(Sample, colour),
            ENGINE_FIELD(Sample, extra),  ENGINE_UNSTORED_FIELD(Sample, cache),
            ENGINE_FIELD(Sample, enable),
        };
        return table;
    }
    std::int64_t id = 0;
    std::optional<std::string> name;
    float ratio = 0;
    Colour colour = Colour::Red;
    engine::JsonListPtr extra;
    std::int32_t cache = 0;
    bool enable = true;
};

TEST(FieldTable, BindsByExactNameAndWritesStoredFieldsInOrder) {
    Sample s;
    auto values =
        Json::Parse(
            R"({"enable":false,"Id":9,"id":5,"colour":2,"unknown":1,"ratio":0.1,"extra":[1],"cache":3})")
            .AsDict();
    Sample::Fields().Bind(s, *values);
    EXPECT_EQ(s.id, 5);
    EXPECT_EQ(s.colour, Colour::Blue);
    EXPECT_EQ(s.cache, 3);
    EXPECT_EQ(s.extra, values->At("extra").AsList());  // the very list
    engine::JsonWriter w;
    Sample::Fields().WriteStored(s, w);
    // cache and extra were bound but are not written, while the unset name goes out as null.
    // colour is written as its number, and ratio as 0.1 and not with the longer digits of its
    // double.
    EXPECT_EQ(w.Text(), R"({"id":5,"name":null,"ratio":0.1,"colour":2,"enable":false})");
}

struct Reactive {
    std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> level, rank;
    std::shared_ptr<engine::rx::ReactiveProperty<std::string>> name;
    std::shared_ptr<engine::rx::ReactiveProperty<bool>> flag;
    std::shared_ptr<engine::rx::ReactiveProperty<float>> rate;
    static const engine::FieldTable<Reactive>& Fields() {
        static const engine::FieldTable<Reactive> table{
            ENGINE_FIELD(Reactive, level), ENGINE_FIELD(Reactive, rank),
            ENGINE_FIELD(Reactive, name),  ENGINE_FIELD(Reactive, flag),
            ENGINE_FIELD(Reactive, rate),
        };
        return table;
    }
};

TEST(FieldTable, ReactivePropertyColumnsParseTheValuesText) {
    Reactive r;
    // Each value is turned into its text form and then parsed as the property's type: true becomes
    // "True" for the string, and " false " is trimmed for the flag. The pointers in r start out
    // null, so binding also creates the property objects.
    Reactive::Fields().Bind(
        r, *Json::Parse(R"({"level":"12","rank":3,"name":true,"flag":" false ","rate":0.5})")
                .AsDict());
    EXPECT_EQ(r.level->Value(), 12);
    EXPECT_EQ(r.rank->Value(), 3);
    EXPECT_NE(r.level, r.rank);  // one property object per column
    EXPECT_EQ(r.name->Value(), "True");
    EXPECT_FALSE(r.flag->Value());
    EXPECT_EQ(r.rate->Value(), 0.5f);
    EXPECT_FALSE(Reactive::Fields().Find("level")->stored);

    using Reason = engine::JsonConvertError::Reason;
    // Going through text is stricter than JsonConvert: 2.5 and a flag of 1 fail with Format, where
    // ToInt64 would round and ToBool would accept the 1. "4294967296" is 2^32, too large for 32
    // bits.
    const std::pair<const char*, Reason> failures[] = {
        {R"({"level":2.5})", Reason::Format},  // parsed, not rounded
        {R"({"level":null})", Reason::Null},
        {R"({"name":null})", Reason::Null},
        {R"({"name":[1]})", Reason::InvalidCast},
        {R"({"flag":1})", Reason::Format},
        {R"({"rank":"4294967296"})", Reason::Overflow},
    };
    for (auto& [json, reason] : failures) {
        try {
            Reactive::Fields().Bind(r, *Json::Parse(json).AsDict());
            ADD_FAILURE() << json;
        } catch (const engine::JsonConvertError& e) {
            EXPECT_EQ(e.GetReason(), reason) << json << ": " << e.what();
        }
    }
}

TEST(FieldTable, ConversionErrorNamesTheFieldAndKeepsEarlierKeys) {
    Sample s;
    auto values = Json::Parse(R"({"id":7,"ratio":null,"enable":false})").AsDict();
    try {
        Sample::Fields().Bind(s, *values);
        FAIL();
    } catch (const engine::JsonConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("\"ratio\""), std::string::npos) << e.what();
    }
    // Keys are bound in the order of the text: id is already set when the null ratio throws, and
    // enable, which comes later, keeps its default of true.
    EXPECT_EQ(s.id, 7);
    EXPECT_TRUE(s.enable);
}

}  // namespace
