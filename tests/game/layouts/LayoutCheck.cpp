/*
 * Judges a node tree that is already laid out and returns its faults as findings, each with a
 * path, a kind and the numbers behind it. LayoutCheck::Run looks at the root canvases first, then
 * the buttons, then the contents of scroll views, and last the labels, all appending to one list.
 * Buttons and scroll contents are measured in screen pixels from world corners, while labels are
 * measured in the units of their own rectangle through the measurer the check holds. Tap checks
 * raycast through the whole live UI, so the screen size must be set and the layout settled before
 * a run.
 */
#include "tests/game/layouts/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/sdl/TextMeasure.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace tarvik_test {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// fault added without a name. The question mark is left for a value outside the cases.
const char* NameOf(LayoutFault fault) {
    switch (fault) {
        case LayoutFault::NoScaler:
            return "no scaler";
        case LayoutFault::OffScreen:
            return "off screen";
        case LayoutFault::TooSmall:
            return "too small";
        case LayoutFault::Covered:
            return "covered";
        case LayoutFault::NotTappable:
            return "not tappable";
        case LayoutFault::Overlap:
            return "overlap";
        case LayoutFault::TextOverflow:
            return "text overflow";
        case LayoutFault::Wrapped:
            return "wrapped";
        case LayoutFault::Clipped:
            return "clipped";
    }
    return "?";
}

// Gives one indented line per finding, such as "  covered: Shop/buy: a tap at (250,120) goes to
// nothing", and an empty string when there are no findings.
std::string Describe(const std::vector<LayoutFinding>& findings) {
    std::ostringstream out;
    for (const LayoutFinding& f : findings)
        out << "  " << NameOf(f.fault) << ": " << f.path << ": " << f.detail << '\n';
    return out.str();
}

MeasuredText MeasureLabelText(const std::string& text, int fontSize, float lineSpacing,
                              float wrapWidth) {
    // The wrap width goes before the line spacing here, the reverse of this function's own
    // parameters. Both are floats, so a swap would compile unnoticed.
    const engine::TextMeasure::Result r =
        engine::TextMeasure::Measure(text, fontSize, wrapWidth, lineSpacing);
    return {static_cast<int>(r.lines.size()), r.size.x, r.size.y};
}

