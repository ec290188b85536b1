/*
 * Walks a component tree and reduces its bodies, and its sketches on request, to counts and
 * rounded measures. validate has collect fill an Inventory, for which a Wireframe per item gathers
 * lengths and points. The Inventory then becomes either XML with a node for each measure, or a
 * CRC-32 digest of that XML and the points. Order counts in both forms, so items stay in the order
 * of the walk and measures in the order in which they were added.
 */
#include "Platform/Design/ChecksumValidator.h"

#include "Platform/Core/Strings.h"
#include "Platform/Data/Units.h"
#include "Platform/Kernel/Measures.h"
#include "Platform/Kernel/Topology.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/crc.hpp>
#include <boost/format.hpp>

#include <cmath>
#include <numeric>
#include <set>

namespace Ks {

bool ChecksumXML::validTagName(const std::wstring& name)
{
    // These are the tags that measureBody, measureSketch and Wireframe::appendTo give out, so a
    // new measure needs its tag here too. The match is exact, and numbered item tags such as Body0
    // do not pass.
    constexpr std::wstring_view kTags[] = {L"Face",     L"Edge",   L"Vertex", L"Curve", L"Point",   L"Length",
                                           L"Position", L"Spread", L"Volume", L"Area",  L"Centroid"};
    return std::ranges::count(kTags, name) > 0;
}

namespace Comp {
namespace {

using Options = ChecksumValidator::Options;
using Tolerances = ChecksumValidator::Tolerances;

// Applies to the digest as well, so another value here makes earlier digests useless for
// comparison.
constexpr int kDecimals = 6;
constexpr double kRelativeAccuracy = 1e-8;

// The text is already rounded, so the XML and the digest work from the same characters.
struct Measure {
    std::wstring tag;
    std::wstring text;
};

/// A body or a sketch.
struct Item {
    std::wstring name;
    std::vector<Measure> measures;
    std::vector<ZaGePoint3d> points = {}; ///< its vertices and one on each curve, in the model's coordinates
};

struct Inventory {
    std::vector<Item> bodies;
    std::vector<Item> sketches;
};

std::wstring textOf(double number)
{
    Units::UnitDisplaySettings settings;
    settings.generalPrecision(kDecimals);
    return Units::format(number, /*unit=*/nullptr, settings);
}

std::wstring textOf(const ZaGePoint3d& point)
{
    return textOf(point.x) + L',' + textOf(point.y) + L',' + textOf(point.z);
}

/// The size and the place of some curves and points, by which a change that keeps the topology shows.
class Wireframe {
public:
    explicit Wireframe(const ZaGeMatrix3d& toModel) : m_toModel(toModel) {}

    void add(const ZaGePoint3d& point) { m_points.push_back(m_toModel * point); }

    // A missing or unbounded curve adds neither length nor point. The point lies midway in the
    // parameter, at 1 for an interval from 0 to 2, which need not be midway along the curve. The
    // length is measured before toModel, which makes no difference if that only turns and moves.
    void add(const ZaGeCurve3d* curve)
    {
        if (!curve || !curve->interval().isBounded())
            return;
        m_length += curve->length();
        add(curve->evalPoint(std::midpoint(curve->interval().lowerBound(), curve->interval().upperBound())));
    }

    // Points at x = 0 and x = 10 have their centre at 5, a variance of (25 + 25) / 2 = 25 and so a
    // spread of 5 along x.
    void appendTo(Item& item) const
    {
        const ZaGePoint3d centre = mean([](const ZaGePoint3d& point) { return point.asVector(); });
        const ZaGePoint3d variance = mean([&](const ZaGePoint3d& point) {
            const ZaGeVector3d offset = point - centre;
            return ZaGeVector3d{offset.x * offset.x, offset.y * offset.y, offset.z * offset.z};
        });
        const ZaGePoint3d spread{std::sqrt(variance.x), std::sqrt(variance.y), std::sqrt(variance.z)};

        item.measures.push_back({L"Length", textOf(m_length)});
        item.measures.push_back({L"Position", textOf(centre)});
        item.measures.push_back({L"Spread", textOf(spread)});
        item.points = m_points;
    }

private:
    // The division stands inside the loop, so without points nothing is divided by zero and the
    // mean is the origin.
    template <class Term>
    ZaGePoint3d mean(const Term& termOf) const
    {
        ZaGePoint3d sum = ZaGePoint3d::kOrigin;
        for (const ZaGePoint3d& point : m_points)
            sum = sum + termOf(point) * (1.0 / m_points.size());
        return sum;
    }

