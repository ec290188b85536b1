#pragma once

#include "Platform/Data/Document.h"
#include "Platform/Framework/AlertMessage.h"

#include <memory>

namespace Kv {

class AdornerMgr;
class CommandMgr;
class DocumentSession;
class SelectionMgr;

/// Whether an asset is shown in a view. One that is not, as a script may open it, still has its scene, but no adorners
/// draw in it.
enum class EAssetView { Shown, Unshown };

/// Everything that belongs to the editing of one asset: its selections, adorners, running command and alerts.
class KS_API AssetSession {
public:
    AssetSession(DocumentSession& documentSession, Ks::Asset* asset, EAssetView view);
    ~AssetSession();

    DocumentSession* documentSession() const { return &m_documentSession; }

    /// Null for a document without assets.
    Ks::Asset* asset() const { return m_asset; }

    /// Null for a session without an asset, which has nothing to show, and for one that is not shown.
    AdornerMgr* adornerManager() const { return m_adornerManager.get(); }
    SelectionMgr* selectionManager() const { return m_selectionManager.get(); }
    CommandMgr* commandManager() const { return m_commandManager.get(); }
    AlertMessage& alerts() { return m_alerts; }

private:
    friend class DocumentSession;

    /// Ends the command and empties the scene while the session is still whole.
    void close();

    DocumentSession& m_documentSession;
    Ks::Asset* m_asset;
    AlertMessage m_alerts;
    std::unique_ptr<AdornerMgr> m_adornerManager;
    std::unique_ptr<SelectionMgr> m_selectionManager;
    std::unique_ptr<CommandMgr> m_commandManager;
};

} // namespace Kv
