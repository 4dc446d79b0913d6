// The present box screen's view object of one present.
#pragma once

#include <memory>

namespace Tarvik {

class UserPresentBoxEntity;

// A least version: it keeps the row; the present box screen's own work adds its icons.
class PresentboxData {
public:
    explicit PresentboxData(std::shared_ptr<const UserPresentBoxEntity> present)
        : present_(std::move(present)) {}
    const std::shared_ptr<const UserPresentBoxEntity>& UserPresentBox() const { return present_; }

private:
    std::shared_ptr<const UserPresentBoxEntity> present_;
};

}  // namespace Tarvik
