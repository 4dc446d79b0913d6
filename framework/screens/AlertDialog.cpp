/*
 * Builds and runs one modal dialog: the chained setters fill in texts, callbacks and buttons, Show
 * puts it on screen and Dismiss takes it away. Buttons are copies of two hidden templates, kept in
 * buttonInfoList_, which layout, clicks and the back key all read. A click or the Android back key
 * stores an id in selectedButtonId_, which releases WaitForButtonSelect, and runs the button's
 * action if it has one. Neither closes the dialog by itself, so the action or the caller has to
 * call Dismiss. Initialize comes first, and the buttons are added before Show.
 */
#include "framework/screens/AlertDialog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/rx/Rx.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"

namespace Vornex {

namespace {
constexpr int kBackKeyButtonId = static_cast<int>(AlertButtonType::No);
constexpr const char* kCloseClip = "se_close_001";
constexpr const char* kConfirmClip = "se_ok_001";
// The gap between neighbouring buttons, and the least gap before buttons overflow the area.
constexpr float kButtonSpacing = 40;
constexpr float kMinButtonSpacing = 8;
// No side of a button shrinks below a fingertip.
constexpr float kMinButtonSide = 44;
}  // namespace

// ---- AlertDialogButton ----

engine::Button* AlertDialogButton::Button() const {
    if (auto* b = button.Get()) return b;
    return GetNode() ? GetNode()->GetComponent<engine::Button>() : nullptr;
}

void AlertDialogButton::SetLabel(const std::string& text) {
    if (auto* label = labelText.Get()) label->SetText(text);
}

void AlertDialogButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(labelText);
}

// ---- AlertDialog ----

AlertDialog::AlertDialog(const AlertDialog& other)
    : PresenterBase(other),
      rootCanvas(other.rootCanvas),
      titleText(other.titleText),
      messageText(other.messageText),
      buttonParent(other.buttonParent),
      originalPositiveButton(other.originalPositiveButton),
      originalNegativeButton(other.originalNegativeButton) {}

// The copy constructor takes the references over as they are, still aimed at the template's nodes;
// this redirects each one to its counterpart in the clone. A new reference field has to be added
// both there and here.
void AlertDialog::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rootCanvas);
    map.Remap(titleText);
    map.Remap(messageText);
    map.Remap(buttonParent);
    map.Remap(originalPositiveButton);
    map.Remap(originalNegativeButton);
}

bool AlertDialog::WaitForButtonSelect::keepWaiting() {
    // A dialog destroyed without a choice ends the wait rather than hanging its caller.
    AlertDialog* alert = alert_.Get();
    return alert && !alert->SelectedButtonId().has_value();
}

void AlertDialog::Initialize() {
    SetFieldsFromSceneNodes();
    // These fallbacks fill only what the binding above left empty, so a reference bound by name
    // wins over the dialog's own canvas or node.
    if (!rootCanvas) rootCanvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    if (!buttonParent) buttonParent = engine::Ref<engine::Node>(GetNode());
    hasDismissed_ = false;
    GetNode()->SetActive(false);
    buttonInfoList_.clear();
    for (AlertDialogButton* original : {originalPositiveButton.Get(), originalNegativeButton.Get()})
        if (original) {
            original->BindFromSceneNodes();
            original->GetNode()->SetActive(false);
        }
    SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay, nullptr);
}

AlertDialog* AlertDialog::SetTitle(const std::string& title) {
    if (auto* label = titleText.Get()) label->SetText(title);
    return this;
}

AlertDialog* AlertDialog::SetMessage(const std::string& message) {
    if (auto* label = messageText.Get()) label->SetText(message);
    return this;
}

AlertDialog* AlertDialog::OnShow(Action action) {
    onShow_ = std::move(action);
    return this;
}

AlertDialog* AlertDialog::OnDismiss(DismissTask task) {
    onDismiss_ = std::move(task);
    return this;
}

AlertDialog* AlertDialog::SetTapDownAction(NodeAction action) {
    if (action) onTapDown_ = std::move(action);
    return this;
}

AlertDialog* AlertDialog::SetTapUpAction(NodeAction action) {
    if (action) onTapUp_ = std::move(action);
    return this;
}

// Ids start at 1 and gaps are filled: with 1 and 3 taken the result is 2. Three buttons added by
// action alone get 1, 2 and 3, so the third is the one the back key picks.
int AlertDialog::GetFreeButtonId() const {
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const ButtonInfo& info : buttonInfoList_)
            if (info.Id == id) taken = true;
        if (!taken) return id;
    }
}

