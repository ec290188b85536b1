/*
 * Adds assets to a document and looks them up by type.
 */
#include "Platform/Data/Document.h"

namespace Ks {

KS_DEFINE_INTERFACE(Ks::AssetAdapter, Object)

Asset* Document::addAsset(std::string type, std::string subtype, std::unique_ptr<AssetAdapter> adapter)
{
    // Each asset has its own allocation, so returned pointers survive growth of the vector.
    m_assets.push_back(std::make_unique<Asset>(*this, std::move(type), std::move(subtype), std::move(adapter)));
    return m_assets.back().get();
}

Asset* Document::findAsset(const std::string& type) const
{
    const auto found = std::ranges::find(m_assets, type, &Asset::type);
    return found != m_assets.end() ? found->get() : nullptr;
}

} // namespace Ks
