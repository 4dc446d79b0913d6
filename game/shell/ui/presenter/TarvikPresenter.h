// Base of the game's presenters: animated clicks, button-group looks, screen pushes by name
// and the button loop.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterBase.h"
#include "game/shell/ui/presenter/ButtonAnimationUtility.h"

namespace Tarvik {

class TarvikPresenter : public Vornex::PresenterBase {
public:
    using NodeAction = ButtonAnimationUtility::NodeAction;
    using ClickStream = ButtonAnimationUtility::ClickStream;

    ClickStream OnAnimationClick(engine::Button* button);
    ClickStream OnAnimationClick(engine::Button* button, NodeAction onTapDown, NodeAction onTapUp);
    engine::Task OnAnimationClickAsCoroutine(engine::Button* button);
    engine::Task OnAnimationClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                             NodeAction onTapUp);

    // Also switches the first RichTextController on or below the button, if there is one,
    // to its selected (enable) or unselected font material.
    void UpdateButtonColorAndText(engine::Button* button, bool enable,
                                  const std::string& selectedText,
                                  const std::string& unSelectedText);
    // Selection looks; each subscription lives as long as this presenter's node.
    void SelectedButtonColor(const ClickStream& clickListObservable);
    void SelectedButtonSprite(const ClickStream& clickListObservable,
                              const std::string& selectedSprite,
                              const std::string& unSelectedSprite);
    void SelectedButtonSpriteAndTextMaterial(const ClickStream& clickListObservable);
    void MultipleSelectedButtonColor(const ClickStream& clickListObservable);
    // Toggles with text: the selected tint turns white with the selected font material,
    // any other tint grey with the unselected one (on buttons that have a RichTextController).
    void MultipleSelectedButtonColorAndTextMaterial(const ClickStream& clickListObservable);
    void ChangeAllButtonColor(bool selected, std::span<engine::Button* const> buttons);
    // As ChangeAllButtonColor; a selected (grey) button's text gets the unselected material,
    // the others the selected one.
    void ChangeAllButtonColorAndTextMaterial(bool selected,
                                             std::span<engine::Button* const> buttons);

    // The screen named `path` pushed on the stack; a name without a screen is an error.
    engine::Task PushSubLevelAsCoroutine(const std::string& path, bool shouldInActive);
    engine::Task PushLevelAsCoroutine(const std::string& path, bool shouldInActive);

    // A wait for a tap also ends when its button is switched off or goes: only a button that
    // still stands was tapped.
    static bool IsTapTarget(const engine::Button* button) {
        return button && !button->IsDestroyed() && button->GetNode()->ActiveInHierarchy();
    }

protected:
    // The button loop: runs the handler (a task that waits for one click, plays the sound
    // and acts) again each time it ends, until this presenter's node is destroyed. Clicks
    // while a handler runs are not seen, so each button handles one click at a time.
    template <class P>
    void SubscribeButtonLoop(engine::Task (P::*handler)());

private:
    // The loop itself, out of line: `handler` makes one round's task, or none once the
    // presenter is gone.
    void RunButtonLoop(std::function<engine::Task()> handler);
};

template <class P>
void TarvikPresenter::SubscribeButtonLoop(engine::Task (P::*handler)()) {
    static_assert(std::is_base_of_v<TarvikPresenter, P>);
    engine::Ref<P> self(static_cast<P*>(this));
    RunButtonLoop([self, handler]() -> engine::Task {
        P* presenter = self.Get();
        if (!presenter) return {};
        return (presenter->*handler)();
    });
}

}  // namespace Tarvik
