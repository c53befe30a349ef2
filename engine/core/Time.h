#pragma once
// Game time, advanced by the frame loop. Scaled time stops while the app is paused.
namespace engine {

struct Time
{
    float deltaTime = 0.0f;         // scaled seconds of the current frame
    float unscaledDeltaTime = 0.0f; // seconds of the current frame before scaling
    double time = 0.0;              // scaled seconds since start
    double unscaledTime = 0.0;      // unscaled seconds since start
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
    // A frame taken for several (World::StepFrames): how many, and each one's scaled delta.
    int frames = 1;
    float frameDeltaTime = 0.0f;
};

} // namespace engine
