// The environment a build is made for; it switches logging, crash reports and the build-number
// display, never the server.
#pragma once

#include <string_view>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ACCESS_POINT_VALUES(X) \
    X(test, 0)                        \
    X(staging, 1)                     \
    X(staging2, 2)                    \
    X(check, 3)                       \
    X(preproduct, 4)                  \
    X(exam, 5)                        \
    X(stress, 6)                      \
    X(product, 7)

namespace Tarvik {

TARVIK_GAME_ENUM(AccessPoint, TARVIK_ACCESS_POINT_VALUES)

class ExAccessPoint {
public:
    ExAccessPoint() = delete;

    // The value whose name is exactly the text (case-sensitive); test for any other text.
    static AccessPoint Convert(std::string_view text);

    static constexpr bool IsTest(AccessPoint v) { return v == AccessPoint::test; }
    static constexpr bool IsStaging(AccessPoint v) { return v == AccessPoint::staging; }
    static constexpr bool IsStaging2(AccessPoint v) { return v == AccessPoint::staging2; }
    static constexpr bool IsCheck(AccessPoint v) { return v == AccessPoint::check; }
    static constexpr bool IsPreproduct(AccessPoint v) { return v == AccessPoint::preproduct; }
    static constexpr bool IsExam(AccessPoint v) { return v == AccessPoint::exam; }
    static constexpr bool IsStress(AccessPoint v) { return v == AccessPoint::stress; }
    static constexpr bool IsProduct(AccessPoint v) { return v == AccessPoint::product; }
};

}  // namespace Tarvik
