#pragma once
// The fixed scene anchors, found by the names of their objects on first use (and again whenever a
// kept anchor has gone with a scene), and the background music that is playing.
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace Com::Orvane::Core {

class CommonObjects
{
  public:
    static engine::GameObject* Root();
    static engine::GameObject* UIBackgrounds();
    static engine::GameObject* MainWindow();
    // The camera objects; their camera components are read from them.
    static engine::GameObject* RoadCamera();
    static engine::GameObject* MainCamera();
    static engine::GameObject* UICamera();
    static engine::GameObject* UICameraBg();

    // Set by the main page when it initialises.
    static engine::GameObject* GetMainPageView();
    static void SetMainPageView(engine::GameObject* o);
    static engine::GameObject* LevelBar();
    static void SetLevelBar(engine::GameObject* o);
    static engine::GameObject* CoinsTextArea();
    static void SetCoinsTextArea(engine::GameObject* o);
    static engine::GameObject* DiamondsTextArea();
    static void SetDiamondsTextArea(engine::GameObject* o);

    // The audio source of the background music (its owner object; the audio component lives on it).
    static engine::Object* BGM();
    static void SetBGM(engine::Object* source);

  private:
    struct State
    {
        engine::Ref<engine::GameObject> root, uiBackgrounds, mainWindow, roadCamera, mainCamera, uiCamera,
            uiCameraBg;
        engine::Ref<engine::GameObject> mainPageView, levelBar, coinsTextArea, diamondsTextArea;
        engine::Ref<engine::Object> bgm;
    };
    static State& GetState();
    static engine::GameObject* Anchor(engine::Ref<engine::GameObject>& slot, const char* name);
};

} // namespace Com::Orvane::Core
