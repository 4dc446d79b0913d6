// One line of the sales report: its time and its sentence (which may carry a colour tag).
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class CafeSalesResultReportNodePresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CafeSalesResultReportNodePresenter)
public:
    static constexpr float kLineHeight = 22;
    static constexpr float kPadding = 14;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> reportText;

    void Initialize(const std::string& time, const std::string& text);
    std::string Time() const;
    std::string Text() const;

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(timeText);
        map.Remap(reportText);
    }

    VORNEX_BIND_FIELDS(CafeSalesResultReportNodePresenter, timeText, reportText)
};

}  // namespace Tarvik
