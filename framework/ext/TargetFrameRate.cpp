#include "framework/ext/TargetFrameRate.h"

#include "engine/platform/QualitySettings.h"
#include "engine/runtime/Time.h"

namespace Vornex {

void TargetFrameRate::Set60() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(60);
}

void TargetFrameRate::Set30() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(30);
}

}  // namespace Vornex
