#pragma once
// One entry of an InfiniteScrollArea's strip; a concrete item draws its data object in SetData.
#include "engine/scene/Component.h"

#include <any>

namespace Com::Orvane::Core {

class InfiniteScrollItem : public engine::Component
{
  public:
    const char* TypeName() const override { return "InfiniteScrollItem"; }
    bool WantsUpdate() const override { return false; }

    virtual void SetData(const std::any& /*data*/) {}
};

} // namespace Com::Orvane::Core
