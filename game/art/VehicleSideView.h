#pragma once
// A level's vehicle model seen flat from its right side, painted into a picture: the shop, the buy
// button and the prompts show the very model the board shows from above and the celebration in 3D,
// so a level looks the same on every screen.
#include "engine/render/Image.h"

#include <glm/glm.hpp>

// The model of `level` fitted into the box [lo, hi] of the picture (y down), its front to the right.
void PaintVehicleSideView(engine::render::Image& img, int level, glm::vec2 lo, glm::vec2 hi);
