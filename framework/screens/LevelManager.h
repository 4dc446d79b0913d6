// Owns every screen: main levels with their sub-level stacks, the common level, and the
// fixed sequences by which features push, replace, reset and pop them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/task/Task.h"
#include "framework/component/Singleton.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelPrefs.h"
#include "framework/screens/LevelType.h"

namespace Vornex {

using LevelConfigPtr = std::shared_ptr<LevelConfig>;

// The sequences of the screen stack; their names head the error texts ("LevelManager.PushLevel
// failed: ...").
VORNEX_ENUM(LevelOperation, int, PushLevel, PushSubLevel, ReplaceLevel, ReplaceSubLevel, ResetLevel,
            ResetCommonLevel, ResetSubLevel, PopLevel, PopSubLevel, PopAllSubLevel,
            PopForefrontLevel)

class LevelManager : public Singleton<LevelManager> {
    ENGINE_COMPONENT(LevelManager)
public:
    // Runs on the next created level before its ViewDidLoad; may return no task.
    using Hook = std::function<engine::Task(LevelData&)>;

    LevelManager() = default;
    LevelManager(const LevelManager&) = delete;

    static LevelManager& Get() { return *Instance(); }

    // ---- start-up ----
    static engine::Task StartManagement(LevelConfigPtr initialLevelConfig);
    static engine::Task StartManagement(std::string levelConfigPath);
    static engine::Task CreateCommonLevel(LevelConfigPtr commonLevel);
    bool IsStarted() const { return started_; }

    // ---- queries ----
    static LevelData* ForefrontLevel();
    static LevelData* CommonLevel();
    static int LevelCount();
    static int SubLevelCount();
    static std::string CurrentStateName();
    static std::string BeforeStateName();
    // The recorded name read as a value of T (found through TryParse(name, T&) by ADL).
    template <class T>
    static T CurrentState() {
        return ParseState<T>(Get().currentStateName_, "current");
    }
    template <class T>
    static T BeforeState() {
        return ParseState<T>(Get().beforeStateName_, "previous");
    }
    static std::string IdentificationName();
    static LevelPrefs& Prefs();
    static bool IsTransitioningLevel();

    // ---- input ----
    engine::Component* EventSystem() const { return eventSystem_.Get(); }
    static void SetActiveEventSystem(bool enable);
    static bool GetActiveEventSystem();
    static void SetActiveStandaloneInputModule(bool enable);

    // Stores the one-shot hook (replacing an earlier one) for the next created level.
    static LevelManager& OnViewDidLoad(Hook hook);

