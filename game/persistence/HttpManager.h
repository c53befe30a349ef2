#pragma once
// The request runner: one per request, started at once, timed out by frame time, reporting to its
// callback exactly once on the main thread (a transfer finishing after its time-out is dropped).
#include "engine/core/World.h"
#include "engine/net/HttpTransport.h"
#include "game/persistence/HttpInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Com::Orvane::Core {

class HttpManager
{
  public:
    static void HttpGet(const std::string& url, const HttpFields& data, const std::string& byteData,
                        HttpCallback callback, float timeOut, const HttpFields& headers = {});
    static void HttpPost(const std::string& url, const HttpFields& data, const std::string& byteData,
                         HttpCallback callback, float timeOut, const HttpFields& headers = {});

    // What the game knows of its server link, for the console and the no-network panel.
    struct Stats
    {
        int inFlight = 0;
        std::string lastError;
        // The last finished exchange reached the server (a time-out or transfer error did not).
        bool lastReached = true;
        int exchanges = 0;
    };
    static Stats GetStats();
    // Tests and tools replace the transport (libcurl by default).
    static void SetTransport(std::unique_ptr<engine::HttpTransport> transport);

    std::string name;
    HttpInfo _currentHttpInfo;
    std::uint64_t _currentWWWTask = 0;
    float _currentTime = -1.0f;
    // The transport's clock when the request started (its time-out runs on it).
    double _startedAt = 0.0;

    // The world's runners, advanced once a frame.
    class Runners : public engine::System
    {
      public:
        void Update() override;
        engine::HttpTransport& Transport();
        void Start(HttpInfo info);

        std::unique_ptr<engine::HttpTransport> transport;
        std::vector<std::unique_ptr<HttpManager>> runners;
        Stats stats;
    };

  private:
    static void StartHttp(HttpInfo info);
};

} // namespace Com::Orvane::Core
