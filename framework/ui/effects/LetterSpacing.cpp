/*
 * Shifts the glyph quads of a text sideways to change the gaps between letters. ModifyMesh walks
 * the text line by line beside the vertex stream and moves a quad by its character's place in the
 * line. The quads must therefore follow the order of the characters, line feeds included.
 */
#include "framework/ui/effects/LetterSpacing.h"

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/ext/Unicode.h"

namespace Vornex::UI {

namespace {
// The share of a line's added width to take back on the left: none for left-aligned text, half for
// centred, the full width for right-aligned.
float AlignmentFactor(engine::TextAnchor anchor) {
    using engine::TextAnchor;
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
    }
    return 0;
}
}  // namespace

void LetterSpacing::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    Refresh();
}

void LetterSpacing::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    const std::u32string chars = Vornex::Unicode::ToCodePoints(text->GetText());
    // Spacing 10 at font size 40 gives an offset of 4 per letter.
    const float letterOffset = spacing_ * static_cast<float>(text->FontSize()) / 100.0f;
    const float alignmentFactor = AlignmentFactor(text->Alignment());

    std::size_t glyph = 0;
    std::u32string_view rest(chars);
    while (true) {
        const std::size_t feed = rest.find(U'\n');
        const std::u32string_view line = rest.substr(0, feed);
        // Three letters at offset 4, centred, give (3 - 1) * 4 * 0.5 = 4, so they move by -4, 0
        // and 4. The size is cast before the subtraction, as an empty line would wrap around in
        // unsigned arithmetic.
        const float lineOffset =
            (static_cast<float>(line.size()) - 1) * letterOffset * alignmentFactor;
        for (std::size_t j = 0; j < line.size(); ++j) {
            const std::size_t first = glyph * kGlyphVertices;
            // More characters than drawn quads: leave the mesh as it was drawn.
            if (first + kGlyphVertices > verts.size()) return;
            const float dx = letterOffset * static_cast<float>(j) - lineOffset;
            for (std::size_t k = first; k < first + kGlyphVertices; ++k) verts[k].position.x += dx;
            ++glyph;
        }
        ++glyph;  // the line feed's quad
        // Must come before the next line: npos + 1 wraps to 0, and the loop would not move on.
        if (feed == std::u32string_view::npos) break;
        rest.remove_prefix(feed + 1);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Vornex::UI