    ZaGeMatrix3d m_toModel;
    double m_length = 0.0;
    std::vector<ZaGePoint3d> m_points;
};

Item measureBody(std::wstring name, const BODY* body, const ZaGeMatrix3d& toModel, bool withMassProperties)
{
    using namespace GMKInterface;

    Wireframe wireframe(toModel);
    // Edges share vertices: the 12 edges of a cube have 24 ends but 8 vertices. The set only tells
    // whether a vertex is new. It is not iterated, as its order follows addresses, which differ
    // from run to run.
    std::set<const VERTEX*> vertices;
    for (const EDGE* edge : getEdgesFromBody(body)) {
        wireframe.add(getEdgeCurve(edge));
        for (const VERTEX* vertex : {getEdgeStartVertex(edge), getEdgeEndVertex(edge)}) {
            if (vertex && vertices.insert(vertex).second)
                wireframe.add(getPosFromVertex(vertex));
        }
    }

    Item item{std::move(name),
              {{L"Face", std::to_wstring(getFacesFromBody(body).size())},
               {L"Edge", std::to_wstring(getEdgesFromBody(body).size())},
               {L"Vertex", std::to_wstring(vertices.size())}}};
    wireframe.appendTo(item);
    if (withMassProperties) {
        const MassProperties mass = getMassProperties(body);
        item.measures.push_back({L"Volume", textOf(mass.volume)});
        item.measures.push_back({L"Area", textOf(mass.area)});
        // The node is left out when no centroid can be had. Unlike volume and area it depends on
        // the place, hence toModel.
        if (ZaGePoint3d centroid; getCenterOfGravityOfBody(body, centroid, kRelativeAccuracy))
            item.measures.push_back({L"Centroid", textOf(toModel * centroid)});
    }
    return item;
}

Item measureSketch(std::wstring name, const Geometry::Sketch& sketch, const ZaGeMatrix3d& toModel)
{
    // The right-hand matrix acts first: from the sketch's plane to the component, then on to the
    // model.
    Wireframe wireframe(toModel * sketch.coordinateSystem().transform());
    for (const Geometry::Curve3D* curve : sketch.curves())
        wireframe.add(&curve->geometry());
    for (const Geometry::Point3D* point : sketch.points())
        wireframe.add(point->position());

    Item item{
        std::move(name),
        {{L"Curve", std::to_wstring(sketch.curves().size())}, {L"Point", std::to_wstring(sketch.points().size())}}};
    wireframe.appendTo(item);
    return item;
}

// Goes depth first, and a component with two occurrences is measured twice, once in each place.
// The recursion ends because Component::addOccurrence refuses cycles.
void collect(const ComponentInstance& instance, const ZaGeMatrix3d& parentToModel, const Options& options,
             Inventory& inventory)
{
    const Component& component = instance.component();
    // The root's own transform counts too, since validate starts from the identity.
    const ZaGeMatrix3d toModel = parentToModel * *instance.occurrenceTransform();
    // An empty name makes toXml drop the attribute, so without `names` a renamed body leaves the
    // digest as it was.
    const auto nameOf = [&](const Entity& entity) { return options.names ? entity.name() : L""; };

    for (const BREP::Body* body : component.bodies())
        inventory.bodies.push_back(measureBody(nameOf(*body), body->kernelBody(), toModel, options.massProperties));
    if (options.sketches) {
        for (const Geometry::Sketch* sketch : component.sketches())
            inventory.sketches.push_back(measureSketch(nameOf(*sketch), *sketch, toModel));
    }
    if (options.occurrences) {
        for (const ComponentInstance* occurrence : component.occurrences())
            collect(*occurrence, toModel, options, inventory);
    }
}

/// Empty for an empty value.
std::wstring attribute(const std::wstring& name, std::wstring value)
{
    // The ampersand has to go first, or `<` would end up as `&amp;lt;`.
    boost::replace_all(value, L"&", L"&amp;");
    boost::replace_all(value, L"<", L"&lt;");
    boost::replace_all(value, L"\"", L"&quot;");
    return value.empty() ? value : L' ' + name + L"=\"" + value + L'"';
}

// For Body0 and Volume, `Body0/Volume` is tried before `Volume`. An entry of its own with an empty
// text still wins, and so takes the attribute away from that one item.
std::wstring entryFor(const Tolerances& tolerances, const std::wstring& itemTag, const std::wstring& key)
{
    const auto own = tolerances.find(itemTag + L'/' + key);
    const auto entry = own != tolerances.end() ? own : tolerances.find(key);
    return entry != tolerances.end() ? entry->second : L"";
}

std::wstring toXml(const std::wstring& kind, const std::vector<Item>& items, const Tolerances& tolerances)
{
    std::wstring xml;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Numbers start at 0 for each kind and follow the walk, so a body added to an early
        // component shifts the tags of later ones.
        const std::wstring itemTag = kind + std::to_wstring(i);
        xml += L"  <" + itemTag + attribute(L"name", items[i].name) + L">\n";
        for (const auto& [tag, text] : items[i].measures) {
            xml += L"    <" + tag + attribute(L"tolerance", entryFor(tolerances, itemTag, tag)) +
                   attribute(L"values", entryFor(tolerances, itemTag, tag + L"/Values")) + L'>' + text + L"</" + tag +
                   L">\n";
        }
        xml += L"  </" + itemTag + L">\n";
    }
    return xml;
}

std::wstring toXml(const Inventory& inventory, const Tolerances& tolerances)
{
    return toXml(L"Body", inventory.bodies, tolerances) + toXml(L"Sketch", inventory.sketches, tolerances);
}

std::wstring pointsOf(const std::vector<Item>& items)
{
    std::wstring text;
    for (const Item& item : items) {
        for (const ZaGePoint3d& point : item.points)
            text += textOf(point) + L' ';
    }
    return text;
}

/// Covers every point, since a ring of holes can turn and leave all the measures as they were.
std::wstring digestOf(const Inventory& inventory)
{
    // Tolerances stay out, so that setting them does not change the digest.
    const std::string bytes =
        ToHString(toXml(inventory, /*tolerances=*/{}) + pointsOf(inventory.bodies) + pointsOf(inventory.sketches));
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());

