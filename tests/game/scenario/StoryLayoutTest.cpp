// The Story screen's layout at the shapes of real screens, while a sample scenario plays: every
// part on screen, buttons large enough to hit, choices clear of each other and of the window,
// the text readable, and the backlog's entries inside its view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "tests/support/ClientHarness.h"

namespace {

namespace sc = Vornex::Scenario;

// A rectangle with y growing upwards, so top is the larger number. All the checks below compare
// such boxes in screen pixels.
struct Box {
    float left, bottom, right, top;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    // The half pixel of slack absorbs rounding from the canvas scale, so a part lying exactly on
    // an edge still counts as inside.
    bool Inside(const Box& o, float slack = 0.5f) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at
    // 100 and one starting at 100 are clear of each other.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// In screen pixels.
Box BoxOf(const engine::Node& node) {
    // Takes the smallest and largest of the corners, starting from the first, so the result does
    // not depend on the order they come in.
    auto* rect = node.GetComponent<engine::RectTransform>();
    auto c = rect->GetWorldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

// Searches depth first, beginning with the node itself, and returns the first match. A name used
// more than once, like the labels in each entry, must be searched from its own parent.
engine::Node* FindBelow(engine::Node& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (engine::Node* n = FindBelow(*node.GetChild(i), name)) return n;
    return nullptr;
}

struct Shape {
    int width, height;
};

// GoogleTest finds this by argument lookup and uses it to print the shape in failure messages
// instead of its raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

// Runs every test once per screen shape, with the sample scenario already playing when the test
// body starts.
class StoryLayout : public ::testing::TestWithParam<Shape> {
protected:
    tarvik_test::ClientHarness h;
    Tarvik::StoryPresenter* story = nullptr;

    void SetUp() override {
        // Set before the client starts, so that the screens are laid out for this shape from the
        // beginning.
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        ASSERT_TRUE(h.StartAt("Home"));
        Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
          {"id":9001,"releaseId":501,"typeId":1,"name":"第一話","summary":"旅立ち","jsonKey":"chapter1"}])")
                                                     .AsList());
        Tarvik::UserBasicInfoRepository::Insert(
            engine::JsonDict{{"id", 1}, {"gameState", 1}, {"enable", true}});
        Tarvik::ScenarioEntry::WriteById(9001, 1);
        Tarvik::ScenarioEntry::LoadScene();
        ASSERT_TRUE(h.RunUntil(
            [&] {
                // Waits for the presenter and its engine both, because the helpers below use the
                // engine without a null check.
                story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
                return story && story->Engine();
            },
            600));
    }
    // The resolution is global, so it is put back for whatever test runs next in the same process.
    void TearDown() override { engine::Screen::SetResolution(1136, 640); }

    sc::TarvikAdvEngine& Engine() const { return *story->Engine(); }
    Box ScreenBox() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
    // Screen pixels per reference unit.
    float Scale() const { return story->GetNode()->LossyScale().x; }
    // Throws instead of returning null, so a renamed part fails the test with its name in the
    // message.
    engine::Node& Part(const std::string& name) const {
        engine::Node* n = FindBelow(*story->GetNode(), name);
        if (!n) throw std::runtime_error("no part " + name);
        return *n;
    }

    // Taps through the lines and stops at the first choice without picking it, so the message
    // window and the choices are on screen together. The last few frames let the new items take
    // their places.
    void TapUntilChoices() {
        ASSERT_TRUE(h.RunUntil(
            [&] {
                auto* choices = Engine().SelectionManager();
                if (choices->IsActive() && !choices->SelectionItemList().empty()) return true;
                if (auto* input = Engine().InputManager(); input && input->IsReady()) {
                    engine::PointerEventData tap;
                    input->OnPointerDown(tap);
                }
                return false;
            },
            3000));
        h.StepFrames(5);
    }

    // Every active button below the node: on screen and at least 44 x 44 reference units.
    void ExpectButtonsUsable(const engine::Node& root) const {
        std::vector<engine::Button*> buttons;
        for (auto* b : root.GetComponentsInChildren<engine::Button>()) buttons.push_back(b);
        // Without this a screen with no buttons at all would pass, as the loop would have nothing
        // to check.
        ASSERT_FALSE(buttons.empty());
        for (auto* b : buttons) {
            Box box = BoxOf(*b->GetNode());
            EXPECT_TRUE(box.Inside(ScreenBox())) << b->GetNode()->Name() << " " << box;
            // Dividing by the scale turns pixels back into reference units, so the limit is the
            // same at every resolution: at a scale of 2, a button 88 pixels wide measures 44.
            EXPECT_GE(box.Width() / Scale(), 44) << b->GetNode()->Name();
            EXPECT_GE(box.Height() / Scale(), 44) << b->GetNode()->Name();
        }
    }
};

