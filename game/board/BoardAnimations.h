#pragma once
// The named animations of vehicles and boxes ("chuchang", "stand", "boom", "open", "walk").
#include <string>

namespace engine {
class GameObject;
}

class BoardAnimations
{
  public:
    // Plays `first` and cross-fades into the looping "stand" over 1.2 s.
    static void Appear(engine::GameObject* go, const std::string& first);
    static void CrossFade(engine::GameObject* go, const std::string& name, float seconds);
    static void Play(engine::GameObject* go, const std::string& name);
};
