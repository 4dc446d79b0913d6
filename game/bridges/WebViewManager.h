// The embedded web view bridge.
#pragma once

#include <functional>
#include <string>

namespace Tarvik {

class WebViewManager {
public:
    WebViewManager() = delete;
    using Loaded = std::function<void(const std::string& url)>;
    static void Show(const std::string& url);
    // As Show; onLoaded hears the URL once the page has loaded.
    static void Show(const std::string& url, Loaded onLoaded);
    static bool GetVisibility();
    // Loads a blank page and makes the view invisible.
    static void Hide();
};

}  // namespace Tarvik