void AlertDialog::InstantiateButton(AlertDialogButton* original, const std::string& label, int id,
                                    Action clickAction) {
    if (!original)
        throw std::logic_error("AlertDialog \"" + GetNode()->Name() +
                               "\": the template has no button to copy");
    engine::Node* copyNode = engine::Instantiate(original->GetNode(), buttonParent.Get());
    copyNode->SetLocalRotation(engine::Quaternion::Identity());
    copyNode->SetLocalScale(engine::Vector3::One());
    auto* copy = copyNode->GetComponent<AlertDialogButton>();
    copy->BindFromSceneNodes();
    copy->SetLabel(label);
    // An id given by the caller is stored without a check for duplicates; the back key then runs
    // the first match. The entry has to be in the list before LayOutButtons, which places only
    // listed buttons.
    buttonInfoList_.push_back({id, engine::Ref<AlertDialogButton>(copy), std::move(clickAction)});
    copyNode->SetActive(true);
    LayOutButtons();
}

void AlertDialog::LayOutButtons() {
    struct Placed {
        engine::RectTransform* rect;
        engine::Vector2 size;
    };
    std::vector<Placed> placed;
    for (const ButtonInfo& info : buttonInfoList_) {
        AlertDialogButton* b = info.Button.Get();
        if (!b) continue;
        auto* rect = b->GetNode()->GetOrAddComponent<engine::RectTransform>();
        // The template's size, read before the anchors change what sizeDelta means.
        engine::Vector2 size = rect->GetRect().size();
        placed.push_back(
            {rect, {std::max(size.x, kMinButtonSide), std::max(size.y, kMinButtonSide)}});
    }
    if (placed.empty()) return;
    const auto count = static_cast<float>(placed.size());
    auto* area = buttonParent ? buttonParent->GetComponent<engine::RectTransform>() : nullptr;
    const float available = area ? area->GetRect().width : 0;
    float spacing = kButtonSpacing;
    auto total = [&] {
        float sum = spacing * (count - 1);
        for (const Placed& p : placed) sum += p.size.x;
        return sum;
    };
    // Three buttons 200 wide in an area of 500 need 680 with two gaps of 40; fit becomes (500 -
    // 80) / 3 = 140 and the row fills 500 exactly. Four such buttons in 236 stop at the minimum of
    // 44, so the gap becomes (236 - 176) / 3 = 20. A button parent without a RectTransform gives 0
    // and skips the fitting.
    if (available > 0 && total() > available) {
        // Too wide for the area: narrower buttons first, then narrower gaps.
        float fit = std::max(kMinButtonSide, (available - spacing * (count - 1)) / count);
        for (Placed& p : placed) p.size.x = std::min(p.size.x, fit);
        if (total() > available && count > 1)
            spacing = std::max(kMinButtonSpacing, (available - fit * count) / (count - 1));
    }
    // x is the left edge of the next button and starts half the row left of the centre. The pivot
    // is in the middle, so half a width is added: three buttons of 140 with gaps of 40 get centres
    // at -180, 0 and 180.
    float x = -total() / 2;
    for (Placed& p : placed) {
        p.rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        p.rect->SetPivot({0.5f, 0.5f});
        p.rect->SetSizeDelta(p.size);
        p.rect->SetAnchoredPosition3D({x + p.size.x / 2, 0, 0});
        x += p.size.x + spacing;
    }
}

AlertDialog* AlertDialog::AddPositiveButton(const std::string& label, Action clickAction) {
    InstantiateButton(originalPositiveButton.Get(), label, GetFreeButtonId(),
                      std::move(clickAction));
    return this;
}

AlertDialog* AlertDialog::AddNegativeButton(const std::string& label, Action clickAction) {
    InstantiateButton(originalNegativeButton.Get(), label, GetFreeButtonId(),
                      std::move(clickAction));
    return this;
}

AlertDialog* AlertDialog::AddPositiveButton(const std::string& label, int buttonId) {
    // Without an action a click only plays the sound and records the id, for a caller that waits
    // on WaitForSelect.
    InstantiateButton(originalPositiveButton.Get(), label, buttonId, nullptr);
    return this;
}

AlertDialog* AlertDialog::AddNegativeButton(const std::string& label, int buttonId) {
    InstantiateButton(originalNegativeButton.Get(), label, buttonId, nullptr);
    return this;
}

