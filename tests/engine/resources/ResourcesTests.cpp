/*
 * Checks how prefab templates given as JSON text become trees of game objects, and what comes back
 * when a template is bad. Text goes in through AddText, Instantiate builds the tree, and a test
 * component reads its own fields and looks up another node by path. That component's type name
 * must be registered before the first test builds its template.
 */
#include "TestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A component with a plain field and a reference to another node of its template.
struct Pointer : engine::Component
{
    const char* TypeName() const override { return "TestPointer"; }
    int value = 0;
    engine::GameObject* target = nullptr;
    bool targetSeenInAwake = false;
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& ctx) override
    {
        value = fields.value("value", 0);
        // The tree's nodes must exist by now, since the target may lie deeper than the node that
        // owns this component.
        target = ctx.Find(fields.value("target", std::string()));
    }
    // Stays false if Awake comes before Deserialize, which is how the test sees the order.
    void Awake() override { targetSeenInAwake = target != nullptr; }
};

TEST(Resources, TemplateBuildsTreeWithComponentsAndPathReferences)
{
    engine::World world;
    world.GetResources().AddText("Prefab/Test/Thing", R"({
        "name": "Thing", "transform": {"position": [1, 2, 3]},
        "components": [{"type": "TestPointer", "value": 7, "target": "Body/Wheel"}],
        "children": [{"name": "Body", "active": false, "children": [{"name": "Wheel"}]}]
    })");
    auto* thing = world.GetResources().Instantiate("Prefab/Test/Thing");
    ASSERT_NE(thing, nullptr);
    auto* p = thing->GetComponent<Pointer>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 7);
    EXPECT_EQ(p->target, thing->FindChild("Body/Wheel"));
    EXPECT_TRUE(p->targetSeenInAwake) << "fields are read before the tree wakes up";
    // Body is inactive in the template, so FindChild has to reach inactive nodes here.
    EXPECT_FALSE(thing->FindChild("Body")->ActiveSelf());
    EXPECT_FLOAT_EQ(thing->GetTransform().LocalPosition().y, 2.0f);
}

TEST(Resources, BadTemplatesLogAndNeverCrash)
{
    engine::World world;
    engine::LogCapture capture;
    auto& res = world.GetResources();
    EXPECT_EQ(res.Instantiate("Prefab/Missing/Nothing"), nullptr);
    EXPECT_TRUE(capture.Contains("RESOURCES: template Prefab/Missing/Nothing not found"));
    res.AddText("Prefab/Bad/Json", "{ not json");
    EXPECT_EQ(res.Instantiate("Prefab/Bad/Json"), nullptr);
    EXPECT_TRUE(capture.Contains("not valid JSON"));
    res.AddText("Prefab/Bad/Component", R"({"name":"X","components":[{"type":"NoSuchThing"}]})");
    auto* x = res.Instantiate("Prefab/Bad/Component");
    ASSERT_NE(x, nullptr) << "an unknown component is skipped, the object still comes";
    EXPECT_TRUE(capture.Contains("unknown component type 'NoSuchThing'"));
    EXPECT_FALSE(res.LoadText("../etc/passwd", true).has_value()) << "paths stay inside the resources";
}

} // namespace

// Outside the unnamed namespace, so that other translation units can call it. The registered name
// must equal the template's "type" string.
void RegisterResourcesTestTypes()
{
    engine::ComponentRegistry::Register<Pointer>("TestPointer");
}
