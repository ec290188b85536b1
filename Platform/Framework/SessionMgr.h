#pragma once

#include "Platform/Data/Units.h"
#include "Platform/Framework/AssetSession.h"

#include <memory>

namespace Kv {

/// An open document. Constructing one opens the document and makes its primary asset, or the one given, the active one;
/// destroying it closes the document, and the one opened before is active again.
class KS_API DocumentSession {
public:
    explicit DocumentSession(std::unique_ptr<Ks::Document> document);
    DocumentSession(std::unique_ptr<Ks::Document> document, Ks::Asset* asset, EAssetView view = EAssetView::Shown);
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;
    ~DocumentSession();

    Ks::Document* document() const { return m_document.get(); }
    AssetSession* assetSession() { return &m_assetSession; }

private:
    std::unique_ptr<Ks::Document> m_document;
    AssetSession m_assetSession;
};

/// Knows the documents that a user has open.
class KS_API SessionMgr {
public:
    static constexpr int kCurrentUser = -1;

    /// The headless platform serves one user, whose manager always exists; there is none for anybody else.
    static SessionMgr* get(int user = kCurrentUser, bool create = true);

    /// Null while no document is open.
    AssetSession* activeAssetSession() const;

private:
    SessionMgr() = default;
};

namespace ActiveAssetUtils {

/// The current user's active asset session, or null.
KS_API AssetSession* assetSession();

/// The units in which the active document shows lengths and angles.
KS_API const Ks::Units::ComplexUnit* makeLengthUnit();
KS_API const Ks::Units::ComplexUnit* makeAngleUnit();

} // namespace ActiveAssetUtils
} // namespace Kv
