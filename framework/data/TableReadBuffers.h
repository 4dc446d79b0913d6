// The buffers one thread's table reads keep from one file to the next: a file is read,
// deciphered and parsed in place, and the document's buffers serve the next file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRowsParser.h"
#include "framework/crypto/Aes.h"
#include "framework/data/Serialization.h"

namespace Vornex {

// A loader of many tables keeps one set per thread for the load, so the large files reuse the
// pages of the largest one in place of fresh ones for each. One thread at a time.
class TableReadBuffers {
public:
    // TableFile::ReadNamed into the kept buffer (its errors, an empty text for no file); the
    // text is valid until the next read.
    std::string_view ReadNamed(bool isEncrypt, const std::string& folder,
                               const std::string& fileName, const AesKey& key,
                               std::string_view tableName);

    // Serialization::Read of a text, parsed with the kept parser (in place when ReadNamed
    // gave it).
    template <class TEntity>
    std::vector<std::shared_ptr<TEntity>> Rows(std::string_view json, const std::string& where,
                                               RowAllocation allocation) {
        engine::JsonRowsParser::Lend lend(parser_);
        return Serialization<TEntity>::Read(json, where, allocation);
    }

private:
    engine::JsonRowsParser parser_;
};

}  // namespace Vornex
