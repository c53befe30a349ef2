/*
 * Passes the game's log lines to engine::Log when one process-wide flag allows it, and expands
 * indexed format strings. Each log method tests the flag first, and the overloads with a context
 * add the object's path through WithContext. FormatIndexed does not depend on the flag: it copies
 * plain text and hands each valid placeholder's argument and format spec to ApplySpec.
 */
#include "game/core/OVDebug.h"

#include "engine/scene/GameObject.h"

#include <atomic>
#include <cstdlib>

namespace Com::Orvane::Core {
namespace {
// A diagnostics switch of the process (like a build setting), not game state.
std::atomic<bool> g_closeDebug{true};

std::string WithContext(std::string_view message, const engine::GameObject* context)
{
    std::string text(message);
    if (context)
    {
        text += " (" + context->Path() + ")";
    }
    return text;
}

// The arguments arrive as text, so a spec (a letter and a number) works on that text: "D3" turns
// "-7" into "-007" and "F2" turns "3.14159" into "3.14". Other letters leave the value as it is.
std::string ApplySpec(const std::string& value, std::string_view spec)
{
    // A letter without a number, such as "D", changes nothing.
    if (spec.size() < 2)
    {
        return value;
    }
    char kind = spec[0];
    int width = std::atoi(std::string(spec.substr(1)).c_str());
    if (kind == 'D' || kind == 'd')
    {
        // The sign is set aside so that the zeros go between it and the digits. The width counts
        // digits only, and a longer number is not cut.
        bool negative = !value.empty() && value[0] == '-';
        std::string digits = negative ? value.substr(1) : value;
        while (static_cast<int>(digits.size()) < width)
        {
            digits.insert(digits.begin(), '0');
        }
        return negative ? "-" + digits : digits;
    }
    if (kind == 'F' || kind == 'f')
    {
        char buf[64];
        // Text that is no number is read by strtod as 0, so "abc" with "F1" gives "0.0". snprintf
        // cuts a result that would overrun the buffer.
        std::snprintf(buf, sizeof buf, "%.*f", width, std::strtod(value.c_str(), nullptr));
        return buf;
    }
    return value;
}

} // namespace

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        // Doubled braces have to be tested before placeholders: "{{0}}" must come out as "{0}" and
        // not as the first argument. The extra ++i skips the second brace of the pair.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}')
        {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{')
        {
            size_t close = format.find('}', i);
            if (close != std::string_view::npos)
            {
                // For "{0:F2}" inside is "0:F2", which splits into index "0" and spec "F2".
                // Without a colon the whole of it is the index.
                std::string_view inside = format.substr(i + 1, close - i - 1);
                auto colon = inside.find(':');
                std::string_view index = inside.substr(0, colon);
                std::string_view spec =
                    colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
                char* end = nullptr;
                std::string indexText(index);
                long n = std::strtol(indexText.c_str(), &end, 10);
                // strtol must have consumed the whole index text, and the number must lie within
                // args. Otherwise the brace is copied like any other character, so "{x}", or "{5}"
                // with two arguments, stays in the output as written.
                if (!indexText.empty() && end && *end == '\0' && n >= 0 &&
                    static_cast<size_t>(n) < args.size())
                {
                    out += ApplySpec(args[static_cast<size_t>(n)], spec);
                    // The loop's ++i then steps past the closing brace. The inserted text is not
                    // scanned again, so braces inside an argument stay as they are.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

bool OVDebug::IsCloseDebug()
{
    // The flag is atomic, so one thread may set it while others are logging. The Format templates
    // also ask here before they turn their arguments into text, which spares that work while the
    // log is closed.
    return g_closeDebug.load();
}
void OVDebug::SetCloseDebug(bool closed)
{
    g_closeDebug = closed;
}

void OVDebug::Log(std::string_view message)
{
    if (!IsCloseDebug())
    {
        engine::Log::Info(message);
    }
}
void OVDebug::Log(std::string_view message, const engine::GameObject* context)
{
    if (!IsCloseDebug())
    {
        // WithContext accepts a null context and then returns the message unchanged. It is called
        // inside the test, so a closed log builds no path.
        engine::Log::Info(WithContext(message, context));
    }
}
void OVDebug::Warning(std::string_view message)
{
    if (!IsCloseDebug())
    {
        engine::Log::Warning(message);
    }
}
void OVDebug::Warning(std::string_view message, const engine::GameObject* context)
{
    if (!IsCloseDebug())
    {
        engine::Log::Warning(WithContext(message, context));
    }
}
void OVDebug::Error(std::string_view message)
{
    if (!IsCloseDebug())
    {
        engine::Log::Error(message);
    }
}
void OVDebug::Error(std::string_view message, const engine::GameObject* context)
{
    if (!IsCloseDebug())
    {
        engine::Log::Error(WithContext(message, context));
    }
}
void OVDebug::Exception(const std::exception& e)
{
    if (!IsCloseDebug())
    {
        // Exceptions go out at error level, with a prefix that tells them from plain Error lines.
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}
void OVDebug::Exception(const std::exception& e, const engine::GameObject* context)
{
    if (!IsCloseDebug())
    {
        engine::Log::Error(WithContext(std::string("Exception: ") + e.what(), context));
    }
}

} // namespace Com::Orvane::Core
