#include "Platform/Design/Body.h"

#include "Platform/Design/BodySelections.h"
#include "Platform/Kernel/Topology.h"

#include <cwchar>

namespace Ks::BREP {
namespace {

template <class T>
T* numbered(const std::vector<T*>& entities, Qualifier id)
{
    return id >= 1 && id <= entities.size() ? entities[id - 1] : nullptr;
}

} // namespace

KS_DEFINE_INTERFACE(Ks::BREP::Body, Entity, ILogicalSelectionSource, CommonData::IVisibilityToggle)

StrongRefCreator<Body> Body::make(std::wstring name, std::shared_ptr<BODY> kernelBody)
{
    return new Body(std::move(name), std::move(kernelBody));
}

Body::Body(std::wstring name, std::shared_ptr<BODY> kernelBody)
    : Entity(std::move(name)), m_kernelBody(std::move(kernelBody))
{}

Qualifier Body::entityId(const GMKInterface::SafeEntityPtr& entity) const
{
    const ENTITY* target = entity.get();
    return target && &target->owner() == kernelBody() ? target->number() : kNoId;
}

FACE* Body::face(Qualifier id) const
{
    return numbered(GMKInterface::getFacesFromBody(kernelBody()), id);
}

EDGE* Body::edge(Qualifier id) const
{
    return numbered(GMKInterface::getEdgesFromBody(kernelBody()), id);
}

std::wstring Body::subEntityName(const SubEntity& part) const
{
    if (part.clientType == kFaceClientType && face(part.qualifier))
        return L"Face" + std::to_wstring(part.qualifier);
    if (part.clientType == kEdgeClientType && edge(part.qualifier))
        return L"Edge" + std::to_wstring(part.qualifier);
    return {};
}

std::optional<SubEntity> Body::findSubEntity(const std::wstring& name) const
{
    const std::size_t digits = name.find_first_of(L"0123456789");
    if (digits == std::wstring::npos)
        return std::nullopt;

    const Qualifier id = std::wcstoull(name.c_str() + digits, nullptr, /*base=*/10);
    for (const ClientType type : {kFaceClientType, kEdgeClientType}) {
        if (const SubEntity part{type, id}; subEntityName(part) == name)
            return part;
    }
    return std::nullopt;
}

StrongRef<LogicalSelection> Body::onCreateLogicalSelection(const ObjectPath& path)
{
    switch (path.leafClientType()) {
    case kBodyClientType:
        return BodySelection::make(path, kernelBody());
    case kFaceClientType:
        return FaceSelection::make(path, face(path.leafQualifier()));
    case kEdgeClientType:
        return EdgeSelection::make(path, edge(path.leafQualifier()));
    default:
        return nullptr;
    }
}

} // namespace Ks::BREP