namespace {

// Slack for float rounding, used for screen pixels and for canvas units alike: an edge up to half
// a unit out is not a finding.
constexpr float kTolerance = 0.5f;

// Names above the root are left out: for a root "Shop" a button two levels down reads
// "Shop/panel/buy". The node has to be inside the root; for a stranger the walk would run to the
// top and still put the root's name in front.
std::string PathOf(const engine::Node& node, const engine::Node& root) {
    if (&node == &root) return root.Name();
    std::string path = node.Name();
    for (const engine::Node* p = node.Parent(); p && p != &root; p = p->Parent())
        path = p->Name() + "/" + path;
    return root.Name() + "/" + path;
}

// The values pass through C varargs, so a std::string must be given as c_str(). Text beyond 1023
// characters is cut off, and the result is still terminated.
std::string Format(const char* format, auto... values) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// The node's rectangle in screen pixels (overlay canvases: world space is screen space).
engine::Rect ScreenRect(const engine::RectTransform& rect) {
    // Taking the extremes of all the corners gives an upright box with a size of zero or more,
    // even for a node that is rotated or mirrored.
    auto corners = rect.GetWorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Callers divide by this, so a node without a canvas, or with a scale of zero, counts as unscaled.
float ScaleOf(const engine::Node& node) {
    auto* canvas = node.GetComponentInParent<engine::Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

// The shared strip must be wider than the tolerance in both directions, so neighbours that merely
// touch do not intersect: spans 0-100 and 100-200 share 0, while 0-100 and 99-200 share 1.
bool Intersects(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kTolerance &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kTolerance;
}

// Inside a scroll view's content a button may lie out of sight: it scrolls into view.
bool InScrollContent(const engine::Node& node) {
    // Climbs past scroll views whose content does not hold the node, so a button fixed to the
    // frame of one view can still count as content of another further out.
    for (const engine::Node* p = node.Parent(); p; p = p->Parent())
        if (auto* scroll = p->GetComponent<engine::ScrollRect>())
            if (auto* content = scroll->Content(); content && node.IsChildOf(content->GetNode()))
                return true;
    return false;
}

bool InSubtree(const engine::Node* node, const engine::Node& top) {
    return node && (node == &top || node->IsChildOf(&top));
}

// A graphic of a nested button counts here too, which makes this looser than TakesTapsItself.
bool TakesTaps(const engine::Node& button) {
    for (const engine::Graphic* g : button.GetComponentsInChildren<engine::Graphic>())
        if (g->RaycastTarget() && g->IsActiveAndEnabled()) return true;
    return false;
}

// A graphic that takes taps for the button itself, not for a button inside it.
bool TakesTapsItself(const engine::Button& button) {
    // The nearest button above the graphic decides whose tap it is.
    for (const engine::Graphic* g : button.GetNode()->GetComponentsInChildren<engine::Graphic>())
        if (g->RaycastTarget() && g->IsActiveAndEnabled() &&
            g->GetNode()->GetComponentInParent<engine::Button>() == &button)
            return true;
    return false;
}

// A button that takes part in the tap and overlap checks, with the rectangle left to it after
// masking rather than its full one. The pointer is borrowed from the tree.
struct Placed {
    const engine::Button* button;
    engine::Rect rect;
};

bool Masks(const engine::Node& node);

// The part of the rectangle the masks above the node let through: a list's cell scrolled out of
// its viewport is out of sight (scrolling brings it), not under what lies beside the list.
std::optional<engine::Rect> Visible(const engine::Node& node, engine::Rect r) {
    // Starts at the parent, so a mask on the node itself does not cut it. Each mask cuts what the
    // ones below it left: a cell spanning 0-100 under a viewport spanning 80-300 keeps 80-100.
    for (const engine::Node* p = node.Parent(); p; p = p->Parent()) {
        if (!Masks(*p)) continue;
        auto* rect = p->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Rect frame = ScreenRect(*rect);
        const float x0 = std::max(r.xMin(), frame.xMin()), x1 = std::min(r.xMax(), frame.xMax());
        const float y0 = std::max(r.yMin(), frame.yMin()), y1 = std::min(r.yMax(), frame.yMax());
        // Less than a pixel left in either direction counts as fully hidden, which callers must
        // tell apart from a small visible piece.
        if (x1 - x0 < 1 || y1 - y0 < 1) return std::nullopt;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

// The first pass measures each button and collects the live ones; the second taps them and the
// third compares them in pairs. Without shownOnly, inactive buttons are still measured for size
// and position.
void CheckButtons(const engine::Node& root, bool shownOnly, std::vector<LayoutFinding>& out) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    std::vector<Placed> live;
    for (const engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        const engine::Node& node = *button->GetNode();
        auto* rect = node.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Shown, and taking taps of its own (a tap-anywhere area switched off once the
        // screen has moved on takes none, though the buttons inside it do).
        if (shownOnly && (!node.ActiveInHierarchy() || !button->IsActiveAndEnabled() ||
                          !TakesTapsItself(*button)))
            continue;
        const std::string path = PathOf(node, root);
        const engine::Rect r = ScreenRect(*rect);
        const float scale = ScaleOf(node);
        // Size is judged on the full rectangle, not the masked part, and in reference pixels: 60
        // screen pixels at a canvas scale of 0.5 count as 120.
        if (r.width / scale + kTolerance < LayoutCheck::kMinButtonSize ||
            r.height / scale + kTolerance < LayoutCheck::kMinButtonSize)
            out.push_back(
                {LayoutFault::TooSmall, path,
                 Format("%.0fx%.0f reference pixels", r.width / scale, r.height / scale)});
        const std::optional<engine::Rect> visible = Visible(node, r);
        // The fallback to the full rectangle only gives the reference something to bind to; a
        // button masked away altogether is not judged, since the condition also asks for a visible
        // part.
        if (const engine::Rect& v = visible.value_or(r);
            !InScrollContent(node) && visible &&
            (v.xMin() < -kTolerance || v.yMin() < -kTolerance ||
             v.xMax() > screen.xMax() + kTolerance || v.yMax() > screen.yMax() + kTolerance))
            out.push_back({LayoutFault::OffScreen, path,
                           Format("[%.0f,%.0f]-[%.0f,%.0f] on a %.0fx%.0f screen", v.xMin(),
                                  v.yMin(), v.xMax(), v.yMax(), screen.width, screen.height)});
        // What follows needs a button that can be hit now, so inactive ones stop here after being
        // measured.
        if (!node.ActiveInHierarchy() || !button->IsActiveAndEnabled()) continue;
        if (visible) live.push_back({button, *visible});
    }

    // Taps at the centre and at four inner points must reach the button (or a part of it).
    std::vector<engine::RaycastResult> hits;
    // The points lie in the visible part, so a half-scrolled cell is not tapped where its viewport
    // hides it. A 100x40 button at (200,100) is tapped at (250,120), (230,112), (270,112),
    // (230,128) and (270,128).
    for (const Placed& p : live) {
        const engine::Node& node = *p.button->GetNode();
        const engine::Rect& r = p.rect;
        // Moving on here keeps one cause from being reported twice, as the taps below could not
        // reach such a button and would call it covered.
        if (!TakesTaps(node)) {
            out.push_back({LayoutFault::NotTappable, PathOf(node, root),
                           "no graphic of the button is a raycast target"});
            continue;
        }
        const std::array<engine::Vector2, 5> points = {
            r.center(),
            engine::Vector2{r.x + r.width * 0.3f, r.y + r.height * 0.3f},
            engine::Vector2{r.x + r.width * 0.7f, r.y + r.height * 0.3f},
            engine::Vector2{r.x + r.width * 0.3f, r.y + r.height * 0.7f},
            engine::Vector2{r.x + r.width * 0.7f, r.y + r.height * 0.7f},
        };
        for (engine::Vector2 point : points) {
            // A point outside the screen cannot be tapped, so it says nothing about covering.
            if (!screen.Contains(point)) continue;
            hits.clear();
            engine::GraphicRaycaster::RaycastAll(point, hits);
            // Sorted with the event system's own comparer, so the front hit is the one a real tap
            // would go to.
            std::sort(hits.begin(), hits.end(), &engine::EventSystem::RaycastComparer);
            const engine::Node* top = hits.empty() ? nullptr : hits.front().node.Get();
            if (InSubtree(top, node)) continue;
            // The thing on top may belong to another view outside the root; it is then given by
            // its bare name, since PathOf holds only inside the root. The first blocked point ends
            // the button's check, so it gets at most one such finding.
            out.push_back({LayoutFault::Covered, PathOf(node, root),
                           "a tap at (" + Format("%.0f,%.0f", point.x, point.y) + ") goes to " +
                               (!top                   ? std::string("nothing")
                                : InSubtree(top, root) ? PathOf(*top, root)
                                                       : top->Name())});
            break;
        }
    }

    // Each pair is met once and reported under the button that comes first in the tree. A button
    // nested in another shares its space by design and is passed over.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const engine::Node& a = *live[i].button->GetNode();
            const engine::Node& b = *live[j].button->GetNode();
            if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
            if (Intersects(live[i].rect, live[j].rect))
                out.push_back({LayoutFault::Overlap, PathOf(a, root),
                               "shares space with " + PathOf(b, root)});
        }
}

// A Mask must be active and enabled to count, while a RectMask2D counts by being there.
bool Masks(const engine::Node& node) {
    auto* mask = node.GetComponent<engine::Mask>();
    return (mask && mask->IsActiveAndEnabled()) || node.GetComponent<engine::RectMask2D>();
}

// A scroll view moves its content along the directions it scrolls; across the others its
// masking viewport is a fixed frame, so a drawn piece of the content past it stays cut.
void CheckScrollContents(const engine::Node& root, std::vector<LayoutFinding>& out) {
    for (const engine::ScrollRect* scroll : root.GetComponentsInChildren<engine::ScrollRect>()) {
        const engine::RectTransform* content = scroll->Content();
        const engine::RectTransform* viewport = scroll->Viewport();
        // A scroll view with no viewport set is framed by its own rectangle. If the frame has no
        // mask nothing is cut, and the view is skipped.
        if (!viewport) viewport = scroll->GetNode()->GetComponent<engine::RectTransform>();
        if (!content || !viewport || !Masks(*viewport->GetNode())) continue;
        const engine::Rect frame = ScreenRect(*viewport);
        for (const engine::Graphic* g :
             content->GetNode()->GetComponentsInChildren<engine::Graphic>()) {
            if (!g->IsActiveAndEnabled() || g->GetColor().a <= 0.01f) continue;
            auto* rect = g->GetNode()->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            const engine::Rect r = ScreenRect(*rect);
            if (r.width < 1 || r.height < 1) continue;
            // In a list that scrolls only vertically, with a viewport spanning 0-300 across, a
            // picture reaching 320 is cut for good, while one reaching 300.4 passes. A view that
            // scrolls both ways yields no finding.
            const bool cutSideways =
                !scroll->Horizontal() &&
                (r.xMin() < frame.xMin() - kTolerance || r.xMax() > frame.xMax() + kTolerance);
            const bool cutUpDown = !scroll->Vertical() && (r.yMin() < frame.yMin() - kTolerance ||
                                                           r.yMax() > frame.yMax() + kTolerance);
            if (cutSideways || cutUpDown)
                out.push_back(
                    {LayoutFault::Clipped, PathOf(*g->GetNode(), root),
                     Format(
                         "[%.0f,%.0f]-[%.0f,%.0f] past the viewport [%.0f,%.0f]-[%.0f,%.0f] of %s",
                         r.xMin(), r.yMin(), r.xMax(), r.yMax(), frame.xMin(), frame.yMin(),
                         frame.xMax(), frame.yMax(), PathOf(*scroll->GetNode(), root).c_str())});
        }
    }
}

// The key must match whole names at the end of the path: "title" fits "Shop/title" but not
// "Shop/subtitle". The size comparison comes first so that the index of the slash cannot wrap
// below zero.
bool Matches(const std::string& path, const std::string& key) {
    return path == key || (path.size() > key.size() && path.ends_with(key) &&
                           path[path.size() - key.size() - 1] == '/');
}

// The lines a label draws a text in: best fit takes the largest size whose layout fits the
// rectangle (the smallest when none does), wrapping where the label wraps.
int DrawnLines(const engine::Text& label, const std::string& text, const engine::Rect& box,
               const TextMeasurer& measure) {
    // A width of zero stands for no wrapping, as in CheckLabel.
    const float wrapWidth =
        label.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap ? box.width : 0;
    auto fits = [&](const MeasuredText& m) {
        return m.width <= box.width + kTolerance && m.height <= box.height + kTolerance;
    };
    if (!label.ResizeTextForBestFit())
        return measure(text, label.FontSize(), label.LineSpacing(), wrapWidth).lines;
    // Guards against a minimum set above the maximum: with 40 and 30 the loop does not run and the
    // text is measured at 30.
    const int lo = std::min(label.ResizeTextMinSize(), label.ResizeTextMaxSize());
    // Goes from large to small so that the first fit is the largest. With sizes 20 to 30 it tries
    // 30 down to 21, and 20 is then taken whether it fits or not.
    for (int size = label.ResizeTextMaxSize(); size > lo; --size) {
        const MeasuredText m = measure(text, size, label.LineSpacing(), wrapWidth);
        if (fits(m)) return m.lines;
    }
    return measure(text, lo, label.LineSpacing(), wrapWidth).lines;
}

void CheckKeptLines(const engine::Text& label, const std::string& path,
                    const std::vector<std::string>& texts, const TextMeasurer& measure,
                    std::vector<LayoutFinding>& out) {
    auto* rect = label.GetNode()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect box = rect->GetRect();
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        // Line breaks in the text are allowed lines: "A\nB" is written in two, so being drawn in
        // two is fine and in three is a finding.
        const int written = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const int drawn = DrawnLines(label, text, box, measure);
        if (drawn > written)
            out.push_back(
                {LayoutFault::Wrapped, path,
                 Format("\"%s\" of %d line(s) is drawn in %d", text.c_str(), written, drawn)});
    }
}

// Looks at one size only, unlike DrawnLines: for best fit the minimum, because a text too big at
// that size has no smaller one to fall back on. Empty texts need no room and are skipped.
void CheckLabel(const engine::Text& label, const std::string& path,
                const std::vector<std::string>& texts, const TextMeasurer& measure,
                std::vector<LayoutFinding>& out) {
    auto* rect = label.GetNode()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect box = rect->GetRect();
    const bool wrap = label.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    // Best fit shrinks the text down to its minimum size before it gives up.
    const int size = label.ResizeTextForBestFit() ? label.ResizeTextMinSize() : label.FontSize();
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        std::string shown;
        // Line breaks are spelled out so that a finding stays on one line of the report.
        for (char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
        const MeasuredText m = measure(text, size, label.LineSpacing(), wrap ? box.width : 0);
        if (m.width > box.width + kTolerance || m.height > box.height + kTolerance)
            out.push_back(
                {LayoutFault::TextOverflow, path,
                 Format("\"%s\" at %d px needs %.0fx%.0f (%d lines) in %.0fx%.0f", shown.c_str(),
                        size, m.width, m.height, m.lines, box.width, box.height)});
    }
}

}  // namespace

// A node without a RectTransform gives an empty rectangle at the origin, which callers can detect
// by its zero width.
engine::Rect ScreenRectOf(const engine::Node& node) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    return rect ? ScreenRect(*rect) : engine::Rect{};
}

// Only masks are considered: an inactive node or one beyond the screen edge still gets a
// rectangle, and no value means that masks hide it.
std::optional<engine::Rect> VisibleRectOf(const engine::Node& node) {
    return Visible(node, ScreenRectOf(node));
}

std::vector<LayoutFinding> LayoutCheck::Run(const engine::Node& root, const LabelTexts& texts,
                                            const KeptLines& keptLines) const {
    std::vector<LayoutFinding> out;
    for (const engine::Canvas* canvas : root.GetComponentsInChildren<engine::Canvas>(true)) {
        // Nested canvases are passed over because they take their scale from the root canvas.
        if (!canvas->IsRootCanvas() || !canvas->GetNode()->ActiveInHierarchy()) continue;
        auto* scaler = canvas->GetNode()->GetComponent<engine::CanvasScaler>();
        if (!scaler ||
            scaler->UiScaleMode() != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize)
            out.push_back({LayoutFault::NoScaler, PathOf(*canvas->GetNode(), root),
                           "a root canvas without a canvas scaler that scales with the screen"});
    }
    CheckButtons(root, shownOnly_, out);
    CheckScrollContents(root, out);
    // Inactive labels are measured too, whatever shownOnly_ says, as that switch reaches the
    // buttons alone.
    for (const engine::Text* label : root.GetComponentsInChildren<engine::Text>(true)) {
        const std::string path = PathOf(*label->GetNode(), root);
        // The label's current text is always judged, followed by the given texts of each key that
        // matches its path; several keys may add to the same label.
        std::vector<std::string> all{label->GetText()};
        for (const auto& [key, given] : texts)
            if (Matches(path, key)) all.insert(all.end(), given.begin(), given.end());
        CheckLabel(*label, path, all, measure_, out);
        // The line check runs on the same texts but only for labels named in keptLines, since
        // wrapping is no fault elsewhere.
        if (std::any_of(keptLines.begin(), keptLines.end(),
                        [&](const std::string& key) { return Matches(path, key); }))
            CheckKeptLines(*label, path, all, measure_, out);
    }
    return out;
}

}  // namespace tarvik_test
