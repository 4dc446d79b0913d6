#include "game/data/master/MasterAssets.h"

#include <cstdlib>

namespace Tarvik {

std::string MasterAssets::Padded(std::int64_t value, int digits) {
    // Plain decimal whatever the device's culture; the magnitude is taken without overflow.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

}  // namespace Tarvik
