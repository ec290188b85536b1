#pragma once

#include "Client/Components/CommandInputs/LoftStarting.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/LoftMapping.h"

#include <memory>

namespace Kv::Components {

/// Hosts a loft's point mapping without a handle of its own, so that profiles can be added while it runs. The value
/// rises by one with every move of a point.
///
/// The command sets the profiles and the two lists of indices before every enabling: disabling ends the handler, which
/// then forgets them.
class KV_API LoftProfilesHandler : public CommandInput<double>, public CommandInputEventSite, public LoftMapping {
    KV_DECLARE_INTERFACE

public:
    static LoftProfilesHandler* make(CommandInputSet* set, unsigned char id, Info* info);

    ~LoftProfilesHandler() override;

    /// A record that is not answered, or has no profiles, changes nothing.
    void setPlacementData(const LoftPOPManipulatorPlacementData& record);

    /// The mapped points, in the order of the record.
    std::vector<ZaGePoint3d> getLoftPOPOutputData() const { return mappedPoints(); }

    /// Removes the lines between the profiles, until the next redraw.
    void clearAllCurvePreviews() { removeLines(); }

    /// Makes an input for every profile that has none. They start when the handler is enabled.
    void createCommandInputs();

    /// To follow a `setPlacementData` with one more profile at the end. The new profile gets its input at once. So does
    /// every other whose points have changed, while the rest keep theirs.
    void addSingleLoftProfile();

    void childCommandInputs(std::vector<CommandInputBase*>& list, bool visibleOnly) override;

protected:
    LoftProfilesHandler(CommandInputSet* set, unsigned char id, Info* info);

    /// The profile must have no input. Does nothing while a profile before it has none.
    void createSingleProfileInput(std::size_t profileIndex, bool beginNow);

    /// Whether the mapped points give the input's profile other points than `oldPoints` did: another number of them, or
    /// one more than 1e-10 away.
    bool hasInputChanged(const PointsByProfile& oldPoints, const LoftProfilePOPCommandInput* input) const;

    void onEnabled() override;
    void onDisabled() override;
    void onEnd() override;
    void onValidate() override { valid(true, /*announce=*/false); }
    void onChanged() override { onValidate(); }
    void onCommandInputEvent(CommandInputEvent* event) override { onProfileInputEvent(event); }

private:
    /// Disabling ends the handler, and ending it ends every profile, also those that it was starting.
    LoftStarting profilesStarting() const { return LoftStarting(m_lifeline, m_ends); }

    void onMappingChanged() override { value(value() + 1.0, /*silent=*/false); }
    const LoftProfilePOPCommandInput* askingProfileInput(const CommandInputBase* input) const override;

    /// Hears the profile, which the handler places.
    void hearProfile(LoftProfilePOPCommandInput& input);

    /// Has the profile's handle placed: by enabling the input, or by asking again when it is enabled already.
    void enableProfile(LoftProfilePOPCommandInput& input);

    static void endAndDestroy(CommandInputSet& set);

    /// Ends and deletes the profile's input, which the mapping names no more. False once that ended the handler.
    bool letGoOfProfileInput(std::size_t profileIndex, const LoftStarting& starting);

    /// By profile index. A set to each input lets it go without the others.
    std::map<std::size_t, std::unique_ptr<CommandInputSet>> m_sets;
    unsigned m_ends = 0; ///< how often the handler was ended, which ends every profile
    Lifeline m_lifeline;
};

} // namespace Kv::Components
