// The display name and the hours of a kind of café outing, as the result and its report read
// them.
#pragma once

#include "game/shell/core/enums/CafeStaffSalesType.h"

namespace Tarvik {

class CafeOutingKind {
public:
    CafeOutingKind() = delete;
    // "握手会", "グラビア", "ライブ"; empty text for any other value.
    static const char* Name(CafeStaffSalesType type) {
        switch (type) {
            case CafeStaffSalesType::HandshakeSession:
                return "握手会";
            case CafeStaffSalesType::Gravure:
                return "グラビア";
            case CafeStaffSalesType::Live:
                return "ライブ";
        }
        return "";
    }
    // 1, 3 and 6 hours; 0 for any other value.
    static int Hours(CafeStaffSalesType type) {
        switch (type) {
            case CafeStaffSalesType::HandshakeSession:
                return 1;
            case CafeStaffSalesType::Gravure:
                return 3;
            case CafeStaffSalesType::Live:
                return 6;
        }
        return 0;
    }
};

}  // namespace Tarvik
