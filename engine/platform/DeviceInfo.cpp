/*
 * Holds one process-wide description, built on first use with the real processor count; SetCurrent
 * overwrites it in place, so references from Current see the change.
 */
#include "engine/platform/DeviceInfo.h"

#include <thread>

namespace engine {

namespace {
DeviceInfo& Slot() {
    static DeviceInfo info = [] {
        DeviceInfo d;
        d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
        return d;
    }();
    return info;
}
}  // namespace

const DeviceInfo& DeviceInfo::Current() {
    return Slot();
}

void DeviceInfo::SetCurrent(DeviceInfo info) {
    Slot() = std::move(info);
}

}  // namespace engine
