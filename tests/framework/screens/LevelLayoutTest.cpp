// A registered screen's view built from its layout resource, and the errors of a layout that
// does not match its presenters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/screens/PresenterFields.h"
#include "tests/framework/screens/ScreenFixture.h"

using namespace screens_test;
using Vornex::LevelConfig;
using Vornex::LevelManager;

namespace {

// Binds its fields to nodes of the view by name, so closeButton is found at close_button. A Node
// field needs just the node, while fadeLayer also needs a TestFade on it. ViewDidLoad here
// replaces the recording one, so that step does not show up in the journal.
class PopupPresenter : public RecordingPresenter {
    ENGINE_COMPONENT(PopupPresenter)
public:
    engine::Ref<engine::Node> closeButton;
    engine::Ref<TestFade> fadeLayer;
    engine::Ref<engine::Node> helpMark;
    engine::Task ViewDidLoad() override {
        SetFieldsFromSceneNodes();
        return {};
    }
    VORNEX_PRESENTER_FIELDS(PopupPresenter, closeButton, fadeLayer, helpMark)
    VORNEX_OPTIONAL_FIELDS(PopupPresenter, helpMark)
};

// A component of the layout itself that binds fields below its own node.
class BadgeView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BadgeView)
public:
    engine::Ref<engine::Node> countLabel;
    VORNEX_BIND_FIELDS(BadgeView, countLabel)
};

// A view that holds every field of PopupPresenter, in snake case and nested.
constexpr const char* kGoodLayout = R"({"name": "Popup", "children": [
    {"name": "window", "children": [
        {"name": "close_button"},
        {"name": "fade_layer", "components": [{"type": "TestFade"}]},
        {"name": "badge", "components": [{"type": "BadgeView"}],
         "children": [{"name": "count_label"}]}]}]})";

class LevelLayout : public ScreenFixture {
protected:
    // The base goes first. TestFade and BadgeView are registered because the layouts name them by
    // class; PopupPresenter is not named in a layout and is attached through RegisterPresenter
    // instead. Registrations are cleared so that a screen registered by an earlier test cannot
    // answer for this one.
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::ComponentRegistry::Register<TestFade>();
        engine::ComponentRegistry::Register<BadgeView>();
        previousRoot_ = engine::Resources::Root();
        root_ = rt.DataPath() / "res";
        std::filesystem::create_directories(root_ / "Layouts");
        engine::Resources::SetRoot(root_.string());
        LevelConfig::ClearRegistrations();
    }
    // The registrations and the resource root are shared by the whole process, so both are put
    // back here, before the base tears down, or the next test would see them.
    void TearDown() override {
        LevelConfig::ClearRegistrations();
        engine::Resources::SetRoot(previousRoot_);
        ScreenFixture::TearDown();
    }
    void WriteLayout(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller loads it. Writing the same name again replaces the old layout.
        std::ofstream(root_ / "Layouts" / (name + ".json")) << json;
    }
    // The message of the error that building the screen's view throws ("" if none).
    std::string ViewError(const std::string& name) {
        // Loading the configuration stays outside the try block, because faults in a layout are
        // expected to surface when ViewTemplate builds the view and not earlier. An exception
        // other than a runtime_error is not caught and fails the test.
        auto config = LevelConfig::LoadFromResources(name);
        if (!config) return "no configuration";
        try {
            config->ViewTemplate();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path root_;
    std::string previousRoot_;
};

TEST_F(LevelLayout, TheLayoutIsTheViewWithTheRegisteredPresenterOnItsRoot) {
    WriteLayout("Popup", kGoodLayout);
    LevelConfig::RegisterPresenter<PopupPresenter>("Popup", "ポップ");
    auto config = LevelConfig::LoadFromResources("Popup");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->IdentificationName(), "ポップ");
    engine::Node* view = config->ViewTemplate();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), "Popup");
    EXPECT_NE(view->GetComponent<PopupPresenter>(), nullptr);
    EXPECT_EQ(view->ChildCount(), 1u);  // nothing synthesized beside the layout's own nodes
    // The view is built once and kept: a second call gives the same node, and loading the same
    // name again gives the same configuration object.
    EXPECT_EQ(config->ViewTemplate(), view);
    EXPECT_EQ(LevelConfig::LoadFromResources("Popup"), config);

    Start("Title");
    // Fields are bound in ViewDidLoad, so they can be checked only on the presenter of a level
    // that has been pushed, not on the template looked at above.
    RunToEnd(LevelManager::PushLevelAsCoroutine(config, false));
    auto* presenter = LevelManager::ForefrontLevel()->FindPresenter<PopupPresenter>();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(presenter->closeButton);
    EXPECT_EQ(presenter->closeButton->Name(), "close_button");
    EXPECT_TRUE(presenter->fadeLayer);
    EXPECT_FALSE(presenter->helpMark);  // optional, and this layout leaves it out
}

