/*
 * Checks two services of a component base: filling reference fields from the nodes below a
 * component, and running several coroutines as one group. A field's type selects the matching
 * rule: a single reference wants an equal name, a list takes names that contain its own, and a
 * nested group is rebuilt as a whole. Binding tests build a small node tree, bind by hand and read
 * the references; coroutine tests step the runtime and read a shared log for the order of starts,
 * ends and completion.
 */
#include <gtest/gtest.h>

#include "framework/component/ComponentBase.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::LogCapture;
using tarvik_test::TestRuntime;

namespace {

class Label : public Component {
    ENGINE_COMPONENT(Label)
};
class FancyLabel : public Label {
    ENGINE_COMPONENT(FancyLabel)
};

// A nested group with its own field list. Its members are matched under their own names, so
// badgeIcon finds a node called badge_icon.
struct Badge {
    Ref<Node> badgeIcon;
    Ref<Label> badgeCount;
    VORNEX_AUTO_SET_FIELDS(Badge, badgeIcon, badgeCount)
};

// The using declarations open base members to the tests. The accessors return references so that
// old values can be planted before a binding.
class Cell : public Vornex::ComponentBase {
    ENGINE_COMPONENT(Cell)
public:
    using ComponentBase::SetFieldsFromSceneNodes;
    using ComponentBase::StartParallelCoroutine;
    Ref<Node>& DisableImage() { return disableImage; }
    Ref<Label>& Title() { return titleLabel; }
    std::vector<Ref<Node>>& Icons() { return icon; }
    std::vector<Ref<Label>>& Counts() { return count; }
    Badge& GetBadge() { return badge; }

private:
    Ref<Node> disableImage;
    Ref<Label> titleLabel;
    std::vector<Ref<Node>> icon;
    std::vector<Ref<Label>> count;
    Badge badge;
    // A field's identifier is also its search name, so renaming a field changes which nodes it
    // matches.
    VORNEX_BIND_FIELDS(Cell, disableImage, titleLabel, icon, count, badge)
};

// Field named in the other case: the single-field match ignores case.
class UpperCell : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UpperCell)
public:
    using ComponentBase::SetFieldsFromSceneNodes;
    Ref<Node> DisableImage;
    VORNEX_BIND_FIELDS(UpperCell, DisableImage)
};

Node* Child(Node* parent, const char* name) {
    return Node::Create(name, parent);
}

}  // namespace

TEST(FieldBinding, CamelNamesFollowTheSnakeRule) {
    struct Case {
        const char* name;
        const char* camel;
    };
    // Underscores vanish and the letter after one is raised, while the first letter of the result
    // is lowered: x_y_z gives xYZ. Digits stay as they are, and a name of underscores alone
    // becomes empty.
    for (auto c : {Case{"DisableImage", "disableImage"}, Case{"disable_image", "disableImage"},
                   Case{"__title__label_", "titleLabel"}, Case{"a", "a"}, Case{"", ""},
                   Case{"___", ""}, Case{"Icon_01", "icon01"}, Case{"x_y_z", "xYZ"}})
        EXPECT_EQ(Vornex::BindingCamelName(c.name), c.camel) << c.name;
}

TEST(FieldBinding, SingleFieldsMatchTheExactCamelNameIgnoringCase) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* panel = Child(root, "Panel");
    // Created before the real image, so a search by prefix or substring would reach this node
    // first and take it.
    Node* shadow = Child(panel, "DisableImageShadow");
    Node* image = Child(panel, "disable_image");
    Node* title = Child(root, "TitleLabel");
    title->AddComponent<Label>();
    auto* cell = root->AddComponent<Cell>();
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->DisableImage().Get(), image);
    EXPECT_NE(cell->DisableImage().Get(), shadow);
    EXPECT_EQ(cell->Title().Get(), title->GetComponent<Label>());

    Node* other = Node::Create("other");
    Node* upper = Child(other, "DisableImage");
    auto* up = other->AddComponent<UpperCell>();
    up->SetFieldsFromSceneNodes();
    EXPECT_EQ(up->DisableImage.Get(), upper);
}

TEST(FieldBinding, FirstOfTwoEqualNamesInDepthFirstOrderWins) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* a = Child(root, "A");
    // Deeper in the tree but visited before its parent's sibling; a breadth-first walk would find
    // the other node first.
    Node* deep = Child(a, "disableImage");
    Node* later = Child(root, "DisableImage");
    auto* cell = root->AddComponent<Cell>();
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->DisableImage().Get(), deep);
    (void)later;
}

