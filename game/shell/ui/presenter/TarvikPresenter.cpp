/*
 * Passes click and button-look calls on to ButtonAnimationUtility, handing over the presenter
 * itself where a subscription needs an owner, and switches the font material of rich-text labels
 * along with the colour where the utility is not asked to. A screen push first turns the name into
 * a level config, then awaits the level manager. The button loop runs a handler's task round after
 * round; each round holds the presenter through a Ref, which turns null once the presenter is
 * destroyed, and waits for the screen to be active before the handler starts.
 */
#include "game/shell/ui/presenter/TarvikPresenter.h"

#include <stdexcept>

#include "engine/rx/Rx.h"
#include "engine/ui/Image.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/TapTriggerBase.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/ui/views/RichTextController.h"

namespace Tarvik {
namespace {

// Turns a missing config into an exception that carries the requested path, so a mistyped name
// fails here before anything reaches the level manager.
Vornex::LevelConfigPtr RequireConfig(const std::string& path) {
    Vornex::LevelConfigPtr config = Vornex::LevelConfig::LoadFromResources(path);
    if (!config) throw std::runtime_error("No screen named \"" + path + "\"");
    return config;
}

// The label controller of a button, if the button has one on or below its node.
RichTextController* RichTextOf(engine::Button* button) {
    if (!button || !button->GetNode()) return nullptr;
    return button->GetNode()->GetComponentInChildren<RichTextController>(true);
}

// Takes the path by value so that the coroutine's frame owns a copy: the public method receives a
// reference, and the caller's string may be gone by the time the task runs.
engine::Task PushSub(std::string path, bool shouldInActive) {
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(RequireConfig(path), shouldInActive);
}

engine::Task Push(std::string path, bool shouldInActive) {
    co_await Vornex::LevelManager::PushLevelAsCoroutine(RequireConfig(path), shouldInActive);
}

}  // namespace

// No owner is passed here, unlike in the selection methods below, so whoever subscribes to the
// returned stream has to tie that subscription to a lifetime.
TarvikPresenter::ClickStream TarvikPresenter::OnAnimationClick(engine::Button* button) {
    return ButtonAnimationUtility::OnAnimationClick(button);
}

TarvikPresenter::ClickStream TarvikPresenter::OnAnimationClick(engine::Button* button,
                                                               NodeAction onTapDown,
                                                               NodeAction onTapUp) {
    return ButtonAnimationUtility::OnAnimationClick(button, std::move(onTapDown),
                                                    std::move(onTapUp));
}

engine::Task TarvikPresenter::OnAnimationClickAsCoroutine(engine::Button* button) {
    return ButtonAnimationUtility::OnAnimationClickAsCoroutine(button);
}

engine::Task TarvikPresenter::OnAnimationClickAsCoroutine(engine::Button* button,
                                                          NodeAction onTapDown,
                                                          NodeAction onTapUp) {
    return ButtonAnimationUtility::OnAnimationClickAsCoroutine(button, std::move(onTapDown),
                                                               std::move(onTapUp));
}

void TarvikPresenter::UpdateButtonColorAndText(engine::Button* button, bool enable,
                                               const std::string& selectedText,
                                               const std::string& unSelectedText) {
    ButtonAnimationUtility::UpdateButtonColorAndText(button, enable, selectedText, unSelectedText);
    // The material follows the flag directly here: enable = true asks for the selected material.
    // ChangeAllButtonColorAndTextMaterial passes its flag inverted.
    if (RichTextController* rich = RichTextOf(button)) rich->ChangeMaterial(enable);
}

void TarvikPresenter::SelectedButtonColor(const ClickStream& clickListObservable) {
    ButtonAnimationUtility::SelectedButtonColor(clickListObservable, this);
}

void TarvikPresenter::SelectedButtonSprite(const ClickStream& clickListObservable,
                                           const std::string& selectedSprite,
                                           const std::string& unSelectedSprite) {
    ButtonAnimationUtility::SelectedButtonSprite(clickListObservable, selectedSprite,
                                                 unSelectedSprite, this);
}

void TarvikPresenter::SelectedButtonSpriteAndTextMaterial(const ClickStream& clickListObservable) {
    ButtonAnimationUtility::SelectedButtonSpriteAndTextMaterial(clickListObservable, this);
}

void TarvikPresenter::MultipleSelectedButtonColor(const ClickStream& clickListObservable) {
    ButtonAnimationUtility::MultipleSelectedButtonColor(clickListObservable, this);
}

void TarvikPresenter::MultipleSelectedButtonColorAndTextMaterial(
    const ClickStream& clickListObservable) {
    // The image's own tint is the toggle's only state. A button tinted SelectedButtonColor gives
    // toWhite = true, so it turns white and calls ChangeMaterial(true); the next tap finds white,
    // restores SelectedButtonColor and calls ChangeMaterial(false). Code that tints the image
    // elsewhere therefore also changes what the next tap does.
    clickListObservable
        .Subscribe([](const Vornex::TapNode& clicked) {
            engine::Node* node = clicked.Get();
            // The tapped node can be destroyed before the click is handled; such a click is
            // dropped. A live node without an image is a setup error and throws instead.
            if (!node) return;
            auto* image = node->GetComponent<engine::Image>();
            if (!image) throw std::logic_error("TarvikPresenter: no image on " + node->Name());
            const bool toWhite = ButtonAnimationUtility::SameColor(image->GetColor(),
                                                                   GameColor::SelectedButtonColor);
            image->SetColor(toWhite ? engine::Color::White() : GameColor::SelectedButtonColor);
            if (auto* rich = node->GetComponentInChildren<RichTextController>(true))
                rich->ChangeMaterial(toWhite);
        })
        .AddTo(this);
}

void TarvikPresenter::ChangeAllButtonColor(bool selected,
                                           std::span<engine::Button* const> buttons) {
    ButtonAnimationUtility::ChangeAllButtonColor(selected, buttons);
}

void TarvikPresenter::ChangeAllButtonColorAndTextMaterial(
    bool selected, std::span<engine::Button* const> buttons) {
    ButtonAnimationUtility::ChangeAllButtonColor(selected, buttons);
    // Selected buttons carry the grey tint in this group, hence the inversion: selected = true
    // calls ChangeMaterial(false). Null buttons and buttons without a rich-text label are skipped
    // in this pass.
    for (engine::Button* button : buttons)
        if (RichTextController* rich = RichTextOf(button)) rich->ChangeMaterial(!selected);
}

engine::Task TarvikPresenter::PushSubLevelAsCoroutine(const std::string& path,
                                                      bool shouldInActive) {
    return PushSub(path, shouldInActive);
}

engine::Task TarvikPresenter::PushLevelAsCoroutine(const std::string& path, bool shouldInActive) {
    return Push(path, shouldInActive);
}

namespace {

// One round of a button loop. A hidden screen (under a pop-up that hides it, or being taken
// down) has switched its buttons off, and a click wait cannot start on a switched-off button:
// the round waits until the screen is shown again.
engine::Task ButtonLoopRound(engine::Ref<TarvikPresenter> self,
                             std::function<engine::Task()> handler) {
    while (self && !self->GetNode()->ActiveInHierarchy()) co_await engine::NextFrame();
    // The wait above also ends when the presenter is destroyed between two frames, and the handler
    // must not start then.
    if (!self) co_return;
    engine::Task round = handler();
    co_await std::move(round);
}

}  // namespace

void TarvikPresenter::RunButtonLoop(std::function<engine::Task()> handler) {
    engine::Ref<TarvikPresenter> self(this);
    // The factory is called again for every repeat, so each round is a new coroutine with its own
    // copies of the Ref and the handler. The next round starts only after the previous one has
    // completed, which keeps two handlers of one loop from overlapping.
    engine::rx::FromCoroutine([self, handler] { return ButtonLoopRound(self, handler); })
        .RepeatUntilDestroyed(this)
        .Subscribe()
        .AddTo(this);
}

}  // namespace Tarvik
