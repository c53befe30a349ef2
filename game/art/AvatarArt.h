#pragma once
// The players' pictures: racing drivers in a round frame, each variant its own mix of background,
// suit, skin and helmet, hair or cap, so the avatars of a ranking tell apart at a glance.
#include "engine/render/Image.h"

#include <glm/glm.hpp>

// Variant n of the drawn avatars (taken modulo their number), in the circle of radius r about c.
void PaintAvatar(engine::render::Image& img, glm::vec2 c, float r, int variant);
