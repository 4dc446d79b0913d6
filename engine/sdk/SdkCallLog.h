// What a recording SDK stand-in was asked, call by call, for tests to read.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SdkCall {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const SdkCall&) const = default;
};

class SdkCallLog {
public:
    void Record(std::string method, std::vector<std::string> args = {}) {
        calls_.push_back({std::move(method), std::move(args)});
    }
    const std::vector<SdkCall>& Calls() const { return calls_; }
    std::vector<SdkCall> CallsOf(const std::string& method) const {
        std::vector<SdkCall> out;
        for (auto& c : calls_)
            if (c.method == method) out.push_back(c);
        return out;
    }
    void Clear() { calls_.clear(); }

private:
    std::vector<SdkCall> calls_;
};

}  // namespace engine