TEST(FieldBinding, NoMatchKeepsTheValueButAMatchWithoutTheComponentClearsIt) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    // Lies outside root, so the binding cannot reach it and its survival means the field was left
    // alone.
    Node* keep = Node::Create("keep");
    auto* cell = root->AddComponent<Cell>();
    cell->DisableImage() = keep;
    auto* oldLabel = keep->AddComponent<Label>();
    cell->Title() = oldLabel;
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->DisableImage().Get(), keep);
    EXPECT_EQ(cell->Title().Get(), oldLabel);

    // Now the name matches, and the result of the component lookup is stored even though it is
    // null.
    Child(root, "title_label");  // no Label on it
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->Title().Get(), nullptr);
}

TEST(FieldBinding, SingleComponentFieldsMatchTheClassNameNotDerivedClasses) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Child(root, "titleLabel")->AddComponent<FancyLabel>();
    auto* cell = root->AddComponent<Cell>();
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->Title().Get(), nullptr);
}

TEST(FieldBinding, ListFieldsCollectEveryNameContainingTheFieldName) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* i1 = Child(root, "icon_1");
    Node* inner = Child(i1, "SubIconFrame");  // camel subIconFrame contains "Icon", not "icon"
    Node* i2 = Child(root, "bigicon");
    Node* i3 = Child(root, "icon");
    i3->SetActive(false);  // inactive descendants count too
    Node* c1 = Child(root, "count_a");
    c1->AddComponent<FancyLabel>();  // list elements take derived classes
    Child(root, "count_b");          // no label: a null entry
    auto* cell = root->AddComponent<Cell>();
    cell->Icons().emplace_back(root);  // replaced, not appended to
    cell->SetFieldsFromSceneNodes();
    std::vector<Node*> icons;
    for (auto& r : cell->Icons()) icons.push_back(r.Get());
    EXPECT_EQ(icons, (std::vector<Node*>{i1, i2, i3}));
    (void)inner;
    // The null entry keeps its place, so the list has one element for each matching node, in the
    // same order.
    ASSERT_EQ(cell->Counts().size(), 2u);
    EXPECT_EQ(cell->Counts()[0].Get(), c1->GetComponent<Label>());
    EXPECT_EQ(cell->Counts()[1].Get(), nullptr);
}

TEST(FieldBinding, AutoSetGroupIsRebuiltFromTheDescendants) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* icon = Child(Child(root, "Frame"), "badge_icon");
    auto* cell = root->AddComponent<Cell>();
    // Both members get old values. A single field without a match would keep its own, but the
    // group starts over, so badgeCount must lose this label.
    Node* stale = Node::Create("stale");
    cell->GetBadge().badgeIcon = stale;
    cell->GetBadge().badgeCount = stale->AddComponent<Label>();
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->GetBadge().badgeIcon.Get(), icon);
    EXPECT_EQ(cell->GetBadge().badgeCount.Get(), nullptr);  // a fresh group: no match, empty
}

TEST(FieldBinding, TheOwnNodeIsNotADescendant) {
    TestRuntime rt;
    Node* root = Node::Create("disableImage");
    auto* cell = root->AddComponent<Cell>();
    cell->SetFieldsFromSceneNodes();
    EXPECT_EQ(cell->DisableImage().Get(), nullptr);
}

// ---- parallel groups ----

