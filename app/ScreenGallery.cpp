// Draws every registered screen offscreen on the data of the game server it is pointed at, its
// pop-ups over the screen they belong to: DIR/<LevelState>.png for each and a labelled contact
// sheet DIR/contact-sheet.png. scripts/screens starts the fake servers and runs it. Exits 1 when
// a screen fails to open, logs an error while opening, or draws nothing but its background.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/RunWatcher.h"
#include "app/TourRoute.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/data/PathManager.h"
#include "framework/purchase/Purchaser.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiManager.h"
#include "game/client/ClientSetup.h"
#include "game/client/FeatureFolders.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/GachaPresenter.h"
#include "game/home/present/HomePresentboxFirstTimePresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/constants/AppConfig.h"
#include "game/shell/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/enums/GameExplanationType.h"
#include "game/shell/enums/LevelState.h"
#include "game/shell/enums/SceneEnum.h"
#include "game/shell/presenter/BattleEntrance.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/MediatorBetweenBattleAndResult.h"
#include "game/shell/presenter/ScenarioEntry.h"
#include "game/shell/presenter/ScreenEntrance.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopItemDetailPresenter.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The fixture world's first chapter: lines with speakers, stands and a choice.
constexpr std::int64_t kGalleryScenarioId = 9001;

// The screen each pop-up is opened from in the game; a pop-up not listed opens over Home.
const std::map<std::string, std::string>& PopupParents() {
    static const std::map<std::string, std::string> parents{
        {"CommonTitleMenuPop", "Title"},
        {"CommonTitleMigrationPop", "Title"},
        {"CommonUserAgreementPop", "Title"},
        {"DonwloadPop", "Title"},
        {"TutorialFastPopup", "TutorialBase"},
        {"CommonGem", "Shop"},
        {"CommonAgeGroupPopup", "Shop"},
        {"CommonStaminaPop", "Home"},
        {"ShopItemDetailPopup", "Shop"},
        {"OtherInquiryPop", "Other"},
        {"OtherWebView", "Other"},
        {"OtherSoundPop", "Other"},
        {"OtherBattlePop", "Other"},
        {"OtherNoticcePop", "Other"},
        {"OtherMigration01Pop", "Other"},
        {"UnitSort", "Unit"},
        {"UnitFilter", "Unit"},
        {"QuestDetailsClearReward", "Quest"},
        {"QuestDetailsChallengeMission", "Quest"},
        {"GachaTicketSelect", "Gacha"},
        {"GachaTicketCharacterSelect", "Gacha"},
        // The question stands over the character choice it asks about.
        {"GachaTicketConfirmPop", "GachaTicketCharacterSelect"},
        {"UnitForgeItemDetailPop", "UnitForge"},
        {"StorageConfirm", "Storage"},
        {"StorageConfirmAll", "Storage"},
        {"StorageFilter", "Storage"},
        {"UnitRenamePartyName", "Unit"},
        {"UnitRecommendPop", "Unit"},
        {"Notice", "Home"},
    };
    return parents;
}

// A screen the game pushes as a main level over another, which stays on the stack out of
// sight: opened over it the same way.
const std::map<std::string, std::string>& LevelParents() {
    static const std::map<std::string, std::string> parents{
        // The party editor's spell button: the choice is for the party the editor shows.
        {"UnitPartySpell", "Unit"},
    };
    return parents;
}

// The argument a screen opened through its entrance is shown with: an owned group, a stage of
// the fixture world, a party, a stored row, a conversion type, a forge material row, so the
// picture holds what a player sees there.
const std::map<std::string, std::int64_t>& EntranceArguments() {
    static const std::map<std::string, std::int64_t> arguments{
        {"AlbumDetailCharacter_Unit", 21},
        {"AlbumDetailCharacter_Familiar", 36},
        {"QuestDetailsClearReward", 102},
        {"QuestDetailsChallengeMission", 101},
        // The third party: three members and a spell.
        {"Unit", 2},
        {"StorageConfirm", 71},
        // The exchange for ticket points: the points held and after.
        {"StorageConfirmAll", 2},
        {"UnitForgeItemDetailPop", 2},
    };
    return arguments;
}

