#pragma once

#include "Platform/Core/Status.h"
#include "Platform/Design/Component.h"

#include <map>

namespace Ks::ChecksumXML {

/// Whether the XML form of a checksum has nodes of this name: Face, Edge, Vertex, Curve, Point, Length, Position,
/// Spread (the standard deviation about the position, along each axis), Volume, Area or Centroid.
KS_API bool validTagName(const std::wstring& name);

} // namespace Ks::ChecksumXML

namespace Ks::Comp {

/// Sums up a design in counts and measures, to six decimals and in the model's coordinates. The result is the same from
/// run to run.
class KS_API ChecksumValidator {
public:
    /// For the XML form. The key `TAG` gives the nodes of that name their attribute `tolerance`, and `TAG/Values` their
    /// attribute `values`. With `Body0/` in front, a key is for the first body alone and goes before the general one.
    using Tolerances = std::map<std::wstring, std::wstring>;

    /// `occurrences`: also what the root holds through its occurrences. `names`: bodies and sketches go by their names
    /// as well as by their order. `tolerant`: every measure as a node of XML, in place of one digest of them all. The
    /// tolerances are copied; null stands for none.
    ChecksumValidator(StrongRef<ComponentInstance> root, std::wstring name, bool massProperties, bool sketches,
                      bool occurrences, bool names, bool tolerant, const Tolerances* tolerances);

    /// Adds the checksum as information, or an error when there is no root.
    void validate(Status& status) const;

    /// The flags of the constructor.
    struct Options {
        bool massProperties = false;
        bool sketches = false;
        bool occurrences = false;
        bool names = false;
        bool tolerant = false;
    };

private:
    StrongRef<ComponentInstance> m_root;
    std::wstring m_name;
    Options m_options;
    Tolerances m_tolerances;
};

} // namespace Ks::Comp
