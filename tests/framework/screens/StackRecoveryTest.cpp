#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/framework/screens/ScreenFixture.h"

namespace screens_test {
namespace {

using Vornex::LevelManager;

// A screen whose set-up fails, as a presenter step that throws.
class FailingPresenter : public Vornex::PresenterBase {
    ENGINE_COMPONENT(FailingPresenter)
public:
    engine::Task ViewDidLoad() override { return Fail(); }

private:
    static engine::Task Fail() {
        co_await engine::NextFrame();
        throw std::runtime_error("the screen's data could not be read");
    }
};

Vornex::LevelConfigPtr FailingConfig(const std::string& name) {
    engine::Node* root = engine::Node::Create(name, Vornex::LevelConfig::TemplateRoot());
    root->AddComponent<FailingPresenter>();
    return std::make_shared<Vornex::LevelConfig>(name, root, "");
}

class StackRecovery : public ScreenFixture {};

TEST_F(StackRecovery, AFailedStepUncoversTheScreenSwitchesInputOnAndDropsTheHalfMadeLevel) {
    tarvik_test::LogCapture logs;
    Start("Title");
    struct Case {
        const char* what;
        LevelManager::Operation op;
    };
    for (Case c : {Case{"push", LevelManager::Operation::PushLevel},
                   Case{"sub", LevelManager::Operation::PushSubLevel},
                   Case{"reset", LevelManager::Operation::ResetLevel}}) {
        SCOPED_TRACE(c.what);
        int before = LevelManager::LevelCount();
        RunToEnd(Manager().Start(c.op, FailingConfig(std::string("Failing") + c.what), true));
        EXPECT_TRUE(LevelManager::GetActiveEventSystem());
        EXPECT_FALSE(LevelManager::IsTransitioningLevel());
        EXPECT_LE(fade->CutoutRange(), 0.0f);  // never left covered
        rt.Step();                             // the destroy lands at the end of the frame
        engine::Node* levels = Manager().LevelParent();
        for (std::size_t i = 0; i < levels->ChildCount(); ++i)
            EXPECT_EQ(levels->GetChild(i)->GetComponent<FailingPresenter>(), nullptr)
                << levels->GetChild(i)->Name();
        if (c.op == LevelManager::Operation::PushSubLevel) {
            EXPECT_EQ(LevelManager::SubLevelCount(), 0);
        }
        if (c.op == LevelManager::Operation::PushLevel) {
            EXPECT_EQ(LevelManager::LevelCount(), before);
        }
        rt.StepFrames(2);
    }
    EXPECT_TRUE(logs.HasError("the screen's data could not be read"));
}

}  // namespace
}  // namespace screens_test
