#pragma once
// The account's secret: made by the game server at the account's first contact and kept in the
// save. It goes with every write to the server in a request header, never in a URL, and is never
// shown or logged: the account id is what is shown, and the secret only goes to the clipboard when
// the player asks for it to move the game to another device.
#include "game/persistence/HttpInfo.h"

#include <functional>
#include <string>

namespace Com::Orvane::Core {

class AccountSecret
{
  public:
    static constexpr const char* Key = "AccountSecret";
    static constexpr const char* Header = "X-Account-Secret";

    static bool Has();
    // The secret itself, for the clipboard only ("" while there is none).
    static std::string Value();
    static void Set(const std::string& secret);
    // The header a write carries (none while there is no secret).
    static HttpFields Headers();

    // The first contact: asks the server for the secret of `account`. When `account` belongs to
    // another device already and was not chosen by the player (the device's own id on a fresh save),
    // the server makes a new account instead. `done` gets the account id to go on with, or nothing
    // when there is none yet (no answer, or a chosen id that is another device's).
    static void Ensure(const std::string& account, bool chosen, std::function<void(const std::string*)> done);
    // Continuing on another device: asks the server whose account `secret` is; `done` gets the id,
    // or nothing when no account has it (or no answer came).
    static void Resolve(const std::string& secret, std::function<void(const std::string*)> done);
};

} // namespace Com::Orvane::Core
