/*
 * Drives a stack of screens through fixed asynchronous sequences, where each main level carries
 * its own stack of sub levels and the last entry is in front. Single stack operations enter
 * through Start or Run, which switch input off and pass an operation value to Guarded; Sequence
 * then picks the coroutine to run. The sequences share small steps that work on the back of a list
 * and tell its level what is happening. A sequence that succeeds switches input on as its last
 * act, and Guarded does so after a failure. StartUp has to come first, because it creates the
 * nodes and sets the flag that RequireStarted checks.
 */
#include "framework/screens/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/screens/FadeManager.h"

namespace Vornex {

// Turns use before StartUp into a logic_error instead of work on a missing parent node or null
// prefs.
void LevelManager::RequireStarted() const {
    if (!started_) throw std::logic_error("LevelManager: StartManagement has not run");
}

// The reference points at the level object itself, not at a list slot, so it survives pushes onto
// the list but not the removal of that level.
LevelData& LevelManager::TopMain() {
    RequireStarted();
    if (mainLevelDataList_.empty()) throw std::logic_error("LevelManager: there is no main level");
    return *mainLevelDataList_.back();
}

// ---- start-up ----

engine::Task LevelManager::StartManagement(LevelConfigPtr initialLevelConfig) {
    // With a null configuration nothing is set up at all: the manager stays unstarted and later
    // operations fail in RequireStarted.
    if (!initialLevelConfig) return {};
    return Get().StartUp(std::move(initialLevelConfig));
}

engine::Task LevelManager::StartManagement(std::string levelConfigPath) {
    return StartManagement(LevelConfig::LoadFromResources(levelConfigPath));
}

// Builds the input node, prefs and level parent, then shows the first screen if the configuration
// has a view template. Without one the manager still counts as started, with an empty main stack,
// and a later PushLevel can supply the first screen.
engine::Task LevelManager::StartUp(LevelConfigPtr initialLevelConfig) {
    // The dispatcher and its input module live on their own persistent node.
    engine::Node* eventNode = engine::Node::Create("EventSystem");
    auto* eventSystem = eventNode->AddComponent<engine::EventSystem>();
    eventSystem->SetPixelDragThreshold(15);
    eventSystem_ = eventSystem;
    standaloneInputModule_ = eventNode->AddComponent<engine::StandaloneInputModule>();
    engine::DontDestroyOnLoad(eventNode);
    eventSystemEnabled_ = true;

    prefs_ = std::make_unique<LevelPrefs>();
    // A range of 1 means "already covered" to the fade steps: FadeOutStep acts only at 0 or below
    // and is skipped, while FadeInStep acts at 1 or above, so the first reset goes straight to
    // uncovering the new screen.
    FadeManager::SetCutoutRange(1);

    engine::Node* levels = engine::Node::Create("Levels");
    engine::DontDestroyOnLoad(levels);
    levelParent_ = levels;

    commonLevelDataList_.clear();
    isTransitioningLevel_ = false;
    mainLevelDataList_.clear();
    // Has to be set before the first reset below, since Guarded calls RequireStarted.
    started_ = true;

    if (!initialLevelConfig->ViewTemplate()) co_return;
    // Run on the manager so the first screen does not depend on the caller's lifetime.
    engine::TaskHandle handle =
        StartCoroutine(Guarded(Operation::ResetLevel, initialLevelConfig, true, true));
    co_await handle;
}

// Adds a level to the common list outside the guarded path: input is not switched, no transition
// is marked and a failure goes straight to the caller. The shared creation step still records this
// level's state name as the current one.
engine::Task LevelManager::CreateCommonLevel(LevelConfigPtr commonLevel) {
    LevelManager& self = Get();
    self.RequireStarted();
    return self.CreateLevelData(&self.commonLevelDataList_, std::move(commonLevel),
                                LevelType::Common);
}

// ---- queries ----

LevelData* LevelManager::ForefrontLevel() {
    LevelManager& self = Get();
    if (self.mainLevelDataList_.empty()) return nullptr;
    LevelData& top = *self.mainLevelDataList_.back();
    if (!top.SubLevelDataList().empty()) return top.SubLevelDataList().back().get();
    return &top;
}

LevelData* LevelManager::CommonLevel() {
    LevelManager& self = Get();
    return self.commonLevelDataList_.empty() ? nullptr : self.commonLevelDataList_.front().get();
}

int LevelManager::LevelCount() {
    return static_cast<int>(Get().mainLevelDataList_.size());
}

// Goes through TopMain, so it throws when there is no main level, whereas LevelCount simply gives
// 0.
int LevelManager::SubLevelCount() {
    return static_cast<int>(Get().TopMain().SubLevelDataList().size());
}

// Falls back to a default text while no name is recorded; CurrentState<T> throws in that case.
std::string LevelManager::CurrentStateName() {
    return Get().currentStateName_.value_or("");
}

std::string LevelManager::BeforeStateName() {
    return Get().beforeStateName_.value_or("");
}

std::string LevelManager::IdentificationName() {
    return Get().identificationName_;
}

LevelPrefs& LevelManager::Prefs() {
    LevelManager& self = Get();
    self.RequireStarted();
    return *self.prefs_;
}

bool LevelManager::IsTransitioningLevel() {
    return Get().isTransitioningLevel_;
}

// ---- input ----

void LevelManager::SetActiveEventSystem(bool enable) {
    LevelManager& self = Get();
    // The wish is kept even when the component is gone, and GetActiveEventSystem falls back on it
    // then.
    self.eventSystemEnabled_ = enable;
    if (auto* es = self.eventSystem_.Get()) es->SetEnabled(enable);
}

bool LevelManager::GetActiveEventSystem() {
    LevelManager& self = Get();
    if (auto* es = self.eventSystem_.Get()) return es->Enabled();
    return self.eventSystemEnabled_;
}

void LevelManager::SetActiveStandaloneInputModule(bool enable) {
    if (auto* m = Get().standaloneInputModule_.Get()) m->SetEnabled(enable);
}

// Returns the manager so that the operation using the hook can be chained onto the call. Set the
// hook before starting the operation, because it is read while the new level is being created.
LevelManager& LevelManager::OnViewDidLoad(Hook hook) {
    LevelManager& self = Get();
    self.onViewDidLoad_ = std::move(hook);
    return self;
}

// ---- operations ----

engine::TaskHandle LevelManager::Start(Operation op, LevelConfigPtr config, bool flag) {
    SetActiveEventSystem(false);
    return StartCoroutine(Guarded(op, std::move(config), flag, false));
}

engine::Task LevelManager::Run(Operation op, LevelConfigPtr config, bool flag) {
    SetActiveEventSystem(false);
    // The sequence belongs to the manager: the caller (often a presenter of the level being
    // removed) may be destroyed while it runs.
    engine::TaskHandle handle = StartCoroutine(Guarded(op, std::move(config), flag, true));
    co_await handle;
}

// Wraps one operation so that an exception from any step ends in a usable state. The start check
// sits inside the try block, so calling too early is also logged and gives input back after Start
// or Run has switched it off.
engine::Task LevelManager::Guarded(Operation op, LevelConfigPtr config, bool flag, bool rethrow) {
    std::exception_ptr error;
    try {
        RequireStarted();
        co_await Sequence(op, std::move(config), flag);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return;
    // A failed step ends the operation; never leave the screen covered or without input.
    isTransitioningLevel_ = false;
    // A hook meant for the level that failed must not run on the next one created.
    onViewDidLoad_ = nullptr;
    // Back at 0, the next fading operation finds the screen uncovered and runs its fade-out again.
    if (FadeManager* fade = FadeManager::ExistingInstance(); fade && fade->Driver())
        FadeManager::SetCutoutRange(0);
    SetActiveEventSystem(true);
    engine::Log::Error("LevelManager." + ExEnum::NameOf(op) +
                       " failed: " + engine::Log::Describe(error));
    if (rethrow) std::rethrow_exception(error);
}

// Not a coroutine itself: it hands back the task of the chosen sequence. A value outside the
// enumeration gives an empty task.
engine::Task LevelManager::Sequence(Operation op, LevelConfigPtr config, bool flag) {
    switch (op) {
        case Operation::PushLevel:
            return PushLevelSequence(std::move(config), flag);
        case Operation::PushSubLevel:
            return PushSubLevelSequence(std::move(config), flag);
        case Operation::ReplaceLevel:
            return ReplaceLevelSequence(std::move(config), flag);
        case Operation::ReplaceSubLevel:
            return ReplaceSubLevelSequence(std::move(config));
        case Operation::ResetLevel:
            return ResetLevelSequence(std::move(config), flag, false);
        case Operation::ResetCommonLevel:
            return ResetLevelSequence(std::move(config), flag, true);
        case Operation::ResetSubLevel:
            return ResetSubLevelSequence(std::move(config));
        case Operation::PopLevel:
            return PopLevelSequence(flag);
        case Operation::PopSubLevel:
            return PopSubLevelSequence();
        case Operation::PopAllSubLevel:
            return PopAllSubLevelSequence(flag);
        case Operation::PopForefrontLevel:
            return PopForefrontSequence(flag);
    }
    return {};
}

// Generates the pair of entry points for operations that take a configuration and one flag: the
// plain name goes through Start, the AsCoroutine name through Run.
#define VORNEX_LEVEL_OP(Name, Op, Param, Default)                                     \
    engine::TaskHandle LevelManager::Name(LevelConfigPtr config, bool Param) {        \
        return Get().Start(Operation::Op, std::move(config), Param);                  \
    }                                                                                 \
    engine::Task LevelManager::Name##AsCoroutine(LevelConfigPtr config, bool Param) { \
        return Get().Run(Operation::Op, std::move(config), Param);                    \
    }
VORNEX_LEVEL_OP(PushLevel, PushLevel, fadeInOutEnabled, true)
VORNEX_LEVEL_OP(PushSubLevel, PushSubLevel, shouldInactivate, true)
VORNEX_LEVEL_OP(ReplaceLevel, ReplaceLevel, fadeInOutEnabled, true)
VORNEX_LEVEL_OP(ResetLevel, ResetLevel, fadeInOutEnabled, true)
#undef VORNEX_LEVEL_OP

engine::TaskHandle LevelManager::ResetCommonLevel(LevelConfigPtr config, bool fadeInOutEnabled) {
    return Get().Start(Operation::ResetCommonLevel, std::move(config), fadeInOutEnabled);
}
engine::TaskHandle LevelManager::ReplaceSubLevel(LevelConfigPtr config) {
    return Get().Start(Operation::ReplaceSubLevel, std::move(config));
}
engine::Task LevelManager::ReplaceSubLevelAsCoroutine(LevelConfigPtr config) {
    return Get().Run(Operation::ReplaceSubLevel, std::move(config));
}
engine::TaskHandle LevelManager::ResetSubLevel(LevelConfigPtr config) {
    return Get().Start(Operation::ResetSubLevel, std::move(config));
}
engine::Task LevelManager::ResetSubLevelAsCoroutine(LevelConfigPtr config) {
    return Get().Run(Operation::ResetSubLevel, std::move(config));
}
engine::TaskHandle LevelManager::PopLevel(bool fadeInOutEnabled) {
    return Get().Start(Operation::PopLevel, nullptr, fadeInOutEnabled);
}
engine::Task LevelManager::PopLevelAsCoroutine(bool fadeInOutEnabled) {
    return Get().Run(Operation::PopLevel, nullptr, fadeInOutEnabled);
}
engine::TaskHandle LevelManager::PopSubLevel() {
    return Get().Start(Operation::PopSubLevel);
}
engine::Task LevelManager::PopSubLevelAsCoroutine() {
    return Get().Run(Operation::PopSubLevel);
}
engine::TaskHandle LevelManager::PopAllSubLevel(bool fadeInOutEnabled) {
    return Get().Start(Operation::PopAllSubLevel, nullptr, fadeInOutEnabled);
}
engine::Task LevelManager::PopAllSubLevelAsCoroutine(bool fadeInOutEnabled) {
    return Get().Run(Operation::PopAllSubLevel, nullptr, fadeInOutEnabled);
}
// A call with one argument picks this overload, since the counting one has no default for its
// second parameter. PopForefrontLevel(2) therefore converts 2 to true and pops once with a fade;
// pass both arguments to pop several levels.
engine::TaskHandle LevelManager::PopForefrontLevel(bool fadeInOutEnabled) {
    return Get().Start(Operation::PopForefrontLevel, nullptr, fadeInOutEnabled);
}
engine::Task LevelManager::PopForefrontLevelAsCoroutine(bool fadeInOutEnabled) {
    return Get().Run(Operation::PopForefrontLevel, nullptr, fadeInOutEnabled);
}

engine::TaskHandle LevelManager::PopForefrontLevel(int popCount, bool fadeInOutEnabled) {
    LevelManager& self = Get();
    SetActiveEventSystem(false);
    return self.StartCoroutine(self.PopForefrontManySequence(popCount, fadeInOutEnabled));
}

engine::Task LevelManager::PopForefrontLevelAsCoroutine(int popCount, bool fadeInOutEnabled) {
    LevelManager& self = Get();
    SetActiveEventSystem(false);
    engine::TaskHandle handle =
        self.StartCoroutine(self.PopForefrontManySequence(popCount, fadeInOutEnabled));
    co_await handle;
}

// With main level A holding sub levels x and y, a count of 3 removes y, then x, then A. A larger
// count stops once the main stack is empty, and zero or a negative count only switches input back
// on. Each pop rethrows, so a failing one ends the loop and the remaining pops are not tried.
engine::Task LevelManager::PopForefrontManySequence(int popCount, bool fade) {
    // One pop after another: each looks at the stack the previous one left.
    for (int i = 0; i < popCount && !mainLevelDataList_.empty(); ++i) {
        SetActiveEventSystem(false);  // each pop switches input on as it ends
        co_await Guarded(Operation::PopForefrontLevel, nullptr, fade, true);
    }
    SetActiveEventSystem(true);
}

// ---- sequences ----

engine::Task LevelManager::PushLevelSequence(LevelConfigPtr config, bool fade) {
    BeginTransitioningLevel();
    if (fade) co_await FadeOutStep();
    if (!mainLevelDataList_.empty()) {
        co_await InactivateLatestLevelData(&mainLevelDataList_);
        if (!TopSubList().empty()) co_await InactivateLatestLevelData(&TopSubList());
    }
    co_await CreateLevelData(&mainLevelDataList_, config, LevelType::Main);
    if (fade) co_await FadeInStep();
    // The transition ends before the display step, so ViewDidDisplay and ViewDidCreate run with
    // the flag cleared and the raycasters already set, though input is still off.
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&mainLevelDataList_);
    co_await TopMain().ViewDidCreate();
    SetActiveEventSystem(true);
}

