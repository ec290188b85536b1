#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Selections/ChainNeighbours.h"
#include "Client/Components/Selections/xChain.h"

#include <array>

namespace Kv::Components {

using Ks::BREP::FaceSelection;
using enum InterChainConnectionType;

namespace {

bool endsAt(const xChain& chain, const ZaGePoint3d& point)
{
    return chain.startPoint() == point || chain.endPoint() == point;
}

ZaGePoint3d midPointOf(const xChain& chain)
{
    constexpr double kHalfway = 0.5;
    CurveChain curves;
    chain.chainCurves(curves);
    ZaGePoint3d point;
    CurveChainUtil::getPositionFromParamValue(curves, kHalfway, point);
    return point;
}

bool haveSameMidPoint(const xChain& a, const xChain& b)
{
    return a.entries().size() == b.entries().size() && midPointOf(a) == midPointOf(b);
}

} // namespace

InterChainConnectionType xChain::connectionType(const xChain& other) const
{
    if (m_closed || other.m_closed)
        return None;
    if (isFaceChain() && other.isFaceChain())
        return faceConnectionType(other);
    return hasEnds() && other.hasEnds() ? curveConnectionType(other) : None;
}

bool xChain::sharesEndWith(const xChain& other) const
{
    return (endsAt(other, m_start) || endsAt(other, m_end)) && hasEnds() && other.hasEnds();
}

InterChainConnectionType xChain::curveConnectionType(const xChain& other) const
{
    const bool touchesStart = endsAt(other, m_start);
    if (endsAt(other, m_end))
        return touchesStart && haveSameMidPoint(*this, other) ? BothEnds : AtEnd;
    if (touchesStart)
        return AtStart;

    const auto isTouched = [&](const ChainEntry& entry) {
        return entry.hasEnds() && (endsAt(other, entry.start) || endsAt(other, entry.end));
    };
    return std::ranges::any_of(m_entries, isTouched) ? AtJoint : None;
}

InterChainConnectionType xChain::faceConnectionType(const xChain& other) const
{
    // Selections and not kernel faces, which all the occurrences of a component have in common.
    const std::array otherEnds{other.m_entries.front().selection, other.m_entries.back().selection};

    InterChainConnectionType type = None;
    for (const auto& neighbour : faceNeighbours(m_entries.front())) {
        if (std::ranges::count(otherEnds, neighbour) > 0)
            type = AtStart;
    }
    if (m_entries.front().selection == m_entries.back().selection)
        return type;

    // A single face is both ends of its chain and so matches twice: it is appended, and closes nothing.
    for (const auto& neighbour : faceNeighbours(m_entries.back())) {
        for (const auto& otherEnd : otherEnds) {
            if (neighbour == otherEnd)
                type = type == AtStart ? BothEnds : AtEnd;
        }
    }
    return type;
}

const Ks::Selections& xChain::faceNeighbours(const ChainEntry& entry) const
{
    // A new record says that there are no neighbours without bits, which is true.
    FaceNeighbours& known = m_faceNeighbours[entry.selection];
    if (const auto face = Kv::interfaceCast<FaceSelection>(entry.selection); face && known.bits != bits())
        known = {bits(), computeFaceNeighbours(bits(), *face, /*recursive=*/false)};
    return known.faces;
}

bool xChain::join(const xChain& other, bool appendOnly)
{
    if (other.m_entries.empty() || &other == this)
        return false;

    if (m_entries.empty())
        takeContentOf(other, appendOnly);
    else if (!(isFaceChain() ? joinFaces(other) : joinCurves(other, appendOnly)))
        return false;
    computeLineAndPlane();
    return true;
}

/// As a join at this chain's start would, the other's entries come turned round, in front. That join leaves both ends
/// at one point and so marks the chain closed: a loop is taken so, and an open run of curves with the ends of its
/// entries. Other open chains, those that are only to be appended and the faces, are taken as they are.
void xChain::takeContentOf(const xChain& other, bool appendOnly)
{
    if (!other.m_closed && (appendOnly || other.isFaceChain() || !other.hasEnds())) {
        copyContentOf(other);
        return;
    }
    for (const ChainEntry& entry : other.m_entries) {
        ChainEntry turned = entry.clone();
        turned.reverse();
        m_entries.pushFront(turned);
    }
    m_start = other.m_end;
    m_end = other.m_start;
    updateClosed();
    m_closed |= other.m_closed;
}

bool xChain::joinFaces(const xChain& other)
{
    const InterChainConnectionType type = connectionType(other);
    if (type == None)
        return false;
    for (const ChainEntry& entry : other.m_entries) {
        if (type == AtEnd)
            m_entries.pushBack(entry);
        else
            m_entries.pushFront(entry);
    }
    m_closed = type == BothEnds;
    return true;
}

bool xChain::joinCurves(const xChain& other, bool appendOnly)
{
    if (!sharesEndWith(other))
        return false;

    // Where the other chain meets both ends, its start goes to this start unless the entries must be appended.
    const bool startsMeet = other.m_start == m_start;
    const bool endsMeet = other.m_end == m_end;
    const bool atStart = startsMeet ? !(appendOnly && endsMeet) : !endsAt(other, m_end);
    const bool byItsStart = atStart ? startsMeet : !startsMeet && other.m_start == m_end;

    if (atStart && appendOnly)
        reverse();

    // The other chain's entries are taken running away from the joint.
    const auto add = [&](ChainEntry entry) {
        if (!byItsStart)
            entry.reverse();
        if (atStart && !appendOnly) {
            entry.reverse();
            pushFront(entry);
        } else {
            pushBack(entry);
        }
    };
    if (byItsStart)
        std::for_each(other.m_entries.begin(), other.m_entries.end(), add);
    else
        std::for_each(std::make_reverse_iterator(other.m_entries.end()),
                      std::make_reverse_iterator(other.m_entries.begin()), add);
    updateClosed();
    return true;
}

} // namespace Kv::Components
