/*
 * Runs the client on a test runtime and steps it frame by frame until a screen, a dialog or a
 * condition is reached. Construction sets the client up; StartAt then prepares cache, paths and
 * fade through UseClientScreens before it starts the screen stack, since the stack's coroutine
 * relies on them. Waiting goes through the runtime's RunUntil, while the queries read the live
 * objects and so describe the moment between two steps. Input is queued first and takes effect
 * only as PlayInput or later frames step it out.
 */
#include "tests/support/ClientHarness.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/FadeTexture.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/client/ClientSetup.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/home/HomePresenter.h"
#include "game/shell/core/constants/CanvasOrders.h"
#include "game/shell/core/enums/GameExplanationType.h"

namespace tarvik_test {

namespace {
// Guards the static LevelManager calls in the queries, so that before a manager exists they answer
// with an empty name or zero.
bool HasLevelManager() {
    return !engine::FindObjectsOfType<Vornex::LevelManager>(true).empty();
}
}  // namespace

ClientHarness::ClientHarness() {
    Tarvik::SetUpClient(rt.Get());
    // Every screen of the client is its layout among the client's resources.
    engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
}

ClientHarness::~ClientHarness() {
    if (rootChanged_) engine::Resources::SetRoot(previousRoot_);
}

void ClientHarness::UseClientScreens() {
    Vornex::CacheManager::ClearCache();
    if (!rootChanged_) previousRoot_ = engine::Resources::Root();
    rootChanged_ = true;
    engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    Vornex::PathManager::Initialize();
    engine::Node* fade = engine::Node::Create("Fade");
    fade->AddComponent<Vornex::FadeTexture>();
    fade->AddComponent<Vornex::FadeManager>()->fadeTime = 0.05f;
    // As the boot sets it: dialogs sort over the screens' pop-ups and the fade.
    Vornex::AlertDialogManager::Instance()->SetSortingOrderBase(Tarvik::kDialogSortingOrderBase);
}

bool ClientHarness::StartAt(const std::string& screen) {
    UseClientScreens();
    // A screen opened directly stands for a device that has been there: Home's one-time help
    // does not cover it.
    if (screen == "Home")
        Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);
    // The coroutine only advances as frames are stepped; its handle tells when the stack stands.
    // After 2000 frames without that, StartAt returns false.
    engine::TaskHandle h =
        Vornex::LevelManager::Get().StartCoroutine(Vornex::LevelManager::StartManagement(screen));
    return RunUntil([&] { return h.IsDone(); }, 2000);
}

bool ClientHarness::SettleOnHome(std::vector<std::string>* notices, int maxFrames) {
    // A pressed dialog can still count as open in the next frames. Remembering it keeps it from
    // being clicked twice and its message from being listed twice.
    std::set<const Vornex::AlertDialog*> answered;
    return rt.RunUntil(
        [&] {
            auto* front = HasLevelManager() ? Vornex::LevelManager::ForefrontLevel() : nullptr;
            auto* home = front ? front->FindPresenter<Tarvik::HomePresenter>() : nullptr;
            // The three conditions must hold in the same frame: an armed Home under an open notice
            // is not settled yet.
            if (home && home->ButtonsArmed() && OpenDialogs().empty()) return true;
            Vornex::AlertDialog* top = TopDialog();
            // The insert comes last, so only a dialog about to be answered is marked. One with two
            // buttons is left alone, and the wait then runs to maxFrames and returns false.
            if (!top || top->ButtonInfoList().size() != 1 || !answered.insert(top).second)
                return false;
            // Read before the click, which may dismiss the dialog.
            if (notices) notices->push_back(MessageOf(*top));
            Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
            return false;
        },
        maxFrames);
}

bool ClientHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    return rt.RunUntil(condition, maxFrames);
}

std::string ClientHarness::CurrentScreen() const {
    return HasLevelManager() ? Vornex::LevelManager::CurrentStateName() : std::string();
}

int ClientHarness::LevelCount() const {
    return HasLevelManager() ? Vornex::LevelManager::LevelCount() : 0;
}

int ClientHarness::SubLevelCount() const {
    return HasLevelManager() ? Vornex::LevelManager::SubLevelCount() : 0;
}

bool ClientHarness::RunUntilScreen(const std::string& stateName, int maxFrames) {
    bool reached = rt.RunUntil(
        [&] {
            // The name can already match while the transition is still running, so both are
            // checked. Without a manager the name is empty, and for a non-empty stateName the
            // second call is not reached.
            return CurrentScreen() == stateName && !Vornex::LevelManager::IsTransitioningLevel();
        },
        maxFrames);
    // ADD_FAILURE marks the test failed but does not end it, so the caller still gets false and
    // decides whether to go on.
    if (!reached)
        ADD_FAILURE() << "still on \"" << CurrentScreen() << "\", waiting for " << stateName;
    return reached;
}

void ClientHarness::PlayInput() {
    while (!input.IsIdle()) rt.Step();
    rt.Step();
}

std::vector<Vornex::AlertDialog*> ClientHarness::OpenDialogs() const {
    std::vector<Vornex::AlertDialog*> open;
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (!d->HasDismissed()) open.push_back(d);
    return open;
}

Vornex::AlertDialog* ClientHarness::TopDialog() const {
    auto open = OpenDialogs();
    // Relies on the order OpenDialogs keeps: the last one is the newest.
    return open.empty() ? nullptr : open.back();
}

bool ClientHarness::AnyDialogOnScreen() const {
    return !engine::FindObjectsOfType<Vornex::AlertDialog>().empty();
}

std::string ClientHarness::TitleOf(const Vornex::AlertDialog& dialog) {
    return dialog.titleText ? dialog.titleText->GetText() : std::string();
}

std::string ClientHarness::MessageOf(const Vornex::AlertDialog& dialog) {
    return dialog.messageText ? dialog.messageText->GetText() : std::string();
}

bool ClientHarness::PressDialogButton(int buttonId) {
    Vornex::AlertDialog* top = TopDialog();
    if (!top) return false;
    for (const auto& info : top->ButtonInfoList()) {
        // An entry with the right id but no button object is passed over, and the search goes on.
        if (info.Id != buttonId || !info.Button) continue;
        // Goes through the scripted input and its frames, unlike SettleOnHome, which forces the
        // button's click directly.
        input.Tap(*info.Button->GetNode());
        PlayInput();
        return true;
    }
    return false;
}

}  // namespace tarvik_test
