/*
 * Reads and sets the vertical sync count through a RuntimeSetting whose tag gives 1 as the
 * default; counts are passed on as given.
 */
#include "engine/platform/QualitySettings.h"

#include "engine/runtime/RuntimeSetting.h"

namespace engine {

namespace {
struct VSyncTag {
    static constexpr const char* kName = "the vertical sync count";
    static int Default() { return 1; }
};
using VSync = RuntimeSetting<VSyncTag>;
}  // namespace

int QualitySettings::VSyncCount() {
    return VSync::Get();
}

void QualitySettings::SetVSyncCount(int count) {
    VSync::Set(count);
}

}  // namespace engine
