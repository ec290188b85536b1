#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "InputReport.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "SampleCommandDefinition.h"

namespace Kv::Samples {
namespace {

using namespace Components;
using Ks::Geometry::Sketch;

constexpr int kPointsPerProfile = 4;

bool isLonePoint(const Sketch& sketch)
{
    return sketch.curves().empty() && sketch.points().size() == 1;
}

/// The sketch's curves if they run round a loop in the order drawn, a segment of no length for a lone point, and
/// otherwise nothing.
CurveChain profileOf(const Sketch& sketch)
{
    CurveChain profile;
    std::vector<Ks::Geometry::Curve3D*> curves = sketch.curves();
    std::erase_if(curves, std::mem_fn(&Ks::Geometry::Curve3D::isConstruction));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Ks::Geometry::Curve3D* next = curves[(i + 1) % curves.size()];
        if (curves[i]->hasEndPoints() ? curves[i]->endPoint() != next->startPoint() : curves.size() > 1)
            return {};
        profile.push_back(curves[i]->geometry().copy());
    }
    if (isLonePoint(sketch)) {
        const ZaGePoint3d& point = sketch.points().front()->position();
        profile.push_back(std::make_shared<ZaGeLineSeg3d>(point, point));
    }
    for (const auto& curve : profile)
        curve->transformBy(sketch.coordinateSystem().transform());
    return profile;
}

/// Evenly spaced on each profile: the first points of all profiles, then the second ones, and so on.
std::vector<ZaGePoint3d> spreadPointsOver(const std::vector<CurveChain>& profiles)
{
    std::vector<ZaGePoint3d> points;
    for (int k = 0; k < kPointsPerProfile; ++k) {
        for (const CurveChain& profile : profiles)
            CurveChainUtil::getPositionFromParamValue(profile, double(k) / kPointsPerProfile, points.emplace_back());
    }
    return points;
}

/// Maps points between the sketches of the design that hold a closed profile or a lone point.
class LoftCommand final : public InteractiveCommandBase {
public:
    LoftCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context) {}

private:
    enum InputId : unsigned char { kMapping = 1 };

    void onCreateInputs(CommandInputSet& inputs) override
    {
        if (const Ks::Comp::Component* root = Ks::Comp::rootComponentOf(asset())) {
            for (const Sketch* sketch : root->sketches())
                addProfileOf(*sketch);
        }
        m_points = spreadPointsOver(m_profiles);
        // None when a creator of its companions ended this command or destroyed the set: then nothing is touched.
        if (LoftPointOnPathCommandInput* mapping = LoftPointOnPathCommandInput::make(&inputs, kMapping, &m_mappingInfo))
            m_mapping = mapping;
    }

    void addProfileOf(const Sketch& sketch)
    {
        if (isLonePoint(sketch))
            m_pointProfiles.push_back(m_profiles.size());
        if (CurveChain profile = profileOf(sketch); !profile.empty())
            m_profiles.push_back(std::move(profile));
    }

    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        auto* placement = Ks::interfaceCast<LoftPOPManipulatorPlacementData>(&record);
        auto* mapping = Ks::interfaceCast<LoftPointOnPathCommandInput>(&input);
        if (!placement || !mapping)
            return;

        // The mapping reads the indices as it makes the profiles, once it is placed; and it may be placed before
        // `make` answers it, by whoever makes its companions and enables it.
        mapping->setPointProfileIndices(m_pointProfiles);
        placement->profileCurveChains = m_profiles;
        placement->allMappedPoints = m_points;
        placement->markAnswered();
    }

    // The mapping announces its starting value as it is made, before `make` answers it. A mapping that is disabled
    // shows no points, unless it is announcing a move: the record keeps those that a new enabling places.
    void onInputChanged(CommandInputBase& input) override
    {
        if (&input != m_mapping)
            return;
        if (std::vector<ZaGePoint3d> points = m_mapping->getLoftPOPOutputData();
            !points.empty() || m_mapping->enabled())
            m_points = std::move(points);
    }

    Info m_mappingInfo{L"Mapping", L"Mapping"};
    LoftPointOnPathCommandInput* m_mapping = nullptr;
    std::vector<CurveChain> m_profiles;
    std::vector<std::size_t> m_pointProfiles;
    std::vector<ZaGePoint3d> m_points;
};

/// Replays the double clicks that the profiles of any loft record: `KEY`.
class DoubleClickProfile final : public Ks::TextCommand {
public:
    DoubleClickProfile()
        : TextCommand(L"Commands", L"LoftProfileDoubleClick",
                      L"Switch a closed loft profile between moving one point and moving all of them.", "%s")
    {}

    Ks::TextCommandResult execute(const Ks::TextCommandParameters& parameters) const override
    {
        auto* profile = Ks::interfaceCast<LoftProfilePOPCommandInput>(activeInput(parameters[0]));
        if (!profile)
            return Ks::TextCommandResult::failure(L"No active command has a loft profile '" + parameters[0] + L"'.");
        profile->processDoubleClickEventForTranscript();
        return Ks::TextCommandResult::success();
    }
};

SampleCommandDefinition<LoftCommand> definition(L"Loft");
const DoubleClickProfile doubleClickProfile;

} // namespace
} // namespace Kv::Samples
