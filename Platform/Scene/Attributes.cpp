/*
 * Keeps a node's attributes in a vector that copied sets share until one of them is edited.
 * Reading goes through `entries`, which leaves the sharing alone; `set` and `remove` go through
 * `ownEntries`, which first detaches the set from the others. The rest are small factories and a
 * box measure.
 */
#include "Platform/Scene/Attributes.h"

namespace Ks::Scene {
namespace {

template <class... Kinds>
bool isOneOf(const Attribute& attribute)
{
    return (std::holds_alternative<Kinds>(attribute) || ...);
}

// False for a type other than Effect, so removing by such a type erases nothing.
bool belongsTo(const Attribute& attribute, Rhx::Scene::EAttributeType type)
{
    return type == Rhx::Scene::EAttributeType::Effect &&
           isOneOf<IOccludedEffectAttribute, SingleSidedFaceEffect, TwoSidedFaceEffect, ColorEffect,
                   WireframeMaterialEffect>(attribute);
}

} // namespace

const std::vector<AttributeSet::Entry>& AttributeSet::entries() const
{
    static const std::vector<Entry> none;
    return m_entries ? *m_entries : none;
}

void AttributeSet::set(Entry entry)
{
    std::vector<Entry>& all = ownEntries();
    // The index in the variant is the kind. A match is replaced where it stands, precedence
    // included, so the order of first setting holds.
    const auto replaced = std::ranges::find_if(
        all, [&](const Entry& held) { return held.value.index() == entry.value.index() && held.scope == entry.scope; });
    if (replaced != all.end())
        *replaced = std::move(entry);
    else
        all.push_back(std::move(entry));
}

void AttributeSet::remove(Rhx::Scene::EAttributeType type, ClientType scope)
{
    std::erase_if(ownEntries(), [&](const Entry& held) { return held.scope == scope && belongsTo(held.value, type); });
}

std::shared_ptr<const IAlphaImageSelectionQualifier> IAlphaImageSelectionQualifier::make(std::wstring imagePath)
{
    return std::shared_ptr<const IAlphaImageSelectionQualifier>(
        new IAlphaImageSelectionQualifier(std::move(imagePath)));
}

Mesh Devices::ISimpleMesh::make(Objects::EPrimitiveType primitive, std::vector<Point3f> vertices,
                                std::vector<Vector3f> normals, std::vector<Float2> textureCoordinates,
                                const std::vector<std::uint32_t>& indices, std::size_t indexCount)
{
    // A count beyond the list is cut to its length: of 6 indices, a count of 9 takes 6, a count of
    // 3 the first 3.
    const auto taken = indices.begin() + static_cast<std::ptrdiff_t>(std::min(indexCount, indices.size()));
    return {
        primitive, std::move(vertices), std::move(normals), std::move(textureCoordinates), {indices.begin(), taken}};
}

double IBox::CalculateRadius(const BBox& box)
{
    return box.radius();
}

std::vector<AttributeSet::Entry>& AttributeSet::ownEntries()
{
    constexpr std::size_t kUsualCount = 4;
    // The count is 0 without storage and above 1 when shared; both cases get a vector of their own
    // before anything changes.
    if (m_entries.use_count() != 1) {
        m_entries = std::make_shared<std::vector<Entry>>(entries());
        m_entries->reserve(kUsualCount);
    }
    return *m_entries;
}

} // namespace Ks::Scene
