// A move-only subscription handle: the listener it stands for goes when the handle goes.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Connection {
public:
    using Remover = void (*)(void* source, std::uint64_t id);

    Connection() = default;
    // source: the list's shared state, weakly held so a list that dies first is harmless.
    Connection(std::weak_ptr<void> source, std::uint64_t id, Remover remove)
        : source_(std::move(source)), id_(id), remove_(remove) {}
    Connection(Connection&& other) noexcept
        : source_(std::move(other.source_)), id_(other.id_), remove_(other.remove_) {
        other.remove_ = nullptr;
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            source_ = std::move(other.source_);
            id_ = other.id_;
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto source = source_.lock(); source && remove_) remove_(source.get(), id_);
        source_.reset();
        remove_ = nullptr;
    }
    // False once disconnected or once the list it belongs to is gone.
    bool Connected() const { return remove_ && !source_.expired(); }

private:
    std::weak_ptr<void> source_;
    std::uint64_t id_ = 0;
    Remover remove_ = nullptr;
};

}  // namespace engine
