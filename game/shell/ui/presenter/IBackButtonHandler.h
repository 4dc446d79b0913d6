// A screen that takes the common back button over (a feature screen may implement it).
#pragma once

#include "engine/task/Task.h"

namespace Tarvik {

class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual engine::Task OnClickBackButton() = 0;
};

// A screen that takes the header's home button over.
class IHomeButtonHandler {
public:
    virtual ~IHomeButtonHandler() = default;
    virtual engine::Task OnClickHomeButton() = 0;
};

}  // namespace Tarvik
