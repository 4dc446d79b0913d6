// Layout files set the UI components' properties by name; bad values are errors naming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutProperties.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Tests write a layout as JSON text, parse it, instantiate it and read the values back through the
// components' getters. One covers the common case of a single component; tests that need children,
// several components or a root canvas call Parse themselves.
class UiLayoutPropertiesTest : public UiTest {
protected:
    UiLayoutPropertiesTest() {
        // Layouts name their components by type, so the types are registered before a test parses
        // anything.
        RegisterTypes();
        canvas = MakeCanvas("Canvas")->GetNode();
    }

    // A live copy of a one-node layout with one component of the given properties.
    Node* One(const std::string& type, const std::string& properties) {
        // Both arguments are spliced into the JSON unescaped: type without its quotes, properties
        // as a whole object with its braces. With "Mask" and {"cornerRadius": 12} the node Root
        // gets a RectTransform and then a Mask. A string value inside properties must therefore
        // bring its own quotes.
        layout = LayoutAsset::Parse(
            "Screen", R"({"name": "Root", "components": [{"type": "RectTransform"}, {"type": ")" +
                          type + R"(", "properties": )" + properties + "}]}");
        return layout->Instantiate(canvas);
    }

    // The template parsed last. It outlives the call to One so that a test can make further copies
    // from it; the next call replaces it.
    std::shared_ptr<LayoutAsset> layout;
};

TEST_F(UiLayoutPropertiesTest, ColoursReadBothForms) {
    auto c = ParseLayoutColor("#FF8000");
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->r, 1);
    // The digits are two per channel in the order red, green, blue: 80 in hex is 128, about 0.502
    // of full.
    EXPECT_NEAR(c->g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c->b, 0);
    // Six digits carry no alpha, and the colour is then opaque.
    EXPECT_FLOAT_EQ(c->a, 1);
    auto d = ParseLayoutColor("#00000080");
    ASSERT_TRUE(d);
    // With eight digits the last pair is the alpha.
    EXPECT_NEAR(d->a, 128 / 255.0f, 1e-6);
    // Hex digits may be lower case.
    EXPECT_TRUE(ParseLayoutColor("#abcdef"));
    // After the # there must be exactly six or eight hex digits: the list tries none, five, seven
    // and nine, a missing # and a letter beyond F.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF80000", "#GG0000", "#FF8000800"})
        EXPECT_FALSE(ParseLayoutColor(bad)) << bad;
}

TEST_F(UiLayoutPropertiesTest, RectTransformPlacesTheNodeWhateverTheOrder) {
    // The anchored position is given before the anchors and must survive them.
    layout = LayoutAsset::Parse("Screen", R"({"name": "Root", "components": [
        {"type": "RectTransform", "properties": {"anchoredPosition": [10, -20],
         "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 80]}}]})");
    Node* n = layout->Instantiate(canvas);
    auto* rt = n->GetComponent<RectTransform>();
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt->Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(10, -20));
    // Both anchors lie on the parent's top edge and span its width. The -40 is therefore a
    // correction to the stretched width, while the 80 is the height itself.
    EXPECT_EQ(rt->SizeDelta(), Vector2(-40, 80));
    // 1000 wide screen less 40: the stretched width.
    EXPECT_FLOAT_EQ(rt->GetRect().width, 960);
}

TEST_F(UiLayoutPropertiesTest, CanvasScalerAndGroupTakeTheirValues) {
    layout = LayoutAsset::Parse("Screen", R"({"name": "Root", "components": [
        {"type": "Canvas", "properties": {"sortingOrder": 7}},
        {"type": "CanvasScaler", "properties": {"referenceResolution": [1136, 640],
         "matchWidthOrHeight": 0.5}},
        {"type": "CanvasGroup", "properties": {"alpha": 0.25, "blocksRaycasts": false,
         "interactable": false}}]})");
    // Instantiated without a parent, so this canvas is a root and reports its own sorting order.
    Node* n = layout->Instantiate();
    auto* scaler = n->GetComponent<CanvasScaler>();
    // The layout gives no scale mode: a reference resolution or match value is enough to have the
    // scaler scale with the screen.
    EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1136, 640));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
    EXPECT_EQ(n->GetComponent<Canvas>()->SortingOrder(), 7);
    auto* group = n->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(group->Interactable());
}