    // ---- stack operations: plain forms start the sequence and return at its first wait;
    // the AsCoroutine forms finish when it has ended. Input is off throughout. ----
    static engine::TaskHandle PushLevel(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::Task PushLevelAsCoroutine(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::TaskHandle PushSubLevel(LevelConfigPtr config, bool shouldInactivate = true);
    static engine::Task PushSubLevelAsCoroutine(LevelConfigPtr config,
                                                bool shouldInactivate = true);
    static engine::TaskHandle ReplaceLevel(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::Task ReplaceLevelAsCoroutine(LevelConfigPtr config,
                                                bool fadeInOutEnabled = true);
    static engine::TaskHandle ReplaceSubLevel(LevelConfigPtr config);
    static engine::Task ReplaceSubLevelAsCoroutine(LevelConfigPtr config);
    static engine::TaskHandle ResetLevel(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::Task ResetLevelAsCoroutine(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::TaskHandle ResetCommonLevel(LevelConfigPtr config, bool fadeInOutEnabled = true);
    static engine::TaskHandle ResetSubLevel(LevelConfigPtr config);
    static engine::Task ResetSubLevelAsCoroutine(LevelConfigPtr config);
    static engine::TaskHandle PopLevel(bool fadeInOutEnabled = true);
    static engine::Task PopLevelAsCoroutine(bool fadeInOutEnabled = true);
    static engine::TaskHandle PopSubLevel();
    static engine::Task PopSubLevelAsCoroutine();
    static engine::TaskHandle PopAllSubLevel(bool fadeInOutEnabled = true);
    static engine::Task PopAllSubLevelAsCoroutine(bool fadeInOutEnabled = true);
    static engine::TaskHandle PopForefrontLevel(bool fadeInOutEnabled = true);
    static engine::Task PopForefrontLevelAsCoroutine(bool fadeInOutEnabled = true);
    // Pops the forefront level popCount times, each pop after the previous one has ended.
    static engine::TaskHandle PopForefrontLevel(int popCount, bool fadeInOutEnabled);
    static engine::Task PopForefrontLevelAsCoroutine(int popCount, bool fadeInOutEnabled);

    // ---- refresh (no input switching, no transition) ----
    static engine::Task RefreshAllView();
    static engine::Task RefreshForeFrontMainLevel();
    static engine::Task RefreshForeFrontMainAndSubLevel();
    static engine::Task RefreshCommonView();
    static engine::Task RefreshAllMainLevel();
    static engine::Task RefreshAllMainLevelButLast();

    static engine::Task LoadSceneAsync(std::string sceneName,
                                       engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

    // ---- the sequences on this manager (the shortcuts run them on the manager given) ----
    using Operation = LevelOperation;
    // Switches input off and starts the operation on this manager.
    engine::TaskHandle Start(Operation op, LevelConfigPtr config = nullptr, bool flag = true);
    // Switches input off, runs the operation on this manager and waits for its end.
    engine::Task Run(Operation op, LevelConfigPtr config = nullptr, bool flag = true);

    // ---- building blocks ----
    void BeginTransitioningLevel();
    void EndTransitioningLevel();
    engine::Task CreateLevelData(LevelDataList* list, LevelConfigPtr config, LevelType levelType);
    engine::Task ActivateLatestLevelData(LevelDataList* list, bool isAppear = true);
    engine::Task InactivateLatestLevelData(LevelDataList* list, bool shouldInactivate = true);
    engine::Task AppearLatestLevelData(LevelDataList* list);
    engine::Task DisappearLatestLevelData(LevelDataList* list);
    engine::Task DisplayLatestLevelData(LevelDataList* list);
    engine::Task DestroyLatestLevelData(LevelDataList* list);
    engine::Task DestroyAllSubLevelData();
    engine::Task FadeOutStep();
    engine::Task FadeInStep();
    void ChangeLevelState(const LevelData& levelData);
    static LevelData* GetLatestLevelData(LevelDataList* list);
    engine::Node* InstantiateView(const LevelConfig& config);

    LevelDataList& MainLevelDataList() { return mainLevelDataList_; }
    LevelDataList& CommonLevelDataList() { return commonLevelDataList_; }
    engine::Node* LevelParent() const { return levelParent_.Get(); }

private:
    template <class T>
    static T ParseState(const std::optional<std::string>& name, const char* which) {
        if (!name)
            throw std::logic_error(std::string("LevelManager: no ") + which +
                                   " screen has been recorded yet");
        T value{};
        if (!TryParse(*name, value))
            throw std::invalid_argument("LevelManager: \"" + *name +
                                        "\" is not a value name of the state enumeration");
        return value;
    }

    engine::Task Sequence(Operation op, LevelConfigPtr config, bool flag);
    engine::Task Guarded(Operation op, LevelConfigPtr config, bool flag, bool rethrow);
    engine::Task PushLevelSequence(LevelConfigPtr config, bool fade);
    engine::Task PushSubLevelSequence(LevelConfigPtr config, bool shouldInactivate);
    engine::Task ReplaceLevelSequence(LevelConfigPtr config, bool fade);
    engine::Task ReplaceSubLevelSequence(LevelConfigPtr config);
    engine::Task ResetLevelSequence(LevelConfigPtr config, bool fade, bool resetCommon);
    engine::Task ResetSubLevelSequence(LevelConfigPtr config);
    engine::Task PopLevelSequence(bool fade);
    engine::Task PopSubLevelSequence();
    engine::Task PopAllSubLevelSequence(bool fade);
    engine::Task PopForefrontSequence(bool fade);
    engine::Task PopForefrontManySequence(int popCount, bool fade);
    engine::Task StartUp(LevelConfigPtr initialLevelConfig);
    static engine::Task RefreshLevels(std::vector<LevelData*> levels);

    void RequireStarted() const;
    LevelData& TopMain();
    LevelDataList& TopSubList() { return TopMain().SubLevelDataList(); }
    void UpdateRaycasters();

    engine::Ref<engine::Node> levelParent_;
    LevelDataList mainLevelDataList_;
    LevelDataList commonLevelDataList_;
    bool isTransitioningLevel_ = false;
    std::optional<std::string> beforeStateName_;
    std::optional<std::string> currentStateName_;
    std::string identificationName_;
    std::unique_ptr<LevelPrefs> prefs_;
    engine::Ref<engine::Component> eventSystem_;
    engine::Ref<engine::Component> standaloneInputModule_;
    bool eventSystemEnabled_ = true;
    Hook onViewDidLoad_;
    bool started_ = false;
};

}  // namespace Vornex
