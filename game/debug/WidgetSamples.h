// The framework's samples: paged and recycling lists over the framework's own scroll widgets
// (the test pager and the sample list are those widgets, one implementation of the recycling),
// the fade and transition samples, bone markers, the click stream and the log countdown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ObservableTriggerBase.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterBase.h"
#include "framework/ui/HorizontalPageScrollRect.h"
#include "framework/ui/IPageScrollContentProvider.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"
#include "framework/ui/PageIndicator.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "framework/ui/VerticalPageScrollRect.h"
#include "game/shell/ui/presenter/PageContent.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// The test copy of the vertical pager and the sample recycling list are the framework's own.
using Test_VerticalPageScrollRect = Vornex::UI::VerticalPageScrollRect;
using Sample_RecyclableItemsScrollContent = Vornex::UI::RecyclableItemsScrollContent;

class ExamplePageScrollCellPresenter : public PageContent {
    ENGINE_COMPONENT(ExamplePageScrollCellPresenter)
public:
    engine::Ref<engine::Text> text;
    void Initialize(int index);
};

// Pages made from a cell template, each named and numbered by its index.
class ExamplePages : public Vornex::UI::IPageScrollContentProvider {
public:
    ExamplePages(engine::Node* cellTemplate, engine::Node* parent, int pages)
        : cellTemplate(cellTemplate), parent(parent), pages(pages) {}
    int NumberOfPages() const override { return pages; }
    Vornex::UI::IPageContent* InitializePageScroll(int index) override;
    engine::RectTransform* PageContentTransform(int index) override;
    Vornex::UI::IPageContent* GetPageContent(int index,
                                             Vornex::UI::IPageContent* recycled) override;
    void OnEndSnap(int) override {}

private:
    engine::Ref<engine::Node> cellTemplate, parent;
    int pages;
};

class ExampleHorizontalPageScrollPresenter : public engine::Component {
    ENGINE_COMPONENT(ExampleHorizontalPageScrollPresenter)
public:
    static constexpr int kPages = 10;
    engine::Ref<Vornex::UI::HorizontalPageScrollRect> horizontalPageScrollRect;
    engine::Ref<engine::Node> presenter;
    engine::Ref<engine::Button> rightButton, leftButton;
    ExamplePages* Provider() { return provider ? &*provider : nullptr; }

protected:
    void Start() override;

private:
    static engine::Task Run(engine::Ref<ExampleHorizontalPageScrollPresenter> self);
    static engine::Task Page(engine::Ref<ExampleHorizontalPageScrollPresenter> self,
                             engine::Ref<engine::Button> button, bool next);
    std::optional<ExamplePages> provider;
};

class ExampleRecycablePresenter : public engine::Component,
                                  public Vornex::UI::IRecyclableItemsScrollContentDataProvider {
    ENGINE_COMPONENT(ExampleRecycablePresenter)
public:
    engine::Ref<Vornex::UI::RecyclableItemsScrollContent> recyclableItemsScrollContent;
    engine::Ref<ExamplePageScrollCellPresenter> examplePageScrollCellPresenter;
    int DataCount() const override { return 10; }
    float GetItemScale(int index) const override;
    engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) override;

protected:
    void Start() override;
};

class ExampleFadeTransition : public Vornex::PresenterBase {
    ENGINE_COMPONENT(ExampleFadeTransition)
public:
    engine::Ref<engine::Button> fadeStart;
    int Fades() const { return fades; }

protected:
    void Start() override;

private:
    static engine::Task Loop(engine::Ref<ExampleFadeTransition> self);
    int fades = 0;
};

class TestTransPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TestTransPresenter)
public:
    engine::Ref<engine::Button> transition;
    void StartSubscription();
    engine::Task OnClickTransition();
};

// Each direct child carries a shadow and a damage marker bound to its rig's bones.
class NullObjectTest : public Vornex::ComponentBase {
    ENGINE_COMPONENT(NullObjectTest)
protected:
    void Start() override;
};

class ObservableTest : public engine::rx::ObservableTriggerBase,
                       public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ObservableTest)
public:
    ObservableTest() = default;
    ObservableTest(const ObservableTest&) : ObservableTriggerBase() {}
    engine::rx::Observable<engine::PointerEventData> OnPointerClickAsObservable();
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void RaiseOnCompletedOnDestroy() override;

private:
    std::optional<engine::rx::Subject<engine::PointerEventData>> onPointerClick;
};

// The log countdown: five seconds, one line per whole second, then the main scene.
class LogTest : public engine::Component {
    ENGINE_COMPONENT(LogTest)
public:
    float timeout = 5;
    float lasttime = -1;
    int i = 0;
    std::vector<std::string> lines;  // what it wrote, for the developer's eye and the tests
    bool sceneRequested = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Write(int level, const std::string& text);
};

}  // namespace Tarvik
