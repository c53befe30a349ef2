/*
 * Builds solids and ribbons with MeshBuilder and checks triangle winding, normals, bounds and
 * counts. A table of build functions feeds one shared check, which compares each triangle with a
 * point inside its solid. The remaining tests cover flat strips and the state of the builder after
 * Build.
 */
#include "engine/render/MeshBuilder.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using engine::render::Mesh;
using engine::render::MeshBuilder;

namespace {

// Every face of a closed convex solid must face away from its centre, or it is culled from view.
void ExpectOutward(const Mesh& mesh, glm::vec3 center, const char* what)
{
    // An empty mesh would pass the loop below unchecked. The assertion leaves only this helper, so
    // the caller goes on with its next case.
    ASSERT_FALSE(mesh.IsEmpty()) << what;
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
    {
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& c = mesh.vertices[mesh.indices[t + 2]];
        glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The cross product's direction follows the vertex order. In a convex solid, a face wound
        // outwards gives a positive dot product with the line from any inner point to the face; a
        // zero-area triangle gives 0 and fails.
        glm::vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(winding, centroid - center), 0.0f)
            << what << ": triangle " << t / 3 << " faces inwards";
        // Only the sign counts, so a smooth normal may lean away from its face as long as it stays
        // on the outer side.
        EXPECT_GT(glm::dot(a.normal, winding), 0.0f) << what << ": normal disagrees with winding";
    }
}

} // namespace

TEST(MeshBuilderTests, ClosedSolidsFaceOutwards)
{
    struct Case
    {
        const char* what;
        std::function<void(MeshBuilder&)> build;
        glm::vec3 center;
    };
    const glm::vec4 c{1, 0, 0, 1};
    std::vector<Case> cases = {
        {"box",
         [&](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 1, 4}, c);
         },
         {1, 2, 3}},
        {"tapered box",
         [&](MeshBuilder& b) {
             b.TaperedBox({0, 0, 0}, {2, 2, 2}, {0.5f, 0.5f}, c);
         },
         {0, 0, 0}},
        {"cylinder",
         [&](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 1, 2, 10, c);
         },
         {0, 1, 0}},
        {"cone",
         [&](MeshBuilder& b) {
             // A top radius of 0 brings the side to a point; triangles collapsed there must not
             // end up in the mesh.
             b.Frustum({0, 0, 0}, 1, 0, 2, 10, c, c);
         },
         {0, 0.5f, 0}},
        {"wheel",
         [&](MeshBuilder& b) {
             b.Wheel({0, 1, 0}, 1, 0.5f, 12, c, c);
         },
         {0, 1, 0}},
        {"sphere",
         [&](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, 1, 6, 8, c);
         },
         {0, 0, 0}},
        {"gem",
         [&](MeshBuilder& b) {
             b.Gem({0, 0, 0}, 1, 1.5f, 8, c, c);
         },
         {0, 0.1f, 0}},
        {"rotated, scaled box",
         [&](MeshBuilder& b) {
             // The turn applies first and the uneven scale after it, which skews the box; winding
             // and normals must still agree.
             b.Push(glm::rotate(glm::scale(glm::mat4(1), glm::vec3(2, 1, 3)), 0.7f, glm::vec3(0, 1, 0)));
             b.Box({0, 0, 0}, {1, 1, 1}, c);
             b.Pop();
         },
         {0, 0, 0}},
    };
    for (const auto& k : cases)
    {
        MeshBuilder b;
        k.build(b);
        auto mesh = b.Build();
        ExpectOutward(*mesh, k.center, k.what);
    }
}

TEST(MeshBuilderTests, RibbonFacesUpWhicheverWayThePathTurns)
{
    std::vector<glm::vec3> anticlockwise{{0, 0, 0}, {10, 0, 0}, {10, 0, -10}, {0, 0, -10}};
    // The same points reversed: the ground covered is identical, but the path turns the other way.
    std::vector<glm::vec3> clockwise(anticlockwise.rbegin(), anticlockwise.rend());
    for (const auto* path : {&anticlockwise, &clockwise})
    {
        MeshBuilder b;
        b.Ribbon(*path, 2.0f, 0.0f, true, {1, 1, 1, 1});
        auto mesh = b.Build();
        // The closed path has four legs of two triangles each.
        ASSERT_EQ(mesh->TriangleCount(), 8u);
        for (const auto& v : mesh->vertices)
        {
            EXPECT_GT(v.normal.y, 0.99f);
        }
        // The strip straddles the path: 1 unit either side of x = 0 along the first leg.
        EXPECT_NEAR(mesh->GetBounds().min.x, -1.0f, 1e-4f);
        EXPECT_NEAR(mesh->GetBounds().max.x, 11.0f, 1e-4f);
    }
}

TEST(MeshBuilderTests, BuildHandsOverTheMeshAndStartsAfresh)
{
    MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    b.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 1, 1}); // degenerate: skipped
    auto first = b.Build();
    EXPECT_EQ(first->TriangleCount(), 12u);
    // A vertex left over from the skipped triangle would stretch the bounds to x = 2.
    EXPECT_EQ(first->GetBounds().Size(), glm::vec3(1.0f));
    EXPECT_EQ(first->Version(), 1u);
    auto second = b.Build();
    // A second Build with nothing added gives an empty mesh, not a null pointer, and one with its
    // own id.
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_NE(first->Id(), second->Id());
}