// Registers the screen's entrance hook with its gallery argument, when it has both.
void HookEntrance(const std::string& name) {
    auto argument = EntranceArguments().find(name);
    auto state = Tarvik::ParseLevelState(name);
    if (argument == EntranceArguments().end() || !state) return;
    Tarvik::ScreenEntrance::Open open = Tarvik::ScreenEntrance::Find(*state);
    if (!open) return;
    const std::int64_t value = argument->second;
    Vornex::LevelManager::OnViewDidLoad(
        [open, value](Vornex::LevelData& level) { return open(level, value); });
}

bool IsPopup(const std::string& name) {
    return PopupParents().count(name) || name.find("Pop") != std::string::npos;
}

std::string ParentOf(const std::string& popup) {
    auto it = PopupParents().find(popup);
    return it == PopupParents().end() ? "Home" : it->second;
}

// The main screen a pop-up stands on, then the pop-ups between them, bottom first.
std::vector<std::string> StackUnder(const std::string& popup) {
    std::vector<std::string> under{ParentOf(popup)};
    while (IsPopup(under.front()) && under.size() < 8)
        under.insert(under.begin(), ParentOf(under.front()));
    return under;
}

// The main screen a pop-up stands on, and the pop-up's own key among the screens after it.
std::string SortKey(const std::string& name) {
    if (auto over = LevelParents().find(name); over != LevelParents().end())
        return over->second + "/" + name;
    if (!IsPopup(name)) return name;
    std::string key;
    for (const auto& under : StackUnder(name)) key += under + "/";
    return key + name;
}

// Error lines logged since the last Take().
class ErrorLog {
public:
    ErrorLog() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) {
                std::lock_guard lock(mutex_);
                lines_.emplace_back(message);
            }
            if (previous_) previous_(level, message);
        });
    }
    ~ErrorLog() { engine::Log::SetSink(std::move(previous_)); }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

bool Settled() {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    return manager && manager->IsStarted() && !Vornex::LevelManager::IsTransitioningLevel() &&
           !Vornex::FadeManager::IsFading();
}

// Frames on the virtual clock, while replies and downloads arrive in real time: gives up after
// the frames and a minute of waiting both.
bool RunUntil(engine::Runtime& runtime, const std::function<bool()>& condition, int frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < frames || std::chrono::steady_clock::now() < deadline; ++i) {
        if (condition()) return true;
        runtime.Step(kFrame);
        if (i >= frames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

bool Shows(const std::string& name) {
    return Settled() && Vornex::LevelManager::CurrentStateName() == name;
}

// Something of the screen's own view is drawn besides pictures that fill the whole screen.
bool DrawsMoreThanABackground(const engine::Node& view) {
    const float screenArea =
        static_cast<float>(engine::Screen::Width()) * static_cast<float>(engine::Screen::Height());
    for (const engine::Graphic* g : view.GetComponentsInChildren<engine::Graphic>()) {
        if (!g->IsActiveAndEnabled() || g->GetColor().a <= 0.01f) continue;
        auto* rect = g->GetNode()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        auto corners = rect->GetWorldCorners();
        float w = std::abs(corners[2].x - corners[0].x), h = std::abs(corners[2].y - corners[0].y);
        if (w >= 1 && h >= 1 && w * h < 0.95f * screenArea) return true;
    }
    return false;
}

// Dialogs shown and not yet dismissed, the newest last.
std::vector<Vornex::AlertDialog*> OpenDialogs() {
    std::vector<Vornex::AlertDialog*> open;
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (d->GetNode()->ActiveInHierarchy() && !d->HasDismissed()) open.push_back(d);
    return open;
}

std::string DescribeDialog(const Vornex::AlertDialog& dialog) {
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string(); };
    return "\"" + text(dialog.titleText) + "\": \"" + text(dialog.messageText) + "\"";
}

// Answers the dialogs left open as a player would: taps the only button of each, newest
// first. A dialog that asks a question (more than one button) is not answered for the
// player: it is returned, and nothing after it is drawn.
Vornex::AlertDialog* CloseLeftoverDialogs(engine::Runtime& runtime, engine::ScriptedInput& input) {
    for (int round = 0; round < 16; ++round) {
        auto open = OpenDialogs();
        if (open.empty()) return nullptr;
        Vornex::AlertDialog* top = open.back();
        if (top->ButtonInfoList().size() != 1 || !top->ButtonInfoList().front().Button) return top;
        std::cout << "screens: answering the dialog left open " << DescribeDialog(*top) << '\n';
        engine::Ref<Vornex::AlertDialog> ref(top);
        // Past the window's open animation, so the tap lands where the button rests.
        for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
        input.Tap(*top->ButtonInfoList().front().Button->GetNode());
        RunUntil(
            runtime, [&] { return input.IsIdle() && (!ref || ref->HasDismissed()); }, 120);
        if (ref && !ref->HasDismissed()) return top;
        // Past the close animation and what the answer set going.
        RunUntil(
            runtime, [&] { return !ref && Settled(); }, 600);
    }
    auto open = OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

// Runs the gallery's own tasks (a battle's start).
class GalleryTasks : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GalleryTasks)
};

