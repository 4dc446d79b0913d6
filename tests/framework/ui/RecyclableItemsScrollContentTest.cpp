/*
 * Drives a scrolling list that shows many rows through seven recycled views. Rows stands in as the
 * data provider: the list asks it for lengths and for views, handing back an old view when it has
 * one to reuse. RecycledListTest builds the host, content and list, moves the content by hand and
 * steps one frame, then reads which row each view carries from its node name. The counters in Rows
 * tell a reused view from a new one. A last test checks the margin settings and the item height
 * helper on their own.
 */
#include <set>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "framework/ui/RecyclableScrollConfig.h"
#include "tests/framework/ui/ScrollFixture.h"

namespace scroll_test {
namespace {

using Vornex::UI::IRecyclableItemsScrollContentDataProvider;
using Vornex::UI::RecyclableItemsScrollContent;

// Rows of one height; counts the views it creates and the refills it is asked for.
class Rows : public IRecyclableItemsScrollContentDataProvider {
public:
    Rows(Node* parent, int count, float height) : parent(parent), count(count), height(height) {}
    int DataCount() const override { return count; }
    float GetItemScale(int index) const override {
        // Uniform height until lengths is filled; from then on at() throws for an index it does
        // not hold, so a test that fills it must cover each row.
        return lengths.empty() ? height : lengths.at(index);
    }
    RectTransform* GetItem(int index, RectTransform* recycled) override {
        ++calls;
        // A reused view gets a new name and nothing else. The name matters because Shown() reads
        // the row number from it, and placing the view is left to the list.
        if (recycled) {
            ++refills;
            recycled->GetNode()->SetName("Row" + std::to_string(index));
            return recycled;
        }
        ++created;
        Node* n = Node::Create("Row" + std::to_string(index), parent);
        auto* r = n->AddComponent<RectTransform>();
        // Anchor and pivot at the top left make the anchored y of a row minus its distance from
        // the top of the content.
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta({300, GetItemScale(index)});
        return r;
    }

    Node* parent;
    int count;
    float height;
    std::vector<float> lengths;
    int created = 0, refills = 0, calls = 0;
};

class RecycledListTest : public ScrollTest {
protected:
    // Leaves the list bound and one frame old. The list gets a raw pointer, so the fixture keeps
    // the provider in a member that outlives the test body.
    void Build(int rows, float height, int paddingTop = 0) {
        RectTransform* view = MakeImage("List", canvas, {300, 600});
        host = view->GetNode()->AddComponent<ScrollRect>();
        // Free movement without inertia keeps the content exactly where ScrollTo puts it; elastic
        // or clamped movement could pull it back.
        host->SetMovementType(ScrollRect::MovementType::Unrestricted);
        host->SetInertia(false);
        content = MakeRect("Content", view->GetNode(), {300, 0}, {0, 1}, {0, 1});
        list = content->GetNode()->AddComponent<RecyclableItemsScrollContent>();
        list->padding.top = paddingTop;
        provider = std::make_unique<Rows>(content->GetNode(), rows, height);
        rt.Step();  // first run binds the host
        list->Initialize(provider.get());
        rt.Step();
    }
    // The rows the live views show, in order; -1 for a hidden or empty entry.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto& item : list->Items()) {
            RectTransform* r = item.Get();
            // Drops the three letters of "Row", so "Row12" gives 12. A hidden view keeps its old
            // name, hence the test for active first.
            out.push_back(
                r && r->GetNode()->ActiveSelf() ? std::stoi(r->GetNode()->Name().substr(3)) : -1);
        }
        return out;
    }
    // A larger y moves the content up and brings later rows into view. The list reacts in the
    // frame that follows.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        rt.Step();
    }

    ScrollRect* host = nullptr;
    RectTransform* content = nullptr;
    RecyclableItemsScrollContent* list = nullptr;
    std::unique_ptr<Rows> provider;
};

