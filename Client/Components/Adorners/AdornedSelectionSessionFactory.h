#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/SelectionMgr.h"

namespace Kv {

/// The ids under which an adorner manager keeps the three adorners that all selections of one type share.
struct SharedAdornerIds {
    const Ks::UniqueString* selected;
    const Ks::UniqueString* highlighted;
    const Ks::UniqueString* selectedAndHighlighted;
};

/// Keeps a selection of type T in the shared adorners of type A that suit its state. A shared adorner is made for its
/// first selection and dropped with its last.
template <class T, class A, int SelectedStyle>
class TemplatizedAdornedSelectionSession final : public AdornedSelectionSession {
public:
    TemplatizedAdornedSelectionSession(SelectionMgr* manager, T* adorned, const SharedAdornerIds& ids)
        : AdornedSelectionSession(manager, adorned), m_ids(ids)
    {}

    void refreshAdorners() override { showAs(state() & kSelected, state() & kHighlighted); }
    void detachFromAdorners() override { showAs(/*selected=*/false, /*highlighted=*/false); }

private:
    void onSessionStateChanged() override { refreshAdorners(); }

    void showAs(bool selected, bool highlighted)
    {
        const AssetSession* session = selectionManager() ? selectionManager()->assetSession() : nullptr;
        AdornerMgr* manager = session ? session->adornerManager() : nullptr;
        if (!manager)
            return;

        Ks::StrongRef<A> forSelection;
        Ks::StrongRef<A> forHighlight;
        if (selected)
            forSelection = sharedAdorner(*manager, m_ids.selected, SelectedStyle);
        if (highlighted && selected)
            forHighlight = sharedAdorner(*manager, m_ids.selectedAndHighlighted, SelectedStyle | A::kHighlighted);
        else if (highlighted)
            forHighlight = sharedAdorner(*manager, m_ids.highlighted, A::kHighlighted);

        moveSelection(*manager, Kv::interfaceCast<A>(selectionAdorner()), forSelection);
        selectionAdorner(forSelection);
        moveSelection(*manager, Kv::interfaceCast<A>(highlightAdorner()), forHighlight);
        highlightAdorner(forHighlight);
    }

    /// An adorner that is there already keeps whatever style it has.
    static Ks::StrongRef<A> sharedAdorner(AdornerMgr& manager, const Ks::UniqueString* id, int style)
    {
        Ks::StrongRef<A> adorner = Kv::interfaceCast<A>(manager.find(id));
        if (!adorner) {
            adorner = A::make(&manager);
            adorner->adornmentStyle(style);
            adorner->id(id);
            manager.add(adorner);
        }
        return adorner;
    }

    void moveSelection(AdornerMgr& manager, const Ks::StrongRef<A>& from, const Ks::StrongRef<A>& to) const
    {
        if (from == to)
            return;
        T* adorned = static_cast<T*>(selection());
        if (from) {
            from->remove(adorned);
            if (from->size() == 0)
                manager.remove(from);
        }
        if (to)
            to->add(adorned);
    }

    const SharedAdornerIds& m_ids;
};

/// For as long as it lives, has every selected or highlighted T drawn by adorners of type A.
template <class T, class A, int SelectedStyle = A::kSelected>
class AdornedSelectionSessionFactory final : public AdornedSelectionSessionFactoryBase {
public:
    AdornedSelectionSessionFactory(std::string_view selectedId, std::string_view highlightedId, std::string_view bothId)
        : AdornedSelectionSessionFactoryBase(/*registerWhileAlive=*/true),
          m_ids{intern(selectedId), intern(highlightedId), intern(bothId)}
    {}

    std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                           const Ks::StrongRef<Ks::Selection>& selection) override
    {
        using Session = TemplatizedAdornedSelectionSession<T, A, SelectedStyle>;
        T* adorned = Kv::interfaceCast<T>(selection.get());
        return adorned ? std::make_unique<Session>(manager, adorned, m_ids) : nullptr;
    }

private:
    static const Ks::UniqueString* intern(std::string_view id) { return Ks::UniqueString::find(id, /*create=*/true); }

    SharedAdornerIds m_ids;
};

} // namespace Kv
