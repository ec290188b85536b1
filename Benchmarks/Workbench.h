#pragma once

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Platform/Design/Component.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"

namespace Kv::Benchmarks {

/// An open design, empty at first, and a user who works in it.
class Workbench {
public:
    /// A command with nothing but a chain input, and the sample that also has handles on the chain.
    static constexpr wchar_t kChainCommand[] = L"Chain";
    static constexpr wchar_t kPathCommand[] = L"Path";

    /// Starts one of those commands.
    explicit Workbench(const std::wstring& command = kChainCommand);

    Ks::Comp::Component& design();

    template <class Input>
    Input& input(const std::wstring& key)
    {
        return dynamic_cast<Input&>(inputWithKey(key));
    }
    Components::ChainSelectionCommandInput& chainInput();

    /// Each makes a new selection of the object with this path text, as the mouse would.
    void click(const std::wstring& path) { selections().click(selectionOf(path)); }
    void hover(const std::wstring& path) { selections().hover(selectionOf(path)); }

    /// Moves the mouse into empty space.
    void leave() { selections().hover(nullptr); }

    /// The numbers of entries of the chains that are held, and of those that are highlighted.
    std::size_t heldEntries();
    std::size_t highlightedEntries();

    /// The numbers of edges and faces that the scene draws as selected, and as highlighted.
    std::size_t selectionOverlays();
    std::size_t highlightOverlays();

private:
    AssetSession& session() { return *m_document.assetSession(); }
    SelectionMgr& selections() { return *session().selectionManager(); }
    CommandInputBase& inputWithKey(const std::wstring& key);
    Ks::StrongRef<Ks::Selection> selectionOf(const std::wstring& path);

    DocumentSession m_document;
};

} // namespace Kv::Benchmarks
