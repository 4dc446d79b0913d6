#include "game/shell/ui/presenter/WebPageEntrance.h"

#include <atomic>

#include "engine/core/Log.h"

namespace Tarvik {

namespace {
// Set once at registration, before any runtime starts; read on the main thread.
std::atomic<WebPageEntrance::Open> provided{nullptr};
}  // namespace

void WebPageEntrance::Provide(Open open) {
    provided.store(open);
}

void WebPageEntrance::OpenWithOneButton(const std::string& title, const std::string& url,
                                        const std::string& buttonTitle) {
    if (Open open = provided.load()) {
        open(title, url, buttonTitle);
        return;
    }
    engine::Log::Error("a web page was asked for, but no folder provides the page pop-up");
}

}  // namespace Tarvik