// The battle is opened as the game opens it, from a started battle: stage 101 of the fixture
// world with party 1 and the auto amulet, so the bot summons while the waves come on.
void StartBattle(engine::Runtime& runtime) {
    Tarvik::LocalUserRepository::SaveLastSelectPartyNumber(1);
    Tarvik::LocalBattleRepository::SaveStartBattleInfomation(101, 1, true, false, false, false);
    engine::Node* node = engine::Node::Create("GalleryTasks");
    engine::DontDestroyOnLoad(node);
    auto* tasks = node->AddComponent<GalleryTasks>();
    engine::TaskHandle open = tasks->StartCoroutine(Tarvik::BattleEntrance::Open());
    RunUntil(
        runtime, [&] { return open.IsDone(); }, 900);
    // Seven seconds into the fight: the first wave meets the summoned figures.
    for (int i = 0; i < 420; ++i) runtime.Step(kFrame);
    engine::Destroy(node);
}

// The result screen reads the hand-over of a won battle: stage 101 with its two rewards.
void SeedBattleResult(engine::Runtime& runtime) {
    Tarvik::LocalBattleRepository::SaveStartBattleInfomation(101, 1, false, false, false, false);
    auto& mediator = Tarvik::MediatorBetweenBattleAndResult::Of(runtime);
    mediator.SetResultData(engine::JsonDict{{"stageRewardIds", engine::JsonList{1, 2}}});
    mediator.SetIsFirstClear(false);
    mediator.SetIsClearChallenge(0, true);
}

// The gem shop lists what the store sells: the store is initialized first, as the game's
// entry to the gem shop does, with nothing done on its answer.
class QuietStoreStart : public Vornex::Purchase::InitializePurchaseListener {
public:
    engine::Task DidPurchaseInitialize() override { return {}; }
    engine::Task OnInitializedFailed(Vornex::Purchase::PurchaseErrorType) override { return {}; }
};

void StartStore(engine::Runtime& runtime) {
    auto& purchaser = Vornex::Purchase::Purchaser::Instance();
    purchaser.SetSettingsSource(&Tarvik::PurchaseManager::GemShopProducts);
    purchaser.InitializePurchasing(std::make_shared<QuietStoreStart>());
    RunUntil(
        runtime, [&] { return purchaser.IsInitialized(); }, 120);
}

// The first character of the world's first-time rows: the one a present meets first.
std::shared_ptr<Tarvik::MasterCharacterEntity> FirstTimeCharacter() {
    const auto rows = Tarvik::MasterFirstTimeScenarioRepository::FindAll();
    if (rows.empty() || !rows.front()) return nullptr;
    return Tarvik::MasterCharacterRepository::FindById(rows.front()->CharacterId());
}

// The present box's reveal of a character received for the first time, as the box opens it.
void RevealPresentCharacter() {
    auto character = FirstTimeCharacter();
    if (!character) return;
    Vornex::LevelManager::OnViewDidLoad([character](Vornex::LevelData& level) -> engine::Task {
        auto* reveal = level.FindPresenter<Tarvik::HomePresentboxFirstTimePresenter>();
        if (!reveal) return {};
        return reveal->Initialize(character, std::function<void()>([] {}));
    });
}

