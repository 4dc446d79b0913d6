/*
 * Drives the UI through whole frames and direct calls, then checks the order of work, the placed
 * rectangles, the text measurements and the mesh contents. The probe and the renderer write to one
 * shared log, so a single list shows how rebuild phases and drawing interleave. Layout tests build
 * a small node tree, then either step the runtime, which runs the queued rebuilds, or force a
 * rebuild at once. Label tests mostly query the component directly, with no frame between the
 * change and the check.
 */
#include "engine/render/RenderSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/SdfLabel.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using LayoutTest = UiTest;

// Logs the phases it is rebuilt in; can ask for another rebuild from inside the layout phase.
class PhaseProbe : public UIBehaviour, public ICanvasElement {
    ENGINE_COMPONENT(PhaseProbe)
public:
    // Borrowed, not owned. It must be set before the element is registered, because the callbacks
    // dereference it unchecked.
    std::vector<std::string>* log = nullptr;
    // One-shot: it is cleared before the new request goes in, so a probe causes one extra cycle
    // and not a request on every frame.
    bool reRequestInLayout = false;
    void Rebuild(CanvasUpdate phase) override {
        log->push_back(GetNode()->Name() + ":" + std::to_string(static_cast<int>(phase)));
        if (phase == CanvasUpdate::Layout && reRequestInLayout) {
            reRequestInLayout = false;
            EXPECT_TRUE(CanvasUpdateRegistry::IsRebuildingLayout());
            CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
        }
    }
    void LayoutComplete() override { log->push_back(GetNode()->Name() + ":done"); }
    Node* ElementNode() const override { return GetNode(); }
};

// Notes each frame it draws in the same log as the rebuilds.
class LoggingRenderer : public NullRenderer {
public:
    // Keeps a reference, so the log has to outlive the renderer, which the render system owns once
    // it is handed over.
    explicit LoggingRenderer(std::vector<std::string>& log) : log_(log) {}
    void Render(Runtime& runtime) override {
        // Logged before the base class draws, so the entry marks the start of the frame's drawing.
        log_.push_back("render");
        NullRenderer::Render(runtime);
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(LayoutTest, TheLayoutPassRunsBeforeTheRenderEvenWhenTheRendererWasMadeFirst) {
    // The renderer is installed before the probe asks for a rebuild, so "render" coming last
    // cannot be a result of creation order.
    rt->Service<RenderSystem>().SetRenderer(std::make_unique<LoggingRenderer>(log));
    auto* probe = Node::Create("P")->AddComponent<PhaseProbe>();
    probe->log = &log;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(probe, probe);
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"P:0", "P:1", "P:2", "P:done", "render"}));
}

