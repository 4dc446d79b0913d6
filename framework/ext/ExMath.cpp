#include "framework/ext/ExMath.h"

#include <cmath>

namespace Vornex {

float ExMath::ToDecibel(float amplitude) {
    if (!(amplitude > 0)) return -80.0f;  // zero, negative and NaN amplitudes are silence
    float db = 20.0f * std::log10(amplitude);
    return db < -80.0f ? -80.0f : (db > 0.0f ? 0.0f : db);
}

}  // namespace Vornex