// The first-time scene is opened as the present box opens it: for the first character of the
// world's first-time rows, with its own backdrop.
void MeetFirstTimeCharacter() {
    auto character = FirstTimeCharacter();
    if (!character) return;
    Vornex::LevelManager::OnViewDidLoad([character](Vornex::LevelData& level) -> engine::Task {
        auto* scene = level.FindPresenter<Tarvik::FirstTimeScenarioPresenter>();
        if (!scene) return {};
        return scene->Initialize(character, std::function<void()>([] {}));
    });
}

// The detail pop is opened as a tap on an offer opens it: for the shop's first offer.
void ShowFirstOffer() {
    const auto offers = Tarvik::MasterItemShopRepository::FindAll();
    if (offers.empty() || !offers.front()) return;
    auto offer = offers.front();
    Vornex::LevelManager::OnViewDidLoad([offer](Vornex::LevelData& level) -> engine::Task {
        auto* pop = level.FindPresenter<Tarvik::ShopItemDetailPresenter>();
        return pop ? pop->Initialize(offer) : engine::Task();
    });
}

// The item-get pop-up lists what the player has just received: gems, potions and a stamina
// dumpling of the fixture world's items.
void ShowReceivedItems() {
    std::vector<Tarvik::GetItemData> rows;
    for (auto [id, quantity] : {std::pair<std::int64_t, int>{90101, 50}, {2001, 2}, {30101, 1}})
        if (auto item = Tarvik::MasterItemRepository::FindById(id))
            rows.emplace_back(*item, quantity);
    Vornex::LevelManager::OnViewDidLoad([rows](Vornex::LevelData& level) -> engine::Task {
        auto* pop = level.FindPresenter<Tarvik::CommonGetItemPopPresenter>();
        return pop ? pop->Initialize(rows, "獲得報酬", nullptr) : engine::Task();
    });
}

// The draw's views are drawn from a draw of the fixture world, as the gacha page hands it on:
// one new UltraRare for the character view; ten, owned and new of every rarity, for the list
// that follows their reveals.
void OpenWithSampleDraw(engine::Runtime& runtime, const std::string& name) {
    using Info = Tarvik::GachaResultInformation;
    const bool list = name == "GachaResult10";
    Info::CharacterIds ids =
        list ? std::vector<std::int64_t>{1004, 1002, 1011, 1001, 1003, 1012, 1008, 1005, 1013, 1002}
             : std::vector<std::int64_t>{1012};
    if (!Shows("Home")) {
        Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources("Home"), false);
        RunUntil(
            runtime, [] { return Shows("Home"); }, 900);
    }
    Tarvik::GachaDraw::PushResult(
        Info(std::move(ids), Info::SnapshotStorage(), !list, false, false));
    if (!list) return;
    // Every reveal plays out by itself; the list follows the last one.
    RunUntil(
        runtime, [] { return Shows("GachaResult10"); }, 20000);
}

// A returning player's pending board: the world's daily login bonus on its third day.
void SeedLoginBonus() {
    Tarvik::TempLoginBonusRepository::InsertFromJsonObject(engine::JsonDict{
        {"userLoginBonus",
         engine::JsonList{engine::JsonDict{{"id", 1}, {"loginBonusId", 2501}, {"position", 3}}}}});
}

struct Shot {
    std::string name;
    std::string file;
    std::string problem;  // empty when the screen opened and drew
    std::string warning;  // an error line logged while it opened
};

// The screen a pop-up or a pushed level stands on, opened with its gallery argument, unless it
// already shows with nothing over it.
void OpenUnder(engine::Runtime& runtime, const std::string& parent) {
    if (Shows(parent) && Vornex::LevelManager::SubLevelCount() == 0) return;
    HookEntrance(parent);
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(parent), false);
    RunUntil(
        runtime, [&] { return Shows(parent); }, 900);
}

