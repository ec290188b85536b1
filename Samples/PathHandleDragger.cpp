#include "PathHandleDragger.h"

#include "Client/Components/Geometry/CurveUtil.h"
#include "Platform/Core/Utility.h"
#include "Platform/Kernel/PatternOnPathUtil.h"

#include <algorithm>
#include <ranges>

namespace Kv::Samples {
namespace {

using namespace Components;

const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> registration(&PathHandleDragger::make);

/// How far `cursor` lies ahead of a point of `curve`, along the tangent there.
double distanceAhead(const std::shared_ptr<ZaGeCurve3d>& curve, double curveParam, const ZaGePoint3d& cursor)
{
    return (cursor - curve->evalPoint(curveParam)).dotProduct(CurveUtil::getCurveTangent(curve, curveParam));
}

/// The arc length that the cursor points at; nothing without a path.
std::optional<double> lengthUnder(const ZaGePoint3d& cursor, const PointOnPathManipulator& handle)
{
    const CurveChain& chain = handle.curveChain();
    double length = 0.0;
    const int nearest = Ks::GMKInterface::PatternOnPathUtil::findNearestCurveSpan(chain, cursor, ZaGeContext::gTol,
                                                                                  length, /*onPathOnly=*/false);
    if (nearest < 0)
        return std::nullopt;

    const int last = handle.getIndexOfLastUserInputCurve();
    const double pathLength = handle.getPathLengthWithoutExtension();
    if (nearest > last) // the extension segment, which stands for the end that it continues
        length = handle.isIntersectionPtBeyondStartPoint() ? 0.0 : pathLength;

    // The joint of a closed path is the end that the handle is nearer to.
    const bool atStart = Ks::Utility::essentiallyZero(length);
    const bool atEnd = Ks::Utility::essentiallyEqual(length, pathLength);
    if (handle.isClosedChainCurve() && (atStart || atEnd))
        return handle.getCurrentPointPositionParam() > 0.5 ? pathLength : 0.0;

    // The ends of the path are those of its first and its last curve: an entry may hold none.
    const auto holdsCurve = [&](int index) { return chain[index] != nullptr; };
    const auto indices = std::views::iota(0, last + 1);
    const auto first = std::ranges::find_if(indices, holdsCurve);
    const auto final = std::ranges::find_if(indices | std::views::reverse, holdsCurve);
    if (first == indices.end())
        return length;

    const PointOnPathCommandInput* input = handle.commandInput();
    if (atStart && input && input->isDraggingAllowedBeyondStartPoint())
        return distanceAhead(chain[*first], chain[*first]->interval().lowerBound(), cursor);
    if (atEnd)
        return pathLength + distanceAhead(chain[*final], chain[*final]->interval().upperBound(), cursor);
    return length;
}

} // namespace

KS_DEFINE_INTERFACE(Kv::Samples::PathHandleDragger, ScCompanionBase)

Ks::StrongRefCreator<ScCompanionBase> PathHandleDragger::make(PointOnPathManipulator* handle)
{
    return new PathHandleDragger(*handle);
}

PathHandleDragger* PathHandleDragger::of(const PointOnPathCommandInput& input)
{
    const PointOnPathManipulator* handle = input.getPointOnPathManipulator();
    return handle ? handle->findCompanion<PathHandleDragger>() : nullptr;
}

void PathHandleDragger::select()
{
    if (PointOnPathCommandInput* input = m_handle.commandInput())
        input->onPointOnPathManipulatorSelect();
}

void PathHandleDragger::doubleClick()
{
    actAndReport([this] { select(); }, &PointOnPathCommandInput::onPointOnPathManipulatorDoubleClick);
}

void PathHandleDragger::beginDrag()
{
    m_handle.setDragBeginPosition();
    m_handle.isDragging(true);
    actAndReport([this] { m_handle.beginChange(); }, &PointOnPathCommandInput::onPointOnPathManipulatorChangeBegin);
}

void PathHandleDragger::dragTo(const ZaGePoint3d& cursor)
{
    if (const std::optional<double> length = lengthUnder(cursor, m_handle)) {
        actAndReport([&] { m_handle.setCurrentPositionToLength(*length); },
                     &PointOnPathCommandInput::onPointOnPathManipulatorChanging);
    }
}

void PathHandleDragger::endDrag()
{
    m_handle.isDragging(false);
    actAndReport([this] { m_handle.endChange(); }, &PointOnPathCommandInput::onPointOnPathManipulatorChangeEnd);
}

void PathHandleDragger::actAndReport(const std::function<void()>& action, Hook hook)
{
    // Whoever hears of the action may end the input, and with it the handle and this companion.
    const Ks::Lifetime::Watch life = m_handle.watch();
    action();
    if (PointOnPathCommandInput* input = life.expired() ? nullptr : m_handle.commandInput())
        (input->*hook)();
}

} // namespace Kv::Samples