// The first sub level leaves the main level's view visible underneath and only tells it that it is
// covered. From the second on, the sub level below is hidden too, unless shouldInactivate is
// false; the flag has no effect on the main level.
engine::Task LevelManager::PushSubLevelSequence(LevelConfigPtr config, bool shouldInactivate) {
    BeginTransitioningLevel();
    if (TopSubList().empty())
        co_await DisappearLatestLevelData(&mainLevelDataList_);
    else
        co_await InactivateLatestLevelData(&TopSubList(), shouldInactivate);
    co_await CreateLevelData(&TopSubList(), config, LevelType::Sub);
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&TopSubList());
    // The new level's own start may have taken it off again (a screen that routes on by
    // itself): nothing is left to tell then.
    if (LevelData* created =
            mainLevelDataList_.empty() ? nullptr : GetLatestLevelData(&TopSubList()))
        co_await created->ViewDidCreate();
    SetActiveEventSystem(true);
}

// Needs an existing main level: on an empty stack DestroyAllSubLevelData throws through TopMain.
// The old level is removed before the new one is created, so a failed creation leaves the stack
// one level shorter.
engine::Task LevelManager::ReplaceLevelSequence(LevelConfigPtr config, bool fade) {
    BeginTransitioningLevel();
    if (fade) co_await FadeOutStep();
    co_await InactivateLatestLevelData(&mainLevelDataList_);
    co_await DestroyAllSubLevelData();
    co_await DestroyLatestLevelData(&mainLevelDataList_);
    co_await CreateLevelData(&mainLevelDataList_, config, LevelType::Main);
    if (fade) co_await FadeInStep();
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&mainLevelDataList_);
    co_await TopMain().ViewDidCreate();
    SetActiveEventSystem(true);
}