TEST_F(LayoutTest, CycleRunsPhasesInOrderParentsFirstAndLateRequestsWaitForTheNextPass) {
    Node* parent = Node::Create("P");
    Node* child = Node::Create("C", parent);
    auto* pc = parent->AddComponent<PhaseProbe>();
    auto* cc = child->AddComponent<PhaseProbe>();
    pc->log = cc->log = &log;
    // The child is registered before its parent on purpose: the parent-first order expected below
    // must then come from the hierarchy and not from the order of requests.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(cc, cc);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(pc, pc);
    EXPECT_FALSE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(pc, pc));  // merged
    cc->reRequestInLayout = true;
    rt.Step();
    // A phase finishes for both elements before the next begins, and completion is reported after
    // the last phase. P appears once per phase although it was registered twice.
    EXPECT_EQ(log, (std::vector<std::string>{"P:0", "C:0", "P:1", "C:1", "P:2", "C:2", "P:done",
                                             "C:done"}));
    log.clear();
    rt.Step();
    // Only C returns: the request it made during the previous pass was held for this frame. It
    // does not ask again, so the third frame logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"C:0", "C:1", "C:2", "C:done"}));
    log.clear();
    rt.Step();
    EXPECT_TRUE(log.empty());

    // A destroyed element's request is dropped.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(cc, cc);
    // The child goes while its request is still queued. From here cc dangles and must not be used.
    DestroyImmediate(child);
    rt.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingLayout());
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenAndFitterSizesToThem) {
    Canvas* c = MakeCanvas("Canvas");
    // The starting width of 10 is far too small for the cells, so a correct width below can only
    // come from the fitter.
    Image* row = MakeBox("Row", c->GetNode(), {0, 0}, {10, 40});
    auto* group = row->GetNode()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({5, 5, 0, 0});
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    // With width control off the cells keep their own 30 units, and the group's preferred width is
    // summed from those.
    group->SetChildControlWidth(false);
    auto* fitter = row->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Image*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(MakeBox("Cell" + std::to_string(i), row->GetNode(), {}, {30, 30}));
    rt.Step();
    // 5 + 90 + 20 + 5 = 120: three cells, two gaps and the padding at both ends.
    EXPECT_FLOAT_EQ(row->GetRectTransform()->GetRect().width, 5 + 30 * 3 + 10 * 2 + 5);
    // Children hang from the group's top-left corner, in order.
    Rect parentRect = row->GetRectTransform()->GetRect();
    for (int i = 0; i < 3; ++i) {
        auto corners = cells[i]->GetRectTransform()->GetLocalCorners();
        // The corners are relative to the cell's own origin, so its local position is added to get
        // the left edge in the row's space. The edges then lie 5, 45 and 85 from the row's left
        // side.
        Vector3 left = cells[i]->GetNode()->LocalPosition() + corners[0];
        EXPECT_NEAR(left.x - parentRect.xMin(), 5 + i * 40, 1e-3f);
        EXPECT_EQ(cells[i]->GetRectTransform()->DrivenBy(), group);
    }
    // Group and fitter share this node but drive different rectangles: the group its children, the
    // fitter the row itself.
    EXPECT_EQ(row->GetRectTransform()->DrivenBy(), fitter);
    EXPECT_TRUE(HasFlag(row->GetRectTransform()->DrivenProperties(),
                        DrivenTransformProperties::SizeDeltaX));

    // An inactive child leaves the row; the fitter follows on the next frame.
    cells[1]->GetNode()->SetActive(false);
    rt.Step();
    // With two cells left there is one gap: 5 + 60 + 10 + 5 = 80.
    EXPECT_FLOAT_EQ(row->GetRectTransform()->GetRect().width, 5 + 30 * 2 + 10 + 5);
    // Disabling the group releases its hold on the cells at once, without a frame in between.
    group->SetEnabled(false);
    EXPECT_EQ(cells[0]->GetRectTransform()->DrivenBy(), nullptr);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    Canvas* c = MakeCanvas("Canvas");
    Image* grid = MakeBox("Grid", c->GetNode(), {0, 0}, {230, 300});
    auto* g = grid->GetNode()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    std::vector<Image*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeBox("C" + std::to_string(i), grid->GetNode(), {}, {1, 1}));
    // Runs the layout here and now, so no frame is stepped before the positions are read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetRectTransform());
    // Two columns fit in 230; cell i sits at column i % 2, row i / 2.
    for (int i = 0; i < 5; ++i) {
        auto* r = cells[i]->GetRectTransform();
        EXPECT_EQ(r->SizeDelta(), Vector2(100, 50));
        // The halves, 50 and 25, are there because the position is that of the cell's centre; y is
        // negative going down. Cell 3 is in column 1, row 1, so it sits at (160, -80).
        EXPECT_NEAR(r->AnchoredPosition().x, (i % 2) * 110 + 50, 1e-3f) << i;
        EXPECT_NEAR(r->AnchoredPosition().y, -((i / 2) * 55 + 25), 1e-3f) << i;
    }
    // Five cells in two columns need three rows, giving 160. This is the height the content needs,
    // not the 300 the rectangle has.
    EXPECT_FLOAT_EQ(g->preferredHeight(), 3 * 50 + 2 * 5);
}

TEST_F(LayoutTest, LabelBestFitPicksTheLargestSizeThatFits) {
    Canvas* c = MakeCanvas("Canvas");
    auto* label = Node::Create("Label", c->GetNode())->AddComponent<Text>();
    label->GetRectTransform()->SetSizeDelta({100, 20});
    label->SetText("abcdefghij");  // ten narrow characters: 5 units each per size unit
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(10);
    label->SetResizeTextMaxSize(40);
    // One line must be 10 * size / 2 <= 100 and size <= 20: size 20.
    EXPECT_EQ(label->FontSizeUsedForBestFit(), 20);
    label->GetRectTransform()->SetSizeDelta({60, 100});
    // Wrapped over two lines of "abcdef" / "ghij" at size 12 (width 36 of 60) ... the largest fit.
    int used = label->FontSizeUsedForBestFit();
    // Read after the fit has run, so that the lines are the ones laid out at the chosen size.
    const auto& gen = label->CachedTextGenerator();
    float widest = 0;
    for (const auto& line : gen.Lines()) widest = std::max(widest, line.width);
    EXPECT_LE(widest, 60.0f);
    // A line counts as tall as its font size, so lines times size must stay within the height of
    // 100.
    EXPECT_LE(gen.Lines().size() * used, 100u);
    EXPECT_GE(used, 10);
    // Japanese characters are full width.
    label->SetResizeTextForBestFit(false);
    // Takes effect because best fit has just been turned off; two full-width characters at 20 then
    // measure 40.
    label->SetFontSize(20);
    label->SetText("はい");
    EXPECT_FLOAT_EQ(label->preferredWidth(), 40);
    label->SetText("<color=#FF0000>ok</color>");
    // The colour tags add no width; only "ok" is measured, 20 * 1.158 = 23.16.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 20 * (0.606f + 0.552f));
}

