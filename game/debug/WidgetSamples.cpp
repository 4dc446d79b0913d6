/*
 * Drives small sample scenes from coroutines and per-frame updates. The two list samples clone
 * cells from a template, and a recycled cell is only renumbered, so its text follows the index it
 * currently stands for. The click samples wait for a button, do one round of work and only then
 * listen again. Because a component can be gone after any wait, the tasks hold a reference to it
 * and test that reference before touching its members again. The remaining samples hang markers on
 * rigs, relay clicks as a stream and count down to a scene change.
 */
#include "game/debug/WidgetSamples.h"

#include <cmath>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/DeveloperScenes.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/skeleton/FollowBone.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// ---- paged example ----

void ExamplePageScrollCellPresenter::Initialize(int index) {
    if (!text) SetFieldsFromSceneNodes();
    // When binding by node name finds nothing, the first text among the children serves instead.
    if (!text) text = GetNode()->GetComponentInChildren<engine::Text>(true);
    if (text) text->SetText(std::to_string(index));
}

Vornex::UI::IPageContent* ExamplePages::InitializePageScroll(int index) {
    engine::Node* made = cellTemplate.Get();
    if (!made) return nullptr;
    engine::Node* copy = engine::Instantiate(made, parent.Get());
    copy->SetName(std::to_string(index));
    copy->SetActive(true);
    auto* cell = copy->GetComponent<ExamplePageScrollCellPresenter>();
    if (cell) cell->Initialize(index);
    // A template without the cell component still leaves its copy in the scene, but the caller
    // gets null.
    return cell;
}

engine::RectTransform* ExamplePages::PageContentTransform(int) {
    engine::Node* made = cellTemplate.Get();
    // The size is taken from the template itself, so every index reports the same transform.
    return made ? made->GetComponent<engine::RectTransform>() : nullptr;
}

Vornex::UI::IPageContent* ExamplePages::GetPageContent(int index,
                                                       Vornex::UI::IPageContent* recycled) {
    // Index 3 given a cell that showed 0 turns both its text and its node name into "3". Content
    // of another kind, null included, goes back untouched.
    auto* cell = dynamic_cast<ExamplePageScrollCellPresenter*>(recycled);
    if (!cell) return recycled;
    cell->Initialize(index);
    cell->GetNode()->SetName(std::to_string(index));
    return cell;
}

void ExampleHorizontalPageScrollPresenter::Start() {
    Vornex::UI::HorizontalPageScrollRect* pager = horizontalPageScrollRect.Get();
    if (!pager || !presenter) return;
    engine::Node* content = pager->GetNode();
    // The provider has to exist before Run starts, since Run hands the pager its address. It lives
    // in this component, so that address holds only as long as the component does.
    provider.emplace(presenter.Get(), content, kPages);
    StartCoroutine(Run(engine::Ref<ExampleHorizontalPageScrollPresenter>(this)));
}

engine::Task ExampleHorizontalPageScrollPresenter::Run(
    engine::Ref<ExampleHorizontalPageScrollPresenter> self) {
    co_await self->horizontalPageScrollRect->InitializeAsCoroutine(&*self->provider, 3, 0);
    if (!self) co_return;
    // The click loops begin once the pager has finished initializing, so no page turn is asked of
    // a pager that is still being set up.
    self->StartCoroutine(Page(self, self->rightButton, true));
    self->StartCoroutine(Page(self, self->leftButton, false));
}

engine::Task ExampleHorizontalPageScrollPresenter::Page(
    engine::Ref<ExampleHorizontalPageScrollPresenter> self, engine::Ref<engine::Button> button,
    bool next) {
    // Each button has its own loop, which waits for the page turn to finish before it listens for
    // the next click. The loop ends when the component, the button or the pager is gone.
    while (self && button) {
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button.Get());
        if (!self || !self->horizontalPageScrollRect) co_return;
        if (next)
            co_await self->horizontalPageScrollRect->NextPage();
        else
            co_await self->horizontalPageScrollRect->PrevPage();
    }
}

// ---- recycling example ----

void ExampleRecycablePresenter::Start() {
    if (auto* list = recyclableItemsScrollContent.Get()) list->Initialize(this);
}

float ExampleRecycablePresenter::GetItemScale(int) const {
    ExamplePageScrollCellPresenter* cell = examplePageScrollCellPresenter.Get();
    auto* rect = cell ? cell->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
    // The extent is the template's height for every index, or 0 when there is no template to
    // measure.
    return rect ? rect->GetRect().height : 0;
}

engine::RectTransform* ExampleRecycablePresenter::GetItem(int index,
                                                          engine::RectTransform* recyclableItem) {
    // A null item means there is nothing to reuse, so a new cell is cloned without a parent. Both
    // paths then meet at Initialize, which gives the cell its number.
    engine::Node* node = recyclableItem ? recyclableItem->GetNode() : nullptr;
    if (!node) {
        ExamplePageScrollCellPresenter* made = examplePageScrollCellPresenter.Get();
        if (!made) return nullptr;
        node = engine::Instantiate(made->GetNode(), nullptr);
        node->SetActive(true);
    }
    if (auto* cell = node->GetComponent<ExamplePageScrollCellPresenter>()) cell->Initialize(index);
    return node->GetComponent<engine::RectTransform>();
}

// ---- fade and transition ----

