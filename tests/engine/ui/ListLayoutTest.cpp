// Lists built from layout files: groups place cells by their preferred sizes (labels, pictures),
// with padding, spacing, alignment and expansion, and a fitter grows the content to hold them.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

class ListLayoutTest : public UiTest {
protected:
    ListLayoutTest() {
        RegisterTypes();
        canvas = MakeCanvas("Canvas")->GetNode();
        SpriteLibrary::Current().Register("Kit/icon_gem", std::make_shared<Texture2D>(64, 32));
    }

    // The content of a list: the group's properties, then a label, a picture and a label.
    Node* List(const std::string& group, const std::string& properties) {
        layout = LayoutAsset::Parse("List", R"({"name": "Content", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [0, 1], "anchorMax": [0, 1],
             "pivot": [0, 1], "sizeDelta": [300, 10]}},
            {"type": ")" + group + R"(", "properties": )" +
                                                properties + R"(},
            {"type": "ContentSizeFitter", "properties": {"verticalFit": "PreferredSize"}}],
          "children": [
            {"name": "Title", "components": [{"type": "RectTransform"},
              {"type": "Text", "properties": {"text": "タイトル", "fontSize": 20}}]},
            {"name": "Gem", "components": [{"type": "RectTransform"},
              {"type": "Image", "properties": {"sprite": "Kit/icon_gem"}}]},
            {"name": "Note", "components": [{"type": "RectTransform"},
              {"type": "Text", "properties": {"text": "二行の説明", "fontSize": 30}}]}]})");
        Node* n = layout->Instantiate(canvas);
        Frames(1);
        return n;
    }
    static Rect At(Node* list, const char* child) {
        // The child's rectangle in the list's space, y down from its top.
        auto* rt = list->Find(child)->GetComponent<RectTransform>();
        auto corners = rt->GetWorldCorners();
        auto top = list->GetComponent<RectTransform>()->GetWorldCorners()[1];
        return {corners[0].x - top.x, top.y - corners[1].y, corners[2].x - corners[0].x,
                corners[1].y - corners[0].y};
    }

    std::shared_ptr<LayoutAsset> layout;
};

TEST_F(ListLayoutTest, VerticalListStacksCellsAtTheirPreferredHeights) {
    Node* list = List("VerticalLayoutGroup", R"({"spacing": 4, "padding": [10, 20, 6, 8],
        "childAlignment": "UpperCenter", "childControlWidth": true, "childControlHeight": true,
        "childForceExpandWidth": false, "childForceExpandHeight": false})");
    // Heights: a 20 line, the 32 picture, a 30 line; tops one after another.
    EXPECT_EQ(At(list, "Title"), (Rect{10 + (270 - 80) / 2.0f, 6, 80, 20}));
    EXPECT_FLOAT_EQ(At(list, "Gem").y, 6 + 20 + 4);
    EXPECT_FLOAT_EQ(At(list, "Gem").height, 32);
    EXPECT_FLOAT_EQ(At(list, "Gem").width, 64);
    EXPECT_FLOAT_EQ(At(list, "Gem").x, 10 + (270 - 64) / 2.0f);
    EXPECT_FLOAT_EQ(At(list, "Note").y, 6 + 20 + 4 + 32 + 4);
    EXPECT_FLOAT_EQ(At(list, "Note").height, 30);
    // The fitter: padding, cells and spacing.
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->SizeDelta().y, 6 + 20 + 32 + 30 + 8 + 8);
}

TEST_F(ListLayoutTest, ForceExpandWidthFillsTheRowAndAlignmentMovesFixedCells) {
    Node* list = List("VerticalLayoutGroup", R"({"padding": [10, 20, 0, 0],
        "childForceExpandWidth": true, "childForceExpandHeight": false})");
    for (const char* cell : {"Title", "Gem", "Note"}) {
        EXPECT_FLOAT_EQ(At(list, cell).x, 10) << cell;
        EXPECT_FLOAT_EQ(At(list, cell).width, 270) << cell;
    }
    // Cells the group does not size keep their own, placed by the alignment.
    Node* fixed = List("VerticalLayoutGroup", R"({"childControlWidth": false,
        "childControlHeight": false, "childForceExpandWidth": false,
        "childForceExpandHeight": false, "childAlignment": "UpperRight"})");
    EXPECT_FLOAT_EQ(At(fixed, "Gem").width, 100);  // a rectangle's own default size
    EXPECT_FLOAT_EQ(At(fixed, "Gem").x, 200);
    EXPECT_FLOAT_EQ(fixed->GetComponent<RectTransform>()->SizeDelta().y, 300);
}

TEST_F(ListLayoutTest, GridFillsFixedColumnsAndTheFitterCountsRows) {
    Node* grid = List("GridLayoutGroup", R"({"cellSize": [90, 40], "spacing": [6, 10],
        "padding": [4, 4, 2, 2], "constraint": "FixedColumnCount", "constraintCount": 2})");
    EXPECT_EQ(At(grid, "Title"), (Rect{4, 2, 90, 40}));
    EXPECT_EQ(At(grid, "Gem"), (Rect{4 + 96, 2, 90, 40}));
    EXPECT_EQ(At(grid, "Note"), (Rect{4, 2 + 50, 90, 40}));
    EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->SizeDelta().y, 2 + 40 + 10 + 40 + 2);
}

}  // namespace
}  // namespace ui_test
