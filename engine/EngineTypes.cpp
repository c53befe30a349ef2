/*
 * Ties each engine component class to the string that stands for it in template data, so an object
 * can be described by component names without its creator knowing the C++ classes. The work is one
 * run of calls on ComponentRegistry, with the class as template argument and the name as text. No
 * call uses the result of another, and nothing is kept here. A new component needs its header
 * included above and its own line below.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraFraming.h"
#include "engine/effects/ParticleScaler.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/input/DragHandle.h"
#include "engine/input/TapHandle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Each string is the bare class name, and it is part of the data format: renaming a class is
// harmless while its string stays, but changing a string breaks the templates that use it.
void RegisterEngineTypes()
{
    ComponentRegistry::Register<Trail>("Trail");
    ComponentRegistry::Register<ClipPlayer>("ClipPlayer");
    ComponentRegistry::Register<ParticleScaler>("ParticleScaler");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    // Classes from the ui namespace are registered without the prefix, so they share one set of
    // names with the rest and a new name must differ from both.
    ComponentRegistry::Register<ui::Mask>("Mask");
    ComponentRegistry::Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<ui::Toggle>("Toggle");
    ComponentRegistry::Register<ui::RectTransform>("RectTransform");
    ComponentRegistry::Register<ui::Canvas>("Canvas");
    ComponentRegistry::Register<ui::Text>("Text");
    ComponentRegistry::Register<ui::Button>("Button");
    ComponentRegistry::Register<ui::GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ui::ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<ui::InputField>("InputField");
    ComponentRegistry::Register<ui::ScrollRect>("ScrollRect");
    ComponentRegistry::Register<ui::Image>("Image");
    ComponentRegistry::Register<ui::Slider>("Slider");
    ComponentRegistry::Register<ui::CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<TapHandle>("TapHandle");
    ComponentRegistry::Register<DragHandle>("DragHandle");
    ComponentRegistry::Register<SplinePath>("SplinePath");
    ComponentRegistry::Register<SplineFollower>("SplineFollower");
    // Animation and ClipPlayer return these same strings from TypeName(), so the two places must
    // change together.
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraFraming>("CameraFraming");
}

} // namespace engine
