#pragma once

// The classes of another module whose hooks the library calls. Each runs the module's code once its base class has
// done its own work.

#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/Adorners/FaceAdorner.h"
#include "Client/Components/CommandInputs/ExtentCommandInput.h"
#include "Client/Components/Manipulators/Creation.h"
#include "Client/Components/Previews/BodyPreview.h"
#include "Client/Components/Selections/IChainingValidator.h"
#include "Platform/Core/Object.h"
#include "Platform/Data/Entity.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/VisibilityToggle.h"
#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Tests/OtherModule/OtherModule.h"

#include <memory>
#include <string>

namespace Kv::Other {

/// What an act at an adorner's or a preview's hook asks of the module's adorner or preview, whatever its kind.
class KV_OTHER_API Acting {
public:
    virtual ~Acting() = default;
    virtual void restyle() = 0;
    virtual void addAnother() = 0;
};

/// An edge or face adorner of the module. Once it holds a selection of Body1 it may be asked to add another.
template <class Base, class Part>
class KV_OTHER_API Adorning final : public Base, public Acting {
public:
    static Ks::StrongRefCreator<Adorning> make(AdornerMgr* manager, std::string kind)
    {
        return new Adorning(manager, std::move(kind));
    }
    /// As a selection session's factory makes its shared adorners.
    static Ks::StrongRefCreator<Adorning> make(AdornerMgr* manager)
    {
        return new Adorning(manager, std::is_same_v<Part, Ks::BREP::FaceSelection> ? "Face" : "Edge");
    }

    void restyle() override
    {
        Base::adornmentStyle(Base::adornmentStyle() == Base::kSelected ? Base::kHighlighted : Base::kSelected);
    }
    void addAnother() override;

    /// Selections held and adorned agree with the activation.
    std::string disagreement() const
    {
        const std::size_t adorned = Base::adornedSelections().size() + Base::adornedUniqueSelections().size();
        const std::size_t expected = Base::isActive() ? Base::size() : 0;
        if (adorned != expected)
            return m_kind + " adorner holds " + std::to_string(Base::size()) + " with " + std::to_string(adorned) +
                   " adorned";
        // An adorned selection is one that it holds, and whose deletion it hears of.
        const auto stray = [this](Part* selection) -> std::string {
            if (!Base::contains(selection))
                return m_kind + " adorner adorns a selection that it does not hold";
            if (!selection->isSubscribedBy(this))
                return m_kind + " adorner adorns a selection whose deletion it does not hear of";
            return {};
        };
        for (const auto& [selection, handle] : Base::adornedSelections())
            if (std::string broken = stray(selection); !broken.empty())
                return broken;
        for (const auto& [selection, handle] : Base::adornedUniqueSelections())
            if (std::string broken = stray(selection); !broken.empty())
                return broken;
        return {};
    }

protected:
    Adorning(AdornerMgr* manager, std::string kind) : Base(manager), m_kind(std::move(kind)) {}

    void* onApplyAdornment(const Ks::StrongRef<Part>& part) override
    {
        void* handle = Base::onApplyAdornment(part);
        Module::get().call("hook", m_kind + " adorner: onApplyAdornment", nullptr, this);
        return handle;
    }

    void onUnapplyAdornment(const Ks::StrongRef<Part>& part, void*& handle) override
    {
        Base::onUnapplyAdornment(part, handle);
        Module::get().call("hook", m_kind + " adorner: onUnapplyAdornment", nullptr, this);
    }

private:
    std::string m_kind;
};

using EdgeAdorning = Adorning<Components::EdgeAdorner, Ks::BREP::EdgeSelection>;
using FaceAdorning = Adorning<Components::FaceAdorner, Ks::BREP::FaceSelection>;

/// A body preview of the module; restyled, it moves into the occurrence "Arm:1" where there is one, else to Body1's
/// place in the scene.
class KV_OTHER_API Previewing final : public Components::BodyPreview, public Acting {
public:
    /// `ownBody`: shown through a preview body of its own, which is placed at the preview's node path.
    static Ks::StrongRefCreator<Previewing> make(BODY* body, bool ownBody = false)
    {
        return new Previewing(body, ownBody);
    }

    void restyle() override;
    void addAnother() override {}

    BODY* body() const override;
    Rhx::Scene::LODGeometryNode* entityNode(ENTITY* entity) const override;

protected:
    Previewing(BODY* body, bool ownBody);

    void onCustomizeBodyEffect(Ks::Scene::NodeChange& change) override;
    void onCustomizeEdgeEffect(Ks::Scene::NodeChange& change) override;
};

/// An extent input of the module, with a reach of its own.
class KV_OTHER_API Reaching final : public ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance> {
public:
    static Reaching* make(CommandInputSet* set, unsigned char id, Info* info);

    void type(ExtrudeExtentType type) { extentType(type); }
    void object(Ks::StrongRef<Ks::Selection> selection) { inferredSelection(std::move(selection)); }

protected:
    Reaching(CommandInputSet* set, unsigned char id, Info* info);
    void onValidate() override;

private:
    EReach reach() const override;
    void changeDisplayText() override;
    void createInferSelectionEntry(std::wstring& entry) override;
};

/// A panel of the module that lists inputs of its own, as the library asks whenever it looks for inputs that may
/// hold a chain.
class KV_OTHER_API Panel final : public CommandInput<double> {
public:
    static Panel* make(CommandInputSet* set, unsigned char id, Info* info);
    /// A panel that keeps a selection input, `inner`, in a set of its own, and lists it. Asked for its inputs, it lets
    /// the module destroy the set of a panel listed before it.
    static Panel* make(CommandInputSet* set, unsigned char id, Info* info, Info* inner);
    void childCommandInputs(std::vector<CommandInputBase*>& list, bool visibleOnly) override;

    CommandInputSet* ownSet() const { return m_own.get(); }

protected:
    using CommandInput::CommandInput;

private:
    std::unique_ptr<CommandInputSet> m_own;
};

/// The module's say on each entry of a chain that grows: every entry may join.
class KV_OTHER_API Validating final : public Components::IChainingValidator {
public:
    bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> selection) override;
};

/// An object of the module that the user can show and hide.
class KV_OTHER_API Toggled final : public Ks::Entity,
                                   public Ks::ILogicalSelectionSource,
                                   public Ks::CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<Toggled> make(std::wstring name) { return new Toggled(std::move(name)); }
    /// One that is picked as a work point, which the display settings may keep hidden.
    static Ks::StrongRefCreator<Toggled> makeWorkPoint(std::wstring name)
    {
        auto* made = new Toggled(std::move(name));
        made->m_workPoint = true;
        return made;
    }

    Ks::StrongRef<Ks::LogicalSelection> onCreateLogicalSelection(const Ks::ObjectPath& path) override;
    void setVisible(const Ks::ObjectPath& path, bool visible) override;
    bool isSetVisible(const Ks::ObjectPath& path) const override;
    bool isExemptFromReadOnly(const Ks::ObjectPath& path) const override;

private:
    explicit Toggled(std::wstring name) : Entity(std::move(name)) {}

    bool m_workPoint = false;
};

} // namespace Kv::Other
