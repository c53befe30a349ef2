#pragma once
// The game's log wrapper. While IsCloseDebug is set (the shipped default) every call is silent;
// `--debug-log` opens it, and lines then go to the platform log at the matching level.
#include "engine/core/Log.h"

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

// Replaces {0}, {1}, ... (optionally {0:D2}, {0:F2}) by the arguments' texts, as the game's
// format strings are written.
std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args);

template <typename T> std::string ToText(const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>)
    {
        return std::string(std::string_view(value));
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return value ? "True" : "False";
    }
    else
    {
        std::ostringstream ss;
        ss << value;
        return ss.str();
    }
}

class OVDebug
{
  public:
    static bool IsCloseDebug();
    static void SetCloseDebug(bool closed);

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::GameObject* context);
    static void Warning(std::string_view message);
    static void Warning(std::string_view message, const engine::GameObject* context);
    static void Error(std::string_view message);
    static void Error(std::string_view message, const engine::GameObject* context);
    static void Exception(const std::exception& e);
    static void Exception(const std::exception& e, const engine::GameObject* context);

    template <typename... Args> static void Format(std::string_view format, const Args&... args)
    {
        if (!IsCloseDebug())
        {
            Log(FormatIndexed(format, {ToText(args)...}));
        }
    }
    template <typename... Args> static void WarningFormat(std::string_view format, const Args&... args)
    {
        if (!IsCloseDebug())
        {
            Warning(FormatIndexed(format, {ToText(args)...}));
        }
    }
    template <typename... Args> static void ErrorFormat(std::string_view format, const Args&... args)
    {
        if (!IsCloseDebug())
        {
            Error(FormatIndexed(format, {ToText(args)...}));
        }
    }
};

} // namespace Com::Orvane::Core
