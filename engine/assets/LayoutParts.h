// Shared looks for layout files: a component may name a style (a set of its properties defined
// once), a node may name a part (a node tree defined once), so a button's or a pop-up frame's look
// is changed in one place. Both are defined in the resource "LayoutParts/Shared".
//
//   { "type": "Text", "style": "LabelOutlined", "properties": { "text": "OK", "fontSize": 24 } }
//       the style's properties, then the component's own over them
//   { "part": "PopupShade" }
//   { "part": "ButtonOrange", "name": "ok_button", "components": [...], "children": [...] }
//       a copy of the part; the node's name replaces the part's; its components merge into the
//       part's of the same type (properties key by key, the node's winning) or are added; its
//       children merge into the part's child of the same name the same way, or are added
#pragma once

#include <string>

#include "engine/json/JsonValue.h"

namespace engine {

class LayoutParts {
public:
    // The layout with every part and style it names resolved; the library's own entries may
    // name others. Throws std::runtime_error naming the node path for an unknown name, a part
    // that names itself, or a malformed entry.
    static JsonValue Expand(const JsonValue& layout, const JsonValue& library,
                            const std::string& where);
    // Whether the layout names any part or style (a layout without either is used as it is).
    static bool NamesAny(const JsonValue& layout);
    // The shared library from the resources; an empty one where there is none.
    static JsonValue SharedLibrary();
};

}  // namespace engine
