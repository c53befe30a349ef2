#pragma once
// The background mail check: the new-mail flag and the mail button's red point follow the server.
namespace Com::Orvane::Scripts::Module::Email {

class EmailDefinition
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailDefinition";
    static EmailDefinition& Instance();
    void PollingMail();
};

} // namespace Com::Orvane::Scripts::Module::Email
