// A graphic that draws a sprite: simple, sliced, tiled or filled (horizontal, vertical, radial).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Sprites are assets referenced by name; the native size sizes the image when asked.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name, Vector2 nativeSize = {});
    Vector2 SpriteSize() const { return spriteSize_; }
    Type GetType() const { return type_; }
    void SetType(Type t);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    void SetNativeSize();
    // The size given with the sprite, else its picture's (zero without one).
    Vector2 NativeSize() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return NativeSize().x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return NativeSize().y; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string sprite_;
    Vector2 spriteSize_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