Shot Capture(engine::Runtime& runtime, const std::string& name, const std::filesystem::path& dir,
             ErrorLog& errors) {
    Shot shot{name, (dir / (name + ".png")).string(), "", ""};
    errors.Take();
    // A dialog the screen did not open would stand over its picture.
    if (auto open = OpenDialogs(); !open.empty()) {
        shot.problem = "a dialog opened before it is still open: " + DescribeDialog(*open.back());
        shot.file.clear();
        return shot;
    }
    try {
        if (IsPopup(name)) {
            const std::vector<std::string> under = StackUnder(name);
            const std::string& parent = under.front();
            OpenUnder(runtime, parent);
            // A pop-up over a pop-up keeps the one under it in sight, as the game opens it.
            for (std::size_t i = 1; i < under.size(); ++i) {
                Vornex::LevelManager::PushSubLevel(
                    Vornex::LevelConfig::LoadFromResources(under[i]));
                RunUntil(
                    runtime, [&] { return Shows(under[i]); }, 900);
            }
            errors.Take();  // the parent's own lines are its own screen's
            HookEntrance(name);
            if (name == "CommonGem") StartStore(runtime);
            if (name == "ShopItemDetailPopup") ShowFirstOffer();
            if (name == "CommonGetItemPop") ShowReceivedItems();
            Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(name),
                                               under.size() == 1);
        } else if (auto over = LevelParents().find(name); over != LevelParents().end()) {
            OpenUnder(runtime, over->second);
            errors.Take();
            HookEntrance(name);
            Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources(name), false);
        } else if (name == "Battle") {
            StartBattle(runtime);
        } else if (name == "GachaResult" || name == "GachaResult10") {
            OpenWithSampleDraw(runtime, name);
        } else {
            if (name == "BattleResult") SeedBattleResult(runtime);
            HookEntrance(name);
            if (name == "ScenarioFirstTime") MeetFirstTimeCharacter();
            if (name == "HomePresentboxFirstTime") RevealPresentCharacter();
            if (name == "LoginBonus") SeedLoginBonus();
            Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
        }
        if (!RunUntil(
                runtime, [&] { return Shows(name); }, 900))
            shot.problem =
                "did not open (showing \"" + Vornex::LevelManager::CurrentStateName() + "\")";
        // Past the open animations (a first-time scene's first line typed out, a present's
        // reveal to the pause that shows the character).
        const int settle = name == "ScenarioFirstTime"         ? 180
                           : name == "HomePresentboxFirstTime" ? 150
                                                               : 60;
        for (int i = 0; i < settle; ++i) runtime.Step(kFrame);
    } catch (const std::exception& e) {
        shot.problem = std::string("threw: ") + e.what();
    }
    if (auto lines = errors.Take(); !lines.empty()) shot.warning = lines.front();
    if (shot.problem.empty()) {
        Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
        if (!level || !level->View() || !DrawsMoreThanABackground(*level->View()))
            shot.problem = "draws nothing but its background";
    }
    if (!engine::SdlBackend::For(runtime).TakeScreenshot(shot.file)) {
        if (shot.problem.empty()) shot.problem = "no picture was drawn";
        shot.file.clear();
    }
    // The screen's own dialogs are in its picture; the next screen starts without them.
    for (Vornex::AlertDialog* own : OpenDialogs()) own->Dismiss();
    RunUntil(
        runtime, [] { return !Vornex::AlertDialogManager::IsShow(); }, 120);
    return shot;
}

Shot Picture(engine::Runtime& runtime, const std::filesystem::path& dir, const std::string& name,
             const std::string& problem) {
    Shot shot{name, (dir / (name + ".png")).string(), problem, ""};
    if (!engine::SdlBackend::For(runtime).TakeScreenshot(shot.file)) {
        if (shot.problem.empty()) shot.problem = "no picture was drawn";
        shot.file.clear();
    }
    return shot;
}

Vornex::Scenario::TarvikAdvEngine* StoryEngine() {
    auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
    return story ? story->Engine() : nullptr;
}

