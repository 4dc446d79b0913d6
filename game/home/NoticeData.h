// The notice screen's view object of one notice.
#pragma once

#include <memory>

namespace Tarvik {

class TempNoticeEntity;

// A least version: it keeps the row; the notice screen's own work adds its texts.
class NoticeData {
public:
    explicit NoticeData(std::shared_ptr<const TempNoticeEntity> notice)
        : notice_(std::move(notice)) {}
    const std::shared_ptr<const TempNoticeEntity>& Notice() const { return notice_; }

private:
    std::shared_ptr<const TempNoticeEntity> notice_;
};

}  // namespace Tarvik
