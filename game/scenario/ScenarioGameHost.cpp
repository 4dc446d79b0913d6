/*
 * Carries out what the scenario engine asks of the game: sound, event tracking, the summary text,
 * the yes/no dialog and the header. Most calls go straight to a manager or repository. The
 * hand-back is the involved part: it reads the saved preferences, then picks the tutorial, the
 * album, the quest or the battle as the place to return to. Its steps must outlive a scene load,
 * so they run as a coroutine on LevelManager and not on the scenario's own objects.
 */
#include "game/scenario/ScenarioGameHost.h"

#include "engine/core/Log.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/CommonHeaderSwitch.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

using Vornex::LevelManager;

// Scene names are the enum's own value names, so renaming a SceneEnum value also changes the name
// passed to the loader.
std::string SceneName(SceneEnum scene) {
    return Vornex::ExEnum::NameOf(scene);
}

engine::Task LoadMainScene() {
    engine::Task load = LevelManager::LoadSceneAsync(SceneName(SceneEnum::TarvikMain));
    co_await std::move(load);
}

}  // namespace

// Any sound other than Ok plays the close sound.
void ScenarioGameHost::PlayInterfaceSound(Vornex::Scenario::AdvInterfaceSound sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(
        sound == Vornex::Scenario::AdvInterfaceSound::Ok ? SoundNameEnum::SeOk001
                                                         : SoundNameEnum::SeClose001));
}

void ScenarioGameHost::PlaySE(const std::string& clipName) {
    SoundManager::Play(clipName);
}

void ScenarioGameHost::PlayBGM(const std::string& clipName) {
    SoundManager::Play(clipName);
}

void ScenarioGameHost::PlayVoice(const std::string& clipName) {
    // A voice the sound table lacks is silence, said once per name; the scenario goes on.
    if (!SoundDataRepository::FindByName(clipName)) {
        // The second part of insert's result is true only when the name was new, which limits the
        // warning to the first miss.
        if (missingVoices_.insert(clipName).second)
            engine::Log::Warning("scenario: no voice \"" + clipName + "\"; the line is silent");
        return;
    }
    SoundManager::Play(clipName);
}

void ScenarioGameHost::StopBGM() {
    SoundManager::StopBGM();
}

void ScenarioGameHost::StopAllSE() {
    SoundManager::StopAllSE();
}

void ScenarioGameHost::StopAllVoice() {
    SoundManager::StopAllVoice();
}

void ScenarioGameHost::SetMusicVolume(float volume) {
    SoundManager::SetVolume("BGM", volume);
}

float ScenarioGameHost::PlayerMusicVolume() const {
    return LocalUserSettingReository::Current().BgmVolume();
}

void ScenarioGameHost::TrackEvent(Vornex::Scenario::AdvTrackedEvent event,
                                  const Vornex::Scenario::AdvScenarioInfo& scenario) {
    // Any event other than BackLogOpened is counted as a skip, so a new event kind needs its own
    // case here.
    const CustomEventName name = event == Vornex::Scenario::AdvTrackedEvent::BackLogOpened
                                     ? CustomEventName::ScenarioLogButtonTapCount
                                     : CustomEventName::ScenarioSkipBittonTapCount;
    // The last text joins name and id without a separator: a scenario named "Intro" with id 12
    // gives "Intro12".
    OfferwallHelper::SetTrackEvent(CustomEventType::Scenario, name, scenario.name,
                                   scenario.name + std::to_string(scenario.id), 0);
}

std::string ScenarioGameHost::ScenarioSummary(std::int64_t scenarioId) const {
    auto row = MasterScenarioRepository::FindById(scenarioId);
    // An unknown scenario and a row without a summary both give an empty string.
    return row ? row->Summary().value_or("") : std::string();
}

engine::Task ScenarioGameHost::AskYesNo(std::string title, std::string message,
                                        std::shared_ptr<bool> yes) {
    // The answer comes back through the shared bool, so the caller keeps its own pointer and reads
    // it once the task is done.
    return DialogWait::ShowYesNo(std::move(title), std::move(message), std::move(yes));
}

// Does nothing when the manager has not started, there is no common level, or that level has no
// header switch. It can therefore be called from any stage of the hand-back.
void ScenarioGameHost::SetHeaderShown(bool shown) {
    if (!LevelManager::Get().IsStarted()) return;
    if (Vornex::LevelData* common = LevelManager::CommonLevel())
        if (auto* presenter = common->FindPresenter<CommonHeaderSwitch>())
            presenter->SetEnableBackButtonAndHeader(shown);
}

void ScenarioGameHost::OnScenarioStarting() {
    SetHeaderShown(false);
}

// The hand-back loads another scene, which takes the scenario player with it: the steps after
// the load run on the screen stack's manager, which lives through scene loads.
engine::Task ScenarioGameHost::HandBack() {
    // Started, not awaited: the empty task returned below tells the caller nothing about when the
    // new scene is ready.
    Vornex::LevelManager::Get().StartCoroutine(HandBackRoutine());
    return {};
}

engine::Task ScenarioGameHost::HandBackRoutine() {
    auto& prefs = LevelManager::Prefs();
    // Both values are read before any load. With nothing saved they fall back to false and 2,
    // which leads to the quest branch.
    const bool fromAlbum = prefs.GetBool("FromAlbum", false);
    const int typeId = prefs.GetInt("NextScenarioTypeId", 2);
    // Without valid user information the routine stops here, and no scene is loaded.
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    // Tested before the album and the type, so a player in the tutorial follows this branch
    // whatever the preferences hold. The level is reset only after the main scene has loaded.
    if (auto user = UserBasicInfoRepository::GetCurrentUser(); user && user->IsTutorialState()) {
        // The tutorial's base level carries the tutorial on to its next step.
        engine::Task load = LoadMainScene();
        co_await std::move(load);
        LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources("TutorialBase"));
        co_return;
    }
    if (fromAlbum) {
        // The replay is over: a stage scenario after it must not hand back to the album.
        prefs.SetBool("FromAlbum", false);
        engine::Task load = LoadMainScene();
        co_await std::move(load);
        // OnScenarioStarting hid the header, so it is shown again once the main scene is in place,
        // and the home music is started.
        SetHeaderShown(true);
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmHome001));
        co_return;
    }
    if (typeId == 2) {
        // The quest's next-stage action is fetched and awaited before the main scene loads.
        // Without one, a warning is logged and the main scene loads all the same.
        if (auto next = QuestViewCallbackManager::OnClickNextStageButton()) {
            engine::Task step = next();
            // The action may return an empty task, which must not be awaited.
            if (step.Valid()) co_await std::move(step);
        } else {
            engine::Log::Warning(
                "scenario hand-back: no quest screen has a next-stage action; going to the main "
                "scene");
        }
        engine::Task load = LoadMainScene();
        co_await std::move(load);
        co_return;
    }
    // Type 1 continues into the battle scene. Any type other than 1 or 2 reaches the end of the
    // routine without a load.
    if (typeId == 1) {
        engine::Task load = LevelManager::LoadSceneAsync(SceneName(SceneEnum::TarvikBattle));
        co_await std::move(load);
        auto config = Vornex::LevelConfig::LoadFromResources("Battle");
        // By this point the battle scene has loaded; without its configuration there is no level
        // to push, so the routine logs the error and ends.
        if (!config) {
            engine::Log::Error("scenario hand-back: the \"Battle\" screen is not registered");
            co_return;
        }
        Vornex::LevelManagerExtentions::WithPushLevel(LevelManager::OnViewDidLoad({}), config,
                                                      true);
        SetHeaderShown(false);
    }
}

}  // namespace Tarvik
