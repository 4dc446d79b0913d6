// Components that write their lifecycle calls into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace tarvik_test {

using Journal = std::vector<std::string>;

// The journal is borrowed and must outlive the component, because OnDisable and OnDestroy still
// write to it during teardown. While it is null, calls go unrecorded.
class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
public:
    Journal* journal = nullptr;
    std::string label = "R";
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // Comes after the write and as the last step, so a hook that throws or destroys this node
        // still leaves its Update entry.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

}  // namespace tarvik_test
