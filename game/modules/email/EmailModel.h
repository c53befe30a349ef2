#pragma once
// The mail of the game server: the list, the new-mail check, the status exchange and the taking of
// an attachment. The server owns the mail; the game keeps only the last list shown and the flag.
#include "game/modules/email/EmailInfo.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace Com::Orvane::Scripts::Module::Email {

class EmailModel
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Email.EmailModel";
    static EmailModel& Instance();

    using ListCallback = std::function<void(const std::vector<EmailInfo>&)>;

    // Requests the mail not yet done and keeps it as the list shown; `callback` gets it.
    void GetMailDataList(ListCallback callback);
    // The same with the remembered callback.
    void ResetDataList();
    // Requests the mail not yet read and passes it to `callback`.
    void ExecuteIfHasNewEmail(ListCallback callback);
    // The attachment's pairs, e.g. {'6':500,'5':20}; unknown kinds and bad amounts are skipped.
    static std::vector<EmailRewardItem> ResolveRewardItems(const std::string& attachment);
    static std::vector<Reward::RewardInfo> ResolveRewardlist(const std::string& attachment);

    // Tells the server the mail's new status (1 read, 2 done); a success refreshes the list.
    void SendStatus(int64_t id, int status);
    // Claims a listed mail's attachment from the server, which marks it done and answers what it
    // grants; that is granted through the reward functions, once per mail id. False when the mail
    // is not in the list shown or is already done.
    bool TakeRewards(int64_t id);

    const std::vector<EmailInfo>& LastList() const { return lastList; }
    nlohmann::json State() const;

  private:
    void Search(const char* filter, std::function<void(std::vector<EmailInfo>)> done);

    std::vector<EmailInfo> lastList;
    ListCallback callBack;
};

} // namespace Com::Orvane::Scripts::Module::Email
