// A row of the master Tips table: a tip of the download screen and its window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/data/master/MasterWindow.h"

#define TARVIK_MASTER_TIPS_COLUMNS(COL, DATE)           \
    COL(std::optional<std::string>, title, Title)       \
    COL(std::optional<std::string>, sentence, Sentence) \
    COL(bool, isShow, IsShow)                           \
    DATE(startDate, StartDate)                          \
    DATE(endDate, EndDate)

namespace Tarvik {

class MasterTipsEntity final : public Vornex::EntityBase<MasterTipsEntity> {
    TARVIK_MASTER_ROW(MasterTipsEntity, TARVIK_MASTER_TIPS_COLUMNS, true)

    // From startDate to endDate, both included.
    bool IsOpen() const { return InWindowAt(::Vornex::ServerTime::Now()); }

    TARVIK_MASTER_WINDOW(WindowBound::Inclusive, WindowBound::Inclusive)
};

}  // namespace Tarvik