TEST_F(UiLayoutPropertiesTest, NestedCanvasOrderSortsOnItsOwn) {
    layout = LayoutAsset::Parse("Screen", R"({"name": "Popup", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "properties": {"sortingOrder": 30}}]})");
    // The outer canvas gets 2, so that a nested canvas which merely inherited its order would read
    // 2 and not 30.
    canvas->GetComponent<Canvas>()->SetSortingOrder(2);
    Node* n = layout->Instantiate(canvas);
    // A nested canvas reports its own order only while it overrides sorting. The layout has no key
    // for that here, so giving sortingOrder must switch the override on.
    EXPECT_EQ(n->GetComponent<Canvas>()->SortingOrder(), 30);
}

TEST_F(UiLayoutPropertiesTest, ImageTakesSpriteColourTypeAndFill) {
    // The fill origin before the method that would reset it.
    Node* n = One("Image", R"({"sprite": "Kit/no_such_picture", "color": "#FF000080",
        "type": "Filled", "fillOrigin": 1, "fillMethod": "Horizontal", "fillAmount": 0.4,
        "preserveAspect": true, "raycastTarget": false})");
    auto* image = n->GetComponent<Image>();
    // A sprite that cannot be found is no error: the name is kept and the size reads as zero.
    EXPECT_EQ(image->Sprite(), "Kit/no_such_picture");
    EXPECT_EQ(image->SpriteSize(), Vector2());
    EXPECT_FLOAT_EQ(image->GetColor().r, 1);
    EXPECT_NEAR(image->GetColor().a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Horizontal);
    // The value 1 survives although fillMethod comes later in the JSON, so the result does not
    // depend on the order of the keys.
    EXPECT_EQ(image->FillOrigin(), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);
    EXPECT_TRUE(image->PreserveAspect());
    EXPECT_FALSE(image->RaycastTarget());
    // The remaining types, each on a node of its own, so that no value is left over from the pass
    // before.
    for (auto [name, type] : {std::pair{"Simple", Image::Type::Simple},
                              {"Sliced", Image::Type::Sliced},
                              {"Tiled", Image::Type::Tiled}}) {
        Node* m = One("Image", std::string(R"({"type": ")") + name + "\"}");
        EXPECT_EQ(m->GetComponent<Image>()->GetType(), type) << name;
    }
    // A radial method next to the horizontal one above, this time with no fill origin given.
    Node* r = One("Image", R"({"type": "Filled", "fillMethod": "Radial360"})");
    EXPECT_EQ(r->GetComponent<Image>()->GetFillMethod(), Image::FillMethod::Radial360);
}

TEST_F(UiLayoutPropertiesTest, TextTakesItsFieldsAndEffects) {
    // One layout sets many fields together, with values that differ from each other, so a value
    // stored in the wrong field shows up.
    Node* n = One("Text", R"({"text": "はい", "fontSize": 28, "color": "#102030",
        "alignment": "LowerRight", "bestFit": true, "minSize": 12, "maxSize": 30,
        "lineSpacing": 1.5, "raycastTarget": false,
        "outline": {"color": "#FFFFFF", "width": 2}, "shadow": {"offset": [3, -4]}})");
    auto* text = n->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "はい");
    EXPECT_EQ(text->FontSize(), 28);
    // The channels 10, 20 and 30 in hex are all different; green is 0x20, 32 of 255.
    EXPECT_NEAR(text->GetColor().g, 0x20 / 255.0f, 1e-6);
    EXPECT_EQ(text->Alignment(), TextAnchor::LowerRight);
    EXPECT_TRUE(text->ResizeTextForBestFit());
    EXPECT_EQ(text->ResizeTextMinSize(), 12);
    EXPECT_EQ(text->ResizeTextMaxSize(), 30);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 1.5f);
    EXPECT_FALSE(text->RaycastTarget());
    // Nothing in the JSON says "enabled": the presence of the outline object switches the effect
    // on.
    EXPECT_TRUE(text->Outline().enabled);
    EXPECT_EQ(text->Outline().color, Color::White());
    // The single width of the outline ends up in its distance, here read on x.
    EXPECT_FLOAT_EQ(text->Outline().distance.x, 2);
    // The shadow gives an offset and no colour, and that is enough to enable it.
    EXPECT_TRUE(text->Shadow().enabled);
    EXPECT_EQ(text->Shadow().distance, Vector2(3, -4));
    // The key was not given, so this is the default; the next node asks for the other mode.
    EXPECT_EQ(text->HorizontalOverflow(), HorizontalWrapMode::Wrap);
    Node* oneLine = One("Text", R"({"text": "x", "horizontalOverflow": "Overflow"})");
    EXPECT_EQ(oneLine->GetComponent<Text>()->HorizontalOverflow(), HorizontalWrapMode::Overflow);
    // Without the keys the label has neither effect.
    Node* plain = One("Text", R"({"text": "x"})");
    EXPECT_FALSE(plain->GetComponent<Text>()->Outline().enabled);
    EXPECT_FALSE(plain->GetComponent<Text>()->Shadow().enabled);
}

