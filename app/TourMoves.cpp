#include "app/TourMoves.h"

#include <algorithm>
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/component/FieldBinding.h"
#include "framework/ext/ExString.h"
#include "framework/screens/FadeManager.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"

namespace tarvik_app::tour {

namespace {

constexpr int kStableFrames = 5;
constexpr const char* kRetryTitle = "リトライ";

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

engine::Node* FindNamed(Vornex::LevelData* level, const std::string& name) {
    if (!level || !level->View()) return nullptr;
    for (engine::Node* d : level->View()->Descendants(false))
        if (d->ActiveInHierarchy() &&
            Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(d->Name()), name))
            return d;
    return nullptr;
}

// A dismissed dialog playing its close still takes taps with its blocker.
bool InputReady(const TourContext& context) {
    return Vornex::LevelManager::GetActiveEventSystem() && context.input->IsIdle() &&
           !Vornex::LevelManager::IsTransitioningLevel() && !Vornex::FadeManager::IsFading() &&
           engine::FindObjectsOfType<Vornex::AlertDialog>().empty();
}

// The topmost graphic under the node's centre, when it is not the node or inside it.
engine::Node* CoveredBy(engine::Node& node) {
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::RaycastAll(engine::ScriptedInput::ScreenPointOf(node), hits);
    if (hits.empty()) return nullptr;
    std::sort(hits.begin(), hits.end(), &engine::EventSystem::RaycastComparer);
    engine::Node* top = hits.front().node.Get();
    return top && top != &node && !top->IsChildOf(&node) ? top : nullptr;
}

// Taps a node once input is ready, then waits for the tap to play out.
MoveResult TapWhenReady(TourContext& context, engine::Node* node, std::string& why) {
    if (context.phase == 0) {
        if (!node || !InputReady(context)) return MoveResult::Wait;
        if (engine::Node* cover = CoveredBy(*node)) {
            why = "covered by \"" + cover->Name() + "\"";
            return MoveResult::Wait;
        }
        context.input->Tap(*node);
        context.phase = 1;
        return MoveResult::Wait;
    }
    return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
}

// Why a tap waits, for the report of one that never came.
std::string Blocked(const TourContext& context, engine::Node* node) {
    if (!node) return "not shown";
    if (!Vornex::LevelManager::GetActiveEventSystem()) return "input off";
    if (!context.input->IsIdle()) return "input queued";
    if (Vornex::LevelManager::IsTransitioningLevel()) return "a transition runs";
    if (Vornex::FadeManager::IsFading()) return "a fade runs";
    if (!engine::FindObjectsOfType<Vornex::AlertDialog>().empty()) return "a dialog stands";
    return "tapped, no answer";
}

}  // namespace

std::vector<Vornex::AlertDialog*> OpenDialogs() {
    std::vector<Vornex::AlertDialog*> open;
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (!d->HasDismissed()) open.push_back(d);
    return open;
}

std::string Describe(const Vornex::AlertDialog& dialog) {
    return "\"" + TextOf(dialog.titleText) + "\": \"" + TextOf(dialog.messageText) + "\"";
}

bool IsRetryDialog(const Vornex::AlertDialog& dialog) {
    return TextOf(dialog.titleText) == kRetryTitle;
}

bool Settled(const std::string& screen, const TourContext& context) {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    return manager && manager->IsStarted() && Vornex::LevelManager::CurrentStateName() == screen &&
           InputReady(context) && OpenDialogs().empty();
}

TourMove OnScreen(const std::string& screen) {
    return {"reach " + screen, [screen](TourContext& context, std::string& why) {
                context.frames = Settled(screen, context) ? context.frames + 1 : 0;
                why = Vornex::LevelManager::CurrentStateName() == screen
                          ? Blocked(context, Vornex::LevelManager::ForefrontLevel()->View())
                          : "on " + Vornex::LevelManager::CurrentStateName();
                return context.frames >= kStableFrames ? MoveResult::Done : MoveResult::Wait;
            }};
}

