#pragma once
// A ray against the triangles an object and its children draw, for a collider that takes only the
// rays meeting its picture (a propeller's cross, not the box around it).
#include "engine/camera/Ray.h"

namespace engine {

class GameObject;

// Distance along the ray to the nearest drawn triangle under `root` within maxDistance.
bool RaycastPicture(const GameObject& root, const Ray& ray, float maxDistance, float& distance);

} // namespace engine
