/*
 * Turns a scene into indented text, one line per node or instance. outlineBelow() starts
 * appendNode() on each child of the root, and that function walks down the tree, adding lines to
 * one shared list. For each node, describe() runs the Describe visitor over the attributes and
 * line() joins the phrases to the heading. A group's line is written before its children are
 * visited and is taken back if it proves to have nothing to show.
 */
#include "Platform/Scene/Outline.h"

#include "Platform/Core/Strings.h"

#include <boost/algorithm/string/join.hpp>

#include <sstream>

namespace Ks::Scene {
namespace {

using namespace Rhx::Graphics;
using Phrases = std::vector<std::string>;

template <class... Parts>
std::string text(const Parts&... parts)
{
    std::ostringstream stream;
    // The classic locale keeps numbers the same whatever the global locale is: 1234.5 is not
    // written with a comma or with grouped digits.
    stream.imbue(std::locale::classic());
    (stream << ... << parts);
    return stream.str();
}

/// Rounding noise is not shown.
template <class Triple>
std::string coordinates(const Triple& triple)
{
    constexpr double kNoise = 1e-6;
    // A value such as 3e-17 becomes 0, and so does -0.0, which would otherwise print as "-0". 0.25
    // stays as it is.
    const auto tidy = [](double value) { return std::abs(value) < kNoise ? 0.0 : value; };
    return text('(', tidy(triple.x), ' ', tidy(triple.y), ' ', tidy(triple.z), ')');
}

std::string fileName(const std::wstring& path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
    // "a/b/dot.png" gives "dot.png".
    return ToHString(path.substr(path.rfind(L'/') + 1));
}

/// Puts a shape or an attribute into words; into none when there is nothing to say.
struct Describe {
    std::string operator()(const Mesh& mesh) const
    {
        // Three indices make a triangle, so 12 indices read "4 triangles". Other primitive types
        // are described as a polyline and counted by vertices.
        return mesh.primitive == EPrimitiveType::Triangles ? text(mesh.indices.size() / 3, " triangles")
                                                           : text("polyline of ", mesh.vertices.size(), " points");
    }
    std::string operator()(const Curve& shape) const
    {
        ZaGePoint3d start;
        ZaGePoint3d end;
        // Each call also fills in its point, so both points are valid once this test is passed.
        if (!shape.curve->hasStartPoint(start) || !shape.curve->hasEndPoint(end))
            return "unbounded line";
        return text("from ", coordinates(start), " to ", coordinates(end));
    }
    std::string operator()(const Marker& marker) const
    {
        return text("dot at ", coordinates(marker.center), " radius ", marker.radius);
    }
    std::string operator()(const Cylinder& cylinder) const
    {
        // The far end is computed: start (0 0 0), direction (0 0 1) and length 5 give (0 0 5).
        return text("cylinder from ", coordinates(cylinder.start), " to ",
                    coordinates(cylinder.start + cylinder.direction * cylinder.length), " radius ", cylinder.radius);
    }

