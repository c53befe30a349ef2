#include "engine/ui/UiTweens.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace engine::ui {

namespace {
Tweens& Service()
{
    return World::Current().Get<Tweens>();
}
} // namespace

// The setters keep weak handles although the target bounds the tween: a tween that is killed with
// `complete` after its target went would otherwise write through a dead pointer.

TweenPtr UiTweens::Fade(Graphic* graphic, float end, float duration)
{
    Ref<Graphic> ref(graphic);
    return Service().To([ref] { return ref ? ref->color.a : 0.0f; },
                        [ref](float a) {
                            if (ref)
                            {
                                ref->color.a = a;
                            }
                        },
                        end, duration, graphic);
}

TweenPtr UiTweens::Fade(CanvasGroup* group, float end, float duration)
{
    Ref<CanvasGroup> ref(group);
    return Service().To([ref] { return ref ? ref->alpha : 0.0f; },
                        [ref](float a) {
                            if (ref)
                            {
                                ref->alpha = a;
                            }
                        },
                        end, duration, group);
}

TweenPtr UiTweens::Value(Slider* slider, float end, float duration)
{
    Ref<Slider> ref(slider);
    return Service().To([ref] { return ref ? ref->Value() : 0.0f; },
                        [ref](float v) {
                            if (ref)
                            {
                                ref->SetValue(v);
                            }
                        },
                        end, duration, slider);
}

TweenPtr UiTweens::AnchorPos3D(RectTransform* rect, glm::vec3 end, float duration)
{
    Ref<RectTransform> ref(rect);
    auto start = std::make_shared<glm::vec3>(0.0f);
    // One tween over the progress; the start is read when the tween first moves, as To reads its own.
    return Service().To(
        [ref, start] {
            if (ref)
            {
                *start = ref->AnchoredPosition3D();
            }
            return 0.0f;
        },
        [ref, start, end](float k) {
            if (ref)
            {
                ref->SetAnchoredPosition3D(*start + (end - *start) * k);
            }
        },
        1.0f, duration, rect);
}

} // namespace engine::ui
