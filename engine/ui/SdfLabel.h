// A signed-distance-field text label whose font material can be swapped (selected and unselected
// looks).
#pragma once

#include <memory>

#include "engine/ui/LabelBase.h"

namespace engine {

class SdfLabel : public LabelBase {
    ENGINE_COMPONENT(SdfLabel)
public:
    SdfLabel();

    // The material shared with every label of the font asset.
    std::shared_ptr<Material> FontSharedMaterial() const { return sharedMaterial_; }
    void SetFontSharedMaterial(std::shared_ptr<Material> material);
    // A material of this label alone: copied from the shared one on first use.
    std::shared_ptr<Material> FontMaterial();
    void SetFontMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> MaterialForRendering() const override;
    // How many times the label took a new material (for redraw bookkeeping).
    int MaterialUpdateCount() const { return materialUpdates_; }

    bool EnableAutoSizing() const { return ResizeTextForBestFit(); }
    void SetEnableAutoSizing(bool v) { SetResizeTextForBestFit(v); }
    int FontSizeMin() const { return ResizeTextMinSize(); }
    void SetFontSizeMin(int v) { SetResizeTextMinSize(v); }
    int FontSizeMax() const { return ResizeTextMaxSize(); }
    void SetFontSizeMax(int v) { SetResizeTextMaxSize(v); }
    // The size the label is drawn at (the auto-sized one when auto sizing is on).
    int FontSizeUsed() const { return bestFit_ ? FontSizeUsedForBestFit() : fontSize_; }

protected:
    void UpdateMaterial() override { ++materialUpdates_; }

private:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> instanceMaterial_;
    int materialUpdates_ = 0;
};

}  // namespace engine
