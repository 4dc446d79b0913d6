/*
 * Connects JSON layout properties to the setters of the UI components. Each component has a table
 * of keys and small functions that read a value and call a setter; RegisterUiLayoutProperties
 * hands the tables to LayoutProperties through Hook, and ApplyAll later walks a node's properties
 * against its table. Readers such as Number or Choice check a value and throw a KindError that
 * says only what was expected; the layers above put the key in front. Scroll view references name
 * other nodes, so they are resolved in a callback after the build.
 */
#include "engine/ui/UiLayoutProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A value of the wrong kind; the table adds the property's name.
struct KindError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The base of the other float readers. Infinities and NaN are refused, so the range checks built
// on it compare real numbers. Integers above 2^24 may be rounded, as a float cannot hold them all.
float Number(const JsonValue& v) {
    if (v.IsInteger()) return static_cast<float>(v.AsInteger());
    if (v.IsDouble() && std::isfinite(v.AsDouble())) return static_cast<float>(v.AsDouble());
    throw KindError("must be a number");
}

// Both ends are allowed: 0 and 1 pass, 1.01 does not.
float Fraction(const JsonValue& v) {
    float f = Number(v);
    if (f < 0 || f > 1) throw KindError("must be a number from 0 to 1");
    return f;
}

float NonNegative(const JsonValue& v) {
    float f = Number(v);
    if (f < 0) throw KindError("must not be negative");
    return f;
}

// The default minimum also guards the cast to int, so a caller's own minimum must not go below
// INT32_MIN. Too large a value is reported as not being an integer, too small a one with the
// limit: 0 against a minimum of 1 gives "must be at least 1".
int Integer(const JsonValue& v, std::int64_t min = INT32_MIN) {
    if (!v.IsInteger() || v.AsInteger() > INT32_MAX) throw KindError("must be an integer");
    if (v.AsInteger() < min) throw KindError("must be at least " + std::to_string(min));
    return static_cast<int>(v.AsInteger());
}

bool Flag(const JsonValue& v) {
    if (!v.IsBool()) throw KindError("must be true or false");
    return v.AsBool();
}

// Returns a reference into the JSON value, so a caller that needs the text later must copy it, as
// ResolveBelow does.
const std::string& TextOf(const JsonValue& v) {
    if (!v.IsString()) throw KindError("must be text");
    return v.AsString();
}

Vector2 Pair(const JsonValue& v) {
    auto& list = v.AsList();
    if (!list || list->size() != 2) throw KindError("must be an array of two numbers");
    try {
        return {Number((*list)[0]), Number((*list)[1])};
    } catch (const KindError&) {
        // Replaces the element's own message, which would say "must be a number" about a property
        // that has to be an array.
        throw KindError("must be an array of two numbers");
    }
}

