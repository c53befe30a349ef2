#pragma once
// Small helpers the main page's parts share: showing a text or a node, raising a button's click,
// and copying a list entry's template.
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Component;
class GameObject;
} // namespace engine
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::MainPage {

void SetText(const engine::Ref<Core::OVText>& t, const std::string& value);
void SetShown(engine::Component* c, bool shown);
// What every button of the page does: raise the click of its id for the router.
void RaiseClick(int id);
// A copy of a list entry's template at the end of its list, upright and at full size.
engine::GameObject* CloneEntry(engine::GameObject* templ, engine::GameObject* list, const std::string& name);

} // namespace Com::Orvane::Scripts::Module::MainPage
