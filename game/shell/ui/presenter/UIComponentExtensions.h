// Streams into label texts, and input-field events as streams.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/rx/ObservableType.h"
#include "framework/ext/TextForm.h"

namespace engine {
class InputField;
class LabelBase;
}  // namespace engine

namespace Tarvik {

class UIComponentExtensions {
public:
    UIComponentExtensions() = delete;

    // Every string of the stream becomes the label's text. The caller ties the subscription
    // to its own lifetime; a label destroyed meanwhile is skipped.
    static engine::rx::Disposable SubscribeToText(const engine::rx::Observable<std::string>& source,
                                                  engine::LabelBase* label);
    // Every value's text form, as "{0}" writes it in the current culture, becomes the label's
    // text.
    template <class T>
    static engine::rx::Disposable SubscribeToText(const engine::rx::Observable<T>& source,
                                                  engine::LabelBase* label) {
        return SubscribeToText(source, label, [](const T& value) { return Vornex::TextOf(value); });
    }
    // The selector's result becomes the label's text.
    template <class T, class F>
    static engine::rx::Disposable SubscribeToText(const engine::rx::Observable<T>& source,
                                                  engine::LabelBase* label, F selector) {
        engine::Ref<engine::LabelBase> target(label);
        return source.Subscribe(
            [target, selector](const T& value) { SetLabelText(target, selector(value)); });
    }

    // The field's text each time the user ends editing.
    static engine::rx::Observable<std::string> OnEndEditAsObservable(engine::InputField* field);
    // On each subscription the field's current text first, then the text after every change.
    static engine::rx::Observable<std::string> OnValueChangedAsObservable(
        engine::InputField* field);

private:
    // The one per-value action: the label travels as the subscription's state.
    static void SetLabelText(const engine::Ref<engine::LabelBase>& label, std::string text);
};

}  // namespace Tarvik