    // The classic locale keeps digit grouping out, and the padding makes 1a2b into 00001a2b.
    boost::wformat digest(L"%08x", std::locale::classic());
    return str(digest % crc.checksum());
}

} // namespace

// The options are filled by position, so the flags must stand in the order of the fields of
// Options.
ChecksumValidator::ChecksumValidator(StrongRef<ComponentInstance> root, std::wstring name, bool massProperties,
                                     bool sketches, bool occurrences, bool names, bool tolerant,
                                     const Tolerances* tolerances)
    : m_root(std::move(root)),
      m_name(std::move(name)),
      m_options{massProperties, sketches, occurrences, names, tolerant},
      m_tolerances(tolerances ? *tolerances : Tolerances())
{}

void ChecksumValidator::validate(Status& status) const
{
    if (!m_root) {
        status.addError(L"There is no design to validate.");
        return;
    }

    Inventory inventory;
    collect(*m_root, ZaGeMatrix3d::kIdentity, m_options, inventory);
    if (m_options.tolerant)
        status.addInformation(L"<Checksum" + attribute(L"name", m_name) + L">\n" + toXml(inventory, m_tolerances) +
                              L"</Checksum>");
    else
        status.addInformation(L"Checksum " + m_name + L": " + digestOf(inventory));
}

} // namespace Comp
} // namespace Ks
