// Shared part of the text labels: text, size, alignment, wrapping, best fit and the glyph mesh.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// An outline around each glyph, or a shadow under it, drawn by the back end from the glyphs.
struct TextEffect {
    bool enabled = false;
    Color color{0, 0, 0, 1};
    // Outline: the width in canvas units on x; shadow: the offset (y up).
    Vector2 distance{1, -1};
    bool operator==(const TextEffect&) const = default;
};

class LabelBase : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v);
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int v);
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int v);
    const TextEffect& Outline() const { return outline_; }
    void SetOutline(TextEffect e);
    const TextEffect& Shadow() const { return shadow_; }
    void SetShadow(TextEffect e);

    // The generator of the last layout; with best fit it holds the size it chose.
    const TextGenerator& CachedTextGenerator() const;
    int FontSizeUsedForBestFit() const { return CachedTextGenerator().FontSizeUsedForBestFit(); }
    TextGenerationSettings GetGenerationSettings(Rect extents) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    LabelBase() = default;
    LabelBase(const LabelBase&) = default;
    // One quad (two triangles, six stream vertices) per laid-out character, line feeds included.
    void OnPopulateMesh(VertexHelper& vh) override;
    void TextChanged();

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextEffect outline_;
    TextEffect shadow_;

private:
    mutable TextGenerator generator_;
    mutable bool generatorDirty_ = true;
    mutable Rect generatorRect_;
};

}  // namespace engine
