// The names and hours of the café outing kinds.
#pragma once

#include <string>

#include "game/shell/core/enums/CafeStaffSalesType.h"

namespace Tarvik {

struct ExCafeStaffSalesType {
    // "握手会", "グラビア", "ライブ"; empty for any other value.
    static std::string ToName(CafeStaffSalesType type) {
        switch (static_cast<int>(type)) {
            case 1:
                return "握手会";
            case 2:
                return "グラビア";
            case 3:
                return "ライブ";
        }
        return {};
    }
    // 1, 3 and 6 hours; 0 for any other value.
    static int ToHour(CafeStaffSalesType type) {
        switch (static_cast<int>(type)) {
            case 1:
                return 1;
            case 2:
                return 3;
            case 3:
                return 6;
        }
        return 0;
    }
};

// The hours a shortening item takes off an outing; 0 for any other value.
struct ExShorteningSalesType {
    static int ShorteningHour(int shorteningSalesType) {
        switch (shorteningSalesType) {
            case 1:
                return 1;
            case 2:
                return 3;
            case 3:
                return 6;
        }
        return 0;
    }
};

}  // namespace Tarvik
