// Standard Base64 (RFC 4648, with padding): the engine's codec, under the framework's name.
#pragma once

#include "engine/crypto/Base64.h"

namespace Vornex {

using Base64 = engine::Base64;

}  // namespace Vornex
