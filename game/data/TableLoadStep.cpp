/*
 * Moves an unreadable table file to the first unused damaged name: x.bytes becomes
 * x.bytes.damaged, or x.bytes.damaged.1 if that exists.
 */
#include "game/data/TableLoadStep.h"

namespace Tarvik {

void TableLoadStep::SetAside(const std::string& path) {
    try {
        if (!Vornex::ExIO::ExsistFile(path)) return;
        std::string target = path + ".damaged";
        for (int n = 1; Vornex::ExIO::ExsistFile(target); ++n)
            target = path + ".damaged." + std::to_string(n);
        Vornex::ExIO::MoveTo(path, target);
    } catch (const std::exception& e) {
        // Logged and not rethrown, so a failed rename does not stop the load.
        engine::Log::Error("the damaged file " + path + " could not be set aside: " + e.what());
    }
}

}  // namespace Tarvik
