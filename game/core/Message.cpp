/*
 * Renders a message as text for display, finding the body's form by trying the supported types one
 * after another.
 */
#include "game/core/Message.h"

#include <cstdint>

namespace Com::Orvane::Core {

std::string Message::BodyText(const std::any& body)
{
    if (!body.has_value())
    {
        return "null";
    }
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact type only, so a float body is not caught by the double test and ends up as its type
    // name.
    if (auto* s = std::any_cast<std::string>(&body))
    {
        return *s;
    }
    if (auto* c = std::any_cast<const char*>(&body))
    {
        // Building a std::string from a null pointer is undefined, hence the test.
        return *c ? *c : "null";
    }
    if (auto* i = std::any_cast<int>(&body))
    {
        return std::to_string(*i);
    }
    if (auto* l = std::any_cast<int64_t>(&body))
    {
        return std::to_string(*l);
    }
    if (auto* d = std::any_cast<double>(&body))
    {
        // std::to_string writes six decimals, so 1.5 becomes "1.500000".
        return std::to_string(*d);
    }
    if (auto* b = std::any_cast<bool>(&body))
    {
        return *b ? "True" : "False";
    }
    return body.type().name();
}

std::string Message::ToString() const
{
    return "Notification Name: " + m_name + "\nBody:" + BodyText(m_body) +
           "\nType:" + (m_type ? *m_type : "null");
}

} // namespace Com::Orvane::Core
