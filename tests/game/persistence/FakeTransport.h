#pragma once
// A transport that never touches the network: it records each request and answers when told.
#include "engine/net/HttpTransport.h"

#include <functional>
#include <map>

namespace lapmerge::testing {

class FakeTransport : public engine::HttpTransport
{
  public:
    struct Sent
    {
        std::uint64_t id;
        engine::HttpRequest request;
        bool aborted = false;
    };

    std::uint64_t Start(const engine::HttpRequest& request) override
    {
        sent.push_back({++m_next, request});
        return m_next;
    }
    void Abort(std::uint64_t id) override
    {
        for (auto& s : sent)
        {
            if (s.id == id)
            {
                s.aborted = true;
            }
        }
    }
    std::vector<std::pair<std::uint64_t, engine::HttpResult>> Poll() override
    {
        auto out = std::move(m_ready);
        m_ready.clear();
        return out;
    }
    std::size_t InFlight() const override { return 0; }
    // Time-outs run on this clock; a test moves it as wall time passing, or has it follow play.
    double Seconds() const override { return clock ? clock() : wallSeconds; }
    double wallSeconds = 0.0;
    std::function<double()> clock;

    void Answer(std::uint64_t id, std::string body, std::string error = "")
    {
        m_ready.push_back(
            {id, engine::HttpResult{std::move(error), error.empty() ? 200 : 0, std::move(body)}});
    }
    // The last request to a URL starting with `prefix`, or nullptr.
    const Sent* Last(const std::string& prefix) const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        {
            if (it->request.url.rfind(prefix, 0) == 0)
            {
                // Points into `sent`, so a later Start or a clear of the list can leave it
                // dangling.
                return &*it;
            }
        }
        return nullptr;
    }

    std::vector<Sent> sent;

  private:
    std::uint64_t m_next = 0;
    std::vector<std::pair<std::uint64_t, engine::HttpResult>> m_ready;
};

} // namespace lapmerge::testing
