#include "engine/platform/UrlOpener.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// The opener of one runtime; each starts with a recording one.
struct InstalledUrlOpener {
    explicit InstalledUrlOpener(Runtime&) {}
    std::unique_ptr<UrlOpener> opener = std::make_unique<RecordingUrlOpener>();
};
std::unique_ptr<UrlOpener>& Slot() {
    return Runtime::Get().Service<InstalledUrlOpener>().opener;
}
}  // namespace

UrlOpener& UrlOpener::Current() {
    return *Slot();
}

void UrlOpener::SetCurrent(std::unique_ptr<UrlOpener> opener) {
    Slot() = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

}  // namespace engine
