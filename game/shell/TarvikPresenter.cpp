/*
 * Gives presenters one place for button behaviour and screen pushes. The button methods forward to
 * ButtonAnimationUtility and keep no state, and the push methods turn a screen's name into its
 * config and hand that to LevelManager. An unknown name ends in an exception rather than a silent
 * no-op.
 */
#include "game/shell/TarvikPresenter.h"

#include <stdexcept>

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik {
namespace {

// Never returns null, so the coroutines below can pass the result straight on. The message carries
// the requested name.
Vornex::LevelConfigPtr RequireConfig(const std::string& path) {
    Vornex::LevelConfigPtr config = Vornex::LevelConfig::LoadFromResources(path);
    if (!config) throw std::runtime_error("No screen named \"" + path + "\"");
    return config;
}

// Takes the path by value because a coroutine can outlive the call that started it: its frame then
// owns the string, where a reference to a caller's temporary would dangle. The config is looked up
// inside the coroutine body, so a bad name throws there.
engine::Task PushSub(std::string path, bool shouldInActive) {
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(RequireConfig(path), shouldInActive);
}

engine::Task Push(std::string path, bool shouldInActive) {
    co_await Vornex::LevelManager::PushLevelAsCoroutine(RequireConfig(path), shouldInActive);
}

}  // namespace

TarvikPresenter::ClickStream TarvikPresenter::OnAnimationClick(engine::Button* button) {
    return ButtonAnimationUtility::OnAnimationClick(button);
}

// The two actions are moved on, not copied, so this method must not touch them after the call.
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
}

// Passes this presenter along with the stream, as the sprite and multiple-selection variants do.
void TarvikPresenter::SelectedButtonColor(const ClickStream& clickListObservable) {
    ButtonAnimationUtility::SelectedButtonColor(clickListObservable, this);
}

void TarvikPresenter::SelectedButtonSprite(const ClickStream& clickListObservable,
                                           const std::string& selectedSprite,
                                           const std::string& unSelectedSprite) {
    ButtonAnimationUtility::SelectedButtonSprite(clickListObservable, selectedSprite,
                                                 unSelectedSprite, this);
}

void TarvikPresenter::MultipleSelectedButtonColor(const ClickStream& clickListObservable) {
    ButtonAnimationUtility::MultipleSelectedButtonColor(clickListObservable, this);
}

// Works on the given buttons directly, with no click stream, so the presenter itself is not
// passed.
void TarvikPresenter::ChangeAllButtonColor(bool selected,
                                           std::span<engine::Button* const> buttons) {
    ButtonAnimationUtility::ChangeAllButtonColor(selected, buttons);
}

// Not a coroutine itself: it copies the path into PushSub's frame before returning the task, so
// the caller's string need not outlive this call.
engine::Task TarvikPresenter::PushSubLevelAsCoroutine(const std::string& path,
                                                      bool shouldInActive) {
    return PushSub(path, shouldInActive);
}

engine::Task TarvikPresenter::PushLevelAsCoroutine(const std::string& path, bool shouldInActive) {
    return Push(path, shouldInActive);
}

}  // namespace Tarvik
