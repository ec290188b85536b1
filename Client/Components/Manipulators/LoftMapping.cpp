/*
 * Keeps a loft's points in two forms, one interleaved list for the command and one list per
 * profile, and carries changes from one to the other. Placement queries of the profiles' handles
 * are answered from these points, while a reported change is stored under its profile, woven back
 * into the interleaved list, drawn as lines and then passed to the host through
 * `onMappingChanged`. The listed inputs belong to their sets, so the host has to forget an input
 * here before its set destroys it. Calls that run foreign listeners can end the mapping, which is
 * why their order matters.
 */
#include "Client/Components/Manipulators/LoftMapping.h"

#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/LoftStarting.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/LoftUtil.h"

#include <ranges>

namespace Kv::Components {
namespace {

bool contains(const std::vector<std::size_t>& indices, std::size_t index)
{
    return std::ranges::find(indices, index) != indices.end();
}

} // namespace

LoftMapping::LoftMapping() = default;
// Whether all lines show is copied too, as part of the data, but nothing is drawn until the copy
// has inputs and a redraw is asked for.
LoftMapping::LoftMapping(const LoftMapping& other) : m_data(other.m_data) {}
LoftMapping::~LoftMapping() = default;

void LoftMapping::clearMapping()
{
    // Counted so that a `makeProfileInput` still under way learns that its profile no longer
    // belongs to the mapping and does not list its input.
    ++m_clearings;
    removeLines();
    m_inputs.clear();
    // This also empties both lists of profile indices and switches the showing of all lines off,
    // so a host that needs the lists sets them again before it makes new inputs.
    m_data = {};
}

// The points

void LoftMapping::takeProfiles(const LoftPOPManipulatorPlacementData& record)
{
    if (record.profileCurveChains.empty())
        return;
    // The points held per profile stay as they were; `splitMappedPoints` brings them in line with
    // the new list.
    m_data.chains = record.profileCurveChains;
    m_data.mappedPoints = record.allMappedPoints;
}

std::vector<ZaGePoint3d> LoftMapping::mappedPointsOf(std::size_t profileIndex) const
{
    return pointsOfLoftProfile(m_data.mappedPoints, profileIndex, profileCount());
}

LoftMapping::PointsByProfile LoftMapping::splitMappedPoints()
{
    PointsByProfile split;
    for (std::size_t profile = 0; profile < profileCount(); ++profile)
        split[profile] = mappedPointsOf(profile);
    // The split is complete before it replaces the old points, and the caller gets the old ones to
    // compare or restore.
    return std::exchange(m_data.pointsByProfile, std::move(split));
}

void LoftMapping::updateAllMappedPointsData()
{
    // The map is ordered by profile index, so its values come in profile order. It fills up as the
    // handles ask for their placement; until each profile has an entry, weaving would put points
    // at the wrong places.
    const auto profiles = m_data.pointsByProfile | std::views::values;
    if (profiles.empty() || profiles.size() != profileCount())
        return;
    const std::size_t pointCount = profiles.front().size();
    if (std::ranges::any_of(profiles, [&](const auto& points) { return points.size() != pointCount; }))
        return;

    m_data.mappedPoints.clear();
    // With points a0, a1 on profile 0 and b0, b1 on profile 1, the list becomes a0, b0, a1, b1.
    // The equal counts checked above keep `points[k]` in range.
    for (std::size_t k = 0; k < pointCount; ++k) {
        for (const auto& points : profiles)
            m_data.mappedPoints.push_back(points[k]);
    }
}

// The lines

void LoftMapping::collectMappedProfilePointsForCurvePreview(std::size_t pointIndex,
                                                            std::vector<ZaGePoint3d>& points) const
{
    // Gathered apart from `points`, so that a profile that is too short leaves the caller's list
    // untouched instead of half extended.
    std::vector<ZaGePoint3d> line;
    for (const LoftProfilePOPCommandInput* input : m_inputs) {
        const std::vector<ZaGePoint3d> onProfile = input->getLoftProfilePointsData();
        if (pointIndex >= onProfile.size())
            return;
        line.push_back(onProfile[pointIndex]);
    }
    points.insert(points.end(), line.begin(), line.end());
}

void LoftMapping::adornAllCurvesBetweenMappedPoints()
{
    updateAllMappedPointsData();
    removeLines();
    if (m_inputs.empty())
        return;

    // The first profile decides how many lines there are. With 4 points on it and 3 on another,
    // the set for k = 3 stays empty.
    std::vector<std::vector<ZaGePoint3d>> lines(m_inputs.front()->getLoftProfilePointsData().size());
    for (std::size_t k = 0; k < lines.size(); ++k)
        collectMappedProfilePointsForCurvePreview(k, lines[k]);
    adornPolylinesThroughPointSets(lines, m_lines);
}

void LoftMapping::adornCurvesBetweenMappedPoints(std::size_t profileIndex)
{
    if (profileIndex >= m_inputs.size())
        return;
    updateAllMappedPointsData();
    removeLines();

    std::vector<ZaGePoint3d> line;
    collectMappedProfilePointsForCurvePreview(m_inputs[profileIndex]->getDraggedPointIndex(), line);
    adornPolylineThroughPoints(line, m_lines);
}

void LoftMapping::removeLines()
{
    removeSessionAdorners(m_lines);
}

/// Switching off leaves the lines until the next redraw.
void LoftMapping::toggleAllLines()
{
    // The flag outlasts this call: `onProfileChanged` reads it after each change to choose between
    // all lines and one.
    m_data.showsAllLines = !m_data.showsAllLines;
    if (m_data.showsAllLines)
        adornAllCurvesBetweenMappedPoints();
}

// The profile inputs

LoftProfilePOPCommandInput* LoftMapping::makeProfileInput(CommandInputSet& set, unsigned char id,
                                                          std::size_t profileIndex)
{
    // Taken before the input is made, as it has to notice what the companions' creators do during
    // `make`.
    const LoftStarting making(m_lifeline, m_clearings);
    // The former value is kept because a creator may make another profile's input from within this
    // call; the outer call's profile is then put back.
    const std::size_t wasMaking = std::exchange(m_makingProfile, profileIndex);
    auto* input = LoftProfilePOPCommandInput::make(&set, id, makeLoftProfilePOPInputInfo(profileIndex), profileIndex,
                                                   contains(m_data.pointProfiles, profileIndex),
                                                   !contains(m_data.profilesWithoutHandles, profileIndex));
    // The mapping itself may be destroyed here, so not even `m_makingProfile` may be restored.
    if (making.isGone())
        return nullptr;
    m_makingProfile = wasMaking;
    if (!input || !making.goesOn())
        return nullptr;
    // Keeps the list in profile order: with inputs for 0 and 2 listed, profile 1 goes between
    // them. An index beyond the end is appended.
    m_inputs.insert(m_inputs.begin() + static_cast<std::ptrdiff_t>(std::min(profileIndex, m_inputs.size())), input);
    return input;
}

void LoftMapping::forgetProfileInput(std::size_t profileIndex)
{
    // Later inputs move up one place until `makeProfileInput` fills the gap. The profile's points
    // are kept.
    if (profileIndex < m_inputs.size())
        m_inputs.erase(m_inputs.begin() + static_cast<std::ptrdiff_t>(profileIndex));
}

void LoftMapping::forgetProfileInputsFrom(std::size_t profileIndex)
{
    // The minimum keeps the list from growing, which would add null inputs that the drawing code
    // dereferences.
    m_inputs.resize(std::min(m_inputs.size(), profileIndex));
}

/// The input's place among the profile inputs, or `kNoLoftIndex` for an input that is not one of this mapping's.
std::size_t LoftMapping::positionOf(const CommandInputBase* input) const
{
    const auto found = std::ranges::find(m_inputs, input);
    return found != m_inputs.end() ? static_cast<std::size_t>(found - m_inputs.begin()) : kNoLoftIndex;
}

void LoftMapping::setLoftProfilePOPManipulatorData(LoftProfilePOPManipPlacementData& record)
{
    const LoftProfilePOPCommandInput* input = askingProfileInput(record.commandInput);
    const std::size_t profile = input ? input->getProfileIndex() : kNoLoftIndex;
    // An unknown input gives `kNoLoftIndex`, which fails here as well, so the record stays
    // unanswered and `chains[profile]` is in range.
    if (profile >= profileCount())
        return;

    // Whoever hears of a move of the profile's points before the mapping does may place the profile anew: the move,
    // which finishes, is the mapping's first, or the profile would go back to where the mapping had it.
    const bool finishing = input->isFinishingAMove() && positionOf(input) != kNoLoftIndex;
    if (finishing) {
        m_data.pointsByProfile[profile] = input->getLoftProfilePointsData();
        updateAllMappedPointsData();
    }

    markLoftRecordAnswered(record);
    record.profileDataIndex = profile;
    record.profileCurveChain = m_data.chains[profile];
    // After a finished move the profile's own points are used, since the interleaved list stays
    // old while the profiles' counts differ.
    record.pointsOnProfile = finishing ? m_data.pointsByProfile[profile] : mappedPointsOf(profile);
    record.isPointProfile = input->isPointProfile();
    record.bCreatePOPManipulators = input->needPOPManipulatorsForDrag();
    // Only a profile without an entry gets one; points already stored from a move are not
    // overwritten by a later query.
    m_data.pointsByProfile.try_emplace(profile, record.pointsOnProfile);
}

bool LoftMapping::isInTheMaking(const CommandInputBase* input) const
{
    const LoftProfilePOPCommandInput* profile = askingProfileInput(input);
    return profile && m_makingProfile != kNoLoftIndex && profile->getProfileIndex() == m_makingProfile &&
           positionOf(profile) == kNoLoftIndex;
}

void LoftMapping::onProfileInputEvent(const CommandInputEvent* event)
{
    // A profile's handle may ask before its input stands in the list: whoever makes the input's companions may enable
    // it. The record names the input, which is answered all the same.
    if (const auto* query = Kv::interfaceCast<CommandInputManipulatorPlacementQueryEvent>(event)) {
        if (auto* record = Kv::interfaceCast<LoftProfilePOPManipPlacementData>(query->getManipulatorPlacementData()))
            setLoftProfilePOPManipulatorData(*record);
        return;
    }

    const std::size_t position = event ? positionOf(event->commandInput()) : kNoLoftIndex;
    if (position == kNoLoftIndex)
        return;
    if (changedInput(event)) {
        onProfileChanged(position);
    } else if (Kv::isA<LoftProfileAdornAllEvent>(event)) {
        toggleAllLines();
    } else if (Kv::isA<LoftAdornSelectedEvent>(event)) {
        adornCurvesBetweenMappedPoints(position);
    }
}

void LoftMapping::onProfileChanged(std::size_t position)
{
    const LoftProfilePOPCommandInput& input = *m_inputs[position];
    // While a profile's children are not all enabled, changes are passed over, except for one that
    // finishes a move.
    if (!input.isFinishingAMove() && !std::ranges::all_of(m_inputs, &LoftProfilePOPCommandInput::isAllChildsEnabled))
        return;

    // Stored before the drawing, because both drawing calls rebuild the interleaved list from
    // these entries.
    m_data.pointsByProfile[input.getProfileIndex()] = input.getLoftProfilePointsData();
    if (m_data.showsAllLines)
        adornAllCurvesBetweenMappedPoints();
    else
        adornCurvesBetweenMappedPoints(position);
    // Comes last, since the host's listeners may end the mapping; no member is used afterwards.
    onMappingChanged();
}

} // namespace Kv::Components