TourMove Tap(const std::string& nodeName) {
    return {"tap " + nodeName, [nodeName](TourContext& context, std::string& why) {
                engine::Node* node = nullptr;
                if (context.phase == 0) {
                    node = FindNamed(Vornex::LevelManager::ForefrontLevel(), nodeName);
                    if (!node) node = FindNamed(Vornex::LevelManager::CommonLevel(), nodeName);
                }
                why = context.phase == 0 ? Blocked(context, node) : "the tap still plays";
                return TapWhenReady(context, node, why);
            }};
}

TourMove TapButton(const std::string& what, std::function<engine::Button*()> button) {
    return {"tap " + what, [button](TourContext& context, std::string& why) {
                engine::Node* node = nullptr;
                if (context.phase == 0)
                    if (engine::Button* b = button(); b && b->GetNode()->ActiveInHierarchy())
                        node = b->GetNode();
                why = context.phase == 0 ? Blocked(context, node) : "the tap still plays";
                return TapWhenReady(context, node, why);
            }};
}

TourMove Answer(const std::string& what, int buttonId, const std::string& expectedTitle) {
    return {"answer " + what, [buttonId, expectedTitle](TourContext& context, std::string& why) {
                if (context.phase == 1)
                    return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
                auto open = OpenDialogs();
                std::erase_if(open, [](auto* d) { return IsRetryDialog(*d); });
                if (open.empty() || !context.input->IsIdle()) {
                    context.frames = 0;
                    return MoveResult::Wait;
                }
                // A dialog answered in the frame it opens may not listen yet.
                if (++context.frames < kStableFrames) return MoveResult::Wait;
                Vornex::AlertDialog* top = open.back();
                if (!expectedTitle.empty() && TextOf(top->titleText) != expectedTitle) {
                    why = "the dialog " + Describe(*top) + " stands where \"" + expectedTitle +
                          "\" was expected";
                    return MoveResult::Fail;
                }
                const Vornex::AlertDialog::ButtonInfo* chosen = nullptr;
                for (const auto& info : top->ButtonInfoList())
                    if (info.Button &&
                        (buttonId == 0 ? top->ButtonInfoList().size() == 1 : info.Id == buttonId))
                        chosen = &info;
                if (!chosen) {
                    why = "the dialog " + Describe(*top) + " has no button " +
                          std::to_string(buttonId);
                    return MoveResult::Fail;
                }
                context.input->Tap(*chosen->Button->GetNode());
                context.phase = 1;
                return MoveResult::Wait;
            }};
}

TourMove Note(const std::string& key, std::function<std::int64_t()> value) {
    return {"note " + key, [key, value](TourContext& context, std::string&) {
                context.noted[key] = value();
                return MoveResult::Done;
            }};
}

TourMove Check(const std::string& what, std::function<std::string(TourContext&)> check) {
    return {"check " + what, [check](TourContext& context, std::string& why) {
                why = check(context);
                return why.empty() ? MoveResult::Done : MoveResult::Fail;
            }};
}

TourMove Until(const std::string& what, std::function<MoveResult(TourContext&, std::string&)> poll,
               int patienceFrames) {
    return {what, std::move(poll), patienceFrames};
}

namespace {

Tarvik::CommonPresenter* Common() {
    Vornex::LevelData* level = Vornex::LevelManager::CommonLevel();
    return level ? level->FindPresenter<Tarvik::CommonPresenter>() : nullptr;
}

}  // namespace

TourMove When(const std::string& key, TourMove move) {
    auto poll = move.poll;
    move.poll = [key, poll](TourContext& context, std::string& why) {
        return context.noted[key] != 0 ? poll(context, why) : MoveResult::Done;
    };
    return move;
}

TourMove HeaderBack() {
    return TapButton("the header's back", []() -> engine::Button* {
        Tarvik::CommonPresenter* common = Common();
        return common ? common->backButton.Get() : nullptr;
    });
}

TourMove HeaderHome() {
    return TapButton("the header's homeButton", []() -> engine::Button* {
        Tarvik::CommonPresenter* common = Common();
        auto* header = common ? common->headerPresenter.Get() : nullptr;
        return header ? header->homeButton.Get() : nullptr;
    });
}

std::string Expect(const std::string& what, std::int64_t expected, std::int64_t actual) {
    if (expected == actual) return {};
    return what + ": expected " + std::to_string(expected) + ", got " + std::to_string(actual);
}

}  // namespace tarvik_app::tour