// Needs a sub level to replace, as DestroyLatestLevelData throws on an empty list.
// ResetSubLevelSequence accepts an empty one.
engine::Task LevelManager::ReplaceSubLevelSequence(LevelConfigPtr config) {
    BeginTransitioningLevel();
    co_await InactivateLatestLevelData(&TopSubList());
    co_await DestroyLatestLevelData(&TopSubList());
    co_await CreateLevelData(&TopSubList(), config, LevelType::Sub);
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&TopSubList());
    // The new level's own start may have taken it off again (a screen that routes on by
    // itself): nothing is left to tell then.
    if (LevelData* created =
            mainLevelDataList_.empty() ? nullptr : GetLatestLevelData(&TopSubList()))
        co_await created->ViewDidCreate();
    SetActiveEventSystem(true);
}

// Clears the whole main stack and starts again with one level. The configuration always becomes a
// main level; resetCommon additionally removes the latest common level and does not create
// another.
engine::Task LevelManager::ResetLevelSequence(LevelConfigPtr config, bool fade, bool resetCommon) {
    BeginTransitioningLevel();
    if (fade) co_await FadeOutStep();
    if (!mainLevelDataList_.empty()) {
        co_await InactivateLatestLevelData(&mainLevelDataList_);
        if (!TopSubList().empty()) co_await InactivateLatestLevelData(&TopSubList());
    }
    // Tears down from the front backwards, with TopSubList evaluated anew for each main level. For
    // A with a1 below B with b1 and b2, the order is b2, b1, B, a1, A.
    while (!mainLevelDataList_.empty()) {
        while (!TopSubList().empty()) co_await DestroyLatestLevelData(&TopSubList());
        co_await DestroyLatestLevelData(&mainLevelDataList_);
    }
    if (resetCommon && !commonLevelDataList_.empty()) {
        co_await InactivateLatestLevelData(&commonLevelDataList_);
        co_await DestroyLatestLevelData(&commonLevelDataList_);
    }
    co_await CreateLevelData(&mainLevelDataList_, config, LevelType::Main);
    if (fade) co_await FadeInStep();
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&mainLevelDataList_);
    co_await TopMain().ViewDidCreate();
    SetActiveEventSystem(true);
}

