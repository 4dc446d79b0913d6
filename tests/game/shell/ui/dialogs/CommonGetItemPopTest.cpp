/*
 * Drives the pop-up that lists received items through opening, listing, closing and refreshing, on
 * a scripted runtime stepped frame by frame. SetUp loads the layout, completes its template and
 * starts a title screen; Push then opens the pop-up over it. The load hook set by Push fills the
 * shared pop pointer and passes the rows on, so pop is null until the push gets that far.
 * PushToEnd waits until the push has finished, while the opening test uses Push to look at the
 * frames in between. Closing goes through real taps, and the sounds, fades and log errors
 * collected on the way are checked afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/rx/Observable.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/ui/dialogs/GetItemPopCellView.h"
#include "game/shell/ui/views/CommonWindowAnimatorController.h"
#include "game/sound/SoundManager.h"
#include "tests/framework/screens/ScreenFixture.h"
#include "tests/game/sound/SoundTestRows.h"

namespace {

using engine::Node;
using engine::RectTransform;
using Tarvik::CommonGetItemPopPresenter;
using Tarvik::GetItemData;
using Vornex::LevelManager;
using Strings = std::vector<std::string>;

// Works on nodes from the layout as well as new ones, since a rect already there is reused.
// Without a position the node sits at its anchor.
RectTransform* Rect(Node* node, engine::Vector2 size, engine::Vector2 position = {}) {
    auto* rect = node->GetOrAddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// The pop-up pushed as a sub level over a title screen. Its view is a small layout of the
// presenter's fields (tests/assets/screens), dressed here with sizes the checks rely on:
// a canvas, the list inside a scroll view, a cell template with its icon and label, and the
// window's animation controller.
class CommonGetItemPop : public screens_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        sound = tarvik_test::UseSoundRows({"se_close_001"});
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& clip) { sounds.push_back(clip); });

        // Registrations are shared by the whole process, so they are cleared here and again in
        // TearDown to keep tests from seeing each other's.
        Vornex::LevelConfig::ClearRegistrations();
        // Dress expects to find both components on the loaded template, so their types are
        // registered before the layout is loaded.
        engine::ComponentRegistry::Register<Tarvik::GetItemPopCellView>();
        engine::ComponentRegistry::Register<Tarvik::CommonWindowAnimatorController>();
        engine::Resources::SetRoot(std::string(TARVIK_TEST_ASSETS) + "/screens");
        Vornex::LevelConfig::RegisterPresenter<CommonGetItemPopPresenter>("CommonGetItemPop", "");
        config = Vornex::LevelConfig::LoadFromResources("CommonGetItemPop");
        ASSERT_NE(config, nullptr);
        // This changes the template itself, so it has to happen before a push makes the pop-up
        // from it.
        Dress(*config->ViewTemplate());
        Start("Title");
    }
    void TearDown() override {
        // The subscription's callback holds this fixture, so it ends before the fixture is taken
        // down.
        played.Dispose();
        Vornex::LevelConfig::ClearRegistrations();
        ScreenFixture::TearDown();
    }

    static void Dress(Node& root) {
        Rect(&root, {800, 1200});
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        Node* scrollView = Node::Create("ScrollView", &root);
        Rect(scrollView, {500, 400});
        scrollView->AddComponent<engine::Image>();
        auto* scroll = scrollView->AddComponent<engine::ScrollRect>();
        // Without inertia, and clamped to the content's range, the list stays where a test puts
        // it; any later move then comes from the pop-up.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        Node* content = root.Find("scroller");
        // The list from the layout is moved into the scroll view made above, which then scrolls it
        // as its content.
        content->SetParent(scrollView, false);
        RectTransform* contentRect = Rect(content, {500, 0});
        // Anchored and pivoted at the top left, the content grows downwards. It starts with no
        // height, y 0 is the top of the list, and y 300 means scrolled down by 300.
        contentRect->SetAnchors({0, 1}, {0, 1});
        contentRect->SetPivot({0, 1});
        scroll->SetContent(contentRect);

        Node* close = root.Find("closeButton");
        Rect(close, {100, 100}, {0, -500});
        close->AddComponent<engine::Image>();

        Node* cellNode = root.Find("commonGetItemCellView");
        // The 90 units of height are what the row spacing and content height checks count on:
        // three rows make 270.
        RectTransform* cellRect = Rect(cellNode, {500, 90});
        cellRect->SetAnchors({0, 1}, {0, 1});
        cellRect->SetPivot({0, 1});
        auto* cell = cellNode->GetComponent<Tarvik::GetItemPopCellView>();
        cell->iconImage = cellNode->Find("iconImage")->GetComponent<engine::Image>();
        cell->titleAndQuantityText =
            cellNode->Find("titleAndQuantityText")->GetComponent<engine::Text>();

        Node* window = root.Find("commonWindowAnimatorController");
        auto* animator = window->AddComponent<engine::Animator>();
        // A controller with real states makes the opening take time, which the test of the pinned
        // list needs.
        animator->SetController(engine::AnimatorController::LoadFromFile(
            std::string(TARVIK_TEST_ASSETS) + "/window_animator.json"));
        window->GetComponent<Tarvik::CommonWindowAnimatorController>()->animator = animator;
    }

    // Starts the push; the hook initializes the pop-up with the rows.
    engine::TaskHandle Push(std::vector<GetItemData> rows,
                            CommonGetItemPopPresenter::CloseTask close = {}) {
        // The hook is set before the push starts, or the view could load without its rows. The
        // rows move into the lambda because Push returns long before the hook may run.
        LevelManager::OnViewDidLoad(
            [this, rows = std::move(rows), close](Vornex::LevelData& level) {
                pop = level.FindPresenter<CommonGetItemPopPresenter>();
                return pop->Initialize(rows, "獲得報酬", close);
            });
        return Manager().StartCoroutine(LevelManager::PushSubLevelAsCoroutine(config, true));
    }
    void PushToEnd(std::vector<GetItemData> rows, CommonGetItemPopPresenter::CloseTask close = {}) {
        auto h = Push(std::move(rows), std::move(close));
        RunToEnd(h);
        // As an ASSERT in a helper, this ends only PushToEnd; the calling test carries on after
        // the recorded failure.
        ASSERT_FALSE(h.Failed()) << engine::Log::Describe(h.Error());
        ASSERT_NE(pop, nullptr);
    }

    // The labels of the list's live cells in on-screen order, shown ones only.
    Strings ShownRows() const {
        // Cells that are switched off or already gone are skipped, so the result holds just the
        // rows in use. In a long list that can be fewer than the rows given.
        Strings out;
        for (auto& item : pop->scroller->Items())
            if (RectTransform* r = item.Get(); r && r->GetNode()->ActiveSelf())
                out.push_back(r->GetNode()
                                  ->GetComponent<Tarvik::GetItemPopCellView>()
                                  ->titleAndQuantityText->GetText());
        return out;
    }
    engine::ScrollRect* Scroll() const {
        return pop->GetNode()->Find("ScrollView")->GetComponent<engine::ScrollRect>();
    }
    void TapClose() {
        // Plays the queued tap to its end and adds one frame for the click to be handled. It does
        // not wait for the pop-up to go, so tests that expect that wait for the sub level count to
        // drop.
        input.Tap(*pop->closeButton->GetNode());
        while (!input.IsIdle()) rt.Step();
        rt.Step();
    }
    // Row i has the label "r" and i, and the quantity i, so a cell's text shows which row it
    // holds: the first reads "r0 × 0".
    static std::vector<GetItemData> Rows(int n) {
        std::vector<GetItemData> rows;
        for (int i = 0; i < n; ++i)
            rows.emplace_back("co_icon_item_" + std::to_string(i), "r" + std::to_string(i), i);
        return rows;
    }

    engine::ScriptedInput input{rt.Get()};
    Tarvik::SoundManager* sound = nullptr;
    Strings sounds;
    engine::rx::Disposable played;
    Vornex::LevelConfigPtr config;
    // Set by the push hook and not owned here. Once the pop-up has been popped it must not be
    // used, so the closing tests then look only at the level manager and the recorded lists.
    CommonGetItemPopPresenter* pop = nullptr;
    tarvik_test::LogCapture logs;
};

// A layout file leaves the template's fields to the cells: each copy binds its own icon and
// label, so the rows show though the template was never bound.
TEST_F(CommonGetItemPop, CopiesOfAnUnboundTemplateShowTheirRows) {
    auto* cell = config->ViewTemplate()
                     ->Find("commonGetItemCellView")
                     ->GetComponent<Tarvik::GetItemPopCellView>();
    // Undoes the binding made in Dress, before the push, so the copies have no fields to take over
    // from the template.
    cell->iconImage = {};
    cell->titleAndQuantityText = {};
    PushToEnd({GetItemData("Icon/item_2001", "霊薬（小）", 2)});
    rt.StepFrames(2);
    EXPECT_EQ(ShownRows(), (Strings{"霊薬（小） × 2"}));
}

TEST_F(CommonGetItemPop, ListsTheRowsInOrderNinetyUnitsApartUnderItsTitle) {
    Tarvik::MasterItemRepository::Insert(
        engine::Json::Parse(R"([{"id":80101,"name":"経験値"},{"id":90101,"name":"幻金石"}])")
            .AsList());
    // Covers both ways to make a row, from a master row and from an icon name with a label. The
    // quantity 0 is there because such a row must still be listed and show its zero.
    std::vector<GetItemData> rows{
        GetItemData(*Tarvik::MasterItemRepository::FindById(80101), 300),
        GetItemData(*Tarvik::MasterItemRepository::FindById(90101), 0),
        GetItemData("co_icon_item_30101", "スタミナ団子", 120),
    };
    PushToEnd(rows);
    EXPECT_EQ(pop->titleText->GetText(), "獲得報酬");
    rt.StepFrames(2);
    EXPECT_EQ(ShownRows(), (Strings{"経験値 × 300", "幻金石 × 0", "スタミナ団子 × 120"}));
    EXPECT_EQ(pop->scroller->DataProvider(), pop);
    std::vector<float> ys;
    Strings icons;
    for (auto& item : pop->scroller->Items())
        if (RectTransform* r = item.Get(); r && r->GetNode()->ActiveSelf()) {
            ys.push_back(r->AnchoredPosition().y);
            icons.push_back(
                r->GetNode()->GetComponent<Tarvik::GetItemPopCellView>()->iconImage->Sprite());
        }
    // Rows go down from the top, so y falls by 90 each: 0, -90, -180.
    EXPECT_EQ(ys, (std::vector<float>{0, -90, -180}));
    EXPECT_EQ(icons, (Strings{"co_icon_item_80101", "co_icon_item_90101", "co_icon_item_30101"}));
    EXPECT_FLOAT_EQ(pop->scroller->GetComponent<RectTransform>()->SizeDelta().y, 270);
    // The template itself stays hidden.
    EXPECT_FALSE(pop->commonGetItemCellView->GetNode()->ActiveSelf());
    EXPECT_TRUE(logs.Errors().empty());
}

TEST_F(CommonGetItemPop, ThePushEndsAfterTheWindowOpensAndTheListIsPinnedUntilThen) {
    // Push is used without running it to its end, so that the window can be caught while it is
    // opening.
    auto h = Push(Rows(20));
    // Frames until the pop-up's view is shown and the window starts opening.
    rt.RunUntil([&] { return pop && pop->GetNode()->ActiveInHierarchy(); }, 60);
    ASSERT_TRUE(h.IsRunning());
    auto* window = pop->commonWindowAnimatorController.Get();
    // One more frame lets the animator enter its open state before the state is asserted.
    rt.Step();
    ASSERT_TRUE(window->animator->GetCurrentAnimatorStateInfo(0).IsName(
        Tarvik::CommonWindowAnimatorController::kOpenState));
    // Moved while the window opens (as a drag or a layout pass would): back at the top.
    RectTransform* content = Scroll()->Content();
    content->SetAnchoredPosition({0, 300});
    rt.StepFrames(2);
    EXPECT_TRUE(h.IsRunning());
    // A normalized position of 1 is the top of the list; the 300 set above has been undone
    // although the push still runs.
    EXPECT_FLOAT_EQ(Scroll()->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);

    RunToEnd(h);
    EXPECT_FALSE(h.Failed());
    // The push ended only once the open state had played to its end.
    const auto info = window->animator->GetCurrentAnimatorStateInfo(0);
    // The animator may already have moved on to another state, or it may hold the last frame of
    // the open state; both mean that the opening has played out.
    EXPECT_TRUE(!info.IsName(Tarvik::CommonWindowAnimatorController::kOpenState) ||
                info.normalizedTime >= 1);
    // Open: the list scrolls freely.
    content->SetAnchoredPosition({0, 300});
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    EXPECT_LT(Scroll()->VerticalNormalizedPosition(), 1);
}

TEST_F(CommonGetItemPop, CloseWithoutACloseTaskPopsThePopUpWithoutAFade) {
    PushToEnd(Rows(2));
    ASSERT_EQ(LevelManager::SubLevelCount(), 1);
    // Forgets fades from the start and the push, so that only one caused by closing would show up.
    fade->history.clear();
    TapClose();
    rt.RunUntil([] { return LevelManager::SubLevelCount() == 0; }, 120);
    // The wait ends quietly after 120 frames, so this check is what reports a pop-up that never
    // closed.
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
    EXPECT_EQ(LevelManager::CurrentStateName(), "Title");
    EXPECT_TRUE(fade->history.empty());
    EXPECT_EQ(sounds, (Strings{"se_close_001"}));
    EXPECT_TRUE(logs.Errors().empty());
}

// The caller's close task: counts its runs and removes the pop-up once told to.
struct CloseProbe {
    int runs = 0;
    bool release = false;
};

// Takes a pointer because the coroutine goes on across frames. The probe has to outlive it, which
// the test ensures by waiting for the pop before its local probe goes away.
engine::Task WaitThenPop(CloseProbe* probe) {
    ++probe->runs;
    while (!probe->release) co_await engine::NextFrame();
    co_await LevelManager::PopSubLevelAsCoroutine();
}

TEST_F(CommonGetItemPop, ACloseTaskDecidesAndASecondClickWhileItRunsIsIgnored) {
    CloseProbe probe;
    PushToEnd(Rows(1), [&probe] { return WaitThenPop(&probe); });
    TapClose();
    EXPECT_EQ(probe.runs, 1);
    TapClose();  // the handler still waits for the close task
    rt.StepFrames(10);
    // Still 1 after the second tap: the task was not started again, and the single sound below
    // shows that the ignored click is silent too.
    EXPECT_EQ(probe.runs, 1);
    EXPECT_EQ(LevelManager::SubLevelCount(), 1);  // the pop-up does not close itself
    EXPECT_EQ(sounds, (Strings{"se_close_001"}));

    probe.release = true;
    rt.RunUntil([] { return LevelManager::SubLevelCount() == 0; }, 120);
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
    EXPECT_TRUE(logs.Errors().empty());
}

TEST_F(CommonGetItemPop, NoRowsGiveAnEmptyWindowThatStillCloses) {
    PushToEnd({});
    rt.StepFrames(2);
    // With no rows the scroller gets no data provider at all, in contrast to the filled list,
    // where the presenter itself provides the data.
    EXPECT_EQ(pop->scroller->DataProvider(), nullptr);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(pop->titleText->GetText(), "獲得報酬");
    TapClose();
    rt.RunUntil([] { return LevelManager::SubLevelCount() == 0; }, 120);
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
}

TEST_F(CommonGetItemPop, RefreshReloadsTheRowsScrolledToTheStart) {
    PushToEnd(Rows(20));
    RectTransform* content = Scroll()->Content();
    // Scrolled well down but within the 1400 units available, so ending at the top can only be the
    // work of the refresh.
    content->SetAnchoredPosition({0, 600});
    rt.StepFrames(2);
    RunToEnd(LevelManager::RefreshForeFrontMainAndSubLevel());
    rt.StepFrames(3);
    EXPECT_FLOAT_EQ(Scroll()->VerticalNormalizedPosition(), 1);
    const Strings shown = ShownRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "r0 × 0");
    // The height is again that of all 20 rows, 1800, so the reload neither dropped nor doubled
    // any.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 20 * 90.0f);
}

}  // namespace
