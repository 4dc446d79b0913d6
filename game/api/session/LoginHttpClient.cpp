/*
 * Describes the device and its account to the server at login. The constructor takes a snapshot of
 * the device record and hardware description into fields, and RequestData only turns those fields
 * into JSON, so repeated sends of one client carry the same values. After the reply's tables are
 * applied, stamina and level are refreshed before the offerwall is told of the user and the login.
 */
#include "game/api/session/LoginHttpClient.h"

#include "engine/platform/DeviceInfo.h"
#include "game/api/ClientSteps.h"
#include "game/api/session/AccountHooks.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/bridges/OfferwallUtility.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/enums/PlatformType.h"

namespace Tarvik {

// Fills every request field, so a client built this way sends no nulls; a default-built one sends
// null for each text and 0 or false for the rest.
LoginHttpClient::LoginHttpClient(const std::string& advertisingId) {
    // Without a device record both ids are the empty text.
    uuid = LocalUserRepository::UuId();
    const engine::DeviceInfo& device = engine::DeviceInfo::Current();
    deviceModel = device.deviceModel;
    deviceName = device.deviceName;
    // Comes from the game's own platform enum, not from the device description; the server
    // receives the number, so renumbering the enum would change the request.
    platform = static_cast<int>(ExPlatformType::GetPlatformType());
    // Stored as given: the caller passes either the real id or the text made by
    // FailedAdvertisingId.
    advertId = advertisingId;
    deviceType = static_cast<int>(device.deviceType);
    // The same stored account id as in Uuid, not a hardware identifier, so both request fields
    // normally match.
    deviceUniqueIdentifier = LocalUserRepository::UuId();
    graphicsDeviceId = device.graphicsDeviceId;
    graphicsDeviceName = device.graphicsDeviceName;
    graphicsDeviceVendor = device.graphicsDeviceVendor;
    graphicsDeviceVendorId = device.graphicsDeviceVendorId;
    graphicsDeviceVersion = device.graphicsDeviceVersion;
    graphicsMemorySize = device.graphicsMemorySize;
    graphicsShaderLevel = device.graphicsShaderLevel;
    operatingSystem = device.operatingSystem;
    processorCount = device.processorCount;
    processorType = device.processorType;
    supportedRenderTargetCount = device.supportedRenderTargetCount;
    supports3dTextures = device.supports3dTextures;
    supportsAccelerometer = device.supportsAccelerometer;
    supportsComputeShaders = device.supportsComputeShaders;
    supportsGyroscope = device.supportsGyroscope;
    supportsImageEffects = device.supportsImageEffects;
    supportsInstancing = device.supportsInstancing;
    supportsLocationService = device.supportsLocationService;
    supportsRenderToCubemap = device.supportsRenderToCubemap;
    supportsShadows = device.supportsShadows;
    supportsVibration = device.supportsVibration;
    systemMemorySize = device.systemMemorySize;
    // These last three values are fixed rather than read from the device. supportsStencil is an
    // int, so it is sent as the number 1, unlike the true/false of the other support flags.
    supportsRenderTextures = true;
    supportsStencil = 1;
    clientType = 0;
}

// Puts the platform's error into the id field itself: the error "timeout" gives "failed get
// advertisingId : timeout".
std::string LoginHttpClient::FailedAdvertisingId(const std::string& platformError) {
    return "failed get advertisingId : " + platformError;
}

const std::vector<std::string>& LoginHttpClient::Keys() {
    // Twelve of the tables GetUserDataHttpClient::Keys lists, in a different order; others, such
    // as userMission and userStage, are not among them. The list is built once and shared by
    // reference.
    static const std::vector<std::string> keys = {
        "userBasicInfo",      "userItem",           "userCharacter",   "userPresentBox",
        "userCharacterAlbum", "userPartyArena",     "userPartyNormal", "userLoginBonus",
        "userStorage",        "userCharacterGroup", "userEnemyAlbum",  "userChallenge"};
    return keys;
}

// Reads only the stored fields, never the device. Optional texts go through AccountHooks::Text, so
// an unset one becomes null while an empty one stays an empty text.
engine::JsonDict LoginHttpClient::RequestData() const {
    return {{"Uuid", AccountHooks::Text(uuid)},
            {"DeviceModel", AccountHooks::Text(deviceModel)},
            {"DeviceName", AccountHooks::Text(deviceName)},
            {"Platform", platform},
            {"AdvertId", AccountHooks::Text(advertId)},
            {"DeviceType", deviceType},
            {"DeviceUniqueIdentifier", AccountHooks::Text(deviceUniqueIdentifier)},
            {"GraphicsDeviceId", graphicsDeviceId},
            {"GraphicsDeviceName", AccountHooks::Text(graphicsDeviceName)},
            {"GraphicsDeviceVendor", AccountHooks::Text(graphicsDeviceVendor)},
            {"GraphicsDeviceVendorId", graphicsDeviceVendorId},
            {"GraphicsDeviceVersion", AccountHooks::Text(graphicsDeviceVersion)},
            {"GraphicsMemorySize", graphicsMemorySize},
            {"GraphicsShaderLevel", graphicsShaderLevel},
            {"OperatingSystem", AccountHooks::Text(operatingSystem)},
            {"ProcessorCount", processorCount},
            {"ProcessorType", AccountHooks::Text(processorType)},
            {"SupportedRenderTargetCount", supportedRenderTargetCount},
            {"Supports3dTextures", supports3dTextures},
            {"SupportsAccelerometer", supportsAccelerometer},
            {"SupportsComputeShaders", supportsComputeShaders},
            {"SupportsGyroscope", supportsGyroscope},
            {"SupportsImageEffects", supportsImageEffects},
            {"SupportsInstancing", supportsInstancing},
            {"SupportsLocationService", supportsLocationService},
            {"SupportsRenderTextures", supportsRenderTextures},
            {"SupportsRenderToCubemap", supportsRenderToCubemap},
            {"SupportsShadows", supportsShadows},
            {"SupportsStencil", supportsStencil},
            {"SupportsVibration", supportsVibration},
            {"SystemMemorySize", systemMemorySize},
            {"ClientType", clientType}};
}

void LoginHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    // Called after the reply's tables are applied, and takes no argument from this client.
    OfferwallHelper::SetUserId();
    OfferwallUtility::SetTotalLoginEvent();
}

}  // namespace Tarvik
