#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/PointOnPathManipulatorPlacementData.h"
#include "Platform/Framework/CommandInputEvent.h"
#include "Platform/Framework/Manipulator.h"

#include <optional>

namespace Kv::Components {

class PointOnPathCommandInput;

/// The handle that places one point on a chain of curves.
///
/// A position is a point, an arc length from the start of the path, or a "param": that length divided by the path's.
/// Where its input allows, the handle leaves the path along the tangent at either end. It then stands on a straight
/// extension segment, and its position is negative behind the start and more than the whole path beyond the end. The
/// segment is always the last entry of the chain, and goes when the handle leaves it. Entries without a curve are
/// passed over, at the ends of the chain too.
///
/// The handle obeys the options of its input. Without one it keeps to the path and does not lock.
class KV_API PointOnPathManipulator : public Manipulator, public CommandInputEventSite {
    KV_DECLARE_INTERFACE

public:
    /// Expires with the handle, which goes with its input.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

    using ParameterValue = Ks::Parameters::ParameterValue<double>;

    /// The curve index of a handle that has a path but no place on it.
    static constexpr int kNotPlaced = -1;

    static PointOnPathManipulator* make(InteractiveCommandBase* command);
    static PointOnPathManipulator* make(Manipulator* parent);

    /// A child of the record's parent handle, placed by the record.
    static PointOnPathManipulator* make(PointOnPathManipulatorPlacementData* record);

    PointOnPathManipulator(const PointOnPathManipulator&) = default;

    void requeryPlacementData() override;

    // The input

    /// The input whose value the handle stands for, or null.
    PointOnPathCommandInput* commandInput() const { return m_input; }

    /// The handle hears the events of the input that it is bound to, and of no other. Where it starts is for its
    /// placement record to say.
    void commandInput(PointOnPathCommandInput* input);

    // The path

    CurveChain& curveChain() { return m_chain; }
    const CurveChain& curveChain() const { return m_chain; }
    bool isClosedChainCurve() const { return m_closed; }

    /// The range of the command's own curves within the chain.
    int getIndexOfFirstUserInputCurve() const { return 0; }
    int getIndexOfLastUserInputCurve() const { return userCurveCount() - 1; }

    /// The length of the whole chain, an extension segment included.
    double getTotalPathLength() const;
    double getPathLengthWithoutExtension() const;

    /// How far from a curve a point may be and still count as on it.
    void setPointOnCurveTol(double tolerance) { m_pointOnCurveTol = tolerance; }

    // Measuring

    /// Arc length along the chain to the nearest curve that holds `point`; -1.0 when none does, 0.0 without a chain.
    /// As with an index, the way to a point on an extension segment leads over all curves and then along the segment,
    /// whichever end it continues, so that no point on the chain reads as the -1.0 of one that is not.
    /// getCurrentPointPositionLength gives the handle's own position behind the start as a negative length.
    double getPathLengthUptoPosition(const ZaGePoint3d& point) const;

    /// Arc length along the chain to `point` on the given entry. The way to an extension segment leads over all curves,
    /// whichever end it continues.
    ParameterValue getPathLengthUptoPosition(const ZaGePoint3d& point, int curveIndex) const;
    ParameterValue getPathLengthUptoCurrentPosition() const { return getPathLengthUptoPosition(m_point, m_index); }

    /// The position of the handle as an arc length, which is negative behind the start.
    double getCurrentPointPositionLength() const { return signedLength(m_point, m_index); }

    /// 0.0 on a path without length.
    double getCurrentPointPositionParam() const;

    /// -1.0 on a path without length, and -1.0 divided by the path's length for a point that no curve holds.
    double getParamFromPosition(const ZaGePoint3d& point) const;

    /// False, with `point` untouched, beyond the end of the path.
    bool getPositionFromParamValue(const double& param, ZaGePoint3d& point) const;

    /// Appends copies of the chain's entries up to the handle, the last one cut there. Behind the start that is the
    /// part of the extension segment from the start to the handle.
    void getCurvesFromCurrentPosition(CurveChain& curves) const;

    // Moving. A move that is accepted is reported as a change, unless the handle is there already.

    bool isPlaced() const { return m_index >= 0 && m_index < std::ssize(m_chain); }
    /// While the handle takes the start that its command gives it: what it reports then is a placement, which no one
    /// dragged.
    bool isBeingPlaced() const { return m_placing; }
    const ZaGePoint3d& currentPointPosition() const { return m_point; }
    int currentPointCurveIndex() const { return m_index; }

    /// Where the handle may not leave the path, a position beyond the end means the end, and one behind the start moves
    /// nothing. Nor does one that is not finite.
    void setCurrentPositionToLength(const ParameterValue& length);
    void setCurrentPositionToParam(const double& param);

    /// Always reported, unless the lock refuses the move: the answer is then false.
    bool updateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex);

    /// Neither checks nor reports. A handle that leaves an extension segment drops it.
    void setCurrentPointPosition(const ZaGePoint3d& point, int curveIndex);

    /// The start and the end of a single closed curve are one point. This says which of them the handle means.
    void setCurrentPointIsEndPointOfSingleClosedCurve(bool isEnd) { m_atEndOfClosedCurve = isEnd; }

    // Dragging, which the companions do

    void isDragging(bool dragging) { m_dragging = dragging; }
    const ZaGePoint3d& getDragBeginPosition() const { return m_dragBeginPoint; }
    void setDragBeginPosition() { m_dragBeginPoint = m_point; }

