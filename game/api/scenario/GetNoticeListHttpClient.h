// The notices the title screen fetches after login; the caller reads result.noticeList itself.
#pragma once

#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetNoticeListHttpClient : public TarvikHttpClient {
public:
    GetNoticeListHttpClient() = default;
    explicit GetNoticeListHttpClient(int noticeId) : noticeId(noticeId) {}
    std::string ApiName() const override { return "GetNoticeList"; }

    int noticeId = 0;

protected:
    engine::JsonDict RequestData() const override { return {{"NoticeId", noticeId}}; }
};

}  // namespace Tarvik