// Plays the story on, tapping wherever a row waits for a tap, until the condition holds.
bool PlayStoryUntil(engine::Runtime& runtime,
                    const std::function<bool(Vornex::Scenario::TarvikAdvEngine&)>& done) {
    return RunUntil(
        runtime,
        [&] {
            auto* e = StoryEngine();
            if (!e || e->HasEnded()) return false;
            if (done(*e)) return true;
            if (auto* input = e->InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000);
}

// The story as a player sees it: the first chapter's scene with a speaker's line typed out
// in full (the background, the stands, the name plate), then its choices and the backlog.
std::vector<Shot> CaptureStory(engine::Runtime& runtime, const std::filesystem::path& dir,
                               ErrorLog& errors) {
    Tarvik::ScenarioEntry::WriteById(kGalleryScenarioId, 1);
    Shot opened = Capture(runtime, "Story", dir, errors);
    if (!opened.problem.empty()) return {opened};
    auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
    std::string last;
    int lines = 0;
    const bool spoken = PlayStoryUntil(runtime, [&](Vornex::Scenario::TarvikAdvEngine& e) {
        auto* label = e.ScenarioPlayer()->TargetLabel();
        const std::string text = label ? label->GetText() : std::string();
        if (text.empty() || text == last || !e.ScenarioPlayer()->IsCompleteDisplayText())
            return false;
        last = text;
        ++lines;
        return lines >= 2 && story && story->nameLabel && !story->nameLabel->GetText().empty();
    });
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);  // past the stands' dimming
    std::vector<Shot> shots{
        Picture(runtime, dir, "Story", spoken ? "" : "no spoken line was reached")};
    shots.front().warning = opened.warning;
    const bool choosing = PlayStoryUntil(runtime, [](Vornex::Scenario::TarvikAdvEngine& e) {
        return e.SelectionManager()->IsActive() &&
               !e.SelectionManager()->SelectionItemList().empty();
    });
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    shots.push_back(
        Picture(runtime, dir, "Story_choices", choosing ? "" : "no choice was reached"));
    if (!choosing) return shots;
    StoryEngine()->SelectionManager()->SelectionItemList().front()->OnSelect();
    // A backlog longer than its view.
    const bool logged = PlayStoryUntil(runtime, [](Vornex::Scenario::TarvikAdvEngine& e) {
        return e.BackLogManager()->ReadTextList().size() >= 4;
    });
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    auto* open = engine::Runtime::Get().FindObjectOfType<Vornex::Scenario::OpenBackLog>();
    if (open) open->OnClick();
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    shots.push_back(Picture(runtime, dir, "Story_backlog",
                            logged && open ? "" : "the backlog could not be opened"));
    return shots;
}

// The lobby shows one page at a time: its familiar page is drawn as a second picture, with
// the first familiar gacha selected.
Shot CaptureGachaFamiliarPage(engine::Runtime& runtime, const std::filesystem::path& dir) {
    Shot shot{"Gacha_familiar", (dir / "Gacha_familiar.png").string(), "", ""};
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* lobby = level ? level->FindPresenter<Tarvik::GachaPresenter>() : nullptr;
    int position = -1;
    if (lobby)
        for (std::size_t i = 0; i < lobby->MasterGachaList().size() && position < 0; ++i)
            if (Tarvik::GachaTypeExtensions::IsExtra(lobby->MasterGachaList()[i]->Type()))
                position = static_cast<int>(i);
    if (position < 0) {
        shot.problem = "no familiar gacha is listed";
        return shot;
    }
    lobby->StartCoroutine(lobby->OnClickGachaBannerButton(position));
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    if (!engine::SdlBackend::For(runtime).TakeScreenshot(shot.file)) {
        shot.problem = "no picture was drawn";
        shot.file.clear();
    }
    return shot;
}

// The common level stands over every main screen: drawn alone, with Home's view hidden.
Shot CaptureCommonLevel(engine::Runtime& runtime, const std::filesystem::path& dir) {
    Shot shot{"Common", (dir / "Common.png").string(), "", ""};
    if (!Shows("Home")) {
        Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources("Home"), false);
        RunUntil(
            runtime, [] { return Shows("Home"); }, 900);
    }
    Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
    Vornex::LevelData* home = Vornex::LevelManager::ForefrontLevel();
    if (!common || !common->View()) {
        shot.problem = "no common level";
    } else if (!DrawsMoreThanABackground(*common->View())) {
        shot.problem = "draws nothing but its background";
    }
    engine::Node* homeView = home ? home->View() : nullptr;
    if (homeView) homeView->SetActive(false);
    runtime.Step(kFrame);
    if (!engine::SdlBackend::For(runtime).TakeScreenshot(shot.file)) {
        if (shot.problem.empty()) shot.problem = "no picture was drawn";
        shot.file.clear();
    }
    if (homeView) homeView->SetActive(true);
    runtime.Step(kFrame);
    return shot;
}

