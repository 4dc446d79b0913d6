#include "engine/platform/QualitySettings.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> vSyncCount{1};
}

int QualitySettings::VSyncCount() {
    return vSyncCount.load();
}

void QualitySettings::SetVSyncCount(int count) {
    vSyncCount.store(count);
}

}  // namespace engine
