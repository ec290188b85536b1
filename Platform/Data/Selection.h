#pragma once

#include "Platform/Core/RefCounted.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Ks {

class Selection;

/// Hears of the deletion of the selections that it subscribed to. It must unsubscribe before it dies.
class KS_API ISelectionObserver {
public:
    virtual ~ISelectionObserver() = default;

    /// The selection is still whole, and passing references to it may be taken.
    virtual void onObservedSelectionPreDeletion(Selection* selection) = 0;
};

/// Something that the user can pick.
///
/// Any number of objects can stand for the same thing; one of them at a time is its shared instance, by which sets,
/// adorners and chains know it.
class KS_API Selection : public RefCounted {
    KS_DECLARE_INTERFACE

public:
    /// A total order, by selection type first: below, at or above 0 as this comes before, with or after `other`.
    /// A null selection comes before all.
    int compare(const Selection* other) const;
    bool equals(const Selection* other) const { return compare(other) == 0; }

    /// The shared instance that compares equal, which takes over this one's hit point. When there is none, this
    /// selection becomes it.
    StrongRef<Selection> existingEquivalentSelection();

    /// The shared instance that compares equal, or null. Changes nothing.
    Selection* uniqueSelection() const;

    /// False for a selection that changes while it is shared, and so can be no key of a container sorted by content.
    virtual bool canSort() const { return true; }

    /// Whether what it stands for still exists.
    bool isValid() const { return onValidate(); }

    /// The selection of the whole that this is a part of, or null.
    virtual StrongRef<Selection> parentSelection() const { return {}; }

    /// What the user calls one, and several, of this kind.
    std::wstring typeName() const { return onTypeName(); }
    std::wstring userNamePlural() const { return onUserNamePlural(); }

    void subscribe(ISelectionObserver* observer);
    void unsubscribe(ISelectionObserver* observer);
    bool isSubscribedBy(const ISelectionObserver* observer) const
    {
        return std::ranges::find(m_observers, observer) != m_observers.end();
    }

protected:
    Selection() = default;

    virtual InterfaceId onSelectionType() const { return getInterfaceId(); }

    /// Asked only about a selection of the same selection type.
    virtual int onCompare(const Selection* other) const = 0;

    /// The same for selections that compare equal, and never changing.
    virtual std::size_t onHash() const { return 0; }

    virtual bool onValidate() const = 0;
    virtual std::wstring onTypeName() const = 0;
    virtual std::wstring onUserNamePlural() const { return onTypeName() + L's'; }

    /// This shared instance was reached through `equivalent`.
    virtual void onShared(const Selection& /*equivalent*/) {}

    void onPreDelete() override;

private:
    std::vector<ISelectionObserver*> m_observers;
    bool m_isShared = false;
};

using Selections = std::vector<StrongRef<Selection>>;

/// Orders selections by Selection::compare.
struct SelectionComparer {
    bool operator()(const Selection* a, const Selection* b) const { return a->compare(b) < 0; }
};

} // namespace Ks
