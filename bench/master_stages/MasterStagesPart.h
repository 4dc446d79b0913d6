// The stages of one table, for the translation unit of each loader group.
#pragma once

#include <simdjson.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include "bench/master_stages/MasterStages.h"
#include "framework/crypto/Aes.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExIO.h"

namespace master_stages {

// The rows as the load made them before: every value of the text in the engine's model,
// then each row bound from its dictionary.
template <class Entity>
std::vector<std::shared_ptr<Entity>> ModelPathRows(const std::string& plain) {
    auto data = Vornex::TableFile::ParseRows(plain, "bench");
    std::vector<std::shared_ptr<Entity>> rows;
    rows.reserve(data->size());
    for (auto& item : *data) {
        auto row = std::make_shared<Entity>();
        row->ReadStored(*item.AsDict());
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class Repository>
void RunStage(const std::string& folder, int stage) {
    using Entity = typename Repository::EntityType;
    static const std::string plain = Vornex::TableFile::ReadNamed(
        true, folder, Repository::FileName(), Repository::CipherKey(), "bench");
    static const std::string bytes = Vornex::ExIO::ReadAllRaw(folder, Repository::FileName());
    switch (stage) {
        case 0:
            benchmark::DoNotOptimize(Vornex::ExIO::ReadAllRaw(folder, Repository::FileName()));
            break;
        case 1: {
            std::string copy = bytes;
            Vornex::Aes::DecryptInPlace(copy, Repository::CipherKey());
            benchmark::DoNotOptimize(copy);
            break;
        }
        case 2: {
            thread_local simdjson::dom::parser parser;
            simdjson::dom::element root;
            if (parser.parse(plain.data(), plain.size(), true).get(root) != simdjson::SUCCESS)
                throw std::runtime_error("simdjson refused a table file");
            benchmark::DoNotOptimize(root);
            break;
        }
        case 3:
            benchmark::DoNotOptimize(Vornex::Serialization<Entity>::Read(
                plain, "bench", Vornex::RowAllocation::OneBlock));
            break;
        case 4:
            benchmark::DoNotOptimize(ModelPathRows<Entity>(plain));
            break;
        case 6:
            Repository::LoadSync(folder);
            break;
        case 5:
            benchmark::DoNotOptimize(ModelPathRows<Entity>(Vornex::TableFile::ReadNamed(
                true, folder, Repository::FileName(), Repository::CipherKey(), "bench")));
            break;
        case 7: {
            std::string text = Vornex::ExIO::ReadAllRaw(folder, Repository::FileName());
            Vornex::Aes::DecryptInPlace(text, Repository::CipherKey());
            // The cipher's zero padding after the closing brace is no part of the document.
            const auto end = text.find_last_not_of('\0');
            const std::size_t size = end == std::string::npos ? 0 : end + 1;
            thread_local simdjson::dom::parser parser;
            simdjson::dom::element root;
            if (parser.parse(text.data(), size, true).get(root) != simdjson::SUCCESS)
                throw std::runtime_error("simdjson refused a table file");
            benchmark::DoNotOptimize(root);
            break;
        }
    }
}

// Runs the stage for one table of a group, unless the filter leaves it out.
#define MASTER_STAGES_RUN_(Name) \
    if (!only || only(#Name)) RunStage<Tarvik::Master##Name##Repository>(folder, stage);

}  // namespace master_stages
