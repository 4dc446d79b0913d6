/*
 * Lays out a label's text and turns the glyphs into quads. Setters that affect the layout go
 * through TextChanged, which invalidates the cached generator, the vertices and the layout.
 * CachedTextGenerator lays the text out again when next asked, and OnPopulateMesh draws its glyphs
 * once for each shadow, outline or text pass.
 */
#include "engine/ui/LabelBase.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LabelBase::TextChanged() {
    generatorDirty_ = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void LabelBase::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    TextChanged();
}

// Each generated setter returns early on an equal value, so repeating a setting does not trigger a
// new text layout.
#define LABEL_SETTER(Name, field, Type)     \
    void LabelBase::Set##Name(Type value) { \
        if (field == value) return;         \
        field = value;                      \
        TextChanged();                      \
    }
LABEL_SETTER(FontSize, fontSize_, int)
LABEL_SETTER(Alignment, alignment_, TextAnchor)
LABEL_SETTER(LineSpacing, lineSpacing_, float)
LABEL_SETTER(SupportRichText, richText_, bool)
LABEL_SETTER(HorizontalOverflow, horizontalOverflow_, HorizontalWrapMode)
LABEL_SETTER(VerticalOverflow, verticalOverflow_, VerticalWrapMode)
LABEL_SETTER(ResizeTextForBestFit, bestFit_, bool)
LABEL_SETTER(ResizeTextMinSize, minSize_, int)
LABEL_SETTER(ResizeTextMaxSize, maxSize_, int)
#undef LABEL_SETTER

void LabelBase::SetOutline(TextEffect e) {
    if (e == outline_) return;
    outline_ = e;
    // Effects are not part of the generation settings, so the glyph layout stays valid and just
    // the mesh is rebuilt.
    SetVerticesDirty();
}

void LabelBase::SetShadow(TextEffect e) {
    if (e == shadow_) return;
    shadow_ = e;
    SetVerticesDirty();
}

TextGenerationSettings LabelBase::GetGenerationSettings(Rect extents) const {
    TextGenerationSettings s;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.richText = richText_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = minSize_;
    s.resizeTextMaxSize = maxSize_;
    s.extents = extents;
    return s;
}

const TextGenerator& LabelBase::CachedTextGenerator() const {
    Rect r = GetNode() ? GetRectTransform()->GetRect() : Rect{};
    // Comparing the rectangle catches a resize, which does not set the dirty flag. The cache
    // fields are mutable so that this const getter can refresh them.
    if (generatorDirty_ || !(r == generatorRect_)) {
        generator_.Populate(text_, GetGenerationSettings(r));
        generatorRect_ = r;
        generatorDirty_ = false;
    }
    return generator_;
}

float LabelBase::preferredWidth() const {
    // Empty extents keep the label's current width out of its own preferred width.
    TextGenerationSettings s = GetGenerationSettings({});
    // Measures at the font size that was set, not at one fitted to the rectangle.
    s.resizeTextForBestFit = false;
    return TextGenerator::GetPreferredWidth(text_, s);
}

float LabelBase::preferredHeight() const {
    // Wrapped text needs more lines in a narrow rectangle, so the height is asked with the current
    // one. The width should therefore be settled before this is read.
    TextGenerationSettings s = GetGenerationSettings(GetRectTransform()->GetRect());
    s.resizeTextForBestFit = false;
    return TextGenerator::GetPreferredHeight(text_, s);
}

void LabelBase::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const TextGenerator& gen = CachedTextGenerator();
    // Every glyph once per pass, so a back end can tell the glyph of a quad by its index
    // modulo the glyph count: the shadow, the outline's eight offsets, then the text on top.
    auto pass = [&](Color color, Vector2 offset) {
        Color32 c = Color32::From(color);
        for (const auto& g : gen.Glyphs()) {
            // Triangle indices are relative to the whole mesh, so each quad starts from the count
            // so far.
            int start = vh.CurrentVertCount();
            Rect r = g.rect;
            r.x += offset.x;
            r.y += offset.y;
            vh.AddVert({r.xMin(), r.yMin(), 0}, c, Vector2{0, 0});
            vh.AddVert({r.xMin(), r.yMax(), 0}, c, Vector2{0, 1});
            vh.AddVert({r.xMax(), r.yMax(), 0}, c, Vector2{1, 1});
            vh.AddVert({r.xMax(), r.yMin(), 0}, c, Vector2{1, 0});
            vh.AddTriangle(start, start + 1, start + 2);
            vh.AddTriangle(start + 2, start + 3, start);
        }
    };
    auto effectColor = [&](const TextEffect& e) {
        Color c = e.color;
        // Effects fade with the label: a shadow alpha of 0.5 on a label at 0.5 is drawn at 0.25.
        c.a *= color_.a;
        return c;
    };
    // With both effects on, three glyphs give 1 + 8 + 1 passes and 30 quads, and quad 17 belongs
    // to glyph 17 % 3 = 2. A disabled effect skips whole passes, so the rule still holds.
    if (shadow_.enabled) pass(effectColor(shadow_), shadow_.distance);
    if (outline_.enabled && outline_.distance.x > 0) {
        // Just the x distance sets the outline's width; y is not read.
        const float w = outline_.distance.x;
        const Color c = effectColor(outline_);
        for (Vector2 d : {Vector2{-w, 0}, Vector2{w, 0}, Vector2{0, -w}, Vector2{0, w},
                          Vector2{-w, -w}, Vector2{w, -w}, Vector2{-w, w}, Vector2{w, w}})
            pass(c, d);
    }
    pass(color_, {0, 0});
}

}  // namespace engine