// Only the top sub level is told that it disappears; the ones beneath it go straight to unloading.
// A main level must exist, but it may have no sub levels.
engine::Task LevelManager::ResetSubLevelSequence(LevelConfigPtr config) {
    BeginTransitioningLevel();
    if (!TopSubList().empty()) co_await InactivateLatestLevelData(&TopSubList());
    while (!TopSubList().empty()) co_await DestroyLatestLevelData(&TopSubList());
    co_await CreateLevelData(&TopSubList(), config, LevelType::Sub);
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&TopSubList());
    // The new level's own start may have taken it off again (a screen that routes on by
    // itself): nothing is left to tell then.
    if (LevelData* created =
            mainLevelDataList_.empty() ? nullptr : GetLatestLevelData(&TopSubList()))
        co_await created->ViewDidCreate();
    SetActiveEventSystem(true);
}

// Removes the top main level with its sub levels and brings back the one below. Popping the last
// main level is allowed and leaves the stack empty, in which case the activation and display steps
// are skipped.
engine::Task LevelManager::PopLevelSequence(bool fade) {
    BeginTransitioningLevel();
    if (fade) co_await FadeOutStep();
    co_await InactivateLatestLevelData(&mainLevelDataList_);
    co_await DestroyAllSubLevelData();
    co_await DestroyLatestLevelData(&mainLevelDataList_);
    if (!mainLevelDataList_.empty()) {
        // The main level is reactivated without its appear step, because a sub level may still be
        // in front of it. Whichever of the two is in front gets ViewWillAppear next, and as its
        // state is recorded last, the current state name ends up being the front level's.
        co_await ActivateLatestLevelData(&mainLevelDataList_, false);
        if (!TopSubList().empty())
            co_await ActivateLatestLevelData(&TopSubList(), true);
        else
            co_await AppearLatestLevelData(&mainLevelDataList_);
    }
    if (fade) co_await FadeInStep();
    EndTransitioningLevel();
    if (!mainLevelDataList_.empty()) {
        if (!TopSubList().empty())
            co_await DisplayLatestLevelData(&TopSubList());
        else
            co_await DisplayLatestLevelData(&mainLevelDataList_);
    }
    SetActiveEventSystem(true);
}

