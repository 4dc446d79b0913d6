/*
 * Drives the engine one frame at a time: Step advances the clock, then runs the frame steps in
 * enum order, each built in or handed to the service that claimed it. Components enter the
 * registry, are woken, enabled and started in that order, and are then updated by slot index.
 * Destruction has two phases: tear-down runs callbacks and marks objects destroyed, while their
 * memory waits in the graveyard lists until no callback of the frame can still be using it.
 * Lifecycle callbacks run inside try blocks that log, so one failure does not stop the others.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {

// The live runtimes, newest last; guarded because a worker may ask for the current one.
std::mutex& StackMutex() {
    // Built on first use, so a runtime created during static initialisation still finds it ready.
    static std::mutex m;
    return m;
}
std::vector<Runtime*>& Stack() {
    static std::vector<Runtime*> stack;
    return stack;
}
// The stack's newest entry, set under the lock at every change: Current() is read every frame
// by every component (Time, services) and so takes no lock.
std::atomic<Runtime*>& Top() {
    static std::atomic<Runtime*> top{nullptr};
    return top;
}
// Call with StackMutex held, after each change to the stack. The release store pairs with the
// acquire load in Current, so a thread that reads the pointer also sees what was written before it
// was published.
void PublishTop() {
    Top().store(Stack().empty() ? nullptr : Stack().back(), std::memory_order_release);
}

// The first variable that is set and not empty wins. The first one is used as it stands, the other
// two get a subfolder, and with none of them the folder falls under the system's temporary
// directory.
std::string DefaultDataPath() {
    if (const char* dir = std::getenv("TARVIK_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tarvik";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarvik";
    return (std::filesystem::temp_directory_path() / "tarvik").string();
}

}  // namespace

// Supplies the text for log entries and claim errors. The switch has no default, so a compiler
// that warns about unhandled enumerators points out a new step without a name.
const char* FrameStepName(FrameStep step) {
    switch (step) {
        case FrameStep::SceneLoads:
            return "SceneLoads";
        case FrameStep::Input:
            return "Input";
        case FrameStep::Audio:
            return "Audio";
        case FrameStep::WebRequests:
            return "WebRequests";
        case FrameStep::Store:
            return "Store";
        case FrameStep::FirstRuns:
            return "FirstRuns";
        case FrameStep::PerFrame:
            return "PerFrame";
        case FrameStep::Tasks:
            return "Tasks";
        case FrameStep::LatePerFrame:
            return "LatePerFrame";
        case FrameStep::Animation:
            return "Animation";
        case FrameStep::Effects:
            return "Effects";
        case FrameStep::EndOfFrame:
            return "EndOfFrame";
        case FrameStep::DeferredDestroys:
            return "DeferredDestroys";
        case FrameStep::CanvasLayout:
            return "CanvasLayout";
        case FrameStep::Render:
            return "Render";
        case FrameStep::Screenshots:
            return "Screenshots";
        case FrameStep::SoundOutput:
            return "SoundOutput";
        case FrameStep::Count:
            break;
    }
    return "?";
}

// The creating thread becomes the owner that the thread checks compare against. An empty scene is
// active from the start, so CreateNode works before any load. clock_ is declared before
// scheduler_, so it is already built when the scheduler receives it.
Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      scheduler_(std::make_unique<TaskScheduler>(clock_)),
      owner_(std::this_thread::get_id()) {
    app_.persistentDataPath =
        options_.persistentDataPath.empty() ? DefaultDataPath() : options_.persistentDataPath;
    app_.temporaryCachePath = options_.temporaryCachePath.empty()
                                  ? app_.persistentDataPath + "/cache"
                                  : options_.temporaryCachePath;
    clock_.targetFrameRate = options_.targetFrameRate;
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
    active_ = scenes_.back().get();
    {
        std::lock_guard lock(StackMutex());
        Stack().push_back(this);
        PublishTop();
    }
    mainQueue_ = std::make_shared<rx::MainThreadQueue>(clock_);
    rx::MainThreadQueue::SetCurrent(mainQueue_);
}

// Moving this runtime to the top of the stack lets callbacks that use Get reach it even when a
// newer runtime is alive. Removing it at the end makes the next newest one current again.
Runtime::~Runtime() {
    // Tear every node down with its callbacks while the runtime is still current.
    {
        std::lock_guard lock(StackMutex());
        auto current = std::find(Stack().begin(), Stack().end(), this);
        if (current != Stack().end()) {
            Stack().erase(current);
            Stack().push_back(this);
        }
        PublishTop();
    }
    // Services go first, newest first, while every node they may hold is still alive. A
    // teardown callback that builds one again gets a fresh one, gone before the runtime.
    DestroyServices();
    for (Scene* s : LoadedScenes())
        for (Node* root : s->Roots()) TearDownNode(root);
    // The tear-down above only queued the nodes; they are freed here, while the scenes and the
    // scheduler still exist.
    FlushGraveyard();
    DestroyServices();
    scenes_.clear();
    persistent_.reset();
    // The queue has shared ownership, so dropping the runtime's pointer need not end it; it is
    // closed explicitly.
    mainQueue_->Close();
    std::lock_guard lock(StackMutex());
    Stack().erase(std::remove(Stack().begin(), Stack().end(), this), Stack().end());
    PublishTop();
}

Runtime* Runtime::Current() {
    return Top().load(std::memory_order_acquire);
}

// Aborts instead of returning null, so callers use the result unchecked.
Runtime& Runtime::Get() {
    Runtime* rt = Current();
    if (!rt) {
        Log::Error("no engine runtime is alive");
        std::abort();
    }
    return *rt;
}

// Turns an exception from f into a log entry under the given name, after which the caller carries
// on. Callers set flags such as awakened_ and started_ before the call, so a callback that throws
// is not tried again.
template <class F>
void Runtime::Guard(const char* where, F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception(), where);
    }
}

// Takes one entry at a time from the back and looks at the list afresh each time, so a service
// made by another's destructor is destroyed too. A service that asked for another in its
// constructor was stored after it, and so goes before it.
void Runtime::DestroyServices() {
    for (;;) {
        std::shared_ptr<void> service;
        {
            std::unique_lock lock(servicesMutex_);
            if (services_.empty()) return;
            service = std::move(services_.back().service);
            services_.pop_back();
        }
        // The steps are freed before the destructor runs, so no slot points at a dead service and
        // a replacement can claim them.
        ReleaseSteps(service.get());
        service.reset();  // unlocked: a destructor may look up another service
    }
}

// Checks every step before writing a slot, so a conflict throws with the table unchanged. In
// Service the throw comes before the entry is stored, so the new service is dropped. A service may
// claim its own step again.
void Runtime::ClaimSteps(std::span<const FrameStep> steps, void* service,
                         void (*run)(void*, FrameStep), const char* type) {
    for (FrameStep step : steps) {
        const StepSlot& slot = steps_.at(static_cast<std::size_t>(step));
        if (slot.service && slot.service != service)
            throw std::logic_error(std::string("frame step ") + FrameStepName(step) +
                                   " is claimed by " + slot.type + " already; " + type +
                                   " needs a step of its own");
    }
    for (FrameStep step : steps) steps_[static_cast<std::size_t>(step)] = {service, run, type};
}

// Runs before the service is constructed, so a refused request builds nothing. Unlike the
// ENGINE_ASSERT macros, this check stays in release builds.
void Runtime::RequireOwnerForSteps(const char* type) const {
    if (std::this_thread::get_id() != owner_)
        throw std::logic_error(std::string(type) +
                               " steps with the frame and is made on the main thread only");
}

void Runtime::ReleaseSteps(void* service) {
    for (auto& slot : steps_)
        if (slot.service == service) slot = {};
}

void Runtime::Step(float dt) {
    ENGINE_ASSERT_OWNER_THREAD(this, "Runtime::Step");
    // A negative step counts as zero, so the unscaled clocks do not run backwards.
    if (dt < 0) dt = 0;
    inFrame_ = true;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = dt;
    // Only deltaTime and time follow timeScale: with dt 0.02 and a scale of 0.5, time grows by
    // 0.01 while unscaledTime and realtime grow by 0.02.
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += dt;
    clock_.realtime += dt;

    for (std::size_t i = 0; i < steps_.size(); ++i) RunStep(static_cast<FrameStep>(i));
    inFrame_ = false;
    // By now the steps have returned, so no callback of this frame is using the queued objects.
    // Compaction waits until here because it moves registry slots, which the walks during the
    // frame rely on staying put.
    FlushGraveyard();
    CompactRegistry();
}

// A negative maxFrames means no limit, and the result is the number of frames run. The first frame
// gets a dt of 0, as no earlier frame exists to measure from. A quit during a frame still lets
// that frame finish.
std::int64_t Runtime::Run(std::int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    std::int64_t frames = 0;
    while (!app_.quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        auto frameStart = clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        Step(frames == 0 ? 0.0f : dt);
        ++frames;
        if (clock_.targetFrameRate > 0) {
            auto budget = std::chrono::duration<double>(1.0 / clock_.targetFrameRate);
            // The deadline counts from the start of the frame, so work uses up part of the budget:
            // at 60 frames per second it is about 16.7 ms, and 5 ms of work leaves about 11.7 ms
            // of sleep. A frame that overran does not sleep.
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration_cast<clock::duration>(budget));
        }
    }
    return frames;
}

// Built-in steps return from inside the switch; the others fall out of it to the claimed slot, and
// an unclaimed step does nothing.
void Runtime::RunStep(FrameStep step) {
    switch (step) {
        case FrameStep::SceneLoads:
            RunPendingLoads();
            return;
        case FrameStep::FirstRuns:
            RunStarts();
            return;
        case FrameStep::PerFrame:
            RunUpdates(false);
            return;
        case FrameStep::Tasks:
            scheduler_->RunFrameStep();
            // Drained after the tasks resume, so work a task has just posted is already in the
            // queue.
            Guard("main-thread queue", [&] { mainQueue_->Drain(); });
            return;
        case FrameStep::LatePerFrame:
            RunUpdates(true);
            return;
        case FrameStep::EndOfFrame:
            scheduler_->RunEndOfFrameStep();
            return;
        case FrameStep::DeferredDestroys:
            RunDeferredDestroys();
            return;
        default:
            break;
    }
    // Copied: the service may be destroyed or another claim a step while it runs.
    const StepSlot slot = steps_[static_cast<std::size_t>(step)];
    if (slot.run) Guard(FrameStepName(step), [&] { slot.run(slot.service, step); });
}

// ---- components ----

void Runtime::Register(Component* c) {
    // registryIndex_, registry_ and idleCalls_ must stay in step, as the index is used for both
    // lists. The new slot starts with no idle bits, so the first calls are made.
    c->registryIndex_ = registry_.size();
    registry_.push_back(c);
    idleCalls_.push_back(0);
    ++liveComponents_;
}

// Empties the slot instead of erasing it, because a walk by index may be under way. The index is
// then set to the largest value, which fails the bounds test, so a second call changes nothing.
void Runtime::Unregister(Component* c) {
    if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c) {
        registry_[c->registryIndex_] = nullptr;
        registryHoles_ = true;
        --liveComponents_;
    }
    c->registryIndex_ = static_cast<std::size_t>(-1);
}

// Slides the survivors down in order: A, empty, B becomes A, B, and B's index goes from 2 to 1.
// The new registryLayout_ makes MatchesOf rebuild its lists, which store slot numbers.
void Runtime::CompactRegistry() {
    if (!registryHoles_) return;
    std::size_t j = 0;
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i]) {
            registry_[i]->registryIndex_ = j;
            idleCalls_[j] = idleCalls_[i];
            registry_[j++] = registry_[i];
        }
    registry_.resize(j);
    idleCalls_.resize(j);
    registryHoles_ = false;
    ++registryLayout_;
}

// A component switched off and on before its first Start is queued twice; RunStarts checks
// started_ again, so it still starts once.
void Runtime::QueueStart(Component* c) {
    if (!c->started_) pendingStart_.emplace_back(c);
}

// live_ is set before OnEnable, so a nested activation from the callback returns early. Start is
// only queued here and runs in a FirstRuns step.
void Runtime::Activate(Component* c) {
    if (c->live_ || c->destroying_ || c->IsDestroyed()) return;
    c->live_ = true;
    Guard("OnEnable", [&] { c->OnEnable(); });
    QueueStart(c);
}

void Runtime::Deactivate(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    Guard("OnDisable", [&] { c->OnDisable(); });
}

// Awake and OnEnable alternate component by component: the second component's Awake comes after
// the first one's OnEnable, so Awake cannot count on later siblings being awake. awakened_ is kept
// through deactivation, so Awake runs at most once.
void Runtime::ActivateNodes(const std::vector<Node*>& nodes) {
    for (Node* n : nodes) {
        for (Component* c : n->Components()) {
            if (!n->activeInHierarchy_ || n->destroying_) break;  // a callback switched it off
            if (c->destroying_) continue;
            if (!c->awakened_) {
                c->awakened_ = true;
                Guard("Awake", [&] { c->Awake(); });
            }
            // Both flags are read after Awake, which may have disabled the component or its node.
            if (c->enabled_ && n->activeInHierarchy_) Activate(c);
        }
    }
}

// Also stops the tasks of each component, enabled or not; Deactivate on its own leaves them
// running.
void Runtime::DeactivateNodes(const std::vector<Node*>& nodes) {
    for (Node* n : nodes)
        for (Component* c : n->Components()) {
            if (n->activeInHierarchy_) break;  // a callback switched it back on
            Deactivate(c);
            scheduler_->StopAll(c);
        }
}

// Repeats until the queue is empty, so a component enabled by another's Start gets its own in the
// same step. One switched off before its turn is dropped here and queued again by Activate.
void Runtime::RunStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            Guard("Start", [&] { c->Start(); });
        }
    }
}

// An idle bit is learnt only when the call returns normally; after an exception the call is made
// again next frame.
void Runtime::RunUpdates(bool late) {
    // Components added during the pass wait for the next frame (and their Start).
    const std::size_t count = registry_.size();
    const std::uint8_t idle = late ? Component::kIdleLateUpdate : Component::kIdleUpdate;
    // Walks by index because a callback may register components and make the vector reallocate.
    // Slots do not move during the pass.
    for (std::size_t i = 0; i < count; ++i) {
        if (idleCalls_[i] & idle) continue;
        Component* c = registry_[i];
        if (!c || !c->live_ || !c->started_) continue;
        try {
            if (late)
                c->LateUpdate();
            else
                c->Update();
            // Freed only at the end of the frame, so still readable if it destroyed itself.
            idleCalls_[i] |= c->idleCalls_ & idle;
        } catch (...) {
            Log::Exception(std::current_exception(),
                           std::string(c->TypeName()) + (late ? ".LateUpdate" : ".Update"));
        }
    }
}

// destroying_ is set first, which blocks re-entry and any new activation. OnDisable comes before
// OnDestroy, and a component that was never awake gets no OnDestroy. The memory stays with the
// owner: the caller or the node's release deals with it.
void Runtime::TearDownComponent(Component* c) {
    if (c->destroying_ || c->IsDestroyed()) return;
    c->destroying_ = true;
    Deactivate(c);
    scheduler_->StopAll(c);
    if (c->awakened_) Guard("OnDestroy", [&] { c->OnDestroy(); });
    scheduler_->StopAll(c);  // OnDestroy may have started one
    Unregister(c);
    c->MarkDestroyed();
}

// Flags the whole subtree first, so a callback that destroys a child or enables a component in it
// has no effect. Every component found is then disabled before the first is destroyed, so
// OnDisable does not meet half-destroyed neighbours.
void Runtime::TearDownNode(Node* n) {
    if (n->destroying_ || n->IsDestroyed()) return;
    std::vector<Node*> nodes = n->Descendants();
    for (Node* d : nodes) d->destroying_ = true;
    for (Node* d : nodes)
        for (Component* c : d->Components()) {
            Deactivate(c);
            scheduler_->StopAll(c);
        }
    for (Node* d : nodes)
        for (Component* c : d->Components()) TearDownComponent(c);
    // Callbacks may have added nodes or components below; they go with the subtree.
    for (Node* d : n->Descendants()) {
        for (Component* c : d->Components()) TearDownComponent(c);
        d->destroying_ = true;
        d->MarkDestroyed();
    }
    // Detaching hands over ownership of the node, and its children travel with it, still attached.
    // Only the top of the subtree therefore goes to the graveyard.
    if (n->parent_ || n->scene_) ReleaseNode(n->Detach());
}

void Runtime::ReleaseNode(std::unique_ptr<Node> node) {
    // Memory goes at the end of the frame: a callback of this node may still be on the stack.
    deadNodes_.push_back(std::move(node));
}

void Runtime::FlushGraveyard() {
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!deadNodes_.empty() || !deadComponents_.empty()) {
        // The lists are moved to locals first, since a destructor may append to the members while
        // these are being cleared.
        auto nodes = std::move(deadNodes_);
        auto comps = std::move(deadComponents_);
        deadNodes_.clear();
        deadComponents_.clear();
        comps.clear();
        nodes.clear();
    }
}

// Only queues the request. A delay is measured on the scaled clock: asked at time 10 with a delay
// of 2, the object is due at 12, and a timeScale of 0 holds it back. Zero or negative delays go to
// the next DeferredDestroys step.
void Runtime::Destroy(Object* object, float delaySeconds) {
    ENGINE_ASSERT_OWNER_THREAD(this, "Destroy");
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0)
        timedDestroy_.emplace_back(clock_.time + delaySeconds, Ref<Object>(object));
    else
        pendingDestroy_.emplace_back(object);
}

// Callbacks run before this returns, but the memory waits for the next flush, so a component may
// destroy itself from its own callback. A node is released inside TearDownNode, while a lone
// component has to be taken out of its node's list here.
void Runtime::DestroyImmediate(Object* object) {
    ENGINE_ASSERT_OWNER_THREAD(this, "DestroyImmediate");
    if (!object || object->IsDestroyed()) return;
    if (auto* n = dynamic_cast<Node*>(object)) {
        TearDownNode(n);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Node* owner = c->node_;
        TearDownComponent(c);
        if (owner) {
            auto& list = owner->components_;
            // Searched after the callbacks, which may have changed the list and shifted positions.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                deadComponents_.push_back(std::move(*it));
                list.erase(it);
            }
        }
    }
}

void Runtime::RunDeferredDestroys() {
    for (auto it = timedDestroy_.begin(); it != timedDestroy_.end();) {
        // The small tolerance keeps rounding in the accumulated time from delaying an object that
        // is due by another frame.
        if (clock_.time + 1e-9 >= it->first) {
            pendingDestroy_.push_back(it->second);
            it = timedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Destroy callbacks may ask for more destroys; they are honoured in this same pass.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
}

// ---- nodes ----

Node* Runtime::CreateNode(std::string name, Node* parent) {
    ENGINE_ASSERT_OWNER_THREAD(this, "CreateNode");
    std::unique_ptr<Node> node(new Node(*this, std::move(name)));
    Node* raw = node.get();
    // The new node is owned either by its parent or by the active scene's root list. It takes over
    // the parent's effective state, so a child of an inactive node starts inactive. No callbacks
    // are needed, as it has no components yet.
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.PushBack(std::move(node));
    } else {
        raw->scene_ = active_;
        active_->roots_.PushBack(std::move(node));
    }
    return raw;
}

// Copies the whole subtree, then registers the components, remaps their references and activates
// the result, in that order. A component that cannot be cloned is left out with a warning, so the
// copy may have fewer than the template.
Node* Runtime::Instantiate(const Node* original, Node* parent) {
    ENGINE_ASSERT_OWNER_THREAD(this, "Instantiate");
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate: the template is null or destroyed");
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> components;
    std::unique_ptr<Node> copy;
    // The copy is built inactive so no callback sees a half-made tree.
    struct Builder {
        static std::unique_ptr<Node> Make(Runtime& rt, const Node& src, CloneMap& map,
                                          std::vector<Component*>& comps) {
            std::unique_ptr<Node> n(new Node(rt, src.name_));
            n->tag_ = src.tag_;
            n->layer_ = src.layer_;
            // The node's own switch is copied, while its effective state starts false and is
            // worked out once the tree is in place.
            n->activeSelf_ = src.activeSelf_;
            n->activeInHierarchy_ = false;
            n->localPosition_ = src.localPosition_;
            n->localRotation_ = src.localRotation_;
            n->localScale_ = src.localScale_;
            map.Add(&src, n.get());
            for (auto& c : src.components_) {
                if (c->IsDestroyed()) continue;
                std::unique_ptr<Component> cc = c->Clone();
                if (!cc) {
                    Log::Warning(std::string("Instantiate: ") + std::string(c->TypeName()) +
                                 " cannot be copied and is left out");
                    continue;
                }
                cc->node_ = n.get();
                map.Add(c.get(), cc.get());
                comps.push_back(cc.get());
                n->components_.push_back(std::move(cc));
            }
            for (Node* child : src.children_) {
                if (child->IsDestroyed()) continue;
                auto cn = Make(rt, *child, map, comps);
                cn->parent_ = n.get();
                n->children_.PushBack(std::move(cn));
            }
            return n;
        }
    };
    copy = Builder::Make(*this, *original, map, components);
    Node* raw = copy.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.PushBack(std::move(copy));
    } else {
        raw->scene_ = active_;
        active_->roots_.PushBack(std::move(copy));
    }
    for (Component* c : components) Register(c);
    // Runs once every copy is in the map, so a component can refer to one copied after it, and
    // before activation, so Awake already sees the remapped references.
    for (Component* c : components) Guard("RemapReferences", [&] { c->RemapReferences(map); });
    std::vector<Node*> changed;
    raw->UpdateActiveInHierarchy(changed);
    ActivateNodes(changed);
    return raw;
}

// Moves the whole tree under the node's root into the persistent scene. A Single load clears only
// scenes_, so that scene is left alone.
void Runtime::DontDestroyOnLoad(Node* node) {
    Node* root = node->Root();
    if (root->scene_ == persistent_.get()) return;
    if (node != root)
        Log::Warning("DontDestroyOnLoad only works for root nodes; its root is kept instead");
    std::unique_ptr<Node> self = root->Detach();
    root->scene_ = persistent_.get();
    persistent_->roots_.PushBack(std::move(self));
}

// ---- scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder; scenes already loaded keep their nodes.
    builders_[std::move(name)] = std::move(builder);
}

// Several loaded scenes may share a name through additive loads; the earliest loaded one is
// returned.
Scene* Runtime::GetScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return name == persistent_->name_ ? persistent_.get() : nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void Runtime::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    sceneLoaded_.push_back(std::move(listener));
}

// Loads at once, even in the middle of a frame, and returns null for an unregistered name.
Scene* Runtime::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    return DoLoadScene(name, mode);
}

// An unregistered name gives null rather than an operation that never finishes, so check the
// result before waiting on it.
std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    pendingLoads_.push_back({name, mode, op});
    return op;
}

// The list is moved away first, so a load requested by a builder waits for the next frame.
// Requests run in order, so a Single load also removes scenes loaded earlier in the same batch. An
// operation is done once the builder and listeners have run.
void Runtime::RunPendingLoads() {
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& l : loads) {
        DoLoadScene(l.name, l.mode);
        l.op->done_ = true;
    }
}

Scene* Runtime::DoLoadScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_)
            for (Node* root : s->Roots()) TearDownNode(root);
        // Scene objects are freed with their scenes at the end of the frame.
        for (auto& s : scenes_)
            for (auto& r : s->roots_.TakeAll()) deadNodes_.push_back(std::move(r));
        scenes_.clear();
    }
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    Scene* scene = scenes_.back().get();
    Scene* previousActive = active_;
    // The new scene is active while its builder runs, so nodes created without a parent land in
    // it.
    active_ = scene;
    Guard("scene builder", [&] { builders_[name](*scene); });
    // Only an additive load gives the old active scene its place back; after a Single load the
    // pointer may refer to a scene already freed.
    if (mode == LoadSceneMode::Additive && previousActive) active_ = previousActive;
    // Iterates over a copy, so a listener may add another one, which is first told about the next
    // load.
    for (auto& l : std::vector(sceneLoaded_)) Guard("scene loaded", [&] { l(*scene, mode); });
    // Inside a frame Step does the flush at the end; outside one the old nodes would otherwise
    // wait for the next Step.
    if (!inFrame_) FlushGraveyard();
    return scene;
}

// Removes the first loaded scene of that name. An unknown name does nothing, and neither does the
// persistent scene's, as that scene is not in scenes_ and is not searched.
void Runtime::UnloadScene(const std::string& name) {
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name_ == name; });
    if (it == scenes_.end()) return;
    for (Node* root : (*it)->Roots()) TearDownNode(root);
    Scene* gone = it->get();
    for (auto& r : gone->roots_.TakeAll()) deadNodes_.push_back(std::move(r));
    scenes_.erase(it);
    // The erase has freed the scene, so its pointer is only compared here. CreateNode needs an
    // active scene, so the oldest remaining one takes over, or a new empty one if none is left.
    if (active_ == gone) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
        active_ = scenes_.back().get();
    }
}

// Returns when nothing changes, so repeated calls notify once. The size is read again on each
// turn, so a live component registered by a callback is told as well.
void Runtime::SetPaused(bool paused) {
    if (app_.paused == paused) return;
    app_.paused = paused;
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (Component* c = registry_[i]; c && c->live_)
            Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// Only the first call notifies. The flag is set before the callbacks, so one that calls Quit again
// returns at once.
void Runtime::Quit() {
    if (app_.quitRequested) return;
    app_.quitRequested = true;
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (Component* c = registry_[i]; c && c->live_)
            Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace engine
