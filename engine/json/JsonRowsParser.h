// A table-text parser its owner keeps for a run of large texts: the buffers of the largest
// text so far serve the next ones, in place of fresh pages for each; freed with the parser.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class JsonRowsParser {
public:
    // The bytes a text in Room has after its end, as the parser reads ahead.
    static constexpr std::size_t kPadding = 64;

    JsonRowsParser();
    ~JsonRowsParser();
    JsonRowsParser(JsonRowsParser&&) noexcept;
    JsonRowsParser& operator=(JsonRowsParser&&) noexcept;

    // A buffer for a text of `size` bytes and the padding after it, keeping the first `keep`
    // bytes of the last one; valid until the next call. A text read into it is parsed where it
    // lies, not copied first.
    char* Room(std::size_t size, std::size_t keep = 0);

    // While it lives, the next JsonRows::Read on this thread parses with this parser (a
    // reader that reads a text of its own mid-walk gets a parser of its own, as ever).
    class Lend {
    public:
        explicit Lend(JsonRowsParser& parser);
        ~Lend();
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;
    };

private:
    friend class JsonRows;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