TEST_F(LevelLayout, AFaultyLayoutIsAnErrorNamingTheScreenAndWhereItLies) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> mentions;
    };
    // Each string in the last list must occur in the error. A fault in the JSON tree is located by
    // node path, such as Popup/window/close_button, and a binding fault by class and field, such
    // as PopupPresenter.closeButton. The badge case gives the presenter the nodes it needs, so the
    // missing count_label is the fault left to report, and there the path and the field appear
    // together.
    const std::vector<Case> cases = {
        {"malformed JSON",
         R"({"name": "Popup", "children": [)",
         {"screen \"Popup\"", "Layouts/Popup", "malformed JSON"}},
        {"unknown component",
         R"({"name": "Popup", "children": [{"name": "window", "children": [
             {"name": "close_button", "components": [{"type": "Buton"}]}]}]})",
         {"screen \"Popup\"", "Popup/window/close_button", "unknown component class \"Buton\""}},
        {"unknown property",
         R"({"name": "Popup", "children": [{"name": "fade_layer", "components": [
             {"type": "TestFade", "properties": {"colour": "#000000"}}]}]})",
         {"screen \"Popup\"", "Popup/fade_layer", "TestFade"}},
        {"a bound field without its node",
         R"({"name": "Popup", "children": [
             {"name": "fade_layer", "components": [{"type": "TestFade"}]}]})",
         {"screen \"Popup\"", "Layouts/Popup", "PopupPresenter.closeButton",
          "no node named \"closeButton\""}},
        {"a bound field's node without its component",
         R"({"name": "Popup", "children": [{"name": "close_button"}, {"name": "fade_layer"}]})",
         {"screen \"Popup\"", "PopupPresenter.fadeLayer", "\"fade_layer\" has no TestFade"}},
        {"a field of a component inside the layout",
         R"({"name": "Popup", "children": [{"name": "close_button"},
             {"name": "fade_layer", "components": [{"type": "TestFade"}]},
             {"name": "badge", "components": [{"type": "BadgeView"}]}]})",
         {"screen \"Popup\"", "Popup/badge BadgeView.countLabel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounds reuse one screen name, so what the previous round left has to go: clearing
        // drops the registered configuration, and the unload drops the cached layout, which would
        // otherwise be served in place of the text written next. The presenter is then registered
        // afresh.
        LevelConfig::ClearRegistrations();
        engine::Resources::UnloadUnusedAssets();
        WriteLayout("Popup", c.json);
        LevelConfig::RegisterPresenter<PopupPresenter>("Popup", "");
        const std::string error = ViewError("Popup");
        ASSERT_FALSE(error.empty());
        for (const std::string& part : c.mentions)
            EXPECT_NE(error.find(part), std::string::npos) << error << "\nlacks: " << part;
        // The half-built view does not linger among the templates.
        EXPECT_EQ(LevelConfig::TemplateRoot()->Find("Popup"), nullptr);
    }
}

