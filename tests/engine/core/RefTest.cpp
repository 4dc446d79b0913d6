/*
 * Checks what a Ref does once its object is gone: dereferencing throws an error naming the Ref's
 * type and the instance, while Get, the bool test and the null comparison answer without throwing.
 * The second test follows that error out of an Update callback into the log, with the frame going
 * on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::Recorder;
using tarvik_test::TestRuntime;

namespace {

#ifdef NDEBUG
constexpr bool kChecked = false;
#else
constexpr bool kChecked = true;
#endif

// Catches only MissingReferenceError, so another exception type escapes and fails the test. A use
// that does not throw yields a text that matches none of the expected messages.
template <class F>
std::string MissingReferenceMessage(F&& use) {
    try {
        use();
    } catch (const MissingReferenceError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(Ref, DereferencingADestroyedOrNullRefNamesTheTypeAndInstance) {
    if (!kChecked) GTEST_SKIP() << "checked in debug builds only";
    TestRuntime rt;
    Node* n = Node::Create("n");
    auto* rec = n->AddComponent<Recorder>();
    // Ids are read while both objects live, since the messages are compared after they are
    // destroyed.
    const std::string nodeId = std::to_string(n->InstanceId());
    const std::string recId = std::to_string(rec->InstanceId());
    Ref<Node> rn(n);
    Ref<Recorder> rrec(rec);
    Ref<Component> asBase = rrec;
    EXPECT_EQ(rn->Name(), "n");  // live: no check in the way
    DestroyImmediate(n);

    EXPECT_EQ(MissingReferenceMessage([&] { (void)rn->Name(); }),
              "Ref<engine::Node> used after destroy (instance " + nodeId + ")");
    EXPECT_EQ(MissingReferenceMessage([&] { (void)*rrec; }),
              "Ref<tarvik_test::Recorder> used after destroy (instance " + recId + ")");
    // The name comes from the Ref's own type, not the object's: asBase refers to a Recorder yet
    // reports engine::Component, with the same id.
    EXPECT_EQ(MissingReferenceMessage([&] { (void)asBase->IsDestroyed(); }),
              "Ref<engine::Component> used after destroy (instance " + recId + ")");
    Ref<Node> never;
    EXPECT_EQ(MissingReferenceMessage([&] { (void)never->Name(); }),
              "Ref<engine::Node> used while null");
    // The quiet reads stay quiet.
    EXPECT_EQ(rn.Get(), nullptr);
    EXPECT_FALSE(rn);
    EXPECT_TRUE(never == nullptr);
}

TEST(Ref, UseAfterDestroyInUpdateIsLoggedAndTheFrameGoesOn) {
    if (!kChecked) GTEST_SKIP() << "checked in debug builds only";
    tarvik_test::Journal journal;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    tarvik_test::LogCapture log;
    Node* target = Node::Create("target");
    const std::string id = std::to_string(target->InstanceId());
    Ref<Node> ref(target);
    auto* user = Node::Create("user")->AddComponent<Recorder>();
    user->onUpdate = [ref](Recorder&) { (void)ref->Name(); };
    // Made after user, so its Update comes later in the frame and its journal entry shows the loop
    // got past the throw.
    auto* other = Node::Create("other")->AddComponent<Recorder>();
    other->journal = &journal;
    other->label = "other";
    DestroyImmediate(target);
    rt.Step();
    EXPECT_TRUE(log.HasError("Ref<engine::Node> used after destroy (instance " + id + ")"))
        << ::testing::PrintToString(log.Errors());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "other.Update"), journal.end());
}
