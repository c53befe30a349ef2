#pragma once
// A command message: a name fixed at construction, an optional body and an optional sub-type tag.
#include <any>
#include <optional>
#include <string>

namespace Com::Orvane::Core {

class IMessage
{
  public:
    virtual ~IMessage() = default;
    virtual std::string ToString() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::any& Body() const = 0;
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;
};

class Message : public IMessage
{
  public:
    explicit Message(std::string name) : m_name(std::move(name)) {}
    Message(std::string name, std::any body) : m_name(std::move(name)), m_body(std::move(body)) {}
    Message(std::string name, std::any body, std::optional<std::string> type)
        : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type))
    {
    }

    // "Notification Name: <name>\nBody:<body or null>\nType:<type or null>"
    std::string ToString() const override;
    const std::string& Name() const override { return m_name; }
    const std::any& Body() const override { return m_body; }
    const std::optional<std::string>& Type() const override { return m_type; }
    void SetType(std::optional<std::string> type) override { m_type = std::move(type); }

    // The text form of a body: strings and numbers as themselves, other values by type name.
    static std::string BodyText(const std::any& body);

  private:
    std::string m_name;
    std::any m_body;
    std::optional<std::string> m_type;
};

} // namespace Com::Orvane::Core