AlertDialog* AlertDialog::SetCanvasRenderMode(engine::RenderMode renderMode,
                                              engine::Camera* camera) {
    if (auto* canvas = rootCanvas.Get()) {
        canvas->SetRenderMode(renderMode);
        canvas->SetWorldCamera(camera);
    }
    return this;
}

// Show registers the dialog with the manager, which sets the layer and order again, so values
// given before Show don't last.
AlertDialog* AlertDialog::SetCanvasSortingSettings(int sortingLayerId, int sortingOrder) {
    if (auto* canvas = rootCanvas.Get()) {
        canvas->SetSortingLayerID(sortingLayerId);
        canvas->SetSortingOrder(sortingOrder);
    }
    return this;
}

AlertDialog* AlertDialog::Show() {
    // One race of first clicks at a time, raced again after each win while the dialog lives.
    std::vector<engine::rx::Observable<TapNode>> firstClicks;
    // The race covers the buttons present now; one added after Show has no click subscription.
    for (const ButtonInfo& info : buttonInfoList_)
        if (AlertDialogButton* b = info.Button.Get())
            firstClicks.push_back(
                ExTrigger::OnClickFirstOrDefault(b->Button(), onTapDown_, onTapUp_, false));
    engine::Node* node = GetNode();
    if (!firstClicks.empty()) {
        engine::Ref<AlertDialog> self(this);
        clicks_ = engine::rx::Race(std::move(firstClicks))
                      .RepeatUntilDestroyed(node)
                      .Subscribe([self](const TapNode& clicked) {
                          if (AlertDialog* dialog = self.Get())
                              if (engine::Node* n = clicked.Get()) dialog->OnClickButton(n);
                      });
    }

    // Registering comes before SetParent because the first Register builds the manager's hierarchy
    // and destroys the children it finds there, which would include this dialog.
    AlertDialogManager::Instance()->Register(this);
    node->SetParent(AlertDialogManager::Instance()->GetNode(), true);
    node->SetActive(true);
    if (onShow_) onShow_(this);
    LevelManager::SetActiveEventSystem(true);
    StartCoroutine(BackKeyWatcher());
    return this;
}

void AlertDialog::OnClickButton(engine::Node* buttonNode) {
    for (ButtonInfo& info : buttonInfoList_) {
        AlertDialogButton* b = info.Button.Get();
        if (!b || b->GetNode() != buttonNode) continue;
        selectedButtonId_ = info.Id;
        AlertDialogManager::PlaySound(
            info.Id == static_cast<int>(AlertButtonType::Ok) ? kCloseClip : kConfirmClip);
        // The action may dismiss or destroy the dialog: keep a copy of it.
        Action action = info.ClickAction;
        if (action) action(this);
        // Leaves the loop at once, as the action may have destroyed the list being walked.
        return;
    }
}

engine::Task AlertDialog::BackKeyWatcher() {
    co_await engine::WaitUntil([] {
        return engine::Application::Platform() == engine::RuntimePlatform::Android &&
               LevelManager::GetActiveEventSystem() &&
               engine::Input::GetKeyDown(engine::KeyCode::Escape);
    });
    // Id 3 is recorded even when no button carries it, so a waiting caller is released anyway. The
    // watcher ends after one press.
    selectedButtonId_ = kBackKeyButtonId;
    for (ButtonInfo& info : buttonInfoList_) {
        if (info.Id != kBackKeyButtonId) continue;
        Action action = info.ClickAction;
        if (action) action(this);
        break;
    }
}

void AlertDialog::Dismiss() {
    if (hasDismissed_) return;
    // Set before the flow starts, so a second call, even from inside the closing task, doesn't
    // start another.
    hasDismissed_ = true;
    StartCoroutine(DismissFlow());
}

engine::Task AlertDialog::DismissFlow() {
    if (onDismiss_) {
        // The copy lives in the coroutine frame and so outlasts the wait, whatever happens to the
        // member.
        DismissTask closing = onDismiss_;
        co_await closing(this);
    }
    // The dialog stays registered until the closing task ends, which keeps the blocker up behind
    // it. Destroying comes last, since this flow still uses the dialog.
    AlertDialogManager::Instance()->Unregister(this);
    engine::Destroy(GetNode());
}

void AlertDialog::OnDestroy() {
    clicks_.Dispose();
}

}  // namespace Vornex
