/*
 * Wraps the engine's device bridge in small static queries that keep no state between calls. The
 * package check and the storage query turn a failing platform call into a warning and a plain
 * false or 0, while the first three queries let an exception through to the caller.
 */
#include "game/bridges/AndroidJavaUtility.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/Sdk.h"

namespace Tarvik {

namespace {

constexpr std::int64_t kBytesPerMebibyte = 1'048'576;

// Pops the frame it pushed however the block is left.
class LocalFrame {
public:
    explicit LocalFrame(engine::DeviceSdk& device) : device_(device) { device_.PushLocalFrame(); }
    // Destructors are noexcept by default, so an exception leaving this one would end the process;
    // it is logged instead.
    ~LocalFrame() {
        try {
            device_.PopLocalFrame();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("platform bridge: popping a frame failed: ") +
                                 e.what());
        }
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    engine::DeviceSdk& device_;
};

}  // namespace

bool AndroidJavaUtility::HasPermission(const std::string& permission) {
    // Android reports a granted permission as 0 and a denied one as -1.
    return engine::Sdk::Device().CheckSelfPermission(permission) == 0;
}

int AndroidJavaUtility::GetApiLevel() {
    return engine::Sdk::Device().ApiLevel();
}

std::string AndroidJavaUtility::GetCurrentActivty() {
    return engine::Sdk::Device().CurrentActivity();
}

std::string AndroidJavaUtility::GetPackageName(int index) {
    try {
        return engine::Sdk::Device().InstalledPackageNameAt(index);
    } catch (const std::exception&) {
        return {};
    }
}

bool AndroidJavaUtility::CheckInstalledPackage(const std::string& packageName) {
    engine::DeviceSdk& device = engine::Sdk::Device();
    try {
        // JNI calls need an attached thread, so this comes before the frame is pushed.
        device.AttachCurrentThread();
        LocalFrame frame(device);
        const int size = device.InstalledApplicationCount();
        for (int i = 0; i < size; ++i) {
            const std::string name = GetPackageName(i);
            // An empty name means the lookup of that one entry failed; the scan goes on with the
            // rest. It also means an empty packageName never matches.
            if (name.empty()) continue;
            if (name == packageName) return true;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("platform bridge: the installed-package check failed: ") +
                             e.what());
    }
    return false;
}

std::int64_t AndroidJavaUtility::AvailableStorageBytes() {
    try {
        const engine::FileSystemStats stats =
            engine::Sdk::Device().StatFs(engine::Application::TemporaryCachePath());
        if (stats.availableBlocks <= 0 || stats.blockSize <= 0) return 0;
        // blocks × size ÷ MiB without forming the product: blocks = q·MiB + r.
        const std::int64_t q = stats.availableBlocks / kBytesPerMebibyte;
        // With 3,000,000 blocks of 4096 bytes, q is 2 and r is 902,848: 8192 + 3526 gives 11,718
        // MiB. Since r stays below 1,048,576, its product stays small, and only the last division
        // rounds down.
        const std::int64_t r = stats.availableBlocks % kBytesPerMebibyte;
        return q * stats.blockSize + r * stats.blockSize / kBytesPerMebibyte;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("platform bridge: free storage unknown: ") + e.what());
        return 0;
    }
}

}  // namespace Tarvik
