// Owns the scenes, the component registry and the frame loop of the engine stand-in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/task/KeepWaiting.h"

namespace engine {

class TaskScheduler;
namespace rx {
class MainThreadQueue;
}  // namespace rx

// The frame, in the order Runtime::Step runs it. The built-in steps are the runtime's own; every
// other step belongs to exactly one service, which names it in `kFrameSteps` and is called at it
// once created, so the order never depends on which service was used first. A new per-frame
// service adds its own step here, where it belongs in the frame.
enum class FrameStep : std::uint8_t {
    SceneLoads,        // built in: scenes asked for with LoadSceneAsync
    Input,             // InputSystem: polls the sources, then the UI's pointer dispatch
    Audio,             // AudioSystem: playback clocks, on real time
    WebRequests,       // WebRequestDriver: transfers and their completions
    Store,             // BillingService: purchase outcomes
    FirstRuns,         // built in: Start of components enabled since the last frame
    PerFrame,          // built in: Update
    Tasks,             // built in: task resumes, then the main-thread queue
    LatePerFrame,      // built in: LateUpdate
    Animation,         // AnimationSystem: animators and skeletons, then tweens
    Effects,           // RenderSystem: particle and video clocks
    EndOfFrame,        // built in: end-of-frame waits
    DeferredDestroys,  // built in: Destroy requests of this frame
    CanvasLayout,      // CanvasUpdateRegistry: layout and graphic rebuilds, always before Render
    Render,            // RenderSystem: the renderer draws the frame
    Screenshots,       // SdlBackend: pictures of the drawn frame
    SoundOutput,       // SoundOutput: the frame's playing sources handed to the output mixer
    Count
};
const char* FrameStepName(FrameStep step);

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load over frames; awaitable by a task.
class AsyncOperation : public KeepWaiting {
public:
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    bool keepWaiting() override { return !done_; }

private:
    friend class Runtime;
    bool done_ = false;
};

struct RuntimeOptions {
    std::string persistentDataPath;  // empty: the user's data folder
    std::string temporaryCachePath;  // empty: below the persistent folder
    int targetFrameRate = 60;
    // While web requests run, each frame may wait up to this long for their sockets (0: never).
    // Runs on a virtual clock set it, so a loopback reply on a busy machine gets real time to
    // arrive however fast the frames are stepped.
    int webRequestActivityWaitMs = 0;
    // The folders built-in resources are read from, searched in order (Resources); empty:
    // "assets" below the working folder.
    std::vector<std::string> resourceRoots;
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    const RuntimeOptions& Options() const { return options_; }
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently created and still alive.
    static Runtime* Current();
    static Runtime& Get();
    // The thread that created this runtime; engine state belongs to it (see MainThread.h).
    std::thread::id OwnerThread() const { return owner_; }

    Clock& GetClock() { return clock_; }
    ApplicationState& App() { return app_; }
    TaskScheduler& Scheduler() { return *scheduler_; }
    // Work for the main thread from any thread, timers and frame streams; drained in the task step.
    rx::MainThreadQueue& MainQueue() { return *mainQueue_; }

    // Advances exactly one frame through the steps of FrameStep, in order; dt is the unscaled
    // real step.
    void Step(float dt);
    // Drives frames from the real clock at the target frame rate until quit (or maxFrames).
    std::int64_t Run(std::int64_t maxFrames = -1);
    bool InFrame() const { return inFrame_; }

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame; IsDone from then on.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* GetScene(const std::string& name) const;
    // Loaded scenes, the survive-load scene included (last).
    std::vector<Scene*> LoadedScenes() const;
    Scene* PersistentScene() const { return persistent_.get(); }
    void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);

    // Objects.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    void Destroy(Object* object, float delaySeconds = 0);
    void DestroyImmediate(Object* object);
    Node* Instantiate(const Node* original, Node* parent);
    void DontDestroyOnLoad(Node* node);
    // Live components of a type in registration order; active and enabled only unless asked.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The first of them, or null; the walk ends at the first match.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return liveComponents_; }

    void SetPaused(bool paused);
    void Quit();

    // Per-runtime state (web requests, input, registries, settings), the one way to reach it:
    // built from the runtime on first use, destroyed newest first when the runtime goes (before
    // its nodes, so nothing it holds outlives them). A service whose type lists `kFrameSteps`
    // gets `OnFrameStep(step)` at each of those steps from then on.
    template <class T>
    T& Service();
    // Making one is safe from any thread (a table save on a worker may be the first to ask for
    // one): makers take turns, so two first requests still make one service. A service that
    // steps with the frame is made on the main thread only; elsewhere it throws.
    //
    // The service if it was made already; for teardown paths that must not build one. Lookups
    // are safe from worker threads; what a service holds is changed on the main thread unless
    // the service itself says otherwise.
    template <class T>
    T* FindService();

private:
    friend class Node;
    friend class Component;
    friend class Scene;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void ActivateNodes(const std::vector<Node*>& nodes);
    void DeactivateNodes(const std::vector<Node*>& nodes);
    void TearDownComponent(Component* c);
    void TearDownNode(Node* n);
    void ReleaseNode(std::unique_ptr<Node> node);

    void RunStarts();
    void RunUpdates(bool late);
    void RunStep(FrameStep step);
    void ClaimSteps(std::span<const FrameStep> steps, void* service, void (*run)(void*, FrameStep),
                    const char* type);
    void ReleaseSteps(void* service);
    void RequireOwnerForSteps(const char* type) const;
    void DestroyServices();
    void RunDeferredDestroys();
    void RunPendingLoads();
    void CompactRegistry();
    void FlushGraveyard();
    Scene* DoLoadScene(const std::string& name, LoadSceneMode mode);
    template <class F>
    void Guard(const char* where, F&& f);

