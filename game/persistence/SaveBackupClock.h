#pragma once
// Takes a rolling backup of the save every kInterval seconds of play. The snapshot is copied a few
// pages a frame by the store, so play never waits for it.
#include "engine/scene/Component.h"

namespace Com::Orvane::Core {

class SaveBackupClock : public engine::Component
{
  public:
    static constexpr double kInterval = 600.0;

    const char* TypeName() const override { return "SaveBackupClock"; }
    void Update() override;

  private:
    double m_played = 0.0;
};

} // namespace Com::Orvane::Core
