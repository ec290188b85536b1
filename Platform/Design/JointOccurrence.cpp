/*
 * Draws the freedoms of a joint as small labelled nodes and moves them during a preview.
 * createChildNodes models the symbols about the origin and records them in a node list;
 * transformChildNodesForPreview needs that list later to place them.
 */
#include "Platform/Design/JointOccurrence.h"

#include "Platform/Geometry/ZaGeCircArc3d.h"

#include <numbers>

namespace Ks::Comp {
namespace {

constexpr double kRingRadius = 12.0;
constexpr double kRodLength = 40.0;
constexpr double kRodRadius = 1.5;

struct Axis {
    int bit;
    const char* name;
    ZaGeVector3d direction;
};

constexpr Axis kAxes[] = {{1, "X", {1, 0, 0}}, {2, "Y", {0, 1, 0}}, {4, "Z", {0, 0, 1}}};

// The perpendicular vector only fixes where the angle starts, which does not show on a full turn.
Scene::Shape ringAbout(const ZaGeVector3d& axis)
{
    return Scene::Curve{std::make_shared<ZaGeCircArc3d>(ZaGePoint3d::kOrigin, axis, axis.perpVector(), kRingRadius,
                                                        /*startAngle=*/0.0, 2.0 * std::numbers::pi)};
}

Scene::Shape rodAlong(const ZaGeVector3d& axis)
{
    // Starting half a length back centres the rod on the joint: for Z it runs from z = -20 to 20.
    return Scene::Cylinder{ZaGePoint3d::kOrigin - axis * (kRodLength / 2.0), axis, kRodLength, kRodRadius};
}

} // namespace

void JointOccurrence::createChildNodes(Scene::NodeChange& change, EJointTranslation translation,
                                       EJointRotation rotation, Nodes& nodes)
{
    const auto addSymbol = [&](const std::string& label, Scene::Shape shape) {
        Scene::NodeChange symbol;
        nodes.push_back(symbol.createGeometryNode(std::move(shape)));
        symbol.set(Scene::Label{label});
        change.addChild(nodes.back());
    };

    // Each bit is tested by itself, so freedoms combine. Rotation Z (4) with translation XY (3)
    // yields Translation X, Translation Y and Rotation Z, in that order.
    for (const Axis& axis : kAxes) {
        if (static_cast<int>(rotation) & axis.bit)
            addSymbol(std::string("Rotation ") + axis.name, ringAbout(axis.direction));
        if (static_cast<int>(translation) & axis.bit)
            addSymbol(std::string("Translation ") + axis.name, rodAlong(axis.direction));
    }
    if (rotation == EJointRotation::None && translation == EJointTranslation::None)
        addSymbol("Rigid joint", Scene::Marker());
}

void JointOccurrence::transformChildNodesForPreview(Scene::NodeChange& /*change*/, const ZaGeMatrix3d& placement,
                                                    EJointTranslation /*translation*/, EJointRotation /*rotation*/,
                                                    const Nodes& nodes)
{
    // The symbols share one placement because each was modelled about the same origin. An empty
    // list changes nothing.
    for (const auto& node : nodes)
        Scene::NodeChange(node.get()).set(Scene::Transform{placement});
}

} // namespace Ks::Comp
