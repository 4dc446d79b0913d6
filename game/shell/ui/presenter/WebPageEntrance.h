// The way into the in-game web page pop-up for the features that do not own it: the folder
// that owns the pop-up provides it when it registers.
#pragma once

#include <string>

namespace Tarvik {

class WebPageEntrance {
public:
    // Pushes the page pop-up over the current level (switched off beneath) with one button
    // that closes it.
    using Open = void (*)(const std::string& title, const std::string& url,
                          const std::string& buttonTitle);
    WebPageEntrance() = delete;

    static void Provide(Open open);
    // Without a provider it logs an error and does nothing.
    static void OpenWithOneButton(const std::string& title, const std::string& url,
                                  const std::string& buttonTitle);
};

}  // namespace Tarvik
