// A text column that replies fill and that lives in memory only: table files never store it.
#pragma once

#include <optional>
#include <string>

#include "engine/json/FieldTable.h"

namespace Tarvik {

// A secret the player typed (a transfer password) must not reach the disk in any form.
struct MemoryOnlyText {
    std::optional<std::string> text;
    bool operator==(const MemoryOnlyText&) const = default;
    bool IsEmpty() const { return !text || text->empty(); }
};

}  // namespace Tarvik

namespace engine {
template <>
struct FieldCodec<Tarvik::MemoryOnlyText> {
    static constexpr bool kStored = false;
    static void Read(const JsonValue& v, Tarvik::MemoryOnlyText& out) {
        FieldCodec<std::optional<std::string>>::Read(v, out.text);
    }
    static void Write(JsonWriter&, const Tarvik::MemoryOnlyText&) {}
};
}  // namespace engine
