#pragma once

#include "Platform/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Ks {

class Document;

/// The content of an asset. Its class tells what kind of content that is.
class KS_API AssetAdapter : public Object {
    KS_DECLARE_INTERFACE
};

/// One body of work within a document, such as its design.
class KS_API Asset {
public:
    Asset(Document& document, std::string type, std::string subtype, std::unique_ptr<AssetAdapter> adapter)
        : m_document(document), m_type(std::move(type)), m_subtype(std::move(subtype)), m_adapter(std::move(adapter))
    {}

    Document* document() const { return &m_document; }

    /// Null for an asset without content.
    AssetAdapter* adapter() const { return m_adapter.get(); }

    const std::string& type() const { return m_type; }
    bool matchesAssetType(const std::string& type, const std::string& subtype) const
    {
        return m_type == type && m_subtype == subtype;
    }

    /// A smudged asset has changes that are not saved.
    void markSmudge() { m_smudged = true; }
    bool isSmudged() const { return m_smudged; }

private:
    Document& m_document;
    std::string m_type;
    std::string m_subtype;
    std::unique_ptr<AssetAdapter> m_adapter;
    bool m_smudged = false;
};

/// What the user opens and closes. It owns its assets.
class KS_API Document {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Asset* addAsset(std::string type, std::string subtype, std::unique_ptr<AssetAdapter> adapter);

    /// The asset that is edited when the document opens: its first. Null when it has none.
    Asset* primaryAsset() const { return m_assets.empty() ? nullptr : m_assets.front().get(); }

    /// The first asset of this type, or null.
    Asset* findAsset(const std::string& type) const;

private:
    std::vector<std::unique_ptr<Asset>> m_assets;
};

} // namespace Ks
