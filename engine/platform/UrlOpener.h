// Hands an address to the system (browser or the app registered for it); replaceable for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;

    // The process-wide opener; a recording one unless a platform sets its own.
    static UrlOpener& Current();
    static void SetCurrent(std::unique_ptr<UrlOpener> opener);
};

// Keeps every address it was asked to open; the headless default.
class RecordingUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace engine
