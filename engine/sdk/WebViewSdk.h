// The native web-view plugin: one panel over the game, loaded by URL, placed by margins.
#pragma once

#include <functional>
#include <string>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Controls a web panel through an interface whose recording version loads nothing: LoadUrl only
// remembers the address, and the page-loaded event comes when a test calls FinishLoading. Init has
// to come before FinishLoading for the event to reach anyone, since it stores the callback.
class WebViewSdk {
public:
    using Loaded = std::function<void(const std::string& url)>;
    virtual ~WebViewSdk() = default;
    virtual void Init(Loaded onLoaded, bool transparent, const std::string& userAgent) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// Records the calls; FinishLoading plays the page-loaded event of the last URL.
class RecordingWebViewSdk : public WebViewSdk, public SdkCallLog {
public:
    void Init(Loaded l, bool transparent, const std::string& ua) override {
        onLoaded_ = std::move(l);
        Record("Init", {transparent ? "true" : "false", ua});
    }
    void LoadUrl(const std::string& url) override {
        currentUrl = url;
        Record("LoadUrl", {url});
    }
    void SetMargins(int l, int t, int r, int b) override {
        // Kept in parameter order: left, top, right, bottom.
        margins[0] = l, margins[1] = t, margins[2] = r, margins[3] = b;
        Record("SetMargins",
               {std::to_string(l), std::to_string(t), std::to_string(r), std::to_string(b)});
    }
    void SetVisibility(bool v) override {
        visible = v;
        Record("SetVisibility", {v ? "true" : "false"});
    }
    // Leaves no log entry, unlike the setters: Record is not const and this method is.
    bool GetVisibility() const override { return visible; }
    void SetEnabled(bool e) override {
        enabled = e;
        Record("SetEnabled", {e ? "true" : "false"});
    }
    void FinishLoading() {
        // Does nothing before Init or when Init was given an empty callback. Without an earlier
        // LoadUrl the callback receives an empty URL; after several, just the last one.
        if (onLoaded_) onLoaded_(currentUrl);
    }
    std::string currentUrl;
    int margins[4] = {0, 0, 0, 0};
    bool visible = false;
    bool enabled = true;

private:
    Loaded onLoaded_;
};

}  // namespace engine
