/*
 * Feeds small layouts through LayoutParts::Expand against one shared library of styles and parts
 * and compares the result with the expected tree. Both sides are parsed before they are compared,
 * and a mismatch prints the actual tree as JSON. The error cases lean on library entries that
 * cannot be expanded. The last test covers NamesAny, which tells a layout that uses a style or a
 * part from one that uses neither.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/LayoutParts.h"
#include "engine/json/Json.h"

using engine::Json;
using engine::JsonValue;
using engine::LayoutParts;

namespace {

// Loop refers to itself and Shade uses a style that "styles" does not hold. Expansion trips over
// them only when a layout names them, so the other tests can share this library.
const char* kLibrary = R"({
  "styles": {
    "Label": { "alignment": "MiddleCenter", "color": "#FFFFFF", "fontSize": 24 },
    "Button": { "sprite": "Kit/button_orange", "type": "Sliced" }
  },
  "parts": {
    "OkButton": {
      "name": "button",
      "components": [
        { "type": "RectTransform", "properties": { "sizeDelta": [240, 80] } },
        { "type": "Image", "style": "Button" },
        { "type": "Button" }
      ],
      "children": [
        { "name": "label", "components": [
            { "type": "Text", "style": "Label", "properties": { "text": "OK" } } ] }
      ]
    },
    "Loop": { "part": "Loop" },
    "Shade": { "name": "blocker", "components": [ { "type": "Image", "style": "Missing" } ] }
  }
})";

JsonValue Expand(const std::string& layout) {
    return LayoutParts::Expand(Json::Parse(layout), Json::Parse(kLibrary), "Test");
}

// Parsing the expected text first makes line breaks and spacing in the raw strings irrelevant.
bool Same(const JsonValue& a, const std::string& b) {
    return a == Json::Parse(b);
}

TEST(LayoutParts, AStyleGivesItsPropertiesAndTheComponentsOwnWin) {
    // Both sides set fontSize, 24 in the style and 30 in the component, and 30 must win. The
    // "style" key itself must be gone from the result.
    const JsonValue out = Expand(R"({ "name": "Root", "components": [
        { "type": "Text", "style": "Label", "properties": { "text": "Hi", "fontSize": 30 } } ] })");
    EXPECT_TRUE(Same(out, R"({ "name": "Root", "components": [
        { "type": "Text", "properties":
          { "alignment": "MiddleCenter", "color": "#FFFFFF", "fontSize": 30, "text": "Hi" } } ] })"))
        << Json::Write(out);
}

TEST(LayoutParts, APartIsCopiedWithTheNodesNameComponentsAndChildrenOverIt) {
    // Components pair up by type and children by name. The label keeps the part's style but swaps
    // "OK" for its own text, while "badge" matches no child of the part and is added at the end.
    const JsonValue out = Expand(R"({ "name": "Root", "children": [
        { "part": "OkButton", "name": "yes_button",
          "components": [ { "type": "RectTransform", "properties": { "anchoredPosition": [0, 60] } } ],
          "children": [
            { "name": "label", "components": [ { "type": "Text", "properties": { "text": "はい" } } ] },
            { "name": "badge" } ] } ] })");
    EXPECT_TRUE(Same(out, R"({ "name": "Root", "children": [
        { "name": "yes_button",
          "components": [
            { "type": "RectTransform", "properties": { "sizeDelta": [240, 80], "anchoredPosition": [0, 60] } },
            { "type": "Image", "properties": { "sprite": "Kit/button_orange", "type": "Sliced" } },
            { "type": "Button" } ],
          "children": [
            { "name": "label", "components": [ { "type": "Text", "properties":
              { "alignment": "MiddleCenter", "color": "#FFFFFF", "fontSize": 24, "text": "はい" } } ] },
            { "name": "badge" } ] } ] })"))
        << Json::Write(out);
}

TEST(LayoutParts, UnknownNamesAndAPartThatNamesItselfAreErrorsNamingTheNode) {
    struct Case {
        const char* layout;
        const char* message;
    };
    // "Test" in the first message is the name the Expand helper passes as third argument, and the
    // failing node's name follows it.
    const Case cases[] = {
        {R"({ "name": "Root", "children": [ { "name": "a", "part": "Nowhere" } ] })",
         "Test/a: no part named \"Nowhere\""},
        {R"({ "name": "Root", "components": [ { "type": "Text", "style": "Nothing" } ] })",
         "no style named \"Nothing\""},
        {R"({ "name": "Root", "children": [ { "name": "b", "part": "Loop" } ] })",
         "part \"Loop\" names itself"},
        {R"({ "name": "Root", "children": [ { "name": "c", "part": "Shade" } ] })",
         "no style named \"Missing\""},
        {R"({ "name": "Root", "children": [ { "name": "d", "part": 3 } ] })",
         "\"part\" must be a text"},
    };
    for (const Case& c : cases) {
        try {
            Expand(c.layout);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.layout;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << " for " << c.layout;
        }
    }
}

TEST(LayoutParts, ALayoutNamingNoneIsSeenAsPlain) {
    // "style" and "part" stand here as values, a text and a node name. Only their use as keys may
    // count.
    EXPECT_FALSE(LayoutParts::NamesAny(Json::Parse(
        R"({ "name": "R", "components": [ { "type": "Text", "properties": { "text": "style" } } ],
             "children": [ { "name": "part" } ] })")));
    // The style sits two levels below the root, so the search has to go down through children of
    // children.
    EXPECT_TRUE(LayoutParts::NamesAny(
        Json::Parse(R"({ "name": "R", "children": [ { "name": "x", "children": [
            { "name": "y", "components": [ { "type": "Image", "style": "Button" } ] } ] } ] })")));
}

}  // namespace
