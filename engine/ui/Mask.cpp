#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), sp, cam);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), sp, cam);
}

}  // namespace engine
