#pragma once
// The framework's reserved cache keys; no module of the game reads or writes them.
namespace Com::Orvane::Core {

struct SystemCacheKeyConstant
{
    static constexpr const char* DEVICE_CODE = "DEVICE_CODE";
    static constexpr const char* SERVER_URL = "SERVER_URL";
    static constexpr const char* SEARCHENGINE_SERVER_URL = "SEARCHENGINE_SERVER_URL";
    static constexpr const char* ACCESS_TOKEN = "ACCESS_TOKEN";
    static constexpr const char* DEVICE_REGISTER = "DEVICE_REGISTER";
    static constexpr const char* TOKEN = "TOKEN";
    static constexpr const char* DEVELOPMENT = "DEVELOPMENT";
    static constexpr const char* USRKEY = "USR_KEY";
    static constexpr const char* RESOURCE_READ_MODE = "RESOURCE_READ_MODE";
    static constexpr const char* LAYER = "LAYER";
    static constexpr const char* FACE_ID_TIME = "FACE_ID_TIME";
};

} // namespace Com::Orvane::Core