// Accepts hex forms only; colour names, which rich-text tags understand, are refused here.
Color ColorOf(const JsonValue& v) {
    if (v.IsString())
        if (auto c = ParseLayoutColor(v.AsString())) return *c;
    throw KindError("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

// The order of the array is the order of the RectOffset fields filled below: [10, 20, 5, 0] is
// left 10, right 20, top 5, bottom 0. Fractions are refused, not rounded, and every failure gives
// the same message about the whole array.
RectOffset Padding(const JsonValue& v) {
    auto& list = v.AsList();
    const char* what = "must be an array of four integers [left, right, top, bottom]";
    if (!list || list->size() != 4) throw KindError(what);
    int side[4];
    for (int i = 0; i < 4; ++i) {
        auto& n = (*list)[i];
        if (!n.IsInteger() || n.AsInteger() < INT32_MIN || n.AsInteger() > INT32_MAX)
            throw KindError(what);
        side[i] = static_cast<int>(n.AsInteger());
    }
    return {side[0], side[1], side[2], side[3]};
}

// One row of a table that maps the spelling used in layouts to an enum value.
template <class E>
struct Name {
    std::string_view name;
    E value;
};

// Compares names exactly, case included. The table's length is deduced, so a new row is both
// accepted and listed in the error without further changes. For kHorizontalWraps a bad value
// gives: must be one of "Wrap", "Overflow".
template <class E, std::size_t N>
E Choice(const JsonValue& v, const Name<E> (&names)[N]) {
    if (v.IsString())
        for (auto& n : names)
            if (n.name == v.AsString()) return n.value;
    std::string what = "must be one of";
    for (std::size_t i = 0; i < N; ++i)
        what += std::string(i ? ", \"" : " \"") + std::string(names[i].name) + "\"";
    throw KindError(what);
}

// Shared by text alignment and the child alignment of the layout groups, so a new name becomes
// valid for all of them.
constexpr Name<TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

constexpr Name<HorizontalWrapMode> kHorizontalWraps[] = {
    {"Wrap", HorizontalWrapMode::Wrap},
    {"Overflow", HorizontalWrapMode::Overflow},
};

// Reads a nested object of known keys ("outline", "shadow").
template <class F>
void Fields(const JsonValue& v, std::initializer_list<std::string_view> keys, F&& read) {
    // Keys are optional: the caller fills in defaults first and read overwrites just those
    // present. An unknown key is an error, so a misspelt one does not silently leave a default in
    // place.
    auto& dict = v.AsDict();
    if (!dict) throw KindError("must be an object");
    for (auto& [key, value] : *dict) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw KindError("has no key \"" + key + "\"");
        try {
            read(key, value);
        } catch (const KindError& e) {
            // Each level adds its key in front. A negative outline width starts as "must not be
            // negative", gains "width" here and "outline" in ApplyAll, and ends as: "outline"
            // "width" must not be negative.
            throw KindError("\"" + key + "\" " + e.what());
        }
    }
}

// One row of a component's table. The plain function pointer takes only lambdas without captures,
// so a row can depend on nothing but the component and the value.
template <class T>
struct Property {
    std::string_view key;
    void (*apply)(T&, const JsonValue&);
};

// Applies entries in the order the dictionary yields them and stops at the first failure; setters
// already called are not undone. Rows whose result could depend on that order have to cope with it
// themselves, as "fillMethod" does.
template <class T, std::size_t N>
void ApplyAll(T& component, const JsonDict& properties, const Property<T> (&table)[N]) {
    for (const auto& entry : properties) {
        const auto& key = entry.first;
        const auto& value = entry.second;
        auto it = std::find_if(std::begin(table), std::end(table),
                               [&](const Property<T>& p) { return p.key == key; });
        if (it == std::end(table)) throw std::runtime_error("unknown property \"" + key + "\"");
        try {
            it->apply(component, value);
        } catch (const KindError& e) {
            // KindError is turned into a plain runtime_error here, with the property's name added.
            // Exceptions of other types pass through unchanged, without the name.
            throw std::runtime_error("\"" + key + "\" " + e.what());
        }
    }
}

// The registered function keeps a reference to the table, not a copy, so the table must live as
// long as the registration. The tables in this namespace do; a local array would leave the
// reference dangling. T is deduced from the table, which ties each table to its component type.
template <class T, std::size_t N>
void Hook(const Property<T> (&table)[N]) {
    LayoutProperties::Register<T>([&table](T& c, const JsonDict& p) { ApplyAll(c, p, table); });
}

const Property<RectTransform> kRectTransform[] = {
    {"anchorMin", [](RectTransform& c, const JsonValue& v) { c.SetAnchorMin(Pair(v)); }},
    {"anchorMax", [](RectTransform& c, const JsonValue& v) { c.SetAnchorMax(Pair(v)); }},
    {"pivot", [](RectTransform& c, const JsonValue& v) { c.SetPivot(Pair(v)); }},
    {"anchoredPosition",
     [](RectTransform& c, const JsonValue& v) { c.SetAnchoredPosition(Pair(v)); }},
    {"sizeDelta", [](RectTransform& c, const JsonValue& v) { c.SetSizeDelta(Pair(v)); }},
};

const Property<Canvas> kCanvas[] = {
    // An order given to a nested canvas is meant to count: it sorts on its own.
    {"sortingOrder",
     [](Canvas& c, const JsonValue& v) {
         // The order is read before sorting is switched on, so a bad value changes neither
         // setting.
         c.SetSortingOrder(Integer(v));
         c.SetOverrideSorting(true);
     }},
};

const Property<CanvasScaler> kCanvasScaler[] = {
    {"referenceResolution",
     [](CanvasScaler& c, const JsonValue& v) {
         Vector2 r = Pair(v);
         // Checked before either setter runs, so a bad value leaves the scaler as it was. A zero
         // or negative size on one axis is enough to refuse the pair.
         if (r.x <= 0 || r.y <= 0) throw KindError("must be two sizes above 0");
         // Giving a reference resolution also selects the mode that uses it, so a layout needs no
         // separate key for the mode.
         c.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
         c.SetReferenceResolution(r);
     }},
    {"matchWidthOrHeight",
     [](CanvasScaler& c, const JsonValue& v) { c.SetMatchWidthOrHeight(Fraction(v)); }},
};

// The group's alpha is limited to 0 to 1; the two flags take real booleans only, so 0 and 1 are
// refused for them.
const Property<CanvasGroup> kCanvasGroup[] = {
    {"alpha", [](CanvasGroup& c, const JsonValue& v) { c.SetAlpha(Fraction(v)); }},
    {"blocksRaycasts", [](CanvasGroup& c, const JsonValue& v) { c.SetBlocksRaycasts(Flag(v)); }},
    {"interactable", [](CanvasGroup& c, const JsonValue& v) { c.SetInteractable(Flag(v)); }},
};

constexpr Name<Image::Type> kImageTypes[] = {{"Simple", Image::Type::Simple},
                                             {"Sliced", Image::Type::Sliced},
                                             {"Filled", Image::Type::Filled},
                                             {"Tiled", Image::Type::Tiled}};
constexpr Name<Image::FillMethod> kFillMethods[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                    {"Vertical", Image::FillMethod::Vertical},
                                                    {"Radial360", Image::FillMethod::Radial360}};

const Property<Image> kImage[] = {
    {"sprite",
     [](Image& c, const JsonValue& v) {
         // The size is looked up once, while the property is applied, so the picture has to be
         // findable by then for its native size to count.
         const std::string& name = TextOf(v);
         // The native size feeds layout groups; a missing picture draws the placeholder later.
         Vector2 size;
         if (auto texture = SpriteLibrary::Current().Find(name))
             size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
         c.SetSprite(name, size);
     }},
    {"color", [](Image& c, const JsonValue& v) { c.SetColor(ColorOf(v)); }},
    {"type", [](Image& c, const JsonValue& v) { c.SetType(Choice(v, kImageTypes)); }},
    {"fillMethod",
     [](Image& c, const JsonValue& v) {
         // A new method resets the origin; keep one the layout gave before it.
         int origin = c.FillOrigin();
         c.SetFillMethod(Choice(v, kFillMethods));
         // Makes the two keys independent of order: with origin 2 given first, 2 is saved and put
         // back; with the method first, the "fillOrigin" row sets 2 afterwards.
         c.SetFillOrigin(origin);
     }},
    {"fillOrigin", [](Image& c, const JsonValue& v) { c.SetFillOrigin(Integer(v, 0)); }},
    {"fillAmount", [](Image& c, const JsonValue& v) { c.SetFillAmount(Fraction(v)); }},
    {"preserveAspect", [](Image& c, const JsonValue& v) { c.SetPreserveAspect(Flag(v)); }},
    {"raycastTarget", [](Image& c, const JsonValue& v) { c.SetRaycastTarget(Flag(v)); }},
};

// The three sizes must be whole numbers of at least 1. Line spacing takes any finite number.
const Property<Text> kText[] = {
    {"text", [](Text& c, const JsonValue& v) { c.SetText(TextOf(v)); }},
    {"fontSize", [](Text& c, const JsonValue& v) { c.SetFontSize(Integer(v, 1)); }},
    {"color", [](Text& c, const JsonValue& v) { c.SetColor(ColorOf(v)); }},
    {"alignment", [](Text& c, const JsonValue& v) { c.SetAlignment(Choice(v, kAnchors)); }},
    {"bestFit", [](Text& c, const JsonValue& v) { c.SetResizeTextForBestFit(Flag(v)); }},
    {"minSize", [](Text& c, const JsonValue& v) { c.SetResizeTextMinSize(Integer(v, 1)); }},
    {"maxSize", [](Text& c, const JsonValue& v) { c.SetResizeTextMaxSize(Integer(v, 1)); }},
    {"lineSpacing", [](Text& c, const JsonValue& v) { c.SetLineSpacing(Number(v)); }},
    // Overflow keeps each written line whole: with bestFit the text shrinks instead of wrapping.
    {"horizontalOverflow",
     [](Text& c, const JsonValue& v) { c.SetHorizontalOverflow(Choice(v, kHorizontalWraps)); }},
    {"raycastTarget", [](Text& c, const JsonValue& v) { c.SetRaycastTarget(Flag(v)); }},
    {"outline",
     [](Text& c, const JsonValue& v) {
         // Starts enabled with full defaults, so an empty object already gives a black outline of
         // width 1.
         TextEffect e{true, Color::Black(), {1, 1}};
         Fields(v, {"color", "width"}, [&](const std::string& key, const JsonValue& f) {
             if (key == "color")
                 e.color = ColorOf(f);
             else
                 e.distance = Vector2{NonNegative(f), NonNegative(f)};
         });
         // Set once, after all fields are read, so an error in any of them leaves the label's
         // outline untouched. One "width" serves both axes: 2 becomes a distance of {2, 2}.
         c.SetOutline(e);
     }},
    {"shadow",
     [](Text& c, const JsonValue& v) {
         // The default is half-transparent black, offset by {1, -1}. Unlike the outline's width,
         // "offset" takes a value per axis and either may be negative.
         TextEffect e{true, Color{0, 0, 0, 0.5f}, {1, -1}};
         Fields(v, {"color", "offset"}, [&](const std::string& key, const JsonValue& f) {
             if (key == "color")
                 e.color = ColorOf(f);
             else
                 e.distance = Pair(f);
         });
         c.SetShadow(e);
     }},
};

const Property<Button> kButton[] = {
    {"interactable", [](Button& c, const JsonValue& v) { c.SetInteractable(Flag(v)); }},
};

const Property<InputField> kInputField[] = {
    {"characterLimit",
     [](InputField& c, const JsonValue& v) {
         // The sign is checked before the fraction is cut off: 12.9 becomes 12, while -0.5 is
         // refused and does not turn into 0.
         c.SetCharacterLimit(static_cast<int>(NonNegative(v)));
     }},
};

const Property<Mask> kMask[] = {
    {"showMaskGraphic", [](Mask& c, const JsonValue& v) { c.SetShowMaskGraphic(Flag(v)); }},
    {"cornerRadius", [](Mask& c, const JsonValue& v) { c.SetCornerRadius(NonNegative(v)); }},
};

// A node below the scroll view by relative path, once the template's children exist.
template <void (ScrollRect::*Set)(RectTransform*)>
void ResolveBelow(ScrollRect& c, const JsonValue& v, const char* key) {
    // The path is copied because the callback runs after this call returns and must not depend on
    // the JSON value. The key is kept as a bare pointer, so callers have to pass a string literal.
    std::string path = TextOf(v);
    if (path.empty()) throw KindError("must name a node below this one");
    // A Ref and not a raw pointer: if the scroll view is gone when the callback runs, Get gives
    // null and the callback does nothing.
    Ref<ScrollRect> scroll(&c);
    LayoutProperties::AfterBuild([scroll, path, key] {
        ScrollRect* s = scroll.Get();
        if (!s) return;
        Node* target = s->GetNode()->Find(path);
        // The callback runs outside ApplyAll's try block, so nothing would add the key to a
        // KindError; the message names it here and is thrown as a plain runtime_error.
        if (!target)
            throw std::runtime_error(std::string("\"") + key + "\": no node \"" + path +
                                     "\" below this one");
        auto* rect = target->GetComponent<RectTransform>();
        if (!rect)
            throw std::runtime_error(std::string("\"") + key + "\": \"" + path +
                                     "\" has no RectTransform");
        (s->*Set)(rect);
    });
}

// Only the type of "content" and "viewport" is checked at once; a wrong path is reported when the
// callback runs. The setter is a template argument, so both rows share one resolver.
const Property<ScrollRect> kScrollRect[] = {
    {"horizontal", [](ScrollRect& c, const JsonValue& v) { c.SetHorizontal(Flag(v)); }},
    {"vertical", [](ScrollRect& c, const JsonValue& v) { c.SetVertical(Flag(v)); }},
    {"content", [](ScrollRect& c,
                   const JsonValue& v) { ResolveBelow<&ScrollRect::SetContent>(c, v, "content"); }},
    {"viewport",
     [](ScrollRect& c, const JsonValue& v) {
         ResolveBelow<&ScrollRect::SetViewport>(c, v, "viewport");
     }},
};

// One table per layout group type, built from the same rows; T needs all the setters named here.
// Each instantiation is an object of its own with static lifetime, which is what Hook's reference
// needs. Spacing is a single number, as these groups run along one axis; the grid takes a pair.
template <class T>
constexpr Property<T> kLine[] = {
    {"spacing", [](T& c, const JsonValue& v) { c.SetSpacing(Number(v)); }},
    {"padding", [](T& c, const JsonValue& v) { c.SetPadding(Padding(v)); }},
    {"childAlignment", [](T& c, const JsonValue& v) { c.SetChildAlignment(Choice(v, kAnchors)); }},
    {"childForceExpandWidth",
     [](T& c, const JsonValue& v) { c.SetChildForceExpandWidth(Flag(v)); }},
    {"childForceExpandHeight",
     [](T& c, const JsonValue& v) { c.SetChildForceExpandHeight(Flag(v)); }},
    {"childControlWidth", [](T& c, const JsonValue& v) { c.SetChildControlWidth(Flag(v)); }},
    {"childControlHeight", [](T& c, const JsonValue& v) { c.SetChildControlHeight(Flag(v)); }},
};

constexpr Name<GridLayoutGroup::Constraint> kConstraints[] = {
    {"Flexible", GridLayoutGroup::Constraint::Flexible},
    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};

// A count below 1 is refused even when the constraint is Flexible, since each row checks its value
// without looking at the others.
const Property<GridLayoutGroup> kGrid[] = {
    {"cellSize", [](GridLayoutGroup& c, const JsonValue& v) { c.SetCellSize(Pair(v)); }},
    {"spacing", [](GridLayoutGroup& c, const JsonValue& v) { c.SetSpacing(Pair(v)); }},
    {"padding", [](GridLayoutGroup& c, const JsonValue& v) { c.SetPadding(Padding(v)); }},
    {"childAlignment",
     [](GridLayoutGroup& c, const JsonValue& v) { c.SetChildAlignment(Choice(v, kAnchors)); }},
    {"constraint",
     [](GridLayoutGroup& c, const JsonValue& v) { c.SetConstraint(Choice(v, kConstraints)); }},
    {"constraintCount",
     [](GridLayoutGroup& c, const JsonValue& v) { c.SetConstraintCount(Integer(v, 1)); }},
};

constexpr Name<ContentSizeFitter::FitMode> kFits[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

const Property<ContentSizeFitter> kFitter[] = {
    {"horizontalFit",
     [](ContentSizeFitter& c, const JsonValue& v) { c.SetHorizontalFit(Choice(v, kFits)); }},
    {"verticalFit",
     [](ContentSizeFitter& c, const JsonValue& v) { c.SetVerticalFit(Choice(v, kFits)); }},
};

// A list cell's own answer to its group (-1: none).
float LayoutSize(const JsonValue& v) {
    // Zero is a real size and differs from -1, which means no answer. Only exactly -1 counts as
    // none: -0.5 is refused.
    float f = Number(v);
    if (f < 0 && f != -1) throw KindError("must be -1 (none) or not negative");
    return f;
}

const Property<LayoutElement> kLayoutElement[] = {
    {"ignoreLayout", [](LayoutElement& c, const JsonValue& v) { c.SetIgnoreLayout(Flag(v)); }},
    {"minWidth", [](LayoutElement& c, const JsonValue& v) { c.SetMinWidth(LayoutSize(v)); }},
    {"minHeight", [](LayoutElement& c, const JsonValue& v) { c.SetMinHeight(LayoutSize(v)); }},
    {"preferredWidth",
     [](LayoutElement& c, const JsonValue& v) { c.SetPreferredWidth(LayoutSize(v)); }},
    {"preferredHeight",
     [](LayoutElement& c, const JsonValue& v) { c.SetPreferredHeight(LayoutSize(v)); }},
    {"flexibleWidth",
     [](LayoutElement& c, const JsonValue& v) { c.SetFlexibleWidth(LayoutSize(v)); }},
    {"flexibleHeight",
     [](LayoutElement& c, const JsonValue& v) { c.SetFlexibleHeight(LayoutSize(v)); }},
};

// Returns -1 for anything but a hex digit, so that the caller can test both digits of a pair
// before combining them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Takes '#' and six or eight hex digits, and returns null for anything else without throwing;
// ColorOf turns that into the message for the layout. "#FF8000" gives 1, about 0.502, 0 and alpha
// 1.
std::optional<Color> ParseLayoutColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    // Runs three times for 7 characters and four times for 9, reading digits at 1 and 2, 3 and 4
    // and so on. Without a fourth pair the alpha keeps its starting 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

// A table has no effect until it is hooked here, so a new component needs a line in this list as
// well. The template table kLine has to be named once per group type, because nothing else creates
// its versions.
void RegisterUiLayoutProperties() {
    Hook(kRectTransform);
    Hook(kCanvas);
    Hook(kCanvasScaler);
    Hook(kCanvasGroup);
    Hook(kImage);
    Hook(kText);
    Hook(kButton);
    Hook(kInputField);
    Hook(kMask);
    Hook(kScrollRect);
    Hook(kLine<HorizontalLayoutGroup>);
    Hook(kLine<VerticalLayoutGroup>);
    Hook(kGrid);
    Hook(kFitter);
    Hook(kLayoutElement);
}

}  // namespace engine