engine::Task LevelManager::PopSubLevelSequence() {
    BeginTransitioningLevel();
    if (TopSubList().empty()) throw std::logic_error("LevelManager: there is no sub level to pop");
    co_await InactivateLatestLevelData(&TopSubList());
    co_await DestroyLatestLevelData(&TopSubList());
    // The main level's view stayed active beneath its sub levels, so it only needs the appear
    // step. An uncovered sub level may have been hidden and goes through activation.
    if (TopSubList().empty())
        co_await AppearLatestLevelData(&mainLevelDataList_);
    else
        co_await ActivateLatestLevelData(&TopSubList(), true);
    EndTransitioningLevel();
    SetActiveEventSystem(true);
}

// Drops the sub levels without the disappear step, top first, then shows the main level again. Its
// view is normally still active, so the activation comes down to recording the state and calling
// ViewWillAppear.
engine::Task LevelManager::PopAllSubLevelSequence(bool fade) {
    if (fade) co_await FadeOutStep();
    BeginTransitioningLevel();
    while (!TopSubList().empty()) co_await DestroyLatestLevelData(&TopSubList());
    co_await ActivateLatestLevelData(&mainLevelDataList_, true);
    if (fade) co_await FadeInStep();
    EndTransitioningLevel();
    co_await DisplayLatestLevelData(&mainLevelDataList_);
    SetActiveEventSystem(true);
}

