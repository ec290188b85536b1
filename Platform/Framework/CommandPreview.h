#pragma once

#include "Platform/Framework/Adorner.h"
#include "Platform/Geometry/ZaGeMatrix3d.h"

#include <string>

namespace Kv {

/// What a command shows of its result while it runs. It appears when it is added to the session's adorner manager.
class KS_API CommandPreview : public Adorner {
    KS_DECLARE_INTERFACE

public:
    const std::string& name() const { return m_name; }

    /// Whether it shows something that is not in the model, rather than a part of the model in another way.
    bool isTransient() const { return m_transient; }

    /// The placement. A preview that is showing moves at once.
    const ZaGeMatrix3d& nodeTransform() const { return m_transform; }
    void nodeTransform(const ZaGeMatrix3d& transform);

protected:
    CommandPreview(std::string name, bool transient);

private:
    std::string m_name;
    bool m_transient;
    ZaGeMatrix3d m_transform;
};

} // namespace Kv
