#pragma once

#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/LoftPlacementData.h"
#include "Client/Components/Manipulators/SessionAdorners.h"
#include "Platform/Framework/CommandInputSet.h"

#include <map>

namespace Kv::Components {

class LoftProfilePOPCommandInput;

/// The point mapping of a loft, as both of its hosts keep it: point k of every profile belongs to point k of every
/// other. It places the profiles' handles, follows their points, and draws red lines through those that belong
/// together.
class KV_API LoftMapping {
public:
    // Both lists are read when the profile inputs are made.

    void setPointProfileIndices(const std::vector<std::size_t>& indices) { m_data.pointProfiles = indices; }
    void setProfileIndicesDoNotNeedManipulators(const std::vector<std::size_t>& indices)
    {
        m_data.profilesWithoutHandles = indices;
    }

    /// Rebuilds the mapped points from the profiles' points. Unless all profiles have as many, the list stays as it is.
    void updateAllMappedPointsData();

    /// Appends that point of every profile, or nothing when a profile lacks it.
    void collectMappedProfilePointsForCurvePreview(std::size_t pointIndex, std::vector<ZaGePoint3d>& points) const;

    /// Each updates the mapped points and replaces the lines: by those through all points, or by those through the
    /// point that the user last worked on in one profile.
    void adornAllCurvesBetweenMappedPoints();
    void adornCurvesBetweenMappedPoints(std::size_t profileIndex);

    /// Answers the placement query of a profile's handle. Any other input's record is left untouched.
    void setLoftProfilePOPManipulatorData(LoftProfilePOPManipPlacementData& record);

protected:
    using PointsByProfile = std::map<std::size_t, std::vector<ZaGePoint3d>>;

    LoftMapping();

    /// The copy has the profiles and their points, but neither the inputs nor the lines.
    LoftMapping(const LoftMapping& other);
    ~LoftMapping();

    /// A record without profiles changes nothing.
    void takeProfiles(const LoftPOPManipulatorPlacementData& record);
    std::size_t profileCount() const { return m_data.chains.size(); }

    const std::vector<ZaGePoint3d>& mappedPoints() const { return m_data.mappedPoints; }
    std::vector<ZaGePoint3d> mappedPointsOf(std::size_t profileIndex) const;

    /// Makes the mapped points the profiles' points, and answers those that they replace.
    PointsByProfile splitMappedPoints();

    /// By profile index. Their sets own them.
    const std::vector<LoftProfilePOPCommandInput*>& profileInputs() const { return m_inputs; }

    /// Makes the input of the next profile that has none, or of one whose input the mapping forgot. A creator of
    /// the input's companions may end the command, and with it this mapping, or have the host clear the mapping: the
    /// answer is then null, and the input, if it lives, is not the mapping's.
    LoftProfilePOPCommandInput* makeProfileInput(CommandInputSet& set, unsigned char id, std::size_t profileIndex);

    /// The mapping names the profile's input no more, until one is made in its place.
    void forgetProfileInput(std::size_t profileIndex);
    void forgetProfileInputsFrom(std::size_t profileIndex);

    /// To be called with every event of the profile inputs.
    void onProfileInputEvent(const CommandInputEvent* event);

    /// The user has moved a point. The mapped points and the lines are up to date.
    virtual void onMappingChanged() = 0;

    /// The profile input that a record of a profile's handle names, as the host tells it; null for any other input.
    virtual const LoftProfilePOPCommandInput* askingProfileInput(const CommandInputBase* input) const = 0;

    void removeLines();
    void clearMapping();

private:
    struct Data {
        std::vector<ZaGePoint3d> mappedPoints;
        std::vector<CurveChain> chains;
        PointsByProfile pointsByProfile;
        std::vector<std::size_t> pointProfiles;
        std::vector<std::size_t> profilesWithoutHandles;
        bool showsAllLines = false;
    };

    std::size_t positionOf(const CommandInputBase* input) const;
    /// Whether the input is the profile input that `makeProfileInput` is making, not listed yet.
    bool isInTheMaking(const CommandInputBase* input) const;
    void onProfileChanged(std::size_t position);
    void toggleAllLines();

    Data m_data;
    std::vector<LoftProfilePOPCommandInput*> m_inputs;
    SessionAdorners m_lines;
    unsigned m_clearings = 0;
    std::size_t m_makingProfile = kNoLoftIndex; ///< the profile whose input is being made
    Lifeline m_lifeline;
};

} // namespace Kv::Components