TEST_P(StoryLayout, TheMessageWindowAndItsButtonsStayOnScreenAndReadable) {
    TapUntilChoices();
    const Box screen = ScreenBox();
    const Box window = BoxOf(Part("messageWindow"));
    const Box plate = BoxOf(Part("namePlate"));
    const Box message = BoxOf(Part("messageLabel"));
    EXPECT_TRUE(window.Inside(screen)) << window;
    // The lower edge must lie in the bottom tenth of the screen, for example below 64 at a height
    // of 640.
    EXPECT_LT(window.bottom, screen.Height() * 0.1f) << "the window sits at the bottom";
    EXPECT_GT(window.Width(), screen.Width() * 0.8f);
    EXPECT_TRUE(plate.Inside(screen)) << plate;
    EXPECT_GE(plate.top, window.top) << "the name plate stands above the window";
    EXPECT_LT(plate.left, window.left + window.Width() / 4) << "at its left edge";
    EXPECT_TRUE(message.Inside(window)) << message;
    EXPECT_FALSE(message.Overlaps(plate));

    auto* label = Part("messageLabel").GetComponent<engine::Text>();
    EXPECT_GE(label->FontSize(), 24);
    const engine::Color c = label->GetColor();
    // The usual luma weights, which add up to 1, so white gives 1 and black 0. Above 0.8 only
    // light colours pass.
    EXPECT_GT(0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.8f) << "light text on the dark window";
    EXPECT_FALSE(label->GetText().empty());
    EXPECT_FALSE(Part("nameLabel").GetComponent<engine::Text>()->GetText().empty());

    // The top-right buttons clear of the window and of each other.
    const Box log = BoxOf(Part("backLogButton"));
    const Box skip = BoxOf(Part("skipButton"));
    EXPECT_FALSE(log.Overlaps(skip));
    // The log button is held clear of the window by its lower edge; the skip button is checked to
    // lie in the upper right quarter.
    EXPECT_GT(log.bottom, window.top);
    EXPECT_GT(skip.left, screen.Width() / 2);
    EXPECT_GT(skip.bottom, screen.Height() / 2);
    ExpectButtonsUsable(*story->GetNode());

    // Two choices: wide, centred, clear of each other, the window and the top buttons.
    const auto& items = Engine().SelectionManager()->SelectionItemList();
    // Both the choice boxes and the labels are read by index from this list, so its size is
    // settled first.
    ASSERT_EQ(items.size(), 2u);
    std::vector<Box> choices;
    for (const auto& item : items) choices.push_back(BoxOf(*item->GetNode()));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Box& b = choices[i];
        EXPECT_TRUE(b.Inside(screen)) << "choice " << i << " " << b;
        // Compares the middle of the choice with the middle of the screen and allows 2 pixels: at
        // a width of 1136 that is 566 to 570.
        EXPECT_NEAR((b.left + b.right) / 2, screen.Width() / 2, 2) << "choice " << i;
        EXPECT_GE(b.Width() / Scale(), 400) << "choice " << i;
        EXPECT_FALSE(b.Overlaps(window)) << "choice " << i;
        EXPECT_FALSE(b.Overlaps(plate)) << "choice " << i;
        EXPECT_FALSE(b.Overlaps(log) || b.Overlaps(skip)) << "choice " << i;
        if (i > 0) {
            EXPECT_FALSE(b.Overlaps(choices[i - 1])) << "choice " << i;
        }
        EXPECT_TRUE(BoxOf(*items[i]->Label()->GetNode()).Inside(b));
    }
}

TEST_P(StoryLayout, TheOpenBacklogShowsItsNewestEntriesInsideItsView) {
    TapUntilChoices();
    // A fourth line, so the backlog has more than its view holds.
    Engine().SelectionManager()->SelectionItemList().front()->OnSelect();
    // Goes on tapping until the backlog has recorded four lines. The choice was picked just above,
    // so the story can move on again.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (Engine().BackLogManager()->ReadTextList().size() >= 4) return true;
            if (auto* input = Engine().InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000));
    // Clicks through the button's component, so opening the backlog does not depend on where a tap
    // would land.
    auto* open = Part("backLogButton").GetComponent<sc::OpenBackLog>();
    ASSERT_NE(open, nullptr);
    open->OnClick();
    h.StepFrames(10);
    ASSERT_TRUE(Part("backLogView").ActiveInHierarchy());
    const Box view = BoxOf(Part("backLogView"));
    const Box viewport = BoxOf(Part("backLogViewport"));
    EXPECT_TRUE(view.Inside(ScreenBox()) && viewport.Inside(view)) << viewport;
    ExpectButtonsUsable(Part("backLogView"));
    EXPECT_FALSE(BoxOf(Part("backLogCloseButton")).Overlaps(viewport));

    const auto& entries = Engine().BackLogManager()->ContentList();
    ASSERT_EQ(entries.size(), 4u);
    // The newest lines are in view; each entry's labels lie within it.
    for (std::size_t i = entries.size() - 3; i < entries.size(); ++i) {
        const Box entry = BoxOf(*entries[i]->GetNode());
        EXPECT_TRUE(entry.Inside(viewport)) << "entry " << i << " " << entry << " in " << viewport;
        for (const char* label : {"nameLabel", "mainLabel"}) {
            engine::Node* n = FindBelow(*entries[i]->GetNode(), label);
            ASSERT_NE(n, nullptr);
            EXPECT_TRUE(BoxOf(*n).Inside(entry)) << label;
            EXPECT_GE(n->GetComponent<engine::Text>()->FontSize(), 20);
        }
    }
    // New entries are added at the end, so the last one holds the line read most recently.
    const std::string last =
        FindBelow(*entries.back()->GetNode(), "mainLabel")->GetComponent<engine::Text>()->GetText();
    EXPECT_EQ(last, "奥へ進もう。");
    // Older lines are reached by dragging the view.
    auto* scroll = Part("backLogPanel").GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Confirms that the scroll area moves the entries and is clipped by the same viewport that was
    // measured above.
    EXPECT_EQ(scroll->Content(), Part("backLogContents").GetComponent<engine::RectTransform>());
    EXPECT_EQ(scroll->Viewport(), Part("backLogViewport").GetComponent<engine::RectTransform>());
}

// Covers ratios of about 1.78, 1.33 and 2.33. The last shape is the second one doubled, so it
// repeats the ratio at twice the pixels and catches sizes that do not follow the scale.
INSTANTIATE_TEST_SUITE_P(Shapes, StoryLayout,
                         ::testing::Values(Shape{1136, 640}, Shape{1024, 768}, Shape{2520, 1080},
                                           Shape{2048, 1536}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // two sizes are joined by an x, as in 1136x640.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
