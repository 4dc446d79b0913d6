// Owns the scenes, the component registry and the frame loop of the engine stand-in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

// Points in the frame where other engine parts plug in their own step.
enum class FramePhase { Input, Tasks, Animation, Render };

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
};

class Runtime {
public:
    using HookId = std::uint64_t;
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently created and still alive.
    static Runtime* Current();
    static Runtime& Get();

    Clock& GetClock() { return clock_; }
    ApplicationState& App() { return app_; }
    TaskScheduler& Scheduler() { return scheduler_; }
    // Work for the main thread from any thread, timers and frame streams; drained in the task step.
    rx::MainThreadQueue& MainQueue() { return *mainQueue_; }

    // Advances exactly one frame; dt is the unscaled real step.
    void Step(float dt);
    // Drives frames from the real clock at the target frame rate until quit (or maxFrames).
    std::int64_t Run(std::int64_t maxFrames = -1);
    bool InFrame() const { return inFrame_; }

    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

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
    std::size_t ComponentCount() const { return liveComponents_; }

    void SetPaused(bool paused);
    void Quit();

    // An engine part that lives as long as this runtime (web requests, resources, store),
    // built from the runtime on first use and destroyed first when the runtime goes.
    template <class T>
    T& Service();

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
    void RunHooks(FramePhase phase);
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
    TaskScheduler scheduler_{clock_};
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
    std::size_t liveComponents_ = 0;
    bool registryHoles_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::pair<double, Ref<Object>>> timedDestroy_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;

    template <class T>
    static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
};

template <class T>
T& Runtime::Service() {
    const void* key = ServiceKey<T>();
    for (auto& [k, service] : services_)
        if (k == key) return *static_cast<T*>(service.get());
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    services_.emplace_back(key, std::move(made));
    return ref;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : registry_) {
        if (!c || c->IsDestroyed()) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
