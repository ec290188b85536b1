#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/SelectionMgr.h"

namespace Kv {

template <class T, class A, int SelectedStyle>
class AdornedSelectionSessionFactory;

/// `object` as T when its class is T or lists T among its interface bases, else null.
template <class T, class From>
T* sameOrDerivedAs(From* object)
{
    return Kv::isA<T>(object) ? static_cast<T*>(object) : nullptr;
}

/// Keeps a selection of type T in the shared adorners of type A that suit its state. A shared adorner is made for its
/// first selection and dropped with its last.
template <class T, class A, int SelectedStyle>
class TemplatizedAdornedSelectionSession final : public AdornedSelectionSession {
public:
    using Factory = AdornedSelectionSessionFactory<T, A, SelectedStyle>;

    TemplatizedAdornedSelectionSession(SelectionMgr* manager, T* adorned, const Factory* factory)
        : AdornedSelectionSession(manager, adorned), m_factory(factory)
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
            forSelection = sharedAdorner(*manager, m_factory->selectedId(), SelectedStyle);
        if (highlighted && selected)
            forHighlight =
                sharedAdorner(*manager, m_factory->selectedAndHighlightedId(), SelectedStyle | A::kHighlighted);
        else if (highlighted)
            forHighlight = sharedAdorner(*manager, m_factory->highlightedId(), A::kHighlighted);

        moveSelection(*manager, sameOrDerivedAs<A>(selectionAdorner().get()), forSelection);
        selectionAdorner(forSelection);
        moveSelection(*manager, sameOrDerivedAs<A>(highlightAdorner().get()), forHighlight);
        highlightAdorner(forHighlight);
    }

    /// An adorner that is there already keeps whatever style it has.
    static Ks::StrongRef<A> sharedAdorner(AdornerMgr& manager, const Ks::UniqueString* id, int style)
    {
        Ks::StrongRef<A> adorner = sameOrDerivedAs<A>(manager.find(id).get());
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
        T* adorned = sameOrDerivedAs<T>(selection());
        if (from) {
            from->remove(adorned);
            from->leaveWhenEmpty(manager);
        }
        if (to)
            to->add(adorned);
    }

    const Factory* m_factory;
};

/// For as long as it lives, has every selected or highlighted T drawn by adorners of type A, which an adorner manager
/// keeps under the ids that the factory is given.
template <class T, class A, int SelectedStyle = A::kSelected>
class AdornedSelectionSessionFactory final : public AdornedSelectionSessionFactoryBase {
public:
    AdornedSelectionSessionFactory(const Ks::UniqueString* selectedId, const Ks::UniqueString* highlightedId,
                                   const Ks::UniqueString* selectedAndHighlightedId)
        : AdornedSelectionSessionFactoryBase(/*registerWhileAlive=*/true),
          m_selectedId(selectedId),
          m_highlightedId(highlightedId),
          m_selectedAndHighlightedId(selectedAndHighlightedId)
    {}

    std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                           const Ks::StrongRef<Ks::Selection>& selection) override
    {
        using Session = TemplatizedAdornedSelectionSession<T, A, SelectedStyle>;
        T* adorned = sameOrDerivedAs<T>(selection.get());
        return adorned ? std::make_unique<Session>(manager, adorned, this) : nullptr;
    }

    const Ks::UniqueString* selectedId() const { return m_selectedId; }
    const Ks::UniqueString* highlightedId() const { return m_highlightedId; }
    const Ks::UniqueString* selectedAndHighlightedId() const { return m_selectedAndHighlightedId; }

private:
    const Ks::UniqueString* m_selectedId;
    const Ks::UniqueString* m_highlightedId;
    const Ks::UniqueString* m_selectedAndHighlightedId;
};

} // namespace Kv
