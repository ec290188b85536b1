#pragma once

#include "Platform/Data/ObjectPath.h"

namespace Ks::Comp {

/// The occurrences that an object path passes, outermost first; none for an object of the root component.
class KS_API BaseOccurrencePath {
public:
    explicit BaseOccurrencePath(const ObjectPath& path);

    const ObjectPath& occurrences() const { return m_occurrences; }

    /// Whether one of them is an occurrence of an external component.
    bool isXAssetPath() const;

    /// From the coordinates of the innermost component to those of the model, or with `inverse` the other way.
    ZaGeMatrix3d transform(bool inverse) const;

private:
    ObjectPath m_occurrences;
};

/// The occurrence path of a selected object.
class KS_API OccurrencePath : public BaseOccurrencePath {
public:
    using BaseOccurrencePath::BaseOccurrencePath;
};

} // namespace Ks::Comp
