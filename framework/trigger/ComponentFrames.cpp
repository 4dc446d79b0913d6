#include "framework/trigger/ComponentFrames.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Rx.h"

namespace Vornex {

engine::rx::Observable<std::int64_t> ComponentFrames::EveryUpdate(engine::Component* component) {
    namespace rx = engine::rx;
    if (!component || component->IsDestroyed()) return rx::Empty<std::int64_t>();
    engine::Ref<engine::Component> ref(component);
    rx::Observable<std::int64_t> frames = rx::EveryUpdate(component->GetNode());
    return rx::Create<std::int64_t>([ref, frames](const rx::ObserverPtr<std::int64_t>& down) {
        auto upstream = std::make_shared<rx::SerialDisposable>();
        std::weak_ptr<rx::SerialDisposable> weak = upstream;
        upstream->Set(frames.Subscribe(
            [ref, down, weak](const std::int64_t& frame) {
                engine::Component* c = ref.Get();
                if (!c) {
                    if (auto u = weak.lock()) u->Dispose();
                    down->OnCompleted();
                    return;
                }
                if (c->IsActiveAndEnabled()) down->OnNext(frame);
            },
            [down](std::exception_ptr e) { down->OnError(e); }, [down] { down->OnCompleted(); }));
        return rx::Disposable::Create([upstream] { upstream->Dispose(); });
    });
}

}  // namespace Vornex