TEST_F(UiLayoutPropertiesTest, ButtonAndMaskTakeTheirSwitches) {
    // The layout names no Image beside the Button or the Mask, and their properties are still
    // taken.
    Node* b = One("Button", R"({"interactable": false})");
    EXPECT_FALSE(b->GetComponent<Button>()->Interactable());
    Node* m = One("Mask", R"({"showMaskGraphic": false, "cornerRadius": 12})");
    EXPECT_FALSE(m->GetComponent<Mask>()->ShowMaskGraphic());
    EXPECT_FLOAT_EQ(m->GetComponent<Mask>()->CornerRadius(), 12);
}

TEST_F(UiLayoutPropertiesTest, LayoutGroupsAndFitterTakeTheirValues) {
    for (const char* type : {"HorizontalLayoutGroup", "VerticalLayoutGroup"}) {
        // Names the group type in a failure, since both passes run the same checks.
        SCOPED_TRACE(type);
        Node* n = One(type, R"({"spacing": 6, "padding": [1, 2, 3, 4],
            "childAlignment": "MiddleCenter", "childForceExpandWidth": false,
            "childForceExpandHeight": false, "childControlWidth": false,
            "childControlHeight": false})");
        // Looked up by the common base class, so one set of checks serves the row and the column.
        auto* g = n->GetComponent<HorizontalOrVerticalLayoutGroup>();
        EXPECT_FLOAT_EQ(g->Spacing(), 6);
        // Four different numbers pin down the order of the padding array: left, right, top,
        // bottom.
        EXPECT_EQ(g->Padding().left, 1);
        EXPECT_EQ(g->Padding().right, 2);
        EXPECT_EQ(g->Padding().top, 3);
        EXPECT_EQ(g->Padding().bottom, 4);
        EXPECT_EQ(g->ChildAlignment(), TextAnchor::MiddleCenter);
        // The four switches are separate properties, so each is read back on its own.
        EXPECT_FALSE(g->ChildForceExpandWidth());
        EXPECT_FALSE(g->ChildForceExpandHeight());
        EXPECT_FALSE(g->ChildControlWidth());
        EXPECT_FALSE(g->ChildControlHeight());
    }
    // A grid's spacing is a pair, one number for each axis, where the row and column groups take a
    // single number.
    Node* grid = One("GridLayoutGroup", R"({"cellSize": [120, 80], "spacing": [4, 6],
        "padding": [5, 5, 8, 8], "constraint": "FixedColumnCount", "constraintCount": 3})");
    auto* g = grid->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(g->CellSize(), Vector2(120, 80));
    EXPECT_EQ(g->Spacing(), Vector2(4, 6));
    // The third entry again, so the grid reads padding in the same order as the other groups.
    EXPECT_EQ(g->Padding().top, 8);
    EXPECT_EQ(g->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(g->ConstraintCount(), 3);
    // The axes get different modes, so that swapping them would fail both checks.
    Node* fit =
        One("ContentSizeFitter", R"({"horizontalFit": "MinSize", "verticalFit": "PreferredSize"})");
    auto* f = fit->GetComponent<ContentSizeFitter>();
    EXPECT_EQ(f->HorizontalFit(), ContentSizeFitter::FitMode::MinSize);
    EXPECT_EQ(f->VerticalFit(), ContentSizeFitter::FitMode::PreferredSize);
}

