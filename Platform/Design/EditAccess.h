#pragma once

#include "Platform/Data/Document.h"
#include "Platform/Data/LogicalSelection.h"

namespace Ks {

/// Knows which occurrence, if any, the user edits in place. Meanwhile its content can be changed even if it is
/// external, and the rest of the design cannot.
class KS_API CommonDataEIPUtil {
public:
    static CommonDataEIPUtil* get();

    /// An empty path ends the editing, and so does the deletion of the occurrence or of its document.
    void editInPlace(const Document* document, ObjectPath occurrence);

    bool isActiveIn(const Document* document) const { return m_occurrence.isValid() && document == m_document; }

    /// Whether the object lies outside the edited occurrence.
    bool isInBackground(const LogicalSelection& selection) const { return !isWithin(selection.logicalPath()); }

    /// Whether the object lies in the edited occurrence, and in no external one within that. `nested` is for
    /// occurrences edited within others, which this platform does not have.
    bool canModify(const Document* document, const ObjectPath& path, bool nested = true) const;

private:
    CommonDataEIPUtil() = default;

    bool isWithin(const ObjectPath& path) const;

    const Document* m_document = nullptr;
    ObjectPath m_occurrence;
};

namespace ComponentUtil {

/// Whether the object cannot be changed from `asset`: it lies within an external component, or outside what is being
/// edited in place.
KS_API bool isObjectPathReadonly(const Asset* asset, const ObjectPath& path);

} // namespace ComponentUtil
} // namespace Ks