// Removes whatever is in front: a sub level if there is one, otherwise the main level. The fade
// flag matters only in the second case, since popping a sub level has no fade.
engine::Task LevelManager::PopForefrontSequence(bool fade) {
    if (TopSubList().empty())
        co_await PopLevelSequence(fade);
    else
        co_await PopSubLevelSequence();
}

// ---- building blocks ----

void LevelManager::BeginTransitioningLevel() {
    // A nested call must not overwrite the earlier name: by then currentStateName_ may already
    // belong to the new level. Going from A to B thus leaves A as the previous state and B as the
    // current one.
    if (isTransitioningLevel_) return;
    isTransitioningLevel_ = true;
    beforeStateName_ = currentStateName_;
}

void LevelManager::EndTransitioningLevel() {
    isTransitioningLevel_ = false;
    // After the last main level is popped there is no front level, and UpdateRaycasters relies on
    // having one.
    if (!ForefrontLevel()) return;
    UpdateRaycasters();
    onViewDidLoad_ = nullptr;
}

// Collects the raycasters under the front view, then walks all main and sub levels, enabling those
// in the collection and disabling the rest. With sub level x over A, A's are off; once x is
// popped, the next update turns them on. Inactive children are included, and a raycaster that a
// screen had switched off itself is enabled again when its level is in front.
void LevelManager::UpdateRaycasters() {
    // Only the forefront level takes pointer input; the common level is left alone.
    LevelData* front = ForefrontLevel();
    std::vector<engine::GraphicRaycaster*> keep;
    if (engine::Node* view = front->View())
        keep = view->GetComponentsInChildren<engine::GraphicRaycaster>(true);
    auto apply = [&](LevelData& level) {
        engine::Node* view = level.View();
        if (!view) return;
        for (auto* r : view->GetComponentsInChildren<engine::GraphicRaycaster>(true))
            r->SetEnabled(std::find(keep.begin(), keep.end(), r) != keep.end());
    };
    for (auto& main : mainLevelDataList_) {
        apply(*main);
        for (auto& sub : main->SubLevelDataList()) apply(*sub);
    }
}