TEST_F(RecycledListTest, ContentSizeAndRowOffsets) {
    Build(100, 120, 10);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 10 + 100 * 120.0f);
    EXPECT_EQ(host->Content(), content);
    EXPECT_TRUE(host->Vertical());
    EXPECT_FALSE(host->Horizontal());
    // Top padding 10 plus three rows of 120 gives 370 downwards.
    EXPECT_EQ(list->ItemPosition(3), (Vector2{0, -370}));
    // A negative index gives zero, without the top padding.
    EXPECT_EQ(list->ItemPosition(-2), (Vector2{0, 0}));

    struct Case {
        // Spacing counts once for each row, the last one included: 1 * (50 + 4) + 2 + 3 = 59 and
        // 10 * (30 + 5) + 0 + 8 = 358.
        int rows;
        float height;
        int spacing, top, bottom;
        float size;
    } cases[] = {{0, 120, 0, 0, 0, 0}, {1, 50, 4, 2, 3, 59}, {10, 30, 5, 0, 8, 358}};
    for (const Case& c : cases) {
        Rows rows(content->GetNode(), c.rows, c.height);
        list->spacing = static_cast<float>(c.spacing);
        list->padding = {c.top, 0, c.bottom, 0};
        list->Initialize(&rows);
        EXPECT_FLOAT_EQ(content->SizeDelta().y, c.size) << c.rows;
        list->Initialize(provider.get());  // back to a provider that lives
    }
}

TEST_F(RecycledListTest, SevenViewsWalkForwardAndBackOverAHundredRows) {
    Build(100, 120);
    // Seven rows of 120 span 840 units, two rows more than the 600 of the view.
    EXPECT_EQ(provider->created, 7);
    // After the first frame the last view waits hidden as row -1.
    EXPECT_EQ(list->CurrentItemNo(), -1);
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(list->DiffPreFramePosition(), 120);

    // Forward, 40 units a frame, to the end; the window always covers the view.
    std::vector<int> firstRows;
    // Steps of 40 are a third of a row, so the window has to move by at most one row in a frame.
    for (float y = 0; y <= 100 * 120 - 600; y += 40) {
        ScrollTo(y);
        int first = list->CurrentItemNo();
        std::vector<int> shown = Shown();
        for (int i = 0; i < 7; ++i) {
            int row = first + i;
            ASSERT_EQ(shown[i], row >= 0 && row < 100 ? row : -1) << "y " << y;
            if (row >= 0 && row < 100) {
                auto* view = list->Items()[i].Get();
                ASSERT_FLOAT_EQ(view->AnchoredPosition().y, -120.0f * row);
            }
        }
        // The last visible unit is y + 599. With 600, a row that starts exactly at the lower edge
        // would count as visible: at y 0 the bottom row is 4, not 5.
        int top = static_cast<int>(y / 120), bottom = static_cast<int>((y + 599) / 120);
        ASSERT_LE(first, top) << "y " << y;
        ASSERT_GE(first + 6, std::min(bottom, 99)) << "y " << y;
        firstRows.push_back(first);
    }
    EXPECT_EQ(provider->created, 7);
    EXPECT_EQ(list->CurrentItemNo(), 93);  // rows 93 to 99 cover the last view
    int forwardRefills = provider->refills;
    EXPECT_EQ(forwardRefills, 94);  // one per row the window moved on, from row -1

    // And back to the top.
    for (float y = 100 * 120 - 600; y >= 0; y -= 40) ScrollTo(y);
    // The loop has already ended at 0, since 11400 is a multiple of 40; this adds one more frame
    // at the same place.
    ScrollTo(0);
    EXPECT_EQ(list->CurrentItemNo(), -1);
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(provider->refills - forwardRefills, 93);  // the 94th move hides row -1
    EXPECT_EQ(provider->created, 7);
    // The content holds the seven views and no leftovers from the way there and back.
    EXPECT_EQ(content->GetNode()->ChildCount(), 7u);
}

