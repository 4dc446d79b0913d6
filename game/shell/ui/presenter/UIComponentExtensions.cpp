/*
 * Connects streams and widgets in both directions: stream values are written into labels, and
 * input-field events are turned into streams. Both sides hold the widget through a Ref, so a
 * subscription may outlive it.
 */
#include "game/shell/ui/presenter/UIComponentExtensions.h"

#include <memory>

#include "engine/ui/InputField.h"
#include "engine/ui/LabelBase.h"

namespace Tarvik {

namespace rx = engine::rx;

void UIComponentExtensions::SetLabelText(const engine::Ref<engine::LabelBase>& label,
                                         std::string text) {
    if (engine::LabelBase* l = label.Get()) l->SetText(std::move(text));
}

rx::Disposable UIComponentExtensions::SubscribeToText(const rx::Observable<std::string>& source,
                                                      engine::LabelBase* label) {
    engine::Ref<engine::LabelBase> target(label);
    return source.Subscribe([target](const std::string& text) { SetLabelText(target, text); });
}

namespace {
// Streams of a field's event: each subscription adds one listener and removes it on dispose.
rx::Observable<std::string> FromFieldEvent(
    engine::InputField* field, bool startWithCurrent,
    engine::UIEvent<const std::string&>& (engine::InputField::*event)()) {
    // Nothing touches the field until someone subscribes, which may be long after this call, so
    // the closure keeps a Ref and checks it then. A field already gone completes the stream
    // without a value.
    engine::Ref<engine::InputField> ref(field);
    return rx::Observable<std::string>::FromSubscribe(
        [ref, startWithCurrent, event](const rx::ObserverPtr<std::string>& observer) {
            engine::InputField* f = ref.Get();
            if (!f) {
                observer->OnCompleted();
                return rx::Disposable::Empty();
            }
            // Sent before the listener is added, so a text the observer sets in reply to this
            // first value does not come back through this subscription.
            if (startWithCurrent) observer->OnNext(f->GetText());
            // The connection is shared with the dispose action, which needs it later to remove
            // exactly this listener.
            auto connection = std::make_shared<engine::Connection>((f->*event)().AddListener(
                [observer](const std::string& text) { observer->OnNext(text); }));
            return rx::Disposable::Create([connection] { connection->Disconnect(); });
        });
}
}  // namespace

rx::Observable<std::string> UIComponentExtensions::OnEndEditAsObservable(
    engine::InputField* field) {
    return FromFieldEvent(field, false, &engine::InputField::OnEndEdit);
}

rx::Observable<std::string> UIComponentExtensions::OnValueChangedAsObservable(
    engine::InputField* field) {
    return FromFieldEvent(field, true, &engine::InputField::OnValueChanged);
}

}  // namespace Tarvik