// Puts the level on the list first, then runs the hook, ViewDidLoad and activation, so these steps
// already find it as the latest entry. The hook runs while the view is still inactive.
engine::Task LevelManager::CreateLevelData(LevelDataList* list, LevelConfigPtr config,
                                           LevelType levelType) {
    if (!config) throw std::invalid_argument("LevelManager: the level configuration is null");
    engine::Node* view = InstantiateView(*config);
    list->push_back(std::make_unique<LevelData>(view, *config, levelType));
    // The list owns the level through a unique_ptr, so this address stays valid when the list
    // grows during a wait, which an iterator might not.
    LevelData* level = list->back().get();
    std::exception_ptr failed;
    try {
        if (onViewDidLoad_) {
            Hook hook = onViewDidLoad_;  // the hook may replace itself while it runs
            engine::Task task = hook(*level);
            if (task.Valid())
                co_await std::move(task);
            else
                co_await engine::NextFrame();
        }
        co_await level->ViewDidLoad();
        co_await ActivateLatestLevelData(list, true);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        // A level whose set-up failed is never left on the stack half made (unless another
        // operation has taken it off already).
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->get() == level) {
                // Taken before the erase, because erasing destroys the level that hands out the
                // view.
                engine::Ref<engine::Node> halfMade = level->View();
                list->erase(it);
                if (halfMade) engine::Destroy(halfMade.Get());
                break;
            }
        std::rethrow_exception(failed);
    }
    ChangeLevelState(*level);
}

// Runs ViewWillActive, switches the view on, waits a frame and then runs ViewDidActive. A view
// that is already active skips all of that and gets at most ViewWillAppear.
engine::Task LevelManager::ActivateLatestLevelData(LevelDataList* list, bool isAppear) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) throw std::logic_error("LevelManager: no level to activate");
    ChangeLevelState(*level);
    engine::Node* view = level->View();
    if (view && !view->ActiveSelf()) {
        co_await level->ViewWillActive();
        view->SetActive(true);
        co_await engine::NextFrame();
        co_await level->ViewDidActive();
    }
    if (isAppear) co_await level->ViewWillAppear();
}

// Accepts an empty list and does nothing, unlike its sibling steps, which throw. The level hears
// of its disappearance while its view is still in place.
engine::Task LevelManager::InactivateLatestLevelData(LevelDataList* list, bool shouldInactivate) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) co_return;
    co_await level->ViewWillDisappear();
    if (shouldInactivate) {
        if (engine::Node* view = level->View()) view->SetActive(false);
        co_await level->ViewDidInactive();
    }
}

engine::Task LevelManager::AppearLatestLevelData(LevelDataList* list) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) throw std::logic_error("LevelManager: no level to show");
    ChangeLevelState(*level);
    co_await level->ViewWillAppear();
}

// Tells a level that it is being covered while keeping its view on, as for a main level that stays
// visible behind its first sub level.
engine::Task LevelManager::DisappearLatestLevelData(LevelDataList* list) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) throw std::logic_error("LevelManager: no level to cover");
    if (engine::Node* view = level->View()) view->SetActive(true);
    co_await level->ViewWillDisappear();
}

engine::Task LevelManager::DisplayLatestLevelData(LevelDataList* list) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) throw std::logic_error("LevelManager: no level to display");
    co_await level->ViewDidDisplay();
}

// Erasing the entry also destroys the LevelData, so pointers to it must not be used after this
// step.
engine::Task LevelManager::DestroyLatestLevelData(LevelDataList* list) {
    LevelData* level = GetLatestLevelData(list);
    if (!level) throw std::logic_error("LevelManager: no level to destroy");
    // Held as a Ref across the unload step, so the check below notices a node that has gone in the
    // meantime.
    engine::Ref<engine::Node> view = level->View();
    co_await level->ViewWillUnload();
    if (view) engine::Destroy(view.Get());
    // The list may have changed while the step waited; remove this very level.
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == level) {
            list->erase(it);
            break;
        }
}

// Works on the sub levels of the top main level, so it must run before that level itself is
// destroyed.
engine::Task LevelManager::DestroyAllSubLevelData() {
    LevelDataList* subs = &TopSubList();
    if (subs->empty()) co_return;
    co_await InactivateLatestLevelData(subs);
    while (!subs->empty()) co_await DestroyLatestLevelData(subs);
}

// Skipped when the screen is already covered, so a fading operation that begins behind a closed
// cover does not play the fade twice. Values strictly between 0 and 1 start neither this step nor
// FadeInStep.
engine::Task LevelManager::FadeOutStep() {
    if (FadeManager::GetCutoutRange() <= 0) co_await FadeManager::FadeOut();
}