TEST_F(LevelLayout, EveryMissingFieldIsNamedAtOnce) {
    // With no child nodes both required fields are missing. A binder that stopped at the first
    // would name closeButton and leave out fadeLayer. The optional helpMark is missing too, but
    // must not be reported.
    WriteLayout("Popup", R"({"name": "Popup"})");
    LevelConfig::RegisterPresenter<PopupPresenter>("Popup", "");
    const std::string error = ViewError("Popup");
    EXPECT_NE(error.find("closeButton"), std::string::npos) << error;
    EXPECT_NE(error.find("fadeLayer"), std::string::npos) << error;
    EXPECT_EQ(error.find("helpMark"), std::string::npos) << error;
}

// An optional field must be one the table binds, so a misspelling is not silently ignored.
class MisspeltOptional : public RecordingPresenter {
    ENGINE_COMPONENT(MisspeltOptional)
public:
    engine::Ref<engine::Node> closeButton;
    VORNEX_PRESENTER_FIELDS(MisspeltOptional, closeButton)
    VORNEX_OPTIONAL_FIELDS(MisspeltOptional, closeButon)
};

TEST_F(LevelLayout, AnOptionalFieldThatIsNotBoundIsAFault) {
    // The layout does supply close_button, so the misspelt optional name is the one fault left to
    // find.
    WriteLayout("Popup", R"({"name": "Popup", "children": [{"name": "close_button"}]})");
    LevelConfig::RegisterPresenter<MisspeltOptional>("Popup", "");
    const std::string error = ViewError("Popup");
    EXPECT_NE(error.find("closeButon: optional but not bound"), std::string::npos) << error;
}

TEST_F(LevelLayout, ABrokenScreenDoesNotOpenAndTheStackRecovers) {
    // The layout parses and has the close button but no fade_layer, so it fails when
    // PopupPresenter binds its fields.
    WriteLayout("Popup", R"({"name": "Popup", "children": [{"name": "close_button"}]})");
    LevelConfig::RegisterPresenter<PopupPresenter>("Popup", "");
    Start("Title");
    auto config = LevelConfig::LoadFromResources("Popup");  // the caller's step never throws
    ASSERT_NE(config, nullptr);
    tarvik_test::LogCapture log;

    for (bool sub : {false, true}) {
        SCOPED_TRACE(sub ? "sub level" : "main level");
        // Both calls start the operation themselves and return its handle. A failure ends up in
        // the log while the handle simply finishes, which is why the test looks at IsDone and the
        // captured errors and not at an exception.
        engine::TaskHandle h =
            sub ? LevelManager::PushSubLevel(config) : LevelManager::PushLevel(config, true);
        RunToEnd(h);
        EXPECT_TRUE(h.IsDone());
        EXPECT_EQ(LevelManager::CurrentStateName(), "Title");
        // The second round runs on the stack the first one left, so a count still at 1 shows that
        // neither failed push left a level behind.
        EXPECT_EQ(LevelManager::LevelCount(), 1);
        EXPECT_EQ(LevelManager::SubLevelCount(), 0);
        EXPECT_EQ(fade->range, 0.0f);  // uncovered
        EXPECT_TRUE(LevelManager::GetActiveEventSystem());
        EXPECT_FALSE(LevelManager::IsTransitioningLevel());
    }
    EXPECT_TRUE(log.HasError("PopupPresenter.fadeLayer"));

    // Mended, the same screen opens.
    WriteLayout("Popup", kGoodLayout);
    // Without the unload the cached faulty layout could be used again. The configuration object is
    // the one that failed twice, so this also shows that a failed build is not remembered.
    engine::Resources::UnloadUnusedAssets();
    RunToEnd(LevelManager::PushLevelAsCoroutine(config, true));
    EXPECT_EQ(LevelManager::CurrentStateName(), "Popup");
}

}  // namespace
