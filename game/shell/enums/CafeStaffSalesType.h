// The kind of a café outing.
#pragma once

#include "game/shell/enums/GameEnum.h"

#define TARVIK_CAFE_STAFF_SALES_TYPE_VALUES(X) \
    X(HandshakeSession, 1)                     \
    X(Gravure, 2)                              \
    X(Live, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(CafeStaffSalesType, TARVIK_CAFE_STAFF_SALES_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CafeStaffSalesType, TARVIK_CAFE_STAFF_SALES_TYPE_VALUES)

}  // namespace Tarvik

namespace Tarvik {

// The display name and the outing hours of a kind of outing.
class ExCafeStaffSalesType {
public:
    ExCafeStaffSalesType() = delete;
    // "握手会", "グラビア", "ライブ"; empty text for any other value.
    static const char* ToName(CafeStaffSalesType type) {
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
    static int ToHour(CafeStaffSalesType type) {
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