engine::Task LevelManager::FadeInStep() {
    if (FadeManager::GetCutoutRange() >= 1) co_await FadeManager::FadeIn();
}

// The identification name is sticky: a level without one leaves the previous name in force, while
// the state name is replaced every time.
void LevelManager::ChangeLevelState(const LevelData& levelData) {
    if (!levelData.IdentificationName().empty())
        identificationName_ = levelData.IdentificationName();
    currentStateName_ = levelData.StateName();
}

LevelData* LevelManager::GetLatestLevelData(LevelDataList* list) {
    if (!list || list->empty()) return nullptr;
    return list->back().get();
}

engine::Node* LevelManager::InstantiateView(const LevelConfig& config) {
    engine::Node* tmpl = config.ViewTemplate();
    if (!tmpl)
        throw std::invalid_argument("LevelManager: the configuration \"" + config.Name() +
                                    "\" has no view template");
    engine::Node* view = engine::Instantiate(tmpl, levelParent_.Get());
    if (!view) throw std::runtime_error("LevelManager: could not instantiate " + config.Name());
    // A new view has to start inactive: ActivateLatestLevelData would take an active one as
    // already shown and skip ViewWillActive, the frame wait and ViewDidActive.
    view->SetActive(false);
    return view;
}

// ---- refresh ----

engine::Task LevelManager::RefreshLevels(std::vector<LevelData*> levels) {
    // The presenters are taken now, level after level, so a level closed by a refresh
    // step leaves nothing dangling.
    std::vector<engine::Ref<PresenterBase>> presenters;
    // The level pointers are read here, before the returned task waits on anything, so they only
    // need to be valid and non-null during this call.
    for (LevelData* level : levels)
        presenters.insert(presenters.end(), level->Presenters().begin(), level->Presenters().end());
    return LevelData::RunSteps(std::move(presenters), &PresenterBase::RefreshView);
}

engine::Task LevelManager::RefreshAllView() {
    std::vector<LevelData*> levels;
    for (auto& main : Get().mainLevelDataList_) {
        levels.push_back(main.get());
        for (auto& sub : main->SubLevelDataList()) levels.push_back(sub.get());
    }
    return RefreshLevels(std::move(levels));
}

// Gives an empty task when there is no main level; RefreshForeFrontMainAndSubLevel throws in that
// case because it uses TopMain.
engine::Task LevelManager::RefreshForeFrontMainLevel() {
    auto& mains = Get().mainLevelDataList_;
    if (mains.empty()) return {};
    return RefreshLevels({mains.back().get()});
}

engine::Task LevelManager::RefreshForeFrontMainAndSubLevel() {
    LevelData& top = Get().TopMain();
    std::vector<LevelData*> levels{&top};
    for (auto& sub : top.SubLevelDataList()) levels.push_back(sub.get());
    return RefreshLevels(std::move(levels));
}

engine::Task LevelManager::RefreshCommonView() {
    LevelData* common = CommonLevel();
    if (!common) return {};
    return RefreshLevels({common});
}

engine::Task LevelManager::RefreshAllMainLevel() {
    std::vector<LevelData*> levels;
    for (auto& main : Get().mainLevelDataList_) levels.push_back(main.get());
    return RefreshLevels(std::move(levels));
}

engine::Task LevelManager::RefreshAllMainLevelButLast() {
    std::vector<LevelData*> levels;
    auto& mains = Get().mainLevelDataList_;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. With three
    // main levels it takes indexes 0 and 1; with one or none it takes nothing.
    for (std::size_t i = 0; i + 1 < mains.size(); ++i) levels.push_back(mains[i].get());
    return RefreshLevels(std::move(levels));
}

// ---- scenes ----

engine::Task LevelManager::LoadSceneAsync(std::string sceneName, engine::LoadSceneMode mode) {
    // Checks once per frame until the load is done; a null operation ends the wait at once,
    // without an error.
    auto op = engine::Runtime::Get().LoadSceneAsync(sceneName, mode);
    while (op && !op->IsDone()) co_await engine::NextFrame();
}

}  // namespace Vornex
