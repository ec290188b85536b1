#include "Client/Components/CommandInputs/LoftProfilesHandler.h"

#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"

#include <algorithm>

namespace Kv::Components {
namespace {

/// How far a profile's point may be from where it was and still leave the profile's input as it is.
constexpr ZaGeTol kSamePointTolerance(1e-10, 1e-12);

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::LoftProfilesHandler, CommandInputBase)

LoftProfilesHandler* LoftProfilesHandler::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new LoftProfilesHandler(set, id, info));
}

LoftProfilesHandler::LoftProfilesHandler(CommandInputSet* set, unsigned char id, Info* info)
    : CommandInput(set, id, info)
{
    announceStartingValue(*this, m_lifeline);
}

/// An input that answers for the profile input's id without being one is refused all the same.
const LoftProfilePOPCommandInput* LoftProfilesHandler::askingProfileInput(const CommandInputBase* input) const
{
    return Kv::isA<LoftProfilePOPCommandInput>(input) ? dynamic_cast<const LoftProfilePOPCommandInput*>(input)
                                                      : nullptr;
}

void LoftProfilesHandler::setPlacementData(const LoftPOPManipulatorPlacementData& record)
{
    if (record.answered)
        takeProfiles(record);
}

void LoftProfilesHandler::childCommandInputs(std::vector<CommandInputBase*>& list, bool)
{
    list.insert(list.end(), profileInputs().begin(), profileInputs().end());
}

void LoftProfilesHandler::createCommandInputs()
{
    const LoftStarting starting = profilesStarting();
    for (std::size_t profile = profileInputs().size(); starting.goesOn() && profile < profileCount(); ++profile)
        createSingleProfileInput(profile, /*beginNow=*/false);
}

LoftProfilesHandler::~LoftProfilesHandler()
{
    // The profiles go with the handler, one after another, and one that finishes a move in hand as it goes would tell
    // the handler of it, which would then read the profiles that went before: the handler hears none of them now.
    for (LoftProfilePOPCommandInput* input : profileInputs())
        CommandInputEventSource::get()->unsubscribe(this, input);
}

void LoftProfilesHandler::addSingleLoftProfile()
{
    const PointsByProfile oldPoints = splitMappedPoints();
    forgetProfileInputsFrom(profileCount());
    for (auto set = m_sets.lower_bound(profileCount()); set != m_sets.end(); set = m_sets.erase(set))
        endAndDestroy(*set->second);

    const LoftStarting starting = profilesStarting();
    for (std::size_t profile = 0; profile < profileCount(); ++profile) {
        const bool isNew = profile >= profileInputs().size();
        if (!isNew && !hasInputChanged(oldPoints, profileInputs()[profile]))
            continue;
        if (!isNew && !letGoOfProfileInput(profile, starting))
            return;
        createSingleProfileInput(profile, /*beginNow=*/true);
        if (!starting.goesOn())
            return;
    }
}

bool LoftProfilesHandler::letGoOfProfileInput(std::size_t profileIndex, const LoftStarting& starting)
{
    // Whoever is told of the input's end, or of its successor's making, may look the profiles up, or end the command
    // or the handler: none of them may find the input, nor its set, once they are gone.
    forgetProfileInput(profileIndex);
    const auto owned = m_sets.find(profileIndex);
    if (owned == m_sets.end())
        return true;
    const std::unique_ptr<CommandInputSet> set = std::move(owned->second);
    m_sets.erase(owned);
    set->end();
    if (!starting.goesOn())
        return false;
    set->destroy();
    return true;
}

void LoftProfilesHandler::endAndDestroy(CommandInputSet& set)
{
    set.end();
    set.destroy();
}

bool LoftProfilesHandler::hasInputChanged(const PointsByProfile& oldPoints,
                                          const LoftProfilePOPCommandInput* input) const
{
    const auto old = input ? oldPoints.find(input->getProfileIndex()) : oldPoints.end();
    if (old == oldPoints.end())
        return true;
    const std::vector<ZaGePoint3d> now = mappedPointsOf(old->first);
    return !std::ranges::equal(old->second, now, [](const ZaGePoint3d& before, const ZaGePoint3d& after) {
        return before.isEqualTo(after, kSamePointTolerance);
    });
}

void LoftProfilesHandler::createSingleProfileInput(std::size_t profileIndex, bool beginNow)
{
    if (profileIndex > profileInputs().size())
        return;

    auto set = CommandInputSet::make(commandInputSet() ? commandInputSet()->command() : nullptr);
    auto* input = makeProfileInput(*set, static_cast<unsigned char>(profileIndex + 1), profileIndex);
    if (!input)
        return;
    CommandInputSet& own = *(m_sets[profileIndex] = std::move(set));
    if (!beginNow)
        return;

    const LoftStarting starting = profilesStarting();
    hearProfile(*input);
    own.begin();
    if (starting.goesOn())
        enableProfile(*input);
}

void LoftProfilesHandler::hearProfile(LoftProfilePOPCommandInput& input)
{
    input.managesHUDAndManipulator(true);
    CommandInputEventSource::get()->subscribe(this, &input);
}

void LoftProfilesHandler::enableProfile(LoftProfilePOPCommandInput& input)
{
    hearProfile(input);
    if (!input.enabled())
        input.enable();
    else if (input.placeHandleBegunUnplaced())
        return;
    else if (auto* handled = dynamic_cast<UsesManipulator*>(&input))
        handled->requeryManipulatorPlacementData();
}

void LoftProfilesHandler::onEnabled()
{
    const LoftStarting starting = profilesStarting();
    createCommandInputs();
    if (!starting.goesOn())
        return;

    // Every profile is begun before any is enabled, so that each profile's placement finds the others' handles made.
    // And the handler hears every profile before it begins one: whoever hears of a profile's start, or makes the
    // companions of its handle, may enable a profile before its turn, whose handle then asks to be placed.
    const std::vector<LoftProfilePOPCommandInput*> inputs = profileInputs();
    for (LoftProfilePOPCommandInput* input : inputs)
        hearProfile(*input);
    for (LoftProfilePOPCommandInput* input : inputs) {
        input->commandInputSet()->begin();
        if (!starting.goesOn())
            return;
    }
    for (LoftProfilePOPCommandInput* input : inputs) {
        enableProfile(*input);
        if (!starting.goesOn())
            return;
    }
}

void LoftProfilesHandler::onDisabled()
{
    for (LoftProfilePOPCommandInput* input : profileInputs()) {
        CommandInputEventSource::get()->unsubscribe(this, input);
        input->disable();
    }
    onEnd();
}

void LoftProfilesHandler::onEnd()
{
    ++m_ends;
    clearMapping();
    for (const auto& [profile, set] : m_sets)
        endAndDestroy(*set);
    m_sets.clear();
}

} // namespace Kv::Components
