/*
 * Fills one line of the sales report and sizes its row from the sentence alone, so that a list can
 * stack rows without measuring rendered text.
 */
#include "game/cafe/result/CafeSalesResultReportNodePresenter.h"

#include "engine/ui/RectTransform.h"

namespace Tarvik {

void CafeSalesResultReportNodePresenter::Initialize(const std::string& time,
                                                    const std::string& text) {
    SetFieldsFromSceneNodes();
    if (engine::Text* label = timeText.Get()) label->SetText(time);
    if (engine::Text* label = reportText.Get()) {
        label->SetText(text);
        // The line is as tall as its sentence's lines, so the list stacks them apart.
        label->SetAllDirty();
        // Only newline characters count as breaks: "a\nb" gives two lines and a height of 22 * 2 +
        // 14 = 58, and an empty sentence still gets one line, 36.
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        if (auto* rect = GetNode()->GetComponent<engine::RectTransform>()) {
            engine::Vector2 size = rect->SizeDelta();
            size.y = kLineHeight * static_cast<float>(lines) + kPadding;
            rect->SetSizeDelta(size);
        }
    }
}

// Reads back from the label, so it answers what is on display, or an empty string without a label.
std::string CafeSalesResultReportNodePresenter::Time() const {
    const engine::Text* label = timeText.Get();
    return label ? label->GetText() : std::string();
}

std::string CafeSalesResultReportNodePresenter::Text() const {
    const engine::Text* label = reportText.Get();
    return label ? label->GetText() : std::string();
}

}  // namespace Tarvik
