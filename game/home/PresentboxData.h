// The present box screen's view object of one present.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Tarvik {

class UserPresentBoxEntity;

// A least version: it keeps the row; the present box screen's own work adds its icons.
class PresentboxData {
public:
    explicit PresentboxData(std::shared_ptr<const UserPresentBoxEntity> present)
        : present_(std::move(present)) {}
    const std::shared_ptr<const UserPresentBoxEntity>& UserPresentBox() const { return present_; }

    using List = std::vector<std::shared_ptr<PresentboxData>>;
    // The list tab's presents (the 300 receivable of the smallest ids); null when none.
    static std::optional<List> FindAllReceivable();
    // The history tab's presents (the 100 received of the largest ids); null when none.
    static std::optional<List> FindAllHasReceived();

private:
    std::shared_ptr<const UserPresentBoxEntity> present_;
};

}  // namespace Tarvik