TEST_F(UiLayoutPropertiesTest, ScrollRectFindsItsNodesAndEachCopyScrollsItsOwn) {
    // The scroll view's component comes before the children it names.
    layout = LayoutAsset::Parse("Screen", R"({"name": "List", "components": [
        {"type": "RectTransform"},
        {"type": "ScrollRect", "properties": {"horizontal": false, "vertical": true,
         "viewport": "Viewport", "content": "Viewport/Content"}}],
      "children": [{"name": "Viewport", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]})");
    // Two copies of one template, to see which nodes the references point at after copying.
    Node* a = layout->Instantiate(canvas);
    Node* b = layout->Instantiate(canvas);
    auto* scroll = a->GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical());
    // Fatal on failure, because the next line goes through the pointer.
    ASSERT_NE(scroll->Content(), nullptr);
    // The path in the layout is relative to the node that holds the ScrollRect, just like the
    // argument of Find.
    EXPECT_EQ(scroll->Content()->GetNode(), a->Find("Viewport/Content"));
    EXPECT_EQ(scroll->Viewport()->GetNode(), a->Find("Viewport"));
    // The reference in b leads into b's own subtree. If copies kept the template's or the first
    // copy's nodes, scrolling one list would move another.
    EXPECT_EQ(b->GetComponent<ScrollRect>()->Content()->GetNode(), b->Find("Viewport/Content"));
}

// A figure downloaded as a layout carries its skeleton in it, and the motion it starts with.
TEST_F(UiLayoutPropertiesTest, SkeletonComponentsReadTheirSkeletonFromTheLayout) {
    // Two bones, one slot and two animations, written as a JSON object. It goes into the
    // properties as the value of "skeleton", not as a quoted string or a file name.
    const std::string skeleton =
        R"({"name": "walker", "bones": [{"name": "root"}, {"name": "head", "parent": "root",
            "y": 40}], "slots": [{"name": "head", "bone": "head", "attachment": "Kit/circle"}],
            "animations": [{"name": "wait", "duration": 1}, {"name": "move", "duration": 0.5}]})";
    auto* graphic = One("SkeletonGraphic", R"({"skeleton": )" + skeleton +
                                               R"(, "startingAnimation": "move",
                                                  "startingLoop": false})")
                        ->GetComponent<SkeletonGraphic>();
    // Fatal on failure, because the name and the bones are read through this pointer.
    ASSERT_NE(graphic->SkeletonDataAsset(), nullptr);
    EXPECT_EQ(graphic->SkeletonDataAsset()->name, "walker");
    EXPECT_EQ(graphic->SkeletonDataAsset()->bones.size(), 2u);
    ASSERT_TRUE(graphic->IsValid()) << "built when the copy woke";
    ASSERT_NE(graphic->State()->GetCurrent(0), nullptr);
    // "move" is the second animation in the list, so a component that simply started the first one
    // would show "wait" here.
    EXPECT_EQ(graphic->State()->GetCurrent(0)->Animation().name, "move");
    // The other component type reads the same skeleton text but names its starting motion with a
    // different key, "animationName".
    auto* animation =
        One("SkeletonAnimation", R"({"skeleton": )" + skeleton + R"(, "animationName": "wait"})")
            ->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(animation->IsValid());
    EXPECT_EQ(animation->State()->GetCurrent(0)->Animation().name, "wait");
    // Each copy of the template shares the one skeleton read from the file.
    auto* again = layout->Instantiate(canvas)->GetComponent<SkeletonAnimation>();
    // Compares pointers, not contents. The template here is the one from the SkeletonAnimation
    // call above, which was the last to set layout.
    EXPECT_EQ(again->SkeletonDataAsset(), animation->SkeletonDataAsset());
}

