/*
 * Hooks that turn a layout's JSON properties into fields of the two skeleton components that play
 * animations themselves. Each hook walks the dictionary once, sends every value through a
 * type-checking reader and assigns the result; a wrong type or an unknown key ends the walk with
 * std::runtime_error.
 */
#include "engine/anim/SkeletonLayoutProperties.h"

#include <stdexcept>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

// The skeleton as the layout writes it: an object in the skeleton file's own form.
std::shared_ptr<const SkeletonData> ReadSkeleton(const JsonValue& value) {
    // The object is written back to JSON text and parsed by SkeletonData's own loader, so a
    // skeleton inside a layout meets the same checks as one in a file.
    if (!value.IsDict()) throw std::runtime_error("\"skeleton\" must be a skeleton object");
    // The skeleton's own name serves as the source name for the loader, with "layout" when it is
    // absent or not a string.
    const auto* name = value.AsDict()->Find("name");
    return SkeletonData::LoadFromJson(Json::Write(value),
                                      name && name->IsString() ? name->AsString() : "layout");
}

// The result refers into value and must not outlive it; the hooks copy it into a field.
const std::string& Text(const std::string& key, const JsonValue& value) {
    if (!value.IsString()) throw std::runtime_error("\"" + key + "\" must be text");
    return value.AsString();
}

bool Flag(const std::string& key, const JsonValue& value) {
    if (!value.IsBool()) throw std::runtime_error("\"" + key + "\" must be true or false");
    return value.AsBool();
}

float Number(const std::string& key, const JsonValue& value) {
    // Whole numbers are accepted too, so a margin may be written as 0 as well as 0.04.
    if (!value.IsDouble() && !value.IsInteger())
        throw std::runtime_error("\"" + key + "\" must be a number");
    return static_cast<float>(value.AsDouble());
}

[[noreturn]] void Unknown(const std::string& key) {
    throw std::runtime_error("unknown property \"" + key + "\"");
}

}  // namespace

void RegisterSkeletonLayoutProperties() {
    LayoutProperties::Register<SkeletonAnimation>([](SkeletonAnimation& c, const JsonDict& p) {
        for (const auto& [key, value] : p) {
            if (key == "skeleton")
                c.SetSkeletonDataAsset(ReadSkeleton(value));
            else if (key == "animationName")
                c.animationName = Text(key, value);
            else if (key == "loop")
                c.loop = Flag(key, value);
            else
                Unknown(key);
        }
    });
    LayoutProperties::Register<SkeletonGraphic>([](SkeletonGraphic& c, const JsonDict& p) {
        for (const auto& [key, value] : p) {
            if (key == "skeleton")
                c.SetSkeletonDataAsset(ReadSkeleton(value));
            else if (key == "startingAnimation")
                c.startingAnimation = Text(key, value);
            else if (key == "startingLoop")
                c.startingLoop = Flag(key, value);
            else if (key == "fitToFrame")
                c.fitToFrame = Flag(key, value);
            else if (key == "fitMargin")
                c.fitMargin = Number(key, value);
            else
                Unknown(key);
        }
    });
}

}  // namespace engine
