/*
 * Checks how changes to a scene build up and take down a tree of groups and overlays. The fixture
 * keeps a root, a body and three paths that lead through the body. Its two helpers open a change
 * on the root, step down to the default instance at a path, and either set a depth there or remove
 * what is there. The tests then compare the outline that is left below the root.
 */
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/Outline.h"

#include <gtest/gtest.h>

namespace Ks::Scene {
namespace {

using Rhx::Graphics::GroupNode;

StrongRef<GroupNode> group(const std::string& label)
{
    NodeChange change;
    const auto node = change.createGroupNode(/*source=*/nullptr, Rhx::Scene::EWorldType::Own);
    change.set(Label{label});
    return node;
}

class NodeChanges : public testing::Test {
protected:
    void draw(const NodePath& path, int depth)
    {
        NodeChange change(root.get());
        change.pushReferenceNode(path);
        change.pushRefInstance(kDefaultInstance);
        change.set(DepthPriority{depth});
    }

    void erase(const NodePath& path)
    {
        NodeChange change(root.get());
        change.pushReferenceNode(path);
        change.pushRefInstance(kDefaultInstance);
        change.markRemoved();
    }

    // Members are initialised in the order of their declaration, so the body must stand above the
    // paths that are built from it.
    const StrongRef<GroupNode> root = group("Root");
    const StrongRef<GroupNode> body = group("Body");
    const NodePath a{body, group("A")};
    const NodePath b{body, group("B")};
    const NodePath c{body, group("C")};
};

TEST_F(NodeChanges, OverlaysShareTheirWayAndTheLastOneTakesItAlong)
{
    for (const NodePath& path : {a, b, c, NodePath{body}})
        draw(path, 1);
    erase(b);
    // Takes away the body's own overlay, while A and C still need the way through the body.
    erase({body});
    EXPECT_EQ(outlineBelow(*root), "Body\n  A as Default: depth 1\n  C as Default: depth 1");

    erase(a);
    erase(c);
    EXPECT_FALSE(root->hasChildren());

    // Neither erasing what is gone nor pushing a path without setting anything may leave nodes
    // behind.
    erase(b);
    NodeChange(root.get()).pushReferenceNode(a);
    EXPECT_FALSE(root->hasChildren());
}

TEST_F(NodeChanges, ChangingOneOfTwoLikeOverlaysLeavesTheOther)
{
    draw(a, 1);
    draw(b, 1);
    draw(a, 2);
    EXPECT_EQ(outlineBelow(*root), "Body\n  A as Default: depth 2\n  B as Default: depth 1");
}

TEST_F(NodeChanges, AHugeGroupIsReleasedWithoutExhaustingTheStack)
{
    StrongRef<GroupNode> crowd = group("Crowd");
    for (int i = 0; i < 200'000; ++i)
        NodeChange(crowd.get()).addChild(NodeChange().createLODGeometryNode(/*source=*/nullptr, /*pickable=*/true));
    NodeChange(crowd.get()).addChild(body);

    // The fixture still holds the body, so it outlives the crowd and can show that its parent let
    // go of it.
    crowd = nullptr;
    EXPECT_EQ(body->parent(), nullptr);
}

} // namespace
} // namespace Ks::Scene