TEST_F(UiLayoutPropertiesTest, BadPropertiesAreErrorsNamingNodeAndProperty) {
    struct Case {
        // The component, its faulty properties and a piece of the expected message. Only a piece
        // is compared, so the wording around it may change without touching the table.
        std::string type;
        std::string properties;
        std::string fragment;
    };
    // The rows cover unknown keys, wrong JSON kinds, arrays of the wrong length, numbers out of
    // range, names outside a fixed set and references to nodes that do not exist. For keys inside
    // an object, as in the outline rows, the message has to give both the outer and the inner key.
    std::vector<Case> cases = {
        {"RectTransform", R"({"anchorMn": [0, 0]})", "unknown property \"anchorMn\""},
        {"RectTransform", R"({"sizeDelta": [1]})", "\"sizeDelta\" must be an array of two"},
        {"RectTransform", R"({"pivot": ["a", 1]})", "\"pivot\" must be an array of two"},
        {"Canvas", R"({"sortingOrder": 1.5})", "\"sortingOrder\" must be an integer"},
        {"CanvasScaler", R"({"matchWidthOrHeight": 2})", "from 0 to 1"},
        {"CanvasScaler", R"({"referenceResolution": [0, 640]})", "\"referenceResolution\""},
        {"CanvasGroup", R"({"blocksRaycasts": 1})", "\"blocksRaycasts\" must be true or false"},
        {"Image", R"({"color": "red"})", "\"color\" must be a colour"},
        {"Image", R"({"type": "Sliced9"})", "\"type\" must be one of \"Simple\""},
        {"Image", R"({"fillMethod": "Radial90"})", "\"fillMethod\" must be one of"},
        {"Image", R"({"fillAmount": -0.1})", "\"fillAmount\" must be a number from 0 to 1"},
        {"Image", R"({"sprite": 3})", "\"sprite\" must be text"},
        {"Text", R"({"fontSize": 0})", "\"fontSize\" must be at least 1"},
        {"Text", R"({"alignment": "Center"})", "\"alignment\" must be one of"},
        {"Text", R"({"outline": {"colour": "#000000"}})", "\"outline\" has no key \"colour\""},
        {"Text", R"({"outline": {"width": -1}})", "\"outline\" \"width\" must not be negative"},
        {"Text", R"({"shadow": {"offset": 2}})", "\"shadow\" \"offset\" must be an array"},
        {"Text", R"({"font": "Arial"})", "unknown property \"font\""},
        {"Button", R"({"interactable": "no"})", "\"interactable\" must be true or false"},
        {"Mask", R"({"cornerRadius": -3})", "\"cornerRadius\" must not be negative"},
        {"HorizontalLayoutGroup", R"({"padding": [1, 2, 3]})",
         "\"padding\" must be an array of four"},
        {"VerticalLayoutGroup", R"({"spacing": "6"})", "\"spacing\" must be a number"},
        {"GridLayoutGroup", R"({"constraintCount": 0})", "\"constraintCount\" must be at least 1"},
        {"GridLayoutGroup", R"({"constraint": "Fixed"})", "\"constraint\" must be one of"},
        {"ContentSizeFitter", R"({"verticalFit": "Preferred"})", "\"verticalFit\" must be one of"},
        {"ScrollRect", R"({"content": "Nowhere"})", "\"content\": no node \"Nowhere\""},
        {"ScrollRect", R"({"viewport": ""})", "\"viewport\" must name a node"},
        {"SkeletonGraphic", R"({"skeleton": 3})", "\"skeleton\" must be a skeleton object"},
        {"SkeletonGraphic", R"({"startingLoop": "yes"})", "\"startingLoop\" must be true or false"},
        {"SkeletonAnimation", R"({"animation": "wait"})", "unknown property \"animation\""},
    };
    for (auto& c : cases) {
        // Prints the row with any failure inside the loop, as the checks themselves look alike for
        // every row.
        SCOPED_TRACE(c.type + " " + c.properties);
        try {
            // The component sits on a child, so the path in the message has to go beyond the root.
            // Nothing is instantiated: the values are checked while parsing.
            LayoutAsset::Parse("Screen", R"({"name": "Root", "children": [{"name": "Cell",
                "components": [{"type": ")" + c.type +
                                             R"(", "properties": )" + c.properties + "}]}]}");
            // Reached only when Parse did not throw. The failure is non-fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            // Layout name, a colon, then the node path from the root down.
            EXPECT_NE(what.find("Screen:Root/Cell"), std::string::npos) << what;
            EXPECT_NE(what.find(c.type), std::string::npos) << what;
        }
    }
}

TEST_F(UiLayoutPropertiesTest, ScrollTargetWithoutRectIsAnError) {
    try {
        // Unlike the "Nowhere" row above, the node exists; what it lacks is a RectTransform, and a
        // scroll target needs one.
        LayoutAsset::Parse("Screen", R"({"name": "List", "components": [
            {"type": "ScrollRect", "properties": {"content": "Bare"}}],
            "children": [{"name": "Bare"}]})");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Bare\" has no RectTransform"), std::string::npos)
            << e.what();
        // The message must hold the target's name and also the path of List, the node whose
        // ScrollRect refers to it.
        EXPECT_NE(std::string(e.what()).find("Screen:List"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