    // An empty text makes describe() drop the entry, unless an override or a scope has added words
    // to it.
    std::string operator()(const Label&) const { return {}; }
    std::string operator()(const ModelBox&) const { return {}; }
    std::string operator()(const ObjectId&) const { return "object id"; }
    std::string operator()(const Visibility& visibility) const { return visibility.visible ? "visible" : "hidden"; }
    std::string operator()(const DepthPriority& priority) const { return text("depth ", priority.value); }
    std::string operator()(const Transform& transform) const
    {
        const ZaGeVector3d offset = transform.matrix.translation();
        // The matrix is compared with a pure translation by the same offset, so a scaling or a
        // mirroring also reads as "turned".
        const bool isTurned = transform.matrix != ZaGeMatrix3d().setToTranslation(offset);
        return text(isTurned ? "turned at " : "at ", coordinates(offset));
    }
    std::string operator()(const LineStyle& style) const
    {
        if (style.pattern == LineStyle::kLineStyle_SOLID)
            return text("weight ", style.weight);
        return text("weight ", style.weight, style.pattern == LineStyle::kLineStyle_DOTX2 ? " dotted " : " dashed ",
                    style.xScale);
    }
    std::string operator()(const PixelScale& scale) const
    {
        return text("pixel scale ", scale.pixels, ':', scale.units);
    }
    std::string operator()(const Selectability& how) const
    {
        // Without an image both the " by " and the file name are empty, leaving just the first
        // word.
        return text(how.selectable ? "selectable" : "unselectable", how.alphaImage.empty() ? "" : " by ",
                    fileName(how.alphaImage));
    }
    std::string operator()(const ColorEffect& effect) const
    {
        const auto& [red, green, blue, alpha] = effect.color;
        return text("color (", red, ' ', green, ' ', blue, ' ', alpha, ')');
    }
    std::string operator()(const IOccludedEffectAttribute& effect) const
    {
        // Borrows the wording of ColorEffect, so a colour reads the same in both.
        std::string words = (*this)(ColorEffect{effect.color});
        if (!effect.texture.empty())
            words = fileName(effect.texture) + ' ' + words;
        // Both opacities are shown as soon as one differs from the default, as in "opacity 1/0.4".
        if (effect.visibleOpacity != IOccludedEffectAttribute::kDefaultOpacity ||
            effect.occludedOpacity != IOccludedEffectAttribute::kDefaultOpacity)
            words += text(" opacity ", effect.visibleOpacity, '/', effect.occludedOpacity);
        return words;
    }
    std::string operator()(const SingleSidedFaceEffect& face) const
    {
        return (face.cull == Devices::ECull::None ? "both sides " : "front ") + (*this)(face.effect);
    }
    std::string operator()(const TwoSidedFaceEffect& face) const
    {
        return text("front ", (*this)(face.front), ", back ", (*this)(face.back));
    }
    std::string operator()(const WireframeMaterialEffect& effect) const
    {
        // The diffuse colour is written as a plain triple, without alpha.
        return "wireframe " + coordinates(effect.material.diffuse);
    }
    std::string operator()(const OccurrenceOverride& direct) const
    {
        return text("direct ", static_cast<int>(direct.type), direct.onTop ? " on top" : "");
    }
};

// Phrases keep the order of the entries. A hidden node that overrides with rank 2 for type 5 gives
// "hidden overriding at 2 for type 5"; the rank is left out when nothing is overridden.
Phrases describe(const AttributeSet& attributes)
{
    Phrases phrases;
    for (const auto& [value, precedence, scope] : attributes.entries()) {
        std::string words = std::visit(Describe(), value);
        if (precedence.overrides)
            words += text(" overriding at ", precedence.rank);
        if (scope != AttributeSet::kEverything)
            words += text(" for type ", scope);
        if (!words.empty())
            phrases.push_back(std::move(words));
    }
    return phrases;
}

std::string heading(const ARenderNode& node)
{
    const std::string name = node.name();
    // A nameless reference also reads "Group", as only geometry is told apart.
    return !name.empty() ? name : node.nodeType() == ENodeType::Geometry ? "Geometry" : "Group";
}

std::string line(const std::string& start, const Phrases& phrases)
{
    return phrases.empty() ? start : start + ": " + boost::join(phrases, ", ");
}

// Adds the lines of a node and of all that lies below it. Geometry is a leaf and ends early, with
// its shape ahead of its attributes.
void appendNode(Phrases& lines, const ARenderNode& node, const std::string& indent)
{
    const std::string start = indent + heading(node);
    Phrases phrases = describe(node.attributes());
    if (const auto* geometry = dynamic_cast<const GeometryNode*>(&node)) {
        if (geometry->shape())
            phrases.insert(phrases.begin(), std::visit(Describe(), *geometry->shape()));
        lines.push_back(line(start, phrases));
        return;
    }

    // Geometry has returned above, so what is left is a group or a reference.
    const auto& group = static_cast<const GroupNode&>(node);
    // The children take the indent of the merged group, whose own heading and attributes are not
    // shown.
    if (group.isMerged()) {
        for (const ARenderNode* child : group.children())
            appendNode(lines, *child, indent);
        return;
    }
    // A group without a label keeps its line even when it is empty; only a labelled one without
    // phrases may be dropped.
    bool mayGoUnsaid = phrases.empty() && node.attributes().find<Label>();
    if (const auto* reference = dynamic_cast<const ReferenceNode*>(&node)) {
        for (const ReferenceNode::Instance& instance : reference->instances())
            lines.push_back(line(start + " as " + instance.name->name(), describe(instance.attributes)));
        mayGoUnsaid = !reference->instances().empty();
    }

    lines.push_back(line(start, phrases));
    // Taken after the node's own lines, so that only lines from below count as content. If
    // "Selected" holds just an empty "Edges" and "Faces", both take their lines back, the count is
    // unchanged, and "Selected" goes as well.
    const std::size_t count = lines.size();
    for (const ARenderNode* child : group.children())
        appendNode(lines, *child, indent + "  ");
    if (mayGoUnsaid && lines.size() == count)
        lines.pop_back();
}

} // namespace

// The root itself gets no line. An empty scene gives an empty string, and the last line has no
// newline after it.
std::string outlineBelow(const GroupNode& root)
{
    Phrases lines;
    for (const ARenderNode* child : root.children())
        appendNode(lines, *child, /*indent=*/"");
    return boost::join(lines, "\n");
}

} // namespace Ks::Scene
