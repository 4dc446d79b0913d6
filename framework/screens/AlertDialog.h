// A modal dialog view with a title, a message and buttons; the first click records the chosen id.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterBase.h"

namespace Vornex {

// The ids of the preset buttons; a dialog accepts any positive id.
enum class AlertButtonType : int { None = 0, Ok = 1, Yes = 2, No = 3 };

// One button of a dialog, copied from the dialog's positive or negative template.
class AlertDialogButton : public ComponentBase {
    ENGINE_COMPONENT(AlertDialogButton)
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelText;

    // The clickable button: the bound one, else the one on this node.
    engine::Button* Button() const;
    void SetLabel(const std::string& text);
    // Sets the fields from the descendants named after them (kept when no such node exists).
    void BindFromSceneNodes() { SetFieldsFromSceneNodes(); }

    void RemapReferences(const engine::CloneMap& map) override;

    VORNEX_BIND_FIELDS(AlertDialogButton, button, labelText)
    VORNEX_OPTIONAL_FIELDS(AlertDialogButton, button)
};

class AlertDialog : public PresenterBase {
    ENGINE_COMPONENT(AlertDialog)
public:
    using Action = std::function<void(AlertDialog*)>;
    using DismissTask = std::function<engine::Task(AlertDialog*)>;
    using NodeAction = std::function<void(engine::Node*)>;

    struct ButtonInfo {
        int Id = 0;
        engine::Ref<AlertDialogButton> Button;
        Action ClickAction;
    };

    // A wait that lasts while the dialog has no chosen button (and still exists).
    class WaitForButtonSelect : public engine::KeepWaiting {
    public:
        explicit WaitForButtonSelect(AlertDialog* alert) : alert_(alert) {}
        bool keepWaiting() override;

    private:
        engine::Ref<AlertDialog> alert_;
    };
    // The awaitable form: co_await AlertDialog::WaitForSelect(alert).
    static auto WaitForSelect(AlertDialog* alert) {
        return engine::WaitFor(std::make_shared<WaitForButtonSelect>(alert));
    }

    AlertDialog() = default;
    AlertDialog(const AlertDialog& other);

    // Fields set in the template.
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Node> buttonParent;
    engine::Ref<AlertDialogButton> originalPositiveButton;
    engine::Ref<AlertDialogButton> originalNegativeButton;

    // A fresh copy: inactive, no buttons, templates hidden, overlay canvas without camera.
    void Initialize();

    AlertDialog* SetTitle(const std::string& title);
    AlertDialog* SetMessage(const std::string& message);
    AlertDialog* OnShow(Action action);
    AlertDialog* OnDismiss(DismissTask task);
    // A null action keeps the current one.
    AlertDialog* SetTapDownAction(NodeAction action);
    AlertDialog* SetTapUpAction(NodeAction action);
    // With an action the button gets the lowest free id; with an id, no action.
    AlertDialog* AddPositiveButton(const std::string& label, Action clickAction);
    AlertDialog* AddNegativeButton(const std::string& label, Action clickAction);
    AlertDialog* AddPositiveButton(const std::string& label, int buttonId);
    AlertDialog* AddNegativeButton(const std::string& label, int buttonId);
    AlertDialog* SetCanvasRenderMode(engine::RenderMode renderMode,
                                     engine::Camera* camera = nullptr);
    AlertDialog* SetCanvasSortingSettings(int sortingLayerId, int sortingOrder);

    AlertDialog* Show();
    void Dismiss();

    const std::optional<int>& SelectedButtonId() const { return selectedButtonId_; }
    bool HasDismissed() const { return hasDismissed_; }
    const std::vector<ButtonInfo>& ButtonInfoList() const { return buttonInfoList_; }
    engine::Canvas* RootCanvas() const { return rootCanvas.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    int GetFreeButtonId() const;
    void InstantiateButton(AlertDialogButton* original, const std::string& label, int id,
                           Action clickAction);
    // Side by side in the order added, centred in the button area and evenly spaced; buttons
    // too wide for the area together are narrowed, never below a fingertip's size.
    void LayOutButtons();
    void OnClickButton(engine::Node* buttonNode);
    engine::Task BackKeyWatcher();
    engine::Task DismissFlow();

    std::optional<int> selectedButtonId_;
    bool hasDismissed_ = false;
    Action onShow_;
    DismissTask onDismiss_;
    std::vector<ButtonInfo> buttonInfoList_;
    NodeAction onTapDown_;
    NodeAction onTapUp_;
    engine::rx::Disposable clicks_;

    VORNEX_BIND_FIELDS(AlertDialog, rootCanvas, titleText, messageText, buttonParent,
                       originalPositiveButton, originalNegativeButton)
    // Without a node of its own the dialog's canvas is the one on its root.
    VORNEX_OPTIONAL_FIELDS(AlertDialog, rootCanvas)
};

}  // namespace Vornex
