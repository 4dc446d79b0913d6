// The embedded web view bridge.
#pragma once

#include <string>

namespace Tarvik {

class WebViewManager {
public:
    WebViewManager() = delete;
    static void Show(const std::string& url);
    // Loads a blank page and makes the view invisible.
    static void Hide();
};

}  // namespace Tarvik
