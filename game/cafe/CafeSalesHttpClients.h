// The café's calls as its screens send them: each refuses, as an unreadable reply, one whose
// result lacks the account row, so no screen moves on as if the outing had changed.
#pragma once

#include <cstdint>

#include "game/cafe/api/ShorteningSalesTimeHttpClient.h"
#include "game/cafe/api/StartSalesHttpClient.h"
#include "game/cafe/api/StopSalesHttpClient.h"

namespace Tarvik {

struct CafeSalesReplyCheck {
    // Throws ReplyFormatError unless the result holds a "userBasicInfo" list with a row.
    static void RequireAccountRow(const HttpResponse& reply);
};

class CafeStartSalesHttpClient : public StartSalesHttpClient {
public:
    using StartSalesHttpClient::StartSalesHttpClient;

protected:
    void CheckResult(const HttpResponse& reply) const override {
        CafeSalesReplyCheck::RequireAccountRow(reply);
    }
};

class CafeShorteningSalesTimeHttpClient : public ShorteningSalesTimeHttpClient {
public:
    using ShorteningSalesTimeHttpClient::ShorteningSalesTimeHttpClient;

protected:
    void CheckResult(const HttpResponse& reply) const override {
        CafeSalesReplyCheck::RequireAccountRow(reply);
    }
};

class CafeStopSalesHttpClient : public StopSalesHttpClient {
protected:
    void CheckResult(const HttpResponse& reply) const override {
        CafeSalesReplyCheck::RequireAccountRow(reply);
    }
};

}  // namespace Tarvik
