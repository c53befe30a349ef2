#include "engine/scene/ComponentTypes.h"

#include <mutex>
#include <unordered_map>

namespace engine::detail {

int ComponentTypeNumber(const std::type_info& type)
{
    // Asked once per component attached, not per type test.
    static std::mutex mutex;
    static std::unordered_map<const std::type_info*, int> numbers;
    std::lock_guard lock(mutex);
    auto [it, added] = numbers.try_emplace(&type, static_cast<int>(numbers.size()));
    if (added && it->second >= kMaxComponentTypes)
    {
        it->second = -1;
    }
    return it->second;
}

} // namespace engine::detail
