/*
 * Runs the tutorial as a state machine over two saved states: the account's on the server and the
 * device's own. NextStep starts a pass, Decide compares the states and picks one step, and the
 * step plays a scenario, starts a battle, opens a screen or posts progress. Progress is saved on
 * the device before it is posted, so a lost post shows as a device one step ahead. Passes do not
 * loop: a successful post, a finished download or the base screen being displayed starts the next
 * one.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/json/JsonValue.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/assets/DownloadManager.h"
#include "game/bridges/AttributionHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/shell/ui/presenter/GachaResultEntrance.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"

namespace Tarvik {

namespace {

using Self = engine::Ref<TutorialManager>;
using Call = std::shared_ptr<ApiCallWait>;

int Value(GameState state) {
    return static_cast<int>(state);
}

GameState StateOf(int value) {
    return static_cast<GameState>(value);
}

std::string SceneName(SceneEnum scene) {
    return std::string(Vornex::ExEnum::NameOf(scene));
}

engine::Task LoadMainScene() {
    co_await Vornex::LevelManager::LoadSceneAsync(SceneName(SceneEnum::TarvikMain));
}

}  // namespace

void TutorialManager::ResetTutorialBaseLevel() {
    Vornex::LevelManager::ResetLevel(LevelConfigFor(LevelState::TutorialBase), true);
}

// Starts the pass as a coroutine and returns without waiting for it, so callers can use it as
// their last action.
void TutorialManager::NextStep() {
    TutorialManager* self = Instance();
    self->StartCoroutine(Pass(Self(self)));
}

bool TutorialManager::IsReadPrologue(int n) {
    TutorialManager* self = ExistingInstance();
    // Prologues are counted from 1 and their flags from 0: prologue 5 is flag 4. A number outside
    // 1 to 5, or no manager yet, counts as unread.
    return self && n >= 1 && n <= 5 && self->readPrologue_[n - 1];
}

engine::Task TutorialManager::Pass(Self self) {
    self->passRunning_ = true;
    engine::Task decide = Decide(self);
    co_await std::move(decide);
    // The manager may be gone after the wait, so the reference is tested before the flag is
    // written.
    if (self) self->passRunning_ = false;
}

engine::Task TutorialManager::Decide(Self self) {
    // A prologue's scenario ran as if from the album; nothing after it may hand back there.
    Vornex::LevelManager::Prefs().SetBool("FromAlbum", false);
    // The account row is dereferenced right after this, so the check has to stay ahead of it.
    if (!Validation::Common::IsValidUserBasicInfo()) co_return;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // State 0 is an account that has not begun. The start state must reach the server first; if it
    // does not, the pass ends here and the next one tries again.
    if (Value(user->GameState()) == 0) {
        auto posted = std::make_shared<bool>(false);
        engine::Task post = UpdaterProgress(GameState::TutorialStart, posted);
        co_await std::move(post);
        if (!*posted || !self) co_return;
    }
    // An account past the tutorial has nothing to download or run here.
    user = UserBasicInfoRepository::GetCurrentUser();
    // The row is fetched again because the post above may have changed it. A device at the finish
    // state goes on even when the account has left the tutorial, so that the closing download and
    // the change to the home screen can still run.
    if (!user || (!user->IsTutorialState() &&
                  LocalUserRepository::CurrentGameStateInTutorial() != GameState::TutorialFinish))
        co_return;
    // The pass ends while the download runs; its callback starts a new pass, which then gets
    // beyond this point.
    if (!LocalUserRepository::IsDownloadedFirstTime()) {
        DownloadManager::Initialize(&DidAssetBundleFirstDownload, true);
        co_return;
    }
    const GameState device = LocalUserRepository::CurrentGameStateInTutorial();
    // Tested before the server's state, because the finish depends on the device alone: the server
    // may still stand on an earlier step.
    if (device == GameState::TutorialFinish) {
        engine::Task finish = ExecuteStepFinish();
        co_await std::move(finish);
        co_return;
    }
    const int server = Value(user->GameState());
    // A device one step ahead holds a post that did not arrive: post it again. Server 100 with
    // device 101 is the draw's own post, so the draw is never asked for twice.
    if (server >= 100 && server <= 106 && Value(device) == server + 1) {
        // For example, server 102 with device 103 posts 103 again. Server 104 with device 105 does
        // the same, but falls back to running step 4 if that post fails too.
        engine::Task again = RePost(device, server == 104, self);
        co_await std::move(again);
        co_return;
    }
    engine::Task step;
    // The server's state, not the device's, selects the step, so after a lost post the tutorial
    // cannot run ahead of the account.
    switch (StateOf(server)) {
        case GameState::TutorialStart:
            step = ExecuteStepFirst(self);
            break;
        case GameState::TutorialStep1:
            step = ExecuteStep1();
            break;
        case GameState::TutorialStep2:
            step = ExecuteStep2(self);
            break;
        case GameState::TutorialStep3:
            step = ExecuteStep3();
            break;
        case GameState::TutorialStep4:
            step = ExecuteStep4(self);
            break;
        case GameState::TutorialStep5:
            step = ExecuteStep5(self);
            break;
        case GameState::TutorialStep6:
            step = ExecuteStep6();
            break;
        case GameState::TutorialStep7:
            step = ExecuteStep7();
            break;
        default:
            co_return;  // not a step of the tutorial
    }
    co_await std::move(step);
}

engine::Task TutorialManager::RePost(GameState deviceState, bool onFailureRunStep4, Self self) {
    auto posted = std::make_shared<bool>(false);
    engine::Task post = UpdaterProgress(deviceState, posted);
    co_await std::move(post);
    // A successful post moves the server level with the device, so a new pass can pick the
    // following step. After a failure the states stay apart and a later pass comes back here.
    if (*posted) {
        NextStep();
        co_return;
    }
    if (!onFailureRunStep4 || !self) co_return;
    engine::Task step = ExecuteStep4(self);
    co_await std::move(step);
}

// Callers learn the outcome through the shared flag: it stays false unless the success callback
// ran, so each of them tests it before going on. It is shared because the callback and the waiting
// coroutine both hold it.
engine::Task TutorialManager::UpdaterProgress(GameState newState, std::shared_ptr<bool> result) {
    co_await engine::WaitForSeconds(waitForApi);
    // Saved before the post on purpose: were it saved afterwards, a lost reply would leave no
    // trace and Decide could not tell that a post has to be repeated.
    LocalUserRepository::SaveGameStateInTutorial(newState);
    auto client = std::make_shared<ProgressTutorialHttpClient>(Value(newState));
    // The reply to the finish post carries the login bonus. It is stored here, before the flag is
    // set, because the choice between bonus and home screen reads it afterwards.
    TarvikHttpClient::Callback onSuccess = [result, newState](Call call) -> engine::Task {
        if (newState == GameState::TutorialFinish)
            if (auto reply = call ? call->Result() : nullptr)
                TempLoginBonusRepository::InsertFromJsonObject(reply->ResultValue());
        *result = true;
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialManager::PostAndNext(GameState state) {
    auto posted = std::make_shared<bool>(false);
    engine::Task post = UpdaterProgress(state, posted);
    co_await std::move(post);
    // After a failed post no pass is started from here, which avoids an endless run of retries;
    // the next display of the base screen starts one.
    if (*posted) NextStep();
}

engine::Task TutorialManager::PlayScenario(std::int64_t scenarioId, int prologue, Self self) {
    // The entry is written before the scene loads, so that it is in place when the scenario scene
    // starts.
    ScenarioEntry::WriteById(scenarioId, 1);
    co_await Vornex::LevelManager::LoadSceneAsync(SceneName(SceneEnum::TarvikScenario));
    // The prologue counts as read once its scene has loaded, not once it was played to its end.
    // The next pass for the same state therefore moves on to what follows the prologue.
    if (self) self->readPrologue_[prologue - 1] = true;
}

// Takes three passes on the same server state: the first plays prologue 1, the second prologue 2,
// and the third draws. The read flags tell them apart.
engine::Task TutorialManager::ExecuteStepFirst(Self self) {
    if (!self->readPrologue_[0]) {
        engine::Task play = PlayScenario(TutorialFirstScenarioId, 1, self);
        co_await std::move(play);
        co_return;
    }
    if (!self->readPrologue_[1]) {
        engine::Task play = PlayScenario(TutorialSecondScenarioId, 2, self);
        co_await std::move(play);
        co_return;
    }
    // Keeps what the user owned before the draw, for the result screen. The rows are copied rather
    // than shared, so that changes the draw makes to the repository's rows do not show up in this
    // list.
    std::vector<std::shared_ptr<UserStorageEntity>> before;
    for (const auto& row : UserStorageRepository::FindAll())
        if (row) before.push_back(std::make_shared<UserStorageEntity>(*row));
    auto client = std::make_shared<DrawGachaHttpClient>(TutorialGachaId, TutorialDrawCount);
    // A missing reply is passed on as a null result; the state is posted all the same, since the
    // draw itself has succeeded.
    TarvikHttpClient::Callback onSuccess = [before](Call call) {
        auto reply = call ? call->Result() : nullptr;
        return OnSuccessDrawGacha(reply ? reply->Result() : nullptr, before);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialManager::OnSuccessDrawGacha(
    engine::JsonDictPtr result, std::vector<std::shared_ptr<UserStorageEntity>> before) {
    auto posted = std::make_shared<bool>(false);
    // Posted before anything is shown. If this fails, the device already holds the new state, so
    // the next pass repeats the post and not the draw.
    engine::Task post = UpdaterProgress(GameState::TutorialStep1, posted);
    co_await std::move(post);
    if (!*posted) co_return;
    co_await Vornex::FadeManager::FadeOut();
    engine::Task load = LoadMainScene();
    co_await std::move(load);
    // The result screen's end hands back to the tutorial's base screen below it.
    if (!GachaResultEntrance::Push(result, std::move(before))) NextStep();
}

// Nothing is played in this state; it only moves the account on, and the pass after it runs step
// 2.
engine::Task TutorialManager::ExecuteStep1() {
    engine::Task post = PostAndNext(GameState::TutorialStep2);
    co_await std::move(post);
}

// The first pass plays prologue 3 and the next one starts the battle. No new state is posted from
// here, so until the server's state changes, further passes start the battle again.
engine::Task TutorialManager::ExecuteStep2(Self self) {
    if (!self->readPrologue_[2]) {
        engine::Task play = PlayScenario(TutorialThirdScenarioId, 3, self);
        co_await std::move(play);
        co_return;
    }
    engine::Task battle = PlayBattle(TutorialFirstStageId);
    co_await std::move(battle);
}

engine::Task TutorialManager::ExecuteStep3() {
    engine::Task post = PostAndNext(GameState::TutorialStep4);
    co_await std::move(post);
}

engine::Task TutorialManager::ExecuteStep4(Self self) {
    if (!self->readPrologue_[3]) {
        engine::Task play = PlayScenario(TutorialFourthScenarioId, 4, self);
        co_await std::move(play);
        co_return;
    }
    // The lent character has to exist before the battle starts. Writing it again on a repeated
    // pass reuses the same row id.
    CreateLentCharacterUserData();
    engine::Task battle = PlayBattle(TutorialSecondStageId);
    co_await std::move(battle);
}

engine::Task TutorialManager::ExecuteStep5(Self self) {
    if (!self->readPrologue_[4]) {
        engine::Task play = PlayScenario(TutorialFifthScenarioId, 5, self);
        co_await std::move(play);
        co_return;
    }
    // Removed before the post, not after it: if the post is lost, the next pass only repeats the
    // post and never returns to this step, so the lent rows would stay behind.
    DeleteLentCharacterUserData();
    auto posted = std::make_shared<bool>(false);
    engine::Task post = UpdaterProgress(GameState::TutorialStep6, posted);
    co_await std::move(post);
    if (!*posted) co_return;
    // The main scene has to be loaded before the next pass, which pushes the user screen onto it.
    engine::Task load = LoadMainScene();
    co_await std::move(load);
    NextStep();
}

engine::Task TutorialManager::ExecuteStep6() {
    co_await Vornex::LevelManager::PushLevelAsCoroutine(LevelConfigFor(LevelState::TutorialUser),
                                                        true);
}

engine::Task TutorialManager::ExecuteStep7() {
    // The user screen handles this state itself when it is already showing; pushing it again would
    // stack a second one on top.
    if (Vornex::LevelManager::CurrentStateName() == "TutorialUser") co_return;
    co_await Vornex::LevelManager::PushLevelAsCoroutine(LevelConfigFor(LevelState::TutorialUser),
                                                        true);
}

engine::Task TutorialManager::PlayBattle(std::int64_t stageId) {
    auto client = std::make_shared<StartBattleHttpClient>(stageId, SelectPartyNumber,
                                                          std::vector<std::int64_t>{});
    // Captures only the stage id, so the callback does not depend on the manager still existing.
    TarvikHttpClient::Callback onSuccess = [stageId](Call) {
        return OnSuccessStartBattleApi(stageId);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialManager::OnSuccessStartBattleApi(std::int64_t stageId) {
    // The battle's details are stored first and the battle is opened one frame later, so they are
    // there when it starts.
    LocalBattleRepository::SaveStartBattleInfomation(stageId, SelectPartyNumber, false, false,
                                                     false, false);
    co_await engine::NextFrame();
    engine::Task open = BattleEntrance::Open();
    co_await std::move(open);
}

// Writes two rows under one id: the character with its level, and the group row that points to it
// and names the master character. Both are needed together, and DeleteLentCharacterUserData
// removes both by that same id.
void TutorialManager::CreateLentCharacterUserData() {
    UserCharacterRepository::UpdateById(engine::JsonDict{{"id", LentCharacterRowId},
                                                         {"userId", std::int64_t{0}},
                                                         {"level", std::int64_t{1}},
                                                         {"additionalPoint", std::int64_t{0}},
                                                         {"enable", true}});
    UserCharacterGroupRepository::UpdateById(
        engine::JsonDict{{"id", LentCharacterRowId},
                         {"userCharacterId", LentCharacterRowId},
                         {"characterId", LentCharacterMasterId},
                         {"enable", true}});
}

void TutorialManager::DeleteLentCharacterUserData() {
    UserCharacterRepository::DeleteById(LentCharacterRowId);
    UserCharacterGroupRepository::DeleteById(LentCharacterRowId);
    UserCharacterRepository::SaveSync(true);
    UserCharacterGroupRepository::SaveSync(true);
}

engine::Task TutorialManager::ExecuteStepFinish() {
    // Once per account: a finish repeated after a failed last post counts no second time.
    if (!LocalUserRepository::HasSentTutorialCompletion()) {
        AttributionHelper::TrackTutorialCompletion();
        LocalUserRepository::SaveSentTutorialCompletion();
    }
    // Returns without waiting for the download. The finish state is posted by the callback, so it
    // reaches the server only after the second download is done.
    DownloadManager::Initialize(&DidAssetBundleSecondDownload, false);
    return {};
}

engine::Task TutorialManager::DidAssetBundleFirstDownload() {
    // Must come before NextStep: the new pass checks this mark and would otherwise start the first
    // download again. The master data is loaded in between, so the steps find it ready.
    LocalUserRepository::CompletedFirstTimeDownlad();
    MasterDataLoader::Load();
    NextStep();
    return {};
}

engine::Task TutorialManager::DidAssetBundleSecondDownload() {
    auto posted = std::make_shared<bool>(false);
    engine::Task post = UpdaterProgress(GameState::TutorialFinish, posted);
    co_await std::move(post);
    // On failure the device keeps the finish state, so the next pass goes through the finish step
    // and the download again.
    if (!*posted) co_return;
    co_await Vornex::FadeManager::FadeOut();
    Vornex::AssetVersionRepository::DeleteAll();
    MasterDataLoader::Load();
    // The common level is created only if there is none yet, and before the reset, so that it
    // exists when the next screen opens.
    if (!Vornex::LevelManager::CommonLevel())
        co_await Vornex::LevelManager::CreateCommonLevel(LevelConfigFor(LevelState::Common));
    // The bonus was stored from the reply to the finish post just above; without one the player
    // goes straight to the home screen.
    const LevelState next =
        TempLoginBonusRepository::HasShowLoginBonus() ? LevelState::LoginBonus : LevelState::Home;
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(next), true);
}

}  // namespace Tarvik
