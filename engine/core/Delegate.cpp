#include "engine/core/Delegate.h"

#include <atomic>

namespace engine {

unsigned long long NextListenerSerial()
{
    // Identity serials only need to be unique in the process.
    static std::atomic<unsigned long long> serial{0};
    return ++serial;
}

} // namespace engine
