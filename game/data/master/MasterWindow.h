// The sale, open and display windows of master rows: each table's bounds differ, and a bound
// whose text is no date keeps the row outside its window.
#pragma once

#include <optional>
#include <string>

#include "framework/ext/DateTime.h"
#include "framework/time/DateColumnCache.h"

namespace Tarvik {

enum class WindowBound { Inclusive, Exclusive };

// One bound of a row: its text and the row's cache of it.
struct WindowDate {
    const std::optional<std::string>& text;
    const Vornex::DateColumnCache& cache;
};

class MasterWindow {
public:
    MasterWindow() = delete;

    static bool Contains(const WindowDate& start, WindowBound startBound, const WindowDate& end,
                         WindowBound endBound, const Vornex::DateTime& now) {
        if (!start.cache.IsDate(start.text) || !end.cache.IsDate(end.text)) return false;
        const auto& from = start.cache.Get(start.text);
        const auto& to = end.cache.Get(end.text);
        bool afterStart = startBound == WindowBound::Inclusive ? !(now < from) : from < now;
        if (!afterStart) return false;
        return endBound == WindowBound::Inclusive ? !(to < now) : now < to;
    }
};

}  // namespace Tarvik

// The window of a row with startDate and endDate columns, inside the row class.
#define TARVIK_MASTER_WINDOW(startBound, endBound)                                        \
    bool InWindowAt(const ::Vornex::DateTime& now) const {                                \
        return ::Tarvik::MasterWindow::Contains({startDate, startDateCache_}, startBound, \
                                                {endDate, endDateCache_}, endBound, now); \
    }
