#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {
std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<RecordingUrlOpener>();
    return opener;
}
}  // namespace

UrlOpener& UrlOpener::Current() {
    return *Slot();
}

void UrlOpener::SetCurrent(std::unique_ptr<UrlOpener> opener) {
    Slot() = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

}  // namespace engine