TEST_F(RecycledListTest, AFastFlingRecyclesSeveralViewsInOneFrame) {
    Build(100, 120);
    ScrollTo(1200);
    int before = provider->refills;
    int first = list->CurrentItemNo();
    // The jump of 600 is a full view height, so the window must move repeatedly within the frame,
    // with one refill for each row passed.
    ScrollTo(1200 + 5 * 120);  // five rows in one frame
    EXPECT_EQ(provider->refills - before, 5);
    EXPECT_EQ(list->CurrentItemNo(), first + 5);
}

TEST_F(RecycledListTest, FewerRowsThanViewsLeaveEntriesEmpty) {
    Build(3, 120);
    EXPECT_EQ(provider->created, 3);
    ASSERT_EQ(list->Items().size(), 7u);
    int empty = 0;
    for (auto& item : list->Items()) empty += item.Get() == nullptr;
    EXPECT_EQ(empty, 4);
    // Moving there and back must cope with the null entries and must not create views for them.
    ScrollTo(100);
    ScrollTo(0);
    EXPECT_EQ(provider->created, 3);
}

TEST_F(RecycledListTest, RefreshRefillsTheWindowInPlaceWithNewLengths) {
    Build(100, 120);
    // Far enough down that the loop below can bring row 20 to the front, which leaves real rows in
    // all seven entries.
    ScrollTo(20 * 120);
    while (list->CurrentItemNo() < 20) ScrollTo(content->AnchoredPosition().y + 10);
    int first = list->CurrentItemNo();
    // Halves each row, so the content shrinks to 100 * 60 = 6000 and row 20 belongs at -1200.
    provider->lengths.assign(100, 60);
    list->Refresh();
    // Checked before another frame runs: the content still stands at 2400 or beyond, where the
    // shorter rows could make the window move.
    EXPECT_EQ(list->CurrentItemNo(), first);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 6000);
    std::vector<int> shown = Shown();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(shown[i], first + i);
        EXPECT_FLOAT_EQ(list->Items()[i]->AnchoredPosition().y, -60.0f * (first + i));
    }
    EXPECT_EQ(provider->created, 7);
}

TEST_F(RecycledListTest, RowsWithoutLengthOrCancellingSpacingStopTheWindow) {
    Build(100, 0);
    ScrollTo(5000);  // would loop for ever if a zero-length row moved the window
    EXPECT_EQ(list->CurrentItemNo(), 0);

    provider->height = 20;
    // Height 20 and spacing -20 add up to no advance per row, the same standstill as rows of zero
    // height.
    list->spacing = -20;
    list->Refresh();
    ScrollTo(9000);
    EXPECT_EQ(list->CurrentItemNo(), 0);
}

TEST(RecyclableScrollConfigTest, ChainedMarginsAndItemHeight) {
    Vornex::UI::RecyclableScrollConfig config;
    config.SetTop(1).SetRight(2).SetBottom(3).SetLeft(4);
    // Each margin lands in its own decimal digit, so two swapped margins would change the sum.
    EXPECT_EQ(config.MarginTop() + config.MarginRight() * 10 + config.MarginBottom() * 100 +
                  config.MarginLeft() * 1000,
              4321);
    EXPECT_EQ(config.InstantiatableItemCount(), 7);

    // The helper is a template that needs just these two methods, so a plain struct without a base
    // class will do.
    struct Source {
        int count;
        RectTransform* rect;
        int ScrollItemsCount() const { return count; }
        RectTransform* ScrollItemRectTransform(int) const { return rect; }
    };
    tarvik_test::TestRuntime rt;
    Node* n = Node::Create("Item");
    auto* r = n->AddComponent<RectTransform>();
    r->SetSizeDelta({10, 44});
    Source none{0, r}, some{3, r};
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Vornex::UI::RecyclableScrollUtility::ItemHeight<Source>(nullptr, 0), 0);
    EXPECT_EQ(Vornex::UI::RecyclableScrollUtility::ItemHeight(&none, 0), 0);
    // Index 9 lies past the three items and still yields 44: a non-zero count is enough, and the
    // index is not checked against it.
    EXPECT_EQ(Vornex::UI::RecyclableScrollUtility::ItemHeight(&some, 9), 44);
}

}  // namespace
}  // namespace scroll_test
