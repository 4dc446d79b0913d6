#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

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

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

namespace {
template <class T>
T Field(const nlohmann::json& obj, const char* key, T fallback) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    return it->get<T>();
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::LoadFromJson(std::string_view json,
                                                               std::string_view sourceName) {
    auto data = std::make_shared<SkeletonData>();
    const std::string where =
        sourceName.empty() ? "skeleton data" : "skeleton data '" + std::string(sourceName) + "'";
    try {
        auto root = nlohmann::json::parse(json);
        if (!root.is_object()) throw std::runtime_error("the root is not an object");
        data->name = Field<std::string>(root, "name", std::string(sourceName));
        for (const auto& b : root.at("bones")) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            if (bone.name.empty() || data->FindBone(bone.name) >= 0)
                throw std::runtime_error("bone name '" + bone.name + "' is empty or repeated");
            std::string parent = Field<std::string>(b, "parent", "");
            if (!parent.empty()) {
                bone.parent = data->FindBone(parent);
                if (bone.parent < 0)
                    throw std::runtime_error("bone '" + bone.name + "' has unknown parent '" +
                                             parent + "' (parents must come first)");
            }
            bone.x = Field<float>(b, "x", 0);
            bone.y = Field<float>(b, "y", 0);
            bone.rotation = Field<float>(b, "rotation", 0);
            bone.scaleX = Field<float>(b, "scaleX", 1);
            bone.scaleY = Field<float>(b, "scaleY", 1);
            data->bones.push_back(std::move(bone));
        }
        if (auto it = root.find("slots"); it != root.end()) {
            for (const auto& s : *it) {
                SlotData slot;
                slot.name = s.at("name").get<std::string>();
                if (slot.name.empty() || data->FindSlot(slot.name) >= 0)
                    throw std::runtime_error("slot name '" + slot.name + "' is empty or repeated");
                std::string bone = s.at("bone").get<std::string>();
                slot.bone = data->FindBone(bone);
                if (slot.bone < 0)
                    throw std::runtime_error("slot '" + slot.name + "' has unknown bone '" + bone +
                                             "'");
                if (auto c = s.find("color"); c != s.end()) {
                    auto v = c->get<std::vector<float>>();
                    if (v.size() != 4)
                        throw std::runtime_error("slot '" + slot.name + "' colour needs 4 numbers");
                    slot.color = {v[0], v[1], v[2], v[3]};
                }
                slot.attachment = Field<std::string>(s, "attachment", "");
                data->slots.push_back(std::move(slot));
            }
        }
        if (auto it = root.find("animations"); it != root.end()) {
            for (const auto& a : *it) {
                SkeletonAnimationData anim;
                anim.name = a.at("name").get<std::string>();
                if (anim.name.empty() || data->FindAnimation(anim.name))
                    throw std::runtime_error("animation name '" + anim.name +
                                             "' is empty or repeated");
                anim.duration = a.at("duration").get<float>();
                if (!(anim.duration >= 0))
                    throw std::runtime_error("animation '" + anim.name +
                                             "' has a negative duration");
                if (auto ev = a.find("events"); ev != a.end()) {
                    for (const auto& e : *ev) {
                        TimedEvent te;
                        te.time = e.at("time").get<float>();
                        if (!(te.time >= 0 && te.time <= anim.duration))
                            throw std::runtime_error("event of animation '" + anim.name +
                                                     "' lies outside its duration");
                        te.data.name = e.at("name").get<std::string>();
                        te.data.intValue = Field<int>(e, "int", 0);
                        te.data.floatValue = Field<float>(e, "float", 0);
                        te.data.stringValue = Field<std::string>(e, "string", "");
                        anim.events.push_back(std::move(te));
                    }
                    std::stable_sort(
                        anim.events.begin(), anim.events.end(),
                        [](const TimedEvent& x, const TimedEvent& y) { return x.time < y.time; });
                }
                data->animations.push_back(std::move(anim));
            }
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open skeleton data '" + path + "'");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path);
}

}  // namespace engine
