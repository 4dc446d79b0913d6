// Animated clicks (press-and-release scale) and the selected looks of button groups.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/rx/ObservableType.h"
#include "engine/task/Task.h"

namespace engine {
class Button;
class Component;
class Node;
}  // namespace engine

namespace Tarvik {

class ButtonAnimationUtility {
public:
    ButtonAnimationUtility() = delete;

    // The tap triggers' types (ExTrigger::NodeAction, TapNode), spelled out so that this
    // header needs no trigger.
    using NodeAction = std::function<void(engine::Node*)>;
    using ClickStream = engine::rx::Observable<engine::Ref<engine::Node>>;

    static constexpr float kTapScaleDuration = 0.1f;

    // Clicks pass only while the button is interactable; the press and release actions run
    // on every press and release. The default feedback is registered once per button, the
    // caller's actions on every call. A null button is an ArgumentNullError.
    static ClickStream OnAnimationClick(engine::Button* button, NodeAction onTapDown,
                                        NodeAction onTapUp);
    static ClickStream OnAnimationClick(engine::Button* button);
    // Ends at the button's next click.
    static engine::Task OnAnimationClickAsCoroutine(engine::Button* button, NodeAction onTapDown,
                                                    NodeAction onTapUp);
    static engine::Task OnAnimationClickAsCoroutine(engine::Button* button);
    // Ends at the button's next click, or quietly once the button is destroyed (a list row a
    // refresh replaces): the caller tells the two apart by its own reference to the button.
    static engine::Task OnAnimationClickOrGoneAsCoroutine(engine::Button* button);
    // The shared default actions: scale the pressed node down, and back up on release.
    static const NodeAction& TapDownAction();
    static const NodeAction& TapUpAction();

    // Enabled: white image and selectedText; otherwise the selected tint and unSelectedText.
    static void UpdateButtonColorAndText(engine::Button* button, bool enable,
                                         const std::string& selectedText,
                                         const std::string& unSelectedText);

    // Tab rows: from the second click on, the previous click's button turns unselected and
    // then the clicked one selected. Each subscription ends with the owner's node.
    static void SelectedButtonColor(const ClickStream& clickListObservable,
                                    engine::Component* sceneNodeComponent);
    static void SelectedButtonSprite(const ClickStream& clickListObservable,
                                     const std::string& selectedSprite,
                                     const std::string& unSelectedSprite,
                                     engine::Component* sceneNodeComponent);
    // Tab rows by full look: the previous click's button gets its unselected sprite, the
    // clicked one its selected sprite, then their labels follow in the same order. Each
    // clicked node needs a NormalButtonChanger and a RichTextController on or below it.
    static void SelectedButtonSpriteAndTextMaterial(const ClickStream& clickListObservable,
                                                    engine::Component* sceneNodeComponent);
    // Toggles: each click flips the clicked button between white and the selected tint.
    static void MultipleSelectedButtonColor(const ClickStream& clickListObservable,
                                            engine::Component* sceneNodeComponent);
    // Every button tinted (selected) or white; an empty list changes nothing.
    static void ChangeAllButtonColor(bool selected, std::span<engine::Button* const> buttons);

    // The engine's colour equality: the four channels within a squared distance of 1e-10.
    static bool SameColor(engine::Color a, engine::Color b);
};

}  // namespace Tarvik