namespace {

struct Steps {
    std::vector<std::string> log;
};

// The begin entry is written before the first wait, so it marks the start of the task. The name is
// taken by value because the coroutine outlives the calling expression; s is a bare pointer, so
// the log must outlive the task.
Task Wait(Steps* s, std::string name, int frames) {
    s->log.push_back(name + ".begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    s->log.push_back(name + ".end");
}

// Throws one frame after its start, when the other tasks of the group are already running.
Task Fail(Steps* s) {
    s->log.push_back("fail.begin");
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

std::vector<Task> Tasks(std::vector<Task>&& in) {
    return std::move(in);
}

}  // namespace

TEST(ParallelCoroutine, AllStartInTheSameFrameAndCompletionFollowsTheLast) {
    TestRuntime rt;
    Steps s;
    auto* cell = Node::Create("n")->AddComponent<Cell>();
    int completions = 0;
    std::vector<Task> tasks;
    tasks.push_back(Wait(&s, "a", 1));
    tasks.push_back(Wait(&s, "b", 5));
    tasks.push_back(Wait(&s, "c", 2));
    cell->StartParallelCoroutine(std::move(tasks), [&] {
        ++completions;
        s.log.push_back("done");
    });
    // No frame has been stepped yet: the starts happen inside the call, in list order.
    EXPECT_EQ(s.log, (std::vector<std::string>{"a.begin", "b.begin", "c.begin"}));
    EXPECT_TRUE(cell->CurrentParallelCoroutine.IsRunning());
    // Task b waits five frames, so four are too few although a and c need only one and two.
    rt.StepFrames(4);
    EXPECT_EQ(completions, 0);
    rt.StepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.log.back(), "done");
    EXPECT_EQ(s.log[s.log.size() - 2], "b.end");
    EXPECT_FALSE(cell->CurrentParallelCoroutine.IsValid());
    rt.StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST(ParallelCoroutine, EmptyListCompletesInsideTheCallAndKeepsTheFinishedHandle) {
    TestRuntime rt;
    auto* cell = Node::Create("n")->AddComponent<Cell>();
    int completions = 0;
    cell->StartParallelCoroutine({}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // Here the handle stays valid and done, unlike after a group that needed frames to finish,
    // where it ends up invalid.
    EXPECT_TRUE(cell->CurrentParallelCoroutine.IsValid());
    EXPECT_TRUE(cell->CurrentParallelCoroutine.IsDone());
    cell->StartParallelCoroutine({}, nullptr);  // no completion action is fine
}

TEST(ParallelCoroutine, AnEmptyTaskFailsTheGroupButStartedTasksGoOn) {
    TestRuntime rt;
    LogCapture logs;
    Steps s;
    auto* cell = Node::Create("n")->AddComponent<Cell>();
    bool completed = false;
    std::vector<Task> tasks;
    tasks.push_back(Wait(&s, "a", 2));
    tasks.emplace_back();
    tasks.push_back(Wait(&s, "c", 1));
    cell->StartParallelCoroutine(std::move(tasks), [&] { completed = true; });
    EXPECT_TRUE(cell->CurrentParallelCoroutine.Failed());
    EXPECT_TRUE(logs.HasError("task 1 of 3 is empty"));
    rt.StepFrames(3);
    // Task a had started and runs to its end, while c has no begin entry: tasks start in list
    // order, and calling Wait does not by itself run the body.
    EXPECT_EQ(s.log, (std::vector<std::string>{"a.begin", "a.end"}));
    EXPECT_FALSE(completed);
}

TEST(ParallelCoroutine, AFailingTaskFailsTheGroupWithoutCompletion) {
    TestRuntime rt;
    LogCapture logs;
    Steps s;
    auto* cell = Node::Create("n")->AddComponent<Cell>();
    bool completed = false;
    cell->StartParallelCoroutine(Tasks([&] {
                                     std::vector<Task> t;
                                     t.push_back(Fail(&s));
                                     t.push_back(Wait(&s, "b", 3));
                                     return t;
                                 }()),
                                 [&] { completed = true; });
    // Five frames outlast b's three, so its end entry shows that the failure did not stop it.
    rt.StepFrames(5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(logs.HasError("broken step"));
    EXPECT_EQ(s.log.back(), "b.end");
}

TEST(ParallelCoroutine, DeactivatingTheNodeEndsTheGroupWithoutCompletion) {
    for (bool destroy : {false, true}) {
        TestRuntime rt;
        Steps s;
        Node* n = Node::Create("n");
        auto* cell = n->AddComponent<Cell>();
        bool completed = false;
        std::vector<Task> tasks;
        tasks.push_back(Wait(&s, "a", 3));
        cell->StartParallelCoroutine(std::move(tasks), [&] { completed = true; });
        // One frame leaves task a two short of its end; the five frames below would let it finish
        // if it still ran.
        rt.Step();
        if (destroy)
            DestroyImmediate(n);
        else
            n->SetActive(false);
        rt.StepFrames(5);
        // Just the locals are read from here on, since cell and n may point to destroyed objects.
        EXPECT_FALSE(completed) << destroy;
        EXPECT_EQ(s.log, (std::vector<std::string>{"a.begin"})) << destroy;
    }
}
