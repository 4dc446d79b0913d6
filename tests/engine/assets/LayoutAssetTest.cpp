/*
 * Checks that JSON layouts become node trees that can be copied, and that bad ones fail with a
 * message saying where. Parsing builds an inactive template; Instantiate copies it into running
 * nodes, and Release gives up the template without touching the copies. The fixtures set the
 * resource root and register component classes first, because a layout names its classes and
 * unknown names are errors. The second fixture repeats this for Animator, whose controller is
 * itself a resource.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "tests/engine/assets/AssetTestComponents.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using asset_test::LayoutTestLabel;
using asset_test::LayoutTestSpinner;

namespace {

// Offers neither the interface nor a registered function for properties, which the test for
// components without a hook depends on.
class PlainTestComponent : public Component {
    ENGINE_COMPONENT(PlainTestComponent)
};

class LayoutAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(TARVIK_TEST_ASSETS "/engine");
        asset_test::RegisterTestComponents();
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(LayoutAssetTest, InstantiatesTheTreeWithTransformsFlagsAndProperties) {
    auto layout = Resources::Load<LayoutAsset>("Layouts/Panel");
    ASSERT_NE(layout, nullptr);
    Node* root = layout->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveInHierarchy());  // templates never run
    EXPECT_EQ(root->GetComponent<LayoutTestLabel>()->awakened, 0);

    Node* copy = layout->Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Panel");
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->LocalPosition().x, 10);
    EXPECT_EQ(copy->LocalScale().x, 2);
    auto* label = copy->GetComponent<LayoutTestLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "タイトル");
    EXPECT_EQ(label->size, 24);
    // Awake ran once, on the copy, while the template's own label stayed at 0.
    EXPECT_EQ(label->awakened, 1);

    Node* button = copy->Find("Button");
    ASSERT_NE(button, nullptr);
    // The inactive flag belongs to the node and the disabled one to its component; they are stored
    // apart and must both survive the copy.
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(button->Tag(), "UI");
    EXPECT_EQ(button->Layer(), 5);
    EXPECT_NEAR(button->LocalEulerAngles().z, 90, 1e-3);
    auto* spinner = button->GetComponent<LayoutTestSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 1.5f);
    EXPECT_FALSE(spinner->Enabled());
    EXPECT_NE(copy->Find("Icon/Badge"), nullptr);

    // Two copies are independent; the template survives scene loads until released.
    Node* second = layout->Instantiate(copy);
    EXPECT_EQ(second->Parent(), copy);
    // Release drops the template, so Root is null and another Instantiate throws, while copies
    // made earlier live on.
    layout->Release();
    EXPECT_EQ(layout->Root(), nullptr);
    EXPECT_THROW(layout->Instantiate(), std::runtime_error);
    EXPECT_FALSE(copy->IsDestroyed());
}

TEST_F(LayoutAssetTest, MalformedLayoutsAreClearErrors) {
    struct Case {
        std::string json;
        std::string fragment;
    };
    // Each fragment is the part of the message that leads to the mistake: the node path A/B, the
    // key or the class. Nothing is coerced or skipped, so "yes" is no boolean and an unknown key
    // is an error.
    std::vector<Case> cases = {
        {"{\"name\": \"A\", ", "malformed JSON"},
        {R"({"name": "A", "components": [{"type": "NoSuchClass"}]})",
         "unknown component class \"NoSuchClass\""},
        {R"({"name": "A", "children": [{"name": "B", "position": [1, 2]}]})", "A/B"},
        {R"({"name": "A", "active": "yes"})", "\"active\""},
        {R"({"name": "A", "colour": 1})", "unknown key \"colour\""},
        {R"({"components": [{"type": "LayoutTestSpinner", "properties": {"speed": "fast"}}]})",
         "LayoutTestSpinner"},
        {R"([1, 2])", "JSON object"},
    };
    for (auto& c : cases) {
        try {
            LayoutAsset::Parse("Bad", c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(LayoutAssetTest, DeepTreesAreRefusedWithoutExhaustingTheStack) {
    // Builds levels nested objects around an innermost {}, so 200 levels make a chain of 201
    // nodes. Concatenating in loops keeps the helper itself free of recursion.
    auto nested = [](int levels) {
        std::string json;
        for (int i = 0; i < levels; ++i) json += R"({"name":"N","children":[)";
        json += "{}";
        for (int i = 0; i < levels; ++i) json += "]}";
        return json;
    };
    EXPECT_NO_THROW(LayoutAsset::Parse("Ok", nested(200)));
    // 300 goes moderately past the accepted depth, while 20000 would strain a recursive reader
    // that checked the depth too late.
    for (int levels : {300, 20000}) {
        SCOPED_TRACE(levels);
        try {
            LayoutAsset::Parse("Deep", nested(levels));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("deeper"), std::string::npos) << e.what();
        }
    }
    // A value built in code rather than parsed meets the same limit.
    JsonValue deep(JsonDict{});
    // Each pass makes the previous value the single child of a new object. FromJson takes no text,
    // so a limit in the text parser alone would not catch this.
    for (int i = 0; i < 1000; ++i)
        deep = JsonValue(JsonDict{{"children", JsonValue(JsonList{deep})}});
    EXPECT_THROW(LayoutAsset::FromJson("Deep", deep), std::runtime_error);
}

TEST_F(LayoutAssetTest, ANulByteIsMalformedNotTheEndOfTheLayout) {
    // The JSON before the NUL is valid and 13 bytes long, so the NUL sits at offset 13 counted
    // from 0. Appending it as a char keeps it, where a C string would end there.
    std::string json = std::string(R"({"name": "A"})") + '\0' + "garbage";
    try {
        LayoutAsset::Parse("Nul", json);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("byte 13"), std::string::npos) << e.what();
    }
}

TEST_F(LayoutAssetTest, ComponentWithoutHookRejectsProperties) {
    ComponentRegistry::Register<PlainTestComponent>();
    // An empty properties object asks for nothing and is accepted. A single key is an error,
    // because the component has no way to take it.
    EXPECT_NO_THROW(LayoutAsset::Parse(
        "Ok", R"({"components": [{"type": "PlainTestComponent", "properties": {}}]})"));
    EXPECT_THROW(
        LayoutAsset::Parse(
            "Bad", R"({"components": [{"type": "PlainTestComponent", "properties": {"x": 1}}]})"),
        std::runtime_error);
}

class LayoutAnimatorTest : public LayoutAssetTest {
protected:
    // Replaces the base SetUp without calling it: the root is one folder higher, and the label and
    // spinner are not registered here. Contains keeps Animator from being registered again for the
    // second test.
    void SetUp() override {
        Resources::SetRoot(TARVIK_TEST_ASSETS);
        if (!ComponentRegistry::Contains(Animator::kTypeName))
            ComponentRegistry::Register<Animator>();
    }
    static std::string WindowWith(const std::string& properties) {
        // The adjacent literals join before the + applies. The tail closes the component, the
        // components list, the window node, the children list and the dialog, in that order.
        return R"({"name": "Dialog", "children": [{"name": "window", "components": [)"
               R"({"type": "Animator", "properties": )" +
               properties + "}]}]}";
    }
};

TEST_F(LayoutAnimatorTest, ControllerNamedByResourcePathSurvivesIntoCopies) {
    auto layout = LayoutAsset::Parse("Dialog", WindowWith(R"({"controller": "window_animator"})"));
    Node* copy = layout->Instantiate();
    auto* animator = copy->Find("window")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    // Compares pointers: the copy shares the controller that Resources hands out and does not hold
    // one of its own.
    EXPECT_EQ(animator->Controller(), Resources::Load<const AnimatorController>("window_animator"));
    EXPECT_EQ(animator->Controller()->name, "window");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));  // bound, as if set
    // Play is followed by a step before the state is read, so the test does not ask for the change
    // to show at once.
    animator->Play("common_menu_window_close_00");
    rt.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("common_menu_window_close_00"));
}

TEST_F(LayoutAnimatorTest, BadControllerPropertiesAreClearErrors) {
    struct Case {
        std::string properties;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {R"({"controller": "absent"})", "no animator controller at \"absent\""},
        {R"({"controller": 3})", "\"controller\" must be a resource path"},
        {R"({"controler": "window_animator"})", "unknown property \"controler\""},
        {R"({"controller": "engine/Texts/broken"})", "broken.json"},
        {R"({"controller": "../window_animator"})", "leaves the resource folder"},
    };
    for (auto& c : cases) {
        try {
            LayoutAsset::Parse("Bad", WindowWith(c.properties));
            ADD_FAILURE() << "accepted: " << c.properties;
        } catch (const std::exception& e) {
            // The message has to hold the cause and also the place, as layout name, node path and
            // component. Catching std::exception pins the text without fixing the exception type.
            const std::string what = e.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            EXPECT_NE(what.find("Bad:Dialog/window: Animator"), std::string::npos) << what;
        }
    }
}

}  // namespace