void ExampleFadeTransition::Start() {
    StartCoroutine(Loop(engine::Ref<ExampleFadeTransition>(this)));
}

engine::Task ExampleFadeTransition::Loop(engine::Ref<ExampleFadeTransition> self) {
    while (self && self->fadeStart) {
        co_await Vornex::ExTrigger::OnClickAsCoroutine(self->fadeStart.Get());
        if (!self) co_return;
        co_await Vornex::FadeManager::FadeOut();
        co_await engine::WaitForSeconds(1);
        co_await Vornex::FadeManager::FadeIn();
        // A round counts only after the fade in has ended. The fades themselves never touch this
        // component, so a screen that went dark is lit again even if the component is destroyed in
        // between.
        if (self) ++self->fades;
    }
}

void TestTransPresenter::StartSubscription() {
    SubscribeButtonLoop(&TestTransPresenter::OnClickTransition);
}

engine::Task TestTransPresenter::OnClickTransition() {
    // The reference is taken before the first wait, because a bare this could dangle once the task
    // resumes.
    engine::Ref<TestTransPresenter> self(this);
    co_await self->OnAnimationClickAsCoroutine(self->transition.Get());
    if (!self || !IsTapTarget(self->transition.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    Vornex::LevelManager::ReplaceLevel(LevelConfigFor(LevelState::UserInfo), true);
}

// ---- bone markers ----

void NullObjectTest::Start() {
    // Markers are created beneath each child, not beside it, so they are never visited as rigs
    // themselves.
    std::vector<engine::Node*> children;
    for (std::size_t i = 0; i < GetNode()->ChildCount(); ++i)
        children.push_back(GetNode()->GetChild(i));
    auto marker = [](const char* path, const char* name, engine::Node& child) {
        engine::Node* made = nullptr;
        if (auto layout = engine::Resources::Load<engine::LayoutAsset>(path))
            made = layout->Instantiate(&child);
        // Without a loadable layout an empty node of the same name stands in, so there is always a
        // node for FollowBone to sit on.
        if (!made) made = engine::Node::Create(name, &child);
        made->SetActive(true);
        return made;
    };
    for (engine::Node* child : children) {
        // The child stays off until both followers know their bone and rig, then comes up with
        // them. It ends active even if it started hidden.
        child->SetActive(false);
        engine::Node* shadow =
            marker("AssetBundle/Battle/Effect/Prefab/chr_shadow", "chr_shadow", *child);
        shadow->AddComponent<FollowBone>()->Initialize("null_shadow", child);
        engine::Node* damage =
            marker("AssetBundle/Battle/Effect/Prefab/chr_damage", "chr_damage", *child);
        const engine::Vector3 p = damage->LocalPosition();
        // Only the depth changes: a marker at (2, 3, 0) moves to (2, 3, -1).
        damage->SetLocalPosition({p.x, p.y, -1});
        damage->AddComponent<FollowBone>()->Initialize("null_damage_01", child);
        child->SetActive(true);
    }
}

// ---- click stream ----

engine::rx::Observable<engine::PointerEventData> ObservableTest::OnPointerClickAsObservable() {
    // The subject is made on the first request and shared by later ones.
    if (!onPointerClick) onPointerClick.emplace();
    return onPointerClick->AsObservable();
}

void ObservableTest::OnPointerClick(engine::PointerEventData& e) {
    // A click before anyone asked for the stream is not kept.
    if (onPointerClick) onPointerClick->OnNext(e);
}

void ObservableTest::RaiseOnCompletedOnDestroy() {
    if (onPointerClick) onPointerClick->OnCompleted();
}

// ---- log countdown ----

void LogTest::Write(int level, const std::string& text) {
    // Every text is recorded, whatever its level; a level outside 0 to 2 reaches no log.
    lines.push_back(text);
    if (level == 0) engine::Log::Info(text);
    if (level == 1) engine::Log::Warning(text);
    if (level == 2) engine::Log::Error(text);
}

void LogTest::Start() {
    Write(0, "Log message...");
    Write(1, "Warning message...");
    Write(2, "Error message...");
}

void LogTest::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Write(0, std::to_string(i++));
    timeout -= engine::Time::DeltaTime();
    // A line is due when the whole second changes. From 5, a first frame of 0.02 s gives 4.98,
    // whose floor 4 differs from the initial -1, so "-5" is written; 3.99 then gives "-4". A long
    // frame from 4.2 to 2.1 writes just "-3", and nothing is written at zero or below.
    if (timeout > 0 && std::floor(timeout) != std::floor(lasttime))
        Write(0, "-" + std::to_string(static_cast<int>(std::floor(timeout)) + 1));
    lasttime = timeout;
    if (timeout <= 0 && !sceneRequested) {
        // The timeout stays below zero on later frames, so this flag keeps the scene from being
        // requested again on each of them.
        sceneRequested = true;
        Write(0, "Loading new scene...");
        // Build index 1 is the main scene; the stack, where there is one, comes back with it.
        engine::Runtime& runtime = GetNode()->GetRuntime();
        if (auto* stack = runtime.FindObjectOfType<Vornex::LevelManager>(true))
            stack->StartCoroutine(DeveloperScenes::Back());
        else
            runtime.LoadSceneAsync(Vornex::ExEnum::NameOf(SceneEnum::TarvikMain),
                                   engine::LoadSceneMode::Single);
    }
}

}  // namespace Tarvik
