/*
 * Covers how text gets into labels and out of input fields. Label tests push values through a
 * Subject into SubscribeToText and read the label straight after OnNext, with no frame in between,
 * because the text is set during the call. Number formatting depends on the current culture, so
 * those values are formatted inside a culture scope. Input field streams are checked for what a
 * subscriber receives at once and what it receives later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/Node.h"
#include "engine/rx/Rx.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SdfLabel.h"
#include "engine/ui/Text.h"
#include "framework/ext/CultureInfo.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/ui/presenter/UIComponentExtensions.h"
#include "game/shell/ui/views/RichTextController.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using engine::Node;

namespace {

class LabelTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime rt;
};

TEST_F(LabelTest, SelectedAndUnselectedLooks) {
    Node* n = Node::Create("TabLabel");
    auto* label = n->AddComponent<engine::SdfLabel>();
    auto* rich = n->AddComponent<RichTextController>();
    ASSERT_EQ(rich->label.Get(), label);  // taken from its node
    // Two distinct materials, so that the comparisons below can tell which one the label renders
    // with.
    rich->selectedButtonMaterial =
        std::make_shared<engine::Material>("TextMesh/Distance Field", "Tab Selected");
    rich->unselectedButtonMaterial =
        std::make_shared<engine::Material>("TextMesh/Distance Field", "Tab Unselected");
    rich->SetText("ユニット");
    EXPECT_EQ(label->GetText(), "ユニット");

    rich->ChangeMaterialAndColor(true);
    EXPECT_EQ(label->GetColor(), GameColor::SelectedTextColor);
    EXPECT_EQ(label->MaterialForRendering(), rich->selectedButtonMaterial);
    // A new material has to mark the label dirty as well, or the change would not be known to need
    // a redraw.
    EXPECT_TRUE(label->MaterialDirty());

    rich->ChangeMaterialAndColor(false);
    EXPECT_EQ(label->GetColor(), GameColor::UnSelectedTextColor);
    // Compares as bytes, which pins the actual colour and not just the constant's name.
    EXPECT_EQ(engine::Color32::From(label->GetColor()), (engine::Color32{0x50, 0x36, 0x36, 255}));
    EXPECT_EQ(label->MaterialForRendering(), rich->unselectedButtonMaterial);

    // Swaps the material alone: the label now has the selected material with the unselected
    // colour.
    rich->ChangeMaterial(true);
    EXPECT_EQ(label->MaterialForRendering(), rich->selectedButtonMaterial);
    EXPECT_EQ(label->GetColor(), GameColor::UnSelectedTextColor);  // colour untouched
}

TEST_F(LabelTest, StreamsIntoLabelTexts) {
    Node* n = Node::Create("Counter");
    auto* label = n->AddComponent<engine::Text>();
    engine::rx::Subject<int> numbers;
    auto sub = UIComponentExtensions::SubscribeToText(
        static_cast<engine::rx::Observable<int>>(numbers), label);
    std::vector<std::string> shown;
    for (int i : {1, 2, 3}) {
        numbers.OnNext(i);
        shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));

    // The earlier subscription still points at this label, but its subject sends nothing more, so
    // the texts do not mix.
    engine::rx::Subject<int> scores;
    auto withSelector = UIComponentExtensions::SubscribeToText(
        static_cast<engine::rx::Observable<int>>(scores), label,
        [](int v) { return std::to_string(v) + "pt"; });
    // The selector builds the whole text from the value, 40 becoming "40pt", in place of the
    // default formatting.
    scores.OnNext(40);
    EXPECT_EQ(label->GetText(), "40pt");

    engine::rx::Subject<std::string> titles;
    auto title = UIComponentExtensions::SubscribeToText(
        static_cast<engine::rx::Observable<std::string>>(titles), label);
    titles.OnNext("ホーム");
    EXPECT_EQ(label->GetText(), "ホーム");

    // A label destroyed meanwhile is skipped.
    engine::DestroyImmediate(n);
    EXPECT_NO_THROW(titles.OnNext("after"));
}

// The text a label shows for one value of a stream of T.
template <class T>
std::string Shown(T value) {
    Node* n = Node::Create("Value");
    auto* label = n->AddComponent<engine::Text>();
    engine::rx::Subject<T> values;
    auto sub = UIComponentExtensions::SubscribeToText(
        static_cast<engine::rx::Observable<T>>(values), label);
    values.OnNext(value);
    // Copied out before the node and its label are destroyed.
    std::string text = label->GetText();
    engine::DestroyImmediate(n);
    return text;
}

TEST_F(LabelTest, NumbersShowAsCompositeFormattingWritesThem) {
    struct Row {
        const char* culture;
        // A function and not a finished text: the rows are built before any culture is set, and
        // the formatting must wait until the loop has set the row's own.
        std::function<std::string()> shown;
        std::string expected;
    };
    // Whole floats lose their fraction (2.0 gives "2"), large doubles switch to an exponent with a
    // capital E, and bool gives "True". The value -9000000000 does not fit 32 bits and would come
    // out wrong if narrowed. Only the German row uses a decimal comma.
    const std::vector<Row> rows = {
        {"ja-JP", [] { return Shown(1.5f); }, "1.5"},
        {"ja-JP", [] { return Shown(2.0f); }, "2"},
        {"ja-JP", [] { return Shown(0.1); }, "0.1"},
        {"ja-JP", [] { return Shown(-0.25); }, "-0.25"},
        {"ja-JP", [] { return Shown(1e20); }, "1E+20"},
        {"ja-JP", [] { return Shown(1234567); }, "1234567"},
        {"ja-JP", [] { return Shown(std::int64_t{-9000000000}); }, "-9000000000"},
        {"ja-JP", [] { return Shown(true); }, "True"},
        {"de-DE", [] { return Shown(1.5f); }, "1,5"},
    };
    for (const Row& row : rows) {
        // Lives for one row, so the comma of de-DE cannot reach another.
        Vornex::CultureScope culture(row.culture);
        EXPECT_EQ(row.shown(), row.expected) << row.culture << " " << row.expected;
    }
}

TEST_F(LabelTest, InputFieldStreams) {
    Node* n = Node::Create("NameInput");
    auto* field = n->AddComponent<engine::InputField>();
    field->SetText("abc");
    // A new subscriber receives the current text immediately, then each change. Both subscribers
    // get "abc" although the text was set before either existed.
    auto changes = UIComponentExtensions::OnValueChangedAsObservable(field);
    std::vector<std::string> first, second;
    auto a = changes.Subscribe([&](const std::string& s) { first.push_back(s); });
    auto b = changes.Subscribe([&](const std::string& s) { second.push_back(s); });
    EXPECT_EQ(first, std::vector<std::string>{"abc"});
    EXPECT_EQ(second, std::vector<std::string>{"abc"});
    field->SetText("abcd");
    EXPECT_EQ(first.back(), "abcd");
    a.Dispose();
    // Disposing one subscription leaves the other running: first stays at "abcd" while second
    // moves on to "x".
    field->SetText("x");
    EXPECT_EQ(first.back(), "abcd");
    EXPECT_EQ(second.back(), "x");

    std::vector<std::string> ended;
    auto e = UIComponentExtensions::OnEndEditAsObservable(field).Subscribe(
        [&](const std::string& s) { ended.push_back(s); });
    // Unlike value changes, the end of editing has no current value to replay, so nothing arrives
    // until the event fires.
    EXPECT_TRUE(ended.empty());
    field->OnEndEdit().Invoke("done");
    EXPECT_EQ(ended, std::vector<std::string>{"done"});
}

}  // namespace