TEST_F(LayoutTest, EachGlyphHasTheRoomItsFontDrawsItIn) {
    // Cells as wide as the font's own advances: a "%" or "(" in a half-size cell ran into its
    // neighbours, and the CJK font draws "…", "×" and "※" full width.
    struct Case {
        const char* text;
        float width;  // at size 20
    };
    // Widths add up per character with no extra spacing: "(33.3%)" is 13.52 + 33.3 + 5.56 + 18.42
    // = 70.8.
    const Case cases[] = {
        {"%", 18.42f},
        {"(", 6.76f},
        {".", 5.56f},
        {"0", 11.1f},
        {"i", 5.5f},
        {"W", 17.56f},
        {"……", 40},
        {"×1", 31.1f},
        {"※", 20},
        {"★☆", 40},
        {"0%以上", 29.52f + 40},
        {"(33.3%)", 6.76f * 2 + 11.1f * 3 + 5.56f + 18.42f},
    };
    auto* label = Node::Create("Label", MakeCanvas("Canvas")->GetNode())->AddComponent<Text>();
    label->SetFontSize(20);
    for (const Case& c : cases) {
        label->SetText(c.text);
        EXPECT_NEAR(label->preferredWidth(), c.width, 0.01f) << c.text;
    }
    // Glyphs follow one another without overlapping.
    label->GetRectTransform()->SetSizeDelta({400, 40});
    label->SetText("0.00%");
    const auto& glyphs = label->CachedTextGenerator().Glyphs();
    // Asserted, not just expected, because the loop below indexes the glyphs.
    ASSERT_EQ(glyphs.size(), 5u);
    for (std::size_t i = 1; i < glyphs.size(); ++i)
        EXPECT_FLOAT_EQ(glyphs[i].rect.xMin(), glyphs[i - 1].rect.xMax());
}

TEST_F(LayoutTest, LabelMeshHasOneQuadPerCharacterAndEffectsRewriteIt) {
    Canvas* c = MakeCanvas("Canvas");
    auto* label = Node::Create("Label", c->GetNode())->AddComponent<Text>();
    label->GetRectTransform()->SetSizeDelta({400, 100});
    label->SetText("ab\nc");
    label->UpdateGeometry();
    std::vector<UIVertex> stream;
    VertexHelper(label->GetMesh()).GetUIVertexStream(stream);
    // The stream is unindexed: a quad is two triangles, so six vertices, and four characters give
    // 24.
    EXPECT_EQ(stream.size(), 4u * 6u);  // the line feed has a quad of its own
    auto* shadow = label->GetNode()->AddComponent<Shadow>();
    shadow->SetEffectDistance({1000, -2});
    // The distance is limited to 600 on x, while -2 is within range and stays as given.
    EXPECT_EQ(shadow->EffectDistance(), Vector2(600, -2));
    EXPECT_TRUE(label->VerticesDirty());
    rt.Step();
    // The vector still holds the earlier 24 vertices; the stream replaces them, otherwise the
    // count would be 72 and not 48.
    VertexHelper(label->GetMesh()).GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 2u * 4u * 6u);
}

TEST_F(LayoutTest, VertexHelperStreamsTriangles) {
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, Color32{}, Vector2{0, 0});
    vh.AddVert({0, 1, 0}, Color32{}, Vector2{0, 1});
    vh.AddVert({1, 1, 0}, Color32{}, Vector2{1, 1});
    vh.AddTriangle(0, 1, 2);
    // Three vertices allow indices 0 to 2. The rejected triangle leaves nothing behind, as the
    // stream still has three entries.
    EXPECT_THROW(vh.AddTriangle(0, 1, 3), std::out_of_range);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 3u);
    // Two vertices are not a whole triangle, so the stream is refused and the helper keeps the one
    // triangle it had.
    stream.pop_back();
    EXPECT_THROW(vh.AddUIVertexTriangleStream(stream), std::invalid_argument);
    Mesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));
}

TEST_F(LayoutTest, SdfLabelSwapsMaterials) {
    Canvas* c = MakeCanvas("Canvas");
    auto* label = Node::Create("Label", c->GetNode())->AddComponent<SdfLabel>();
    auto selected = std::make_shared<Material>("TextMesh/Distance Field", "Selected");
    auto unselected = std::make_shared<Material>("TextMesh/Distance Field", "Unselected");
    // Lets the label's first material update happen, so the counter read next is a settled
    // baseline.
    rt.Step();
    int updates = label->MaterialUpdateCount();
    label->SetFontSharedMaterial(selected);
    label->SetMaterialDirty();
    rt.Step();
    EXPECT_EQ(label->MaterialForRendering(), selected);
    // Setting the material and marking it dirty in the same frame merge into one update.
    EXPECT_EQ(label->MaterialUpdateCount(), updates + 1);
    label->SetFontSharedMaterial(unselected);
    // No frame is stepped here: the new material is visible to the getter immediately.
    EXPECT_EQ(label->MaterialForRendering(), unselected);
    // An instance material is a copy: changing it leaves the shared one alone.
    label->FontMaterial()->SetFloat("_FaceDilate", 0.2f);
    EXPECT_FALSE(unselected->HasProperty("_FaceDilate"));
    // Asking for the instance also makes the label render with it, so the value set on the copy
    // shows up here.
    EXPECT_FLOAT_EQ(label->MaterialForRendering()->GetFloat("_FaceDilate"), 0.2f);
}

}  // namespace
}  // namespace ui_test
