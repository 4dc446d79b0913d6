/*
 * Reads bones, slots, animations and timed events from JSON into one immutable shared object, and
 * finds them by name. LoadFromFile supplies the text to LoadFromJson, which reads bones first
 * because slots refer to them by name. Names are resolved to indices during loading, and the
 * lookups double as duplicate checks on what has been read so far. Broken input ends in an
 * exception that names the source, so no partly filled object is returned.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"

namespace engine {

// Returns the position in bones, or -1. The loader stores this index in child bones and slots, so
// reordering bones afterwards would break those links.
int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the animations vector and stays valid while this data object lives and
// the vector is unchanged.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFromJson(std::string_view json,
                                                               std::string_view sourceName) {
    auto data = std::make_shared<SkeletonData>();
    const std::string where =
        sourceName.empty() ? "skeleton data" : "skeleton data '" + std::string(sourceName) + "'";
    using F = JsonFields;
    try {
        auto parsed = Json::Parse(json);
        if (!parsed.IsDict()) throw std::runtime_error("the root is not an object");
        auto& root = *parsed.AsDict();
        data->name = F::Text(root, "name", std::string(sourceName));
        for (const auto& bv : F::List(F::Required(root, "bones"), "bones")) {
            auto& b = F::Object(bv, "a bone");
            BoneData bone;
            bone.name = F::Text(b, "name");
            // Checked before the bone is added, so it cannot match itself.
            if (bone.name.empty() || data->FindBone(bone.name) >= 0)
                throw std::runtime_error("bone name '" + bone.name + "' is empty or repeated");
            std::string parent = F::Text(b, "parent", "");
            if (!parent.empty()) {
                // The search covers just the bones already read, so a parent's index is always
                // below its child's. This rules out cycles and a bone naming itself, and Skeleton
                // relies on it when it builds the bones and updates them in one forward walk.
                bone.parent = data->FindBone(parent);
                if (bone.parent < 0)
                    throw std::runtime_error("bone '" + bone.name + "' has unknown parent '" +
                                             parent + "' (parents must come first)");
            }
            bone.x = F::Float(b, "x", 0);
            bone.y = F::Float(b, "y", 0);
            bone.rotation = F::Float(b, "rotation", 0);
            bone.scaleX = F::Float(b, "scaleX", 1);
            bone.scaleY = F::Float(b, "scaleY", 1);
            data->bones.push_back(std::move(bone));
        }
        // Slots and animations may be left out, whereas bones are required.
        if (auto* slots = F::Optional(root, "slots")) {
            for (const auto& sv : F::List(*slots, "slots")) {
                auto& s = F::Object(sv, "a slot");
                SlotData slot;
                slot.name = F::Text(s, "name");
                if (slot.name.empty() || data->FindSlot(slot.name) >= 0)
                    throw std::runtime_error("slot name '" + slot.name + "' is empty or repeated");
                std::string bone = F::Text(s, "bone");
                // Unlike a bone's parent, a slot's bone has no fallback: Skeleton indexes its
                // bones with this value unchecked, so an unknown name must stop the load here.
                slot.bone = data->FindBone(bone);
                if (slot.bone < 0)
                    throw std::runtime_error("slot '" + slot.name + "' has unknown bone '" + bone +
                                             "'");
                // The presence test comes first so that a slot without a colour keeps the default
                // of SlotData. When given, the list must hold exactly four numbers, which are
                // passed on in their order.
                if (F::Optional(s, "color")) {
                    auto v = F::Floats(s, "color");
                    if (v.size() != 4)
                        throw std::runtime_error("slot '" + slot.name + "' colour needs 4 numbers");
                    slot.color = {v[0], v[1], v[2], v[3]};
                }
                slot.attachment = F::Text(s, "attachment", "");
                data->slots.push_back(std::move(slot));
            }
        }
        if (auto* animations = F::Optional(root, "animations")) {
            for (const auto& av : F::List(*animations, "animations")) {
                auto& a = F::Object(av, "an animation");
                SkeletonAnimationData anim;
                anim.name = F::Text(a, "name");
                if (anim.name.empty() || data->FindAnimation(anim.name))
                    throw std::runtime_error("animation name '" + anim.name +
                                             "' is empty or repeated");
                anim.duration = F::Float(a, "duration");
                // Written as a negation so that NaN is refused as well; a duration of 0 is
                // accepted.
                if (!(anim.duration >= 0))
                    throw std::runtime_error("animation '" + anim.name +
                                             "' has a negative duration");
                if (auto* events = F::Optional(a, "events")) {
                    for (const auto& ev : F::List(*events, "events")) {
                        auto& e = F::Object(ev, "an event");
                        TimedEvent te;
                        te.time = F::Float(e, "time");
                        // Both ends are included: with a duration of 2, events at 0 and 2 pass
                        // while one at 2.1 throws. In an animation of duration 0, events can lie
                        // at 0 alone.
                        if (!(te.time >= 0 && te.time <= anim.duration))
                            throw std::runtime_error("event of animation '" + anim.name +
                                                     "' lies outside its duration");
                        te.data.name = F::Text(e, "name");
                        te.data.intValue = F::Int(e, "int", 0);
                        te.data.floatValue = F::Float(e, "float", 0);
                        te.data.stringValue = F::Text(e, "string", "");
                        anim.events.push_back(std::move(te));
                    }
                    // The file may list events in any order; afterwards they run by time. The sort
                    // is stable, so events at the same moment keep the order in which the file
                    // lists them.
                    std::stable_sort(
                        anim.events.begin(), anim.events.end(),
                        [](const TimedEvent& x, const TimedEvent& y) { return x.time < y.time; });
                }
                data->animations.push_back(std::move(anim));
            }
        }
    } catch (const std::exception& e) {
        // Puts the source in front of the reason, as in "skeleton data 'hero': the root is not an
        // object". Whatever standard exception was thrown inside, callers see a
        // std::runtime_error.
        throw std::runtime_error(where + ": " + e.what());
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFromFile(const std::string& path) {
    // Binary mode passes the bytes to the parser without newline translation. A file that cannot
    // be opened throws here, outside the loader's prefixing, so this message carries the path
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open skeleton data '" + path + "'");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path);
}

}  // namespace engine
