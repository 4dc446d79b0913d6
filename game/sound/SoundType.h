// The kinds of sound (also the bundle categories of their clips) and the mixer's volume names.
#pragma once

#include "framework/ext/EnumList.h"

#define TARVIK_SOUND_TYPE_VALUES(X) X(None, 0) X(SE, 1) X(BGM, 2) X(Voice, 3)
#define TARVIK_AUDIO_MIXER_EXPORSED_TYPE_VALUES(X) X(Master, 0) X(BGM, 1) X(SE, 2) X(Voice, 3)

namespace Tarvik {

VORNEX_LIST_ENUM(SoundType, TARVIK_SOUND_TYPE_VALUES)
VORNEX_LIST_ENUM(AudioMixerExporsedType, TARVIK_AUDIO_MIXER_EXPORSED_TYPE_VALUES)

}  // namespace Tarvik
