// Reads the rows of a table text, {"data": [{...}, ...]}, member by member straight from the
// parse, without building the value model of the whole text.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/json/JsonView.h"

namespace engine {

// Told each row and member in text order. Views are valid only during the call.
class JsonRowSink {
public:
    virtual void Reserve(std::size_t rows) { (void)rows; }
    // kind is that of the row: Dict for an object (its members follow), else nothing follows.
    virtual void BeginRow(std::size_t index, JsonKind kind) = 0;
    virtual void Member(std::string_view key, const JsonView& value) = 0;
    virtual void EndRow() {}

protected:
    ~JsonRowSink() = default;
};

enum class JsonRowsResult { Read, NotAnObject, NoList };

class JsonRows {
public:
    // The text is read as Json::ParseLeading reads it (its errors, depth limit, number and NUL
    // rules; whatever follows the first value ignored), then the list under listKey of the
    // root object is walked. A key twice in one object reads as the model keeps it: the last
    // value counts, so an error on an earlier one is no error. NotAnObject / NoList: nothing
    // was told to the sink.
    static JsonRowsResult Read(std::string_view text, std::string_view listKey, JsonRowSink& sink);
};

}  // namespace engine
