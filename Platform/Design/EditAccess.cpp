/*
 * Decides whether an object may be changed, given the one occurrence that may be edited in place.
 * That occurrence and its document are state shared through a single static instance and set by
 * editInPlace. While it is active in the asset's document, canModify decides; otherwise an object
 * is read-only if its path enters an external component.
 */
#include "Platform/Design/EditAccess.h"

#include "Platform/Design/Component.h"

namespace Ks {
namespace {

/// Whether the path enters an external component after its first `trustedSteps` steps. Its leaf is not entered.
bool entersExternalComponent(ObjectPath path, std::size_t trustedSteps)
{
    // The first pop drops the leaf, so an external occurrence is not itself inside its component.
    // For a path A, B, body with one trusted step, only B is tested.
    for (path.pop(); path.stack().size() > trustedSteps; path.pop()) {
        const auto* occurrence = interfaceCast<Comp::ComponentBaseInstance>(path.leaf());
        if (occurrence && occurrence->component().isExternal())
            return true;
    }
    return false;
}

} // namespace

CommonDataEIPUtil* CommonDataEIPUtil::get()
{
    static CommonDataEIPUtil instance;
    return &instance;
}

void CommonDataEIPUtil::editInPlace(const Document* document, ObjectPath occurrence)
{
    m_document = document;
    m_occurrence = std::move(occurrence);
}

bool CommonDataEIPUtil::canModify(const Document* document, const ObjectPath& path, bool /*nested*/) const
{
    return isActiveIn(document) && isWithin(path) && !entersExternalComponent(path, m_occurrence.stack().size());
}

bool CommonDataEIPUtil::isWithin(const ObjectPath& path) const
{
    // True when the edited occurrence's steps begin the path, which includes the occurrence
    // itself. A shorter path runs out first and fails.
    return std::ranges::mismatch(m_occurrence.stack(), path.stack()).in1 == m_occurrence.stack().end();
}

bool ComponentUtil::isObjectPathReadonly(const Asset* asset, const ObjectPath& path)
{
    const Document* document = asset ? asset->document() : nullptr;
    const CommonDataEIPUtil* inPlace = CommonDataEIPUtil::get();
    return inPlace->isActiveIn(document) ? !inPlace->canModify(document, path)
                                         : entersExternalComponent(path, /*trustedSteps=*/0);
}

} // namespace Ks
