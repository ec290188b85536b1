#pragma once

#include "Platform/Data/ObjectPath.h"

namespace Ks::CommonData {

/// The leaf of a path that the user can show and hide.
class KS_API IVisibilityToggle : public Identifiable {
    KS_DECLARE_INTERFACE

public:
    virtual bool canToggleVisibility() const = 0;

    /// Whether it can be shown and hidden even where the path is read-only.
    virtual bool isExemptFromReadOnly(const ObjectPath& path) const = 0;

    /// The object's own switch.
    virtual bool isSetVisible(const ObjectPath& path) const = 0;
    virtual void setVisible(const ObjectPath& path, bool visible) = 0;

    /// Whether its own switch is on, and that of everything on the way to it.
    bool isShown(ObjectPath path) const;
};

/// The toggle of an entity that has one switch for all the paths that reach it. It starts out visible.
class KS_API VisibilitySwitch : public IVisibilityToggle {
public:
    /// Keeps the user from toggling it.
    void lockVisibility(bool locked) { m_locked = locked; }

    bool canToggleVisibility() const override { return !m_locked; }
    bool isExemptFromReadOnly(const ObjectPath&) const override { return false; }
    bool isSetVisible(const ObjectPath&) const override { return m_visible; }
    void setVisible(const ObjectPath&, bool visible) override { m_visible = visible; }

private:
    bool m_visible = true;
    bool m_locked = false;
};

} // namespace Ks::CommonData