    RuntimeOptions options_;
    Clock clock_;
    ApplicationState app_;
    std::unique_ptr<TaskScheduler> scheduler_;  // held apart so this header needs no task types
    std::shared_ptr<rx::MainThreadQueue> mainQueue_;
    bool inFrame_ = false;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded_;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::vector<Component*> registry_;
    // Beside each registry slot: the per-frame calls its component leaves to the base class
    // (kIdleUpdate, kIdleLateUpdate), learnt on the first call and not made again, so a frame
    // walks past the many components that never act per frame without touching them.
    std::vector<std::uint8_t> idleCalls_;
    // Calls visit(T*) on the live components of the type in registration order while it
    // returns true.
    template <class T, class Visit>
    void VisitObjectsOfType(bool includeInactive, Visit visit) const;
    // The components of one type by registry slot. Slots are only appended or emptied
    // between compactions, so a walk casts just the components registered since the last
    // one (a crowd made one by one stays linear); a compaction starts the list over.
    struct TypeMatches {
        std::uint64_t layout = 0;  // the registryLayout_ the slots belong to
        std::size_t scanned = 0;   // registry slots looked at so far
        std::vector<std::pair<std::size_t, void*>> matches;  // the slot and it as the type
        // Per dynamic class: the offset from its Component to it as the type, or kNoMatch.
        std::unordered_map<const std::type_info*, std::ptrdiff_t> casts;
    };
    static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
    template <class T>
    const std::vector<std::pair<std::size_t, void*>>& MatchesOf() const;
    mutable std::unordered_map<const void*, TypeMatches> typeMatches_;
    std::uint64_t registryLayout_ = 1;
    std::size_t liveComponents_ = 0;
    bool registryHoles_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::pair<double, Ref<Object>>> timedDestroy_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    struct StepSlot {
        void* service = nullptr;
        void (*run)(void*, FrameStep) = nullptr;
        const char* type = nullptr;
    };
    std::array<StepSlot, static_cast<std::size_t>(FrameStep::Count)> steps_{};

    template <class T>
    static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    struct ServiceEntry {
        const void* key;
        std::shared_ptr<void> service;
    };
    std::vector<ServiceEntry> services_;
    mutable std::shared_mutex servicesMutex_;
    // Held while any service is made (recursive: a constructor may ask for what it builds on),
    // so a constructor that waits on a thread which itself makes a service deadlocks.
    std::recursive_mutex makeMutex_;
    std::thread::id owner_;
};

template <class T>
T* Runtime::FindService() {
    const void* key = ServiceKey<T>();
    std::shared_lock lock(servicesMutex_);
    for (auto& entry : services_)
        if (entry.key == key) return static_cast<T*>(entry.service.get());
    return nullptr;
}

template <class T>
T& Runtime::Service() {
    if (T* found = FindService<T>()) return *found;
    std::lock_guard making(makeMutex_);  // a constructor under it must not wait on a maker
    if (T* found = FindService<T>()) return *found;  // another thread made it meanwhile
    if constexpr (requires { T::kFrameSteps; }) RequireOwnerForSteps(typeid(T).name());
    // The lookup lock is not held: a constructor may ask for the services it builds on.
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    if constexpr (requires { T::kFrameSteps; })
        ClaimSteps(
            T::kFrameSteps, &ref,
            [](void* service, FrameStep step) { static_cast<T*>(service)->OnFrameStep(step); },
            typeid(T).name());
    std::unique_lock lock(servicesMutex_);
    services_.push_back({ServiceKey<T>(), std::move(made)});
    return ref;
}

template <class T>
const std::vector<std::pair<std::size_t, void*>>& Runtime::MatchesOf() const {
    TypeMatches& entry = typeMatches_[ServiceKey<T>()];
    if (entry.layout != registryLayout_) {
        entry.matches.clear();
        entry.scanned = 0;
        entry.layout = registryLayout_;
    }
    // A cast's outcome is the same for every object of one dynamic type: it is made once per
    // class, and each new component costs a lookup.
    for (; entry.scanned < registry_.size(); ++entry.scanned) {
        Component* c = registry_[entry.scanned];
        if (!c) continue;
        auto [it, added] = entry.casts.try_emplace(&typeid(*c), kNoMatch);
        if (added)
            if (auto* t = dynamic_cast<T*>(c))
                it->second = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
        if (it->second != kNoMatch)
            entry.matches.emplace_back(entry.scanned, reinterpret_cast<char*>(c) + it->second);
    }
    return entry.matches;
}

template <class T, class Visit>
void Runtime::VisitObjectsOfType(bool includeInactive, Visit visit) const {
    // The remembered lists are the main thread's; elsewhere the walk casts as it goes.
    if (!MainThread::IsOwner(this)) {
        for (Component* c : registry_) {
            if (!c || c->IsDestroyed()) continue;
            if (!includeInactive && !c->IsActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<T*>(c))
                if (!visit(t)) return;
        }
        return;
    }
    // By index over the components known at the start: a visit may register more, which a
    // later look-up sees.
    const auto& matches = MatchesOf<T>();
    const std::size_t count = matches.size();
    for (std::size_t k = 0; k < count && k < matches.size(); ++k) {
        const auto [slot, t] = matches[k];
        // An emptied slot is a component unregistered since; slots are not reused.
        Component* c = slot < registry_.size() ? registry_[slot] : nullptr;
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        if (!visit(static_cast<T*>(t))) return;
    }
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    VisitObjectsOfType<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* first = nullptr;
    VisitObjectsOfType<T>(includeInactive, [&](T* t) {
        first = t;
        return false;
    });
    return first;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectsOfType<T>(includeInactive);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
