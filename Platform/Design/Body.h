#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/VisibilityToggle.h"
#include "Platform/Design/ClientTypes.h"
#include "Platform/Kernel/SafeEntityPtr.h"

namespace Ks::BREP {

/// A kernel body as a named part of a design. A path names its faces and edges by client type and identifier, in text
/// as `Face3` and `Edge12`. Deleting the body kills its kernel entities, unless another owner holds them too.
class KS_API Body : public Entity, public ILogicalSelectionSource, public CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    /// No face or edge has this identifier.
    static constexpr Qualifier kNoId = 0;

    static StrongRefCreator<Body> make(std::wstring name, std::shared_ptr<BODY> kernelBody);

    /// Null once the body is deleted.
    BODY* kernelBody() const { return m_kernelBody.get(); }

    /// The leaf qualifier that names one of the body's faces or edges; kNoId for a dead one or another body's.
    Qualifier entityId(const GMKInterface::SafeEntityPtr& entity) const;

    /// Null when the identifier names none.
    FACE* face(Qualifier id) const;
    EDGE* edge(Qualifier id) const;

    ClientType clientType() const override { return kBodyClientType; }
    std::wstring subEntityName(const SubEntity& part) const override;
    std::optional<SubEntity> findSubEntity(const std::wstring& name) const override;
    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

protected:
    Body(std::wstring name, std::shared_ptr<BODY> kernelBody);

    void onDeleted() override { m_kernelBody.reset(); }

private:
    std::shared_ptr<BODY> m_kernelBody;
};

} // namespace Ks::BREP
