#pragma once
// The game clock. Until the server's clock has answered it is the device clock; after an answer it
// keeps the offset between server and device measured at that moment, so later changes of the
// device clock move it by the same amount.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Com::Orvane::Core {

class NetTime
{
  public:
    static constexpr int64_t UtcStartTicks = 621'355'968'000'000'000;

    static engine::DateTime UtcNow();
    static engine::DateTime Now();
    static engine::DateTime Today();

    static bool IsNetTime();
    // Takes a server clock answer: the body is epoch seconds as decimal text; anything else changes
    // nothing. True when the answer was taken.
    static bool ApplyServerTime(const std::string& body);
    // Asks the game server for its clock (nothing without a server set); `finished` runs when the
    // request ends, answered or not. True when a request was made.
    static bool SyncNetTime(std::function<void()> finished = nullptr);
    // Seconds the game clock runs ahead of the device clock (0 before a server answer).
    static int64_t OffsetSeconds();

  private:
    struct State
    {
        int64_t netStartTicks = 0;
        int64_t localStartTicks = 0;
        bool isNetTime = false;
    };
    static State& GetState();
};

} // namespace Com::Orvane::Core