    /// 0.0 when a drag would jump across 40 % of the path or more, as over the joint of a closed one; else 1.0.
    /// Moves heed this while the input locks at the end points.
    double willLockAtEndPointConditionSatisfied(const ZaGePoint3d& point, const int& curveIndex) const;

    // The extension segment: whether the chain has one, and which end it continues

    bool isCurrentPositionOnExtendedCurve() const { return m_extended; }
    void isCurrentPositionOnExtendedCurve(bool extended) { m_extended = extended; }
    bool isIntersectionPtBeyondEndPoint() const { return m_beyondEnd; }
    void isIntersectionPtBeyondEndPoint(bool beyond) { m_beyondEnd = beyond; }
    bool isIntersectionPtBeyondStartPoint() const { return m_beyondStart; }
    void isIntersectionPtBeyondStartPoint(bool beyond) { m_beyondStart = beyond; }

    /// A handle that stood on the segment keeps its point, and takes the index of the curve that the segment continued.
    void removeExtendedCurve();

protected:
    /// Where a move ends.
    struct Place {
        ZaGePoint3d point;
        int curveIndex;
        double length;
    };

    explicit PointOnPathManipulator(InteractiveCommandBase* command);
    explicit PointOnPathManipulator(Manipulator* parent);

    /// For the body of the `make` that takes a record.
    template <class Handle>
    static Handle* makePlaced(PointOnPathManipulatorPlacementData* record)
    {
        std::unique_ptr<Handle> handle(Handle::make(record ? record->parentManipulator : nullptr));
        static_cast<PointOnPathManipulator&>(*handle).onFetchedPlacementData(record);
        return handle.release();
    }

    void onFetchedPlacementData(ManipulatorPlacementData* record) override;

    /// Follows a change of the input's value that the handle did not cause itself.
    void onCommandInputEvent(CommandInputEvent* event) override;

    /// Carries out a move that the lock has let pass: stores the position, reports it and answers true.
    virtual bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex);

    /// Follows the input's value, which then takes the handle's position where the handle went: a value beyond the end
    /// of a path that the handle may not leave becomes the end. A value that moves the handle nowhere, as one behind
    /// the start where it may not go, stays. A bounded input's value, a param or a length alike, ends within its range
    /// with the handle there, wherever the handle stood: beyond an end of the path that the handle may not leave it
    /// stands for that end, beyond a bound it becomes the bound that it passed, and in the gap of a wrapped range the
    /// nearer bound. A typed length goes with it.
    virtual void updateInputValue();

    /// Readies the chain for a move to `param` and answers where it ends; nothing when the handle is to stay.
    std::optional<Place> prepareMoveToParam(double param);

    /// The param of a point on the given entry; nothing on a path without length.
    std::optional<double> paramOf(const ZaGePoint3d& point, int curveIndex) const;

    bool isExtension(int curveIndex) const { return m_extended && curveIndex == userCurveCount(); }

    /// Of the bounds of a wrapped range, the one nearer to `point` in a straight line; the minimum on a tie.
    double nearerBound(const ZaGePoint3d& point, double minimum, double maximum) const;

private:
    int userCurveCount() const;

    /// For a bounded input's value that the handle may not take, in either form, the param to go to: the end of the
    /// path that it passed, the bound that it passed, or in the gap of a wrapped range the nearer bound. Nothing for a
    /// value within the range, and for any other input.
    std::optional<double> boundPassedBy(const PointOnPathCommandInput& input) const;

    /// The first and the last entry of the command's own curves that holds a curve; kNotPlaced when none does.
    int firstCurveIndex() const;
    int lastCurveIndex() const;
    bool isSingleClosedCurve() const { return m_closed && userCurveCount() == 1; }
    bool isCurrentPointEndPointOfSingleClosedCurve() const { return m_atEndOfClosedCurve && isSingleClosedCurve(); }

    void forgetPath();
    void placeAtStartOf(const PointOnPathManipulatorPlacementData& record);

    int nearestCurve(const ZaGePoint3d& point, double& length) const;
    double curveParamOf(const ZaGePoint3d& point, int curveIndex) const;
    void handleSingleCloseCurveEndPointCase(double& curveParam) const;
    double signedLength(const ZaGePoint3d& point, int curveIndex) const;

    std::optional<Place> planMove(double length, double pathLength, double tolerance) const;
    std::optional<Place> placeAtLength(double length, double pathLength, double tolerance) const;
    std::optional<Place> placeOnUserCurves(double length) const;
    std::optional<Place> placeBehindStart(double distance) const;
    std::optional<Place> placeBeyondEnd(double distance, double pathLength) const;
    bool standsAt(const Place& place, double tolerance) const;
    bool locks() const;
    bool isTooFarForOneStep(double param) const;
    void prepareFor(const Place& place);

    static constexpr double kDefaultPointOnCurveTol = 0.01;

    CurveChain m_chain;
    PointOnPathCommandInput* m_input = nullptr;
    ZaGePoint3d m_dragBeginPoint;
    ZaGePoint3d m_point;
    int m_index = 0;
    double m_pointOnCurveTol = kDefaultPointOnCurveTol;
    bool m_closed = false;
    bool m_atEndOfClosedCurve = false;
    bool m_dragging = false;
    bool m_extended = false;
    bool m_beyondEnd = false;
    bool m_beyondStart = false;
    bool m_placing = false;
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(PointOnPathManipulator)

} // namespace Kv::Components