// Thumbnails in rows, each with its name (and its problem, in red) below.
bool WriteContactSheet(const std::vector<Shot>& shots, const std::string& path) {
    constexpr int kColumns = 5, kThumbW = 284, kThumbH = 160, kLabelH = 26, kGap = 8;
    const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
    const int width = kColumns * (kThumbW + kGap) + kGap;
    const int height = std::max(1, rows) * (kThumbH + kLabelH + kGap) + kGap;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 38, 40, 48, 255));
    if (!TTF_WasInit()) TTF_Init();
    const std::string fontPath = engine::GlyphAtlas::FindFont();
    TTF_Font* font = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.c_str(), 15);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int x = kGap + static_cast<int>(i % kColumns) * (kThumbW + kGap);
        const int y = kGap + static_cast<int>(i / kColumns) * (kThumbH + kLabelH + kGap);
        SDL_Rect box{x, y, kThumbW, kThumbH};
        SDL_Surface* picture = shots[i].file.empty() ? nullptr : IMG_Load(shots[i].file.c_str());
        if (picture) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
            // Keep the screen's shape inside the thumbnail's box.
            const float scale = std::min(static_cast<float>(kThumbW) / rgba->w,
                                         static_cast<float>(kThumbH) / rgba->h);
            SDL_Rect fit{x + (kThumbW - static_cast<int>(rgba->w * scale)) / 2,
                         y + (kThumbH - static_cast<int>(rgba->h * scale)) / 2,
                         static_cast<int>(rgba->w * scale), static_cast<int>(rgba->h * scale)};
            SDL_BlitScaled(rgba, nullptr, sheet, &fit);
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(picture);
        } else {
            SDL_FillRect(sheet, &box, SDL_MapRGBA(sheet->format, 90, 20, 20, 255));
        }
        if (font) {
            const bool failed = !shots[i].problem.empty();
            const bool warned = !shots[i].warning.empty();
            SDL_Color ink = failed   ? SDL_Color{255, 110, 110, 255}
                            : warned ? SDL_Color{255, 200, 90, 255}
                                     : SDL_Color{235, 235, 240, 255};
            std::string text = shots[i].name + (failed   ? " (failed)"
                                                : warned ? " (error logged)"
                                                         : "");
            if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), ink)) {
                SDL_Rect at{x + 2, y + kThumbH + 3, std::min(label->w, kThumbW - 4), label->h};
                SDL_Rect src{0, 0, at.w, label->h};
                SDL_BlitSurface(label, &src, sheet, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    if (font) TTF_CloseFont(font);
    const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

void PrintUsage() {
    std::cout << "usage: tarvik_screen_gallery --server URL --content URL --device-uuid UUID\n"
                 "                             [--out DIR] [--data DIR] [--only STATE]...\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string server, content, uuid, out = "build/screens", data;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--server")
            server = value();
        else if (arg == "--content")
            content = value();
        else if (arg == "--device-uuid")
            uuid = value();
        else if (arg == "--out")
            out = value();
        else if (arg == "--data")
            data = value();
        else if (arg == "--only")
            only.push_back(value());
        else {
            PrintUsage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (server.empty() || content.empty() || uuid.empty()) {
        PrintUsage();
        return 2;
    }
    const std::filesystem::path dir(out);
    std::filesystem::create_directories(dir);
    if (data.empty()) data = (dir / "data").string();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    engine::RuntimeOptions options;
    options.persistentDataPath = data;
    options.resourceRoots = {TARVIK_ASSETS_DIR, TARVIK_GENERATED_ASSETS_DIR};
    engine::Runtime runtime(options);
    Tarvik::SetUpClient(runtime);
    tarvik_app::StockStoreStandIn();
    engine::SdlBackendOptions backEnd;
    backEnd.headless = true;
    backEnd.sound = false;
    if (!engine::SdlBackend::For(runtime).Start(backEnd)) {
        std::cerr << "screens: the offscreen renderer did not start\n";
        return 1;
    }
    engine::Screen::SetResolution(1136, 640);
    Tarvik::ApiManager::OverrideBaseUrl(server);
    Tarvik::AppConfig::SetContentUrl(content);
    // A device that played before: the chain runs through sign-in and the update to Home.
    Vornex::PathManager::Initialize();
    Tarvik::LocalUserRepository::LoadSync(true);
    Tarvik::LocalUserRepository::SaveUUId(uuid);
    Tarvik::LocalUserRepository::SaveAgreedTerms(true);
    Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);

    ErrorLog errors;
    engine::ScriptedInput input(runtime);
    engine::Node* watcherNode = engine::Node::Create("RunWatcher");
    engine::DontDestroyOnLoad(watcherNode);
    auto* watcher = watcherNode->AddComponent<tarvik_app::RunWatcher>();
    watcher->Configure({std::nullopt, true}, &input);
    runtime.LoadScene(Vornex::ExEnum::NameOf(Tarvik::SceneEnum::TarvikBoot));
    if (!RunUntil(
            runtime, [] { return Shows("Home"); }, 3600)) {
        std::cerr << "screens: Home not reached; " << watcher->Describe() << '\n';
        return 1;
    }
    engine::Destroy(watcherNode);
    runtime.Step(kFrame);
    if (Vornex::AlertDialog* left = CloseLeftoverDialogs(runtime, input)) {
        std::cerr << "screens: a dialog the login left on Home stays open: "
                  << DescribeDialog(*left) << '\n';
        return 1;
    }
    for (const auto& line : errors.Take())
        std::cerr << "screens: on the way to Home: " << line << '\n';

    std::vector<std::string> names;
    Tarvik::FeatureRegistry registered(Tarvik::FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registered);
    for (const auto& screen : registered.Screens()) {
        std::string name(Tarvik::ToString(screen.state));
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        names.push_back(name);
    }
    // Main screens first, each followed by its pop-ups, so a parent opens once for all of them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // The download screen replaces the whole stack and reloads the content: drawn last, so
        // no screen after it opens on the stack it leaves.
        auto key = [](const std::string& n) {
            if (n == "Download") return std::string("~") + n;
            return SortKey(n);
        };
        return key(a) < key(b);
    });

    std::vector<Shot> shots;
    int failures = 0;
    for (const std::string& name : names) {
        std::vector<Shot> taken;
        if (name == "Story")
            taken = CaptureStory(runtime, dir, errors);
        else
            taken.push_back(name == "Common" ? CaptureCommonLevel(runtime, dir)
                                             : Capture(runtime, name, dir, errors));
        const bool lobbyShown = name == "Gacha" && taken.front().problem.empty();
        for (Shot& shot : taken) {
            if (!shot.warning.empty())
                std::cerr << "screens: " << shot.name << ": logged an error: " << shot.warning
                          << '\n';
            if (shot.problem.empty()) {
                std::cout << "screens: " << shot.name << ": " << shot.file << '\n';
            } else {
                ++failures;
                std::cerr << "screens: " << shot.name << ": " << shot.problem << '\n';
            }
            shots.push_back(std::move(shot));
        }
        if (lobbyShown) {
            Shot familiar = CaptureGachaFamiliarPage(runtime, dir);
            if (familiar.problem.empty()) {
                std::cout << "screens: " << familiar.name << ": " << familiar.file << '\n';
            } else {
                ++failures;
                std::cerr << "screens: " << familiar.name << ": " << familiar.problem << '\n';
            }
            shots.push_back(std::move(familiar));
        }
    }
    const std::string sheet = (dir / "contact-sheet.png").string();
    if (!WriteContactSheet(shots, sheet)) {
        std::cerr << "screens: the contact sheet could not be written\n";
        return 1;
    }
    std::cout << "screens: " << shots.size() << " screens, " << failures << " failed; " << sheet
              << '\n';
    return failures == 0 ? 0 : 1;
}
