/*
 * Checks scene loading through builders registered by name: replacing, additive, asynchronous,
 * unknown, and started from a running callback. Called between frames, LoadScene runs the builder
 * before it returns, so its nodes can be looked up at once, while LoadSceneAsync leaves the
 * builder to the next Step.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

TEST(Scenes, SingleLoadReplacesScenesButKeepsSurvivors) {
    TestRuntime rt;
    rt->RegisterScene("Boot", [](Scene&) { Node::Create("BootThing"); });
    rt->RegisterScene("Main", [](Scene&) { Node::Create("MainThing"); });
    rt->LoadScene("Boot");
    Node* keeper = Node::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Held as a Ref because the next load destroys this node and the test must still be able to
    // ask about it afterwards.
    Ref<Node> bootThing(Node::FindByName("BootThing"));
    ASSERT_TRUE(bootThing);

    rt->LoadScene("Main");
    EXPECT_FALSE(bootThing);
    EXPECT_EQ(rt->ActiveScene()->Name(), "Main");
    EXPECT_NE(Node::FindByName("MainThing"), nullptr);
    // Compares pointers, so the same node must have survived, not a new one under its name.
    EXPECT_EQ(Node::FindByName("Keeper"), keeper);
}

TEST(Scenes, AdditiveLoadKeepsTheActiveScene) {
    TestRuntime rt;
    rt->RegisterScene("Main", [](Scene&) { Node::Create("M"); });
    rt->RegisterScene("Battle", [](Scene&) { Node::Create("B"); });
    rt->LoadScene("Main");
    Scene* battle = rt->LoadScene("Battle", LoadSceneMode::Additive);
    EXPECT_EQ(rt->ActiveScene()->Name(), "Main");
    // B is a root of Battle although Main stayed active: a builder's nodes go to the scene being
    // loaded.
    EXPECT_EQ(battle->Roots().front()->Name(), "B");
    rt->UnloadScene("Battle");
    EXPECT_EQ(Node::FindByName("B"), nullptr);
    EXPECT_NE(Node::FindByName("M"), nullptr);
}

TEST(Scenes, AsyncLoadCompletesOnTheNextFrame) {
    TestRuntime rt;
    int built = 0;
    rt->RegisterScene("Main", [&](Scene&) { ++built; });
    auto op = rt->LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(built, 0);
    rt.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(rt->ActiveScene()->Name(), "Main");
}

TEST(Scenes, UnknownSceneIsAnError) {
    TestRuntime rt;
    tarvik_test::LogCapture log;
    EXPECT_EQ(rt->LoadScene("Nope"), nullptr);
    EXPECT_EQ(rt->LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(log.HasError("Nope"));
}

TEST(Scenes, LoadFromInsideACallbackIsSafe) {
    tarvik_test::Journal j;
    TestRuntime rt;
    rt->RegisterScene("A", [&](Scene&) {
        auto* r = Node::Create("a")->AddComponent<tarvik_test::Recorder>();
        r->journal = &j;
        r->onUpdate = [](tarvik_test::Recorder&) { Runtime::Get().LoadScene("B"); };
    });
    rt->RegisterScene("B", [](Scene&) { Node::Create("b"); });
    rt->LoadScene("A");
    rt.Step();
    // Two steps pass before anything is looked up, so the test does not fix in which of them A
    // gives way to B.
    rt.Step();
    EXPECT_NE(Node::FindByName("b"), nullptr);
    EXPECT_EQ(Node::FindByName("a"), nullptr);
}
