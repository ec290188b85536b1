#pragma once

#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Geometry/ZaGeCircArc3d.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Samples/PathHandleDragger.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {

/// A line from each point to the next.
inline CurveChain linesThrough(const Points& points)
{
    CurveChain chain;
    for (std::size_t i = 1; i < points.size(); ++i)
        chain.push_back(std::make_shared<ZaGeLineSeg3d>(points[i - 1], points[i]));
    return chain;
}

/// 10 along X from the origin, then 10 along Y.
inline CurveChain corner()
{
    return linesThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
}

/// Anticlockwise about the origin, from (10, 0, 0).
inline CurveChain circle()
{
    const ZaGePoint3d joint(10, 0, 0);
    return {std::make_shared<ZaGeCircArc3d>(ZaGePoint3d::kOrigin, ZaGeVector3d::kZAxis, joint, joint)};
}

/// Runs a command with one input of the point-on-path family, whose key is "Point".
class PathTest : public SessionTest {
protected:
    using PathInput = Components::PointOnPathCommandInput;

    PathTest() { placement.setIntialPositionParameterValue(0.0); }
    ~PathTest() override { endCommand(); }

    /// `options` are the arguments of the input's `make` that follow the record.
    template <class Input, class... Options>
    Input& startOn(const CurveChain& path, Options... options)
    {
        placement.setCurveChain(path);
        placement.markAnswered();
        startCommand({
            .createInputs = [=,
                             this](CommandInputSet& set) { Input::make(&set, 1, info(L"Point"), nullptr, options...); },
            .place =
                [this](CommandInputBase&, ManipulatorPlacementData& record) {
                    dynamic_cast<decltype(placement)&>(record) = placement;
                },
            .hear =
                [this](CommandInputEvent& event) {
                    events.push_back(event.getInterfaceId());
                    if (listener)
                        listener(event);
                },
        });
        events.clear();
        return input<Input>(L"Point");
    }

    Components::PointOnPathManipulator& handle() { return *input<PathInput>(L"Point").getPointOnPathManipulator(); }
    Samples::PathHandleDragger& mouse() { return *Samples::PathHandleDragger::of(input<PathInput>(L"Point")); }

    /// One whole drag, by way of these cursor positions.
    void drag(const Points& cursors)
    {
        mouse().beginDrag();
        for (const ZaGePoint3d& cursor : cursors)
            mouse().dragTo(cursor);
        mouse().endDrag();
    }

    Components::PointOnPathManipulatorPlacementData placement; ///< the command's answer to a placement query
    Ks::InterfaceIds events;                                   ///< the classes of the events that the command heard
    std::function<void(CommandInputEvent&)> listener;
};

} // namespace Kv::Test
