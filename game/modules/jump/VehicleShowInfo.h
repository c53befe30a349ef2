#pragma once
#include <string>

namespace Com::Orvane::Scripts::Module::Hero {

// A vehicle as the jump prompt shows it.
struct VehicleShowInfo
{
    std::string name;
    int level = 1;
    std::string imgSrc;
};

} // namespace Com::Orvane::Scripts::Module::Hero
