#include "Platform/Framework/SessionMgr.h"

#include "Platform/Core/LiveInstances.h"

namespace Kv {

DocumentSession::DocumentSession(std::unique_ptr<Ks::Document> document) : DocumentSession(std::move(document), nullptr)
{}

DocumentSession::DocumentSession(std::unique_ptr<Ks::Document> document, Ks::Asset* asset, EAssetView view)
    : m_document(std::move(document)), m_assetSession(*this, asset ? asset : m_document->primaryAsset(), view)
{
    Ks::liveInstances<DocumentSession>().push_back(this);
}

DocumentSession::~DocumentSession()
{
    // Previews leave the scene of the active session, so that must be this one while it closes.
    auto& open = Ks::liveInstances<DocumentSession>();
    open.push_back(this);
    m_assetSession.close();
    std::erase(open, this);
}

SessionMgr* SessionMgr::get(int user, bool /*create*/)
{
    static SessionMgr instance;
    return user == kCurrentUser ? &instance : nullptr;
}

AssetSession* SessionMgr::activeAssetSession() const
{
    const auto& open = Ks::liveInstances<DocumentSession>();
    return open.empty() ? nullptr : open.back()->assetSession();
}

AssetSession* ActiveAssetUtils::assetSession()
{
    return SessionMgr::get()->activeAssetSession();
}

const Ks::Units::ComplexUnit* ActiveAssetUtils::makeLengthUnit()
{
    return Ks::Units::ComplexUnit::millimetre();
}

const Ks::Units::ComplexUnit* ActiveAssetUtils::makeAngleUnit()
{
    return Ks::Units::ComplexUnit::degree();
}

} // namespace Kv
