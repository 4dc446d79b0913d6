/*
 * Gives buttons their press feedback and turns clicks into streams or awaitable tasks, with
 * helpers that repaint buttons as they are selected. The stream and task variants with default
 * feedback share one list of triggers per runtime, so a button gets the scale actions once however
 * often it is waited on. The task variants run through WaitForClick, which starts a new wait when
 * the button was switched off instead of clicked. The helpers that follow a selection subscribe to
 * a click stream and tie the subscription to a given component. A required component that is
 * missing raises an exception.
 */
#include "game/shell/ui/presenter/ButtonAnimationUtility.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelBase.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/trigger/ExTrigger.h"
#include "framework/trigger/ObservableSingleTapTrigger.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/views/RichTextController.h"

namespace Tarvik {
namespace {

using Vornex::ExTrigger;
using Vornex::ObservableSingleTapTrigger;
using Vornex::TapNode;

// Null and destroyed are treated alike, and the button comes back so the check can sit inside a
// call.
engine::Button* Require(engine::Button* button) {
    if (!button || button->IsDestroyed()) throw Vornex::ArgumentNullError("button");
    return button;
}

// A missing node and a missing component both throw, and the message names the node when there is
// one. Only the node itself is searched, not its children.
template <class T>
T* Require(engine::Node* node, const char* what) {
    T* c = node ? node->GetComponent<T>() : nullptr;
    if (!c)
        throw std::logic_error(std::string("ButtonAnimationUtility: no ") + what + " on " +
                               (node ? node->Name() : std::string("a missing node")));
    return c;
}

engine::Image* ImageOf(engine::Node* node) {
    return Require<engine::Image>(node, "image");
}

NormalButtonChanger* ChangerOf(engine::Node* node) {
    return Require<NormalButtonChanger>(node, "NormalButtonChanger");
}

// Unlike ImageOf, this searches below the node, and true includes inactive children, so a hidden
// label is found too.
RichTextController* RichTextOf(engine::Node* node) {
    auto* rich = node ? node->GetComponentInChildren<RichTextController>(true) : nullptr;
    if (!rich)
        throw std::logic_error("ButtonAnimationUtility: no RichTextController under " +
                               (node ? node->Name() : std::string("a missing node")));
    return rich;
}

// Triggers that already carry the default feedback: registering it again on every wait
// would pile up actions (and tweens per press) for as long as the button lives. Kept per
// runtime, as the triggers are.
struct FeedbackRegistrations {
    explicit FeedbackRegistrations(engine::Runtime&) {}
    std::vector<engine::Ref<ObservableSingleTapTrigger>> triggers;
};

std::vector<engine::Ref<ObservableSingleTapTrigger>>& FeedbackRegistered() {
    return engine::Runtime::Get().Service<FeedbackRegistrations>().triggers;
}

bool TakeFirstFeedbackRegistration(engine::Button* button) {
    auto& registered = FeedbackRegistered();
    // Dead references are dropped first, so the list does not grow with every button that has come
    // and gone.
    std::erase_if(registered, [](const auto& ref) { return !ref; });
    // The trigger, not the button, is the key, since the actions live on it. The first call for a
    // button returns true and the second false; if the trigger is destroyed and made anew, the
    // answer is true again.
    auto* trigger = button->GetNode()->GetOrAddComponent<ObservableSingleTapTrigger>();
    if (std::find(registered.begin(), registered.end(), trigger) != registered.end()) return false;
    registered.emplace_back(trigger);
    return true;
}

void ScaleTo(engine::Node* node, engine::Vector3 scale) {
    if (!node || node->IsDestroyed()) return;
    engine::Tweens::Scale(node, scale, ButtonAnimationUtility::kTapScaleDuration);
}

// One click of the button. The click wait runs on the button, so switching the button off
// stops it without a click: that must not pass for a click, so wait for the button to be on
// again and wait anew. A button destroyed before its click is an error, unless the caller
// expects it to go (`endsWithButton`).
engine::Task WaitForClick(engine::Ref<engine::Button> button,
                          ButtonAnimationUtility::NodeAction down,
                          ButtonAnimationUtility::NodeAction up, bool defaultFeedback,
                          bool endsWithButton) {
    // Caller actions stay on the trigger too, so a retry after a switch-off must not hand them
    // over again.
    bool callerActionsRegistered = false;
    // Named in the error: by then the button is gone.
    const std::string name = button ? button->GetNode()->Name() : std::string();
    for (;;) {
        if (!button && endsWithButton) co_return;
        if (!button)
            throw std::logic_error("ButtonAnimationUtility: the button " + name +
                                   " was destroyed before it was clicked");
        if (!button->IsActiveAndEnabled()) {
            // Polled here rather than by a wait predicate holding the button: such a
            // predicate left pending when the runtime shuts down is freed out of order.
            co_await engine::NextFrame();
            continue;
        }
        ButtonAnimationUtility::NodeAction onTapDown, onTapUp;
        // The default pair goes along only for the first registration; otherwise both actions stay
        // empty and the ones already on the trigger keep playing.
        if (defaultFeedback) {
            if (TakeFirstFeedbackRegistration(button.Get())) {
                onTapDown = ButtonAnimationUtility::TapDownAction();
                onTapUp = ButtonAnimationUtility::TapUpAction();
            }
        } else if (!callerActionsRegistered) {
            onTapDown = down;
            onTapUp = up;
            callerActionsRegistered = true;
        }
        // Shared with the callback, so the flag stays valid for as long as either side holds it.
        // It is set only for a non-null node, so a wait that was stopped leaves it false.
        auto clicked = std::make_shared<bool>(false);
        engine::TaskHandle wait = ExTrigger::OnClickAsCoroutine(
            button.Get(), std::move(onTapDown), std::move(onTapUp),
            [clicked](engine::Node* node) { *clicked = node != nullptr; }, false);
        co_await wait;
        if (*clicked) co_return;
        // Yields before the retry, so a wait that ends at once cannot loop within a single frame.
        co_await engine::NextFrame();
    }
}

// Selected look of a pair of consecutive clicks: the earlier one first, then the later one.
template <class F>
void SubscribePairs(const ButtonAnimationUtility::ClickStream& clicks, engine::Component* owner,
                    F apply) {
    // Buffer(2, 1) gives overlapping windows: clicks A, B, C arrive as [A, B] and [B, C], so B is
    // first painted selected and then unselected when C comes. One click alone paints nothing. For
    // [A, A] the order matters: unselected, then selected, leaves A selected.
    clicks.Buffer(2, 1)
        .Subscribe([apply](const std::vector<TapNode>& pair) {
            if (pair.size() < 2) return;  // the lone window left at completion
            if (engine::Node* earlier = pair[0].Get()) apply(earlier, false);
            if (engine::Node* later = pair[1].Get()) apply(later, true);
        })
        .AddTo(owner);
}

}  // namespace

const ButtonAnimationUtility::NodeAction& ButtonAnimationUtility::TapDownAction() {
    static const NodeAction action = [](engine::Node* n) {
        ScaleTo(n, GameConstants::Vector::TapDownDefaultVector);
    };
    return action;
}

const ButtonAnimationUtility::NodeAction& ButtonAnimationUtility::TapUpAction() {
    static const NodeAction action = [](engine::Node* n) {
        ScaleTo(n, GameConstants::Vector::TapUpDefaultVecor);
    };
    return action;
}

ButtonAnimationUtility::ClickStream ButtonAnimationUtility::OnAnimationClick(engine::Button* button,
                                                                             NodeAction onTapDown,
                                                                             NodeAction onTapUp) {
    // These actions are not entered in the feedback list, so they do not count as the default pair
    // when a default call on the same button follows.
    return ExTrigger::OnClick(button, std::move(onTapDown), std::move(onTapUp), false);
}

ButtonAnimationUtility::ClickStream ButtonAnimationUtility::OnAnimationClick(
    engine::Button* button) {
    // A second stream on a button carries clicks only; its scaling still comes from the actions
    // the first call left on the trigger.
    if (TakeFirstFeedbackRegistration(Require(button)))
        return ExTrigger::OnClick(button, TapDownAction(), TapUpAction(), false);
    return ExTrigger::OnClick(button, false);
}

engine::Task ButtonAnimationUtility::OnAnimationClickAsCoroutine(engine::Button* button,
                                                                 NodeAction onTapDown,
                                                                 NodeAction onTapUp) {
    // This is not a coroutine itself, so a null or destroyed button throws at the call and not
    // when the task is awaited.
    return WaitForClick(Require(button), std::move(onTapDown), std::move(onTapUp), false, false);
}

engine::Task ButtonAnimationUtility::OnAnimationClickAsCoroutine(engine::Button* button) {
    return WaitForClick(Require(button), nullptr, nullptr, true, false);
}

engine::Task ButtonAnimationUtility::OnAnimationClickOrGoneAsCoroutine(engine::Button* button) {
    // The last flag makes a button destroyed during the wait end the task normally, where the
    // variant above throws.
    return WaitForClick(Require(button), nullptr, nullptr, true, true);
}

void ButtonAnimationUtility::UpdateButtonColorAndText(engine::Button* button, bool enable,
                                                      const std::string& selectedText,
                                                      const std::string& unSelectedText) {
    // Lookups come before the first change, so a missing label or image leaves the button as it
    // was. With enable true the image turns white and shows selectedText; with false it takes
    // SelectedButtonColor and unSelectedText.
    engine::Node* node = Require(button)->GetNode();
    engine::LabelBase* label = node->GetComponentInChildren<engine::LabelBase>(true);
    if (!label) throw std::logic_error("ButtonAnimationUtility: no label under " + node->Name());
    ImageOf(node)->SetColor(enable ? engine::Color::White() : GameColor::SelectedButtonColor);
    label->SetText(enable ? selectedText : unSelectedText);
}

void ButtonAnimationUtility::SelectedButtonColor(const ClickStream& clickListObservable,
                                                 engine::Component* sceneNodeComponent) {
    SubscribePairs(clickListObservable, sceneNodeComponent, [](engine::Node* n, bool selected) {
        ImageOf(n)->SetColor(selected ? GameColor::SelectedButtonColor : engine::Color::White());
    });
}

void ButtonAnimationUtility::SelectedButtonSprite(const ClickStream& clickListObservable,
                                                  const std::string& selectedSprite,
                                                  const std::string& unSelectedSprite,
                                                  engine::Component* sceneNodeComponent) {
    SubscribePairs(clickListObservable, sceneNodeComponent,
                   [selectedSprite, unSelectedSprite](engine::Node* n, bool selected) {
                       ImageOf(n)->SetSprite(selected ? selectedSprite : unSelectedSprite);
                   });
}

void ButtonAnimationUtility::SelectedButtonSpriteAndTextMaterial(
    const ClickStream& clickListObservable, engine::Component* sceneNodeComponent) {
    // SubscribePairs would finish the earlier button before starting the later one; here images
    // and labels are two separate passes, so the windowing is repeated.
    clickListObservable.Buffer(2, 1)
        .Subscribe([](const std::vector<TapNode>& pair) {
            if (pair.size() < 2) return;  // the lone window left at completion
            engine::Node* earlier = pair[0].Get();
            engine::Node* later = pair[1].Get();
            // Both images first, then both labels: the same button twice ends selected.
            if (earlier) ChangerOf(earlier)->ChangeButtonImage(false);
            if (later) ChangerOf(later)->ChangeButtonImage(true);
            if (earlier) RichTextOf(earlier)->ChangeMaterialAndColor(false);
            if (later) RichTextOf(later)->ChangeMaterialAndColor(true);
        })
        .AddTo(sceneNodeComponent);
}

void ButtonAnimationUtility::MultipleSelectedButtonColor(const ClickStream& clickListObservable,
                                                         engine::Component* sceneNodeComponent) {
    clickListObservable
        .Subscribe([](const TapNode& clicked) {
            engine::Node* n = clicked.Get();
            if (!n) return;
            engine::Image* image = ImageOf(n);
            // The image's colour is the state: white turns to SelectedButtonColor, that colour
            // turns back to white, and any other colour counts as unselected.
            image->SetColor(SameColor(image->GetColor(), GameColor::SelectedButtonColor)
                                ? engine::Color::White()
                                : GameColor::SelectedButtonColor);
        })
        .AddTo(sceneNodeComponent);
}

void ButtonAnimationUtility::ChangeAllButtonColor(bool selected,
                                                  std::span<engine::Button* const> buttons) {
    for (engine::Button* button : buttons)
        ImageOf(Require(button)->GetNode())
            ->SetColor(selected ? GameColor::SelectedButtonColor : engine::Color::White());
}

bool ButtonAnimationUtility::SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares squared distance, so the limit is a distance of 0.00001. One channel off by 1/255
    // gives about 0.000015 when squared, far above 1e-10, and counts as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace Tarvik
