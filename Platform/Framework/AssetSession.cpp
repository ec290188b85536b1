#include "Platform/Framework/AssetSession.h"

#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SelectionMgr.h"

namespace Kv {

AssetSession::AssetSession(DocumentSession& documentSession, Ks::Asset* asset, EAssetView view)
    : m_documentSession(documentSession),
      m_asset(asset),
      m_adornerManager(asset && view == EAssetView::Shown ? std::make_unique<AdornerMgr>(*this) : nullptr),
      m_selectionManager(std::make_unique<SelectionMgr>(*this)),
      m_commandManager(std::make_unique<CommandMgr>(*this))
{}

AssetSession::~AssetSession() = default;

void AssetSession::close()
{
    m_commandManager->endActiveCommand();
    m_selectionManager->highlightSet()->clear();
    if (Ks::SelectionSet* selected = m_selectionManager->selectionSet())
        selected->clear();
    if (m_adornerManager)
        m_adornerManager->removeAll();
}

} // namespace Kv
