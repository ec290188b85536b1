/*
 * Implements the module's own adorners, previews, inputs and toggles, whose overrides report to
 * the one shared Module through its call(). That call can run acts of the module in the middle of
 * the library's work. Overrides that answer a question therefore fix the answer in a local before
 * the call and return it unchanged afterwards. Panel takes the most care, because the act may
 * destroy the panel that is being asked.
 */
#include "Tests/OtherModule/OtherClasses.h"

#include "Platform/Core/Strings.h"
#include "Platform/Design/BrowserItem.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Platform/Scene/SceneSelection.h"

#include <algorithm>
#include <iterator>

namespace Kv::Other {

using namespace Components;

namespace {

/// A new selection of the object at this path of the active document, or null.
Ks::StrongRef<Ks::LogicalSelection> selectionAt(const std::wstring& path)
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    return session ? Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(path, *session)) : nullptr;
}

} // namespace

template <class Base, class Part>
void Adorning<Base, Part>::addAnother()
{
    // The part type picks the path, so that the cast below finds a selection of the kind that
    // Base::add takes.
    const std::wstring path = std::is_same_v<Part, Ks::BREP::FaceSelection> ? L"Body1/Face5" : L"Body1/Edge5";
    const Ks::StrongRef<Part> another = Ks::interfaceCast<Part>(selectionAt(path));
    Module::get().hold(another.get());
    Base::add(another.get());
}

// The member is defined in this source file and not in the header, so users of the header depend
// on these two instantiations. Another pair of base and part needs its own line here.
template class Adorning<EdgeAdorner, Ks::BREP::EdgeSelection>;
template class Adorning<FaceAdorner, Ks::BREP::FaceSelection>;

Previewing::Previewing(BODY* body, bool ownBody)
    : BodyPreview(body, "Other", /*transient=*/true, /*twoSided=*/false, /*makePreviewBody=*/ownBody,
                  /*showGridEntry=*/false, /*qualifierId=*/0, /*usedPoints=*/{})
{}

void Previewing::restyle()
{
    // The first place with a scene selection wins. A place that is absent, or whose object has no
    // scene selection, is passed over; if both are, the node path stays as it was.
    for (const wchar_t* place : {L"Arm:1", L"Body1"}) {
        if (const auto object = selectionAt(place)) {
            if (const auto scene = Ks::Scene::LogicalToSceneSelectionFilter::filter(object)) {
                nodePath(scene->scenePath());
                return;
            }
        }
    }
}

BODY* Previewing::body() const
{
    // The body is fetched before the hook runs, so the caller gets the one shown at the time of
    // asking even if the act changes the preview. The cast is needed because this override is
    // const while the act may restyle the preview.
    BODY* shown = BodyPreview::body();
    Module::get().call("hook", "body preview: body", nullptr, const_cast<Previewing*>(this));
    return shown;
}

Rhx::Scene::LODGeometryNode* Previewing::entityNode(ENTITY* entity) const
{
    Rhx::Scene::LODGeometryNode* node = BodyPreview::entityNode(entity);
    Module::get().call("hook", "body preview: entityNode", nullptr, const_cast<Previewing*>(this));
    return node;
}

void Previewing::onCustomizeBodyEffect(Ks::Scene::NodeChange& change)
{
    BodyPreview::onCustomizeBodyEffect(change);
    Module::get().call("hook", "body preview: onCustomizeBodyEffect", nullptr, this);
}

void Previewing::onCustomizeEdgeEffect(Ks::Scene::NodeChange& change)
{
    BodyPreview::onCustomizeEdgeEffect(change);
    Module::get().call("hook", "body preview: onCustomizeEdgeEffect", nullptr, this);
}

Reaching* Reaching::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new Reaching(set, id, info));
}

Reaching::Reaching(CommandInputSet* set, unsigned char id, Info* info)
    : ExtentCommandInput(set, id, info, /*unit=*/nullptr, /*useManipulator=*/false)
{}

void Reaching::onValidate()
{
    ExtentCommandInput::onValidate();
    Module::get().call("hook", "extent: onValidate", this);
}

Reaching::EReach Reaching::reach() const
{
    // Extent types without a case of their own keep Other. The answer is settled before the hook,
    // so an act that changes the extent type there affects only the next question.
    EReach answer = EReach::Other;
    switch (extentType()) {
    case ExtrudeExtentType::Distance:
        answer = EReach::Value;
        break;
    case ExtrudeExtentType::To:
        answer = EReach::ToObject;
        break;
    case ExtrudeExtentType::All:
        answer = EReach::Whole;
        break;
    default:
        break;
    }
    Module::get().call("hook", "extent: reach", const_cast<Reaching*>(this));
    return answer;
}

void Reaching::changeDisplayText()
{
    // Only a distance has a value to show. Other types show their number in brackets, so a type
    // with the value 2 reads "(2)".
    if (extentType() == ExtrudeExtentType::Distance)
        updateTextValue();
    else
        textRealValue(L"(" + std::to_wstring(static_cast<int>(extentType())) + L")", /*announce=*/false);
    Module::get().call("hook", "extent: changeDisplayText", this);
}

void Reaching::createInferSelectionEntry(std::wstring& entry)
{
    writeInferredSelection(entry, L"Commands.SetInferSelection1", {key()});
    Module::get().call("hook", "extent: createInferSelectionEntry", this);
}

Panel* Panel::make(CommandInputSet* set, unsigned char id, Info* info)
{
    return Kv::created(new Panel(set, id, info));
}

Panel* Panel::make(CommandInputSet* set, unsigned char id, Info* info, Info* inner)
{
    Panel* panel = make(set, id, info);
    // Creation can yield null, and then there is no panel to give a set to.
    if (!panel)
        return nullptr;
    // The inner set shares the command and the listener of the outer one but is owned by the
    // panel. The selection input made in it is not kept by pointer; it is reached through the
    // set's inputs, as childCommandInputs() does.
    panel->m_own = CommandInputSet::make(set->command(), set->listener());
    SelectionCommandInput::make(panel->m_own.get(), 0, inner, /*needCommandLevelFiltering=*/false);
    return panel;
}

void Panel::childCommandInputs(std::vector<CommandInputBase*>& list, bool /*visibleOnly*/)
{
    // Finds the set that the module may destroy during the call. The search stops at this panel
    // and later finds replace earlier ones: with panels A and B before this one, both with filled
    // sets, it is B's. Without such a panel it stays null.
    CommandInputSet* before = nullptr;
    if (m_own && commandInputSet()) {
        for (CommandInputBase* input : commandInputSet()->inputs()) {
            if (input == this)
                break;
            if (auto* panel = dynamic_cast<Panel*>(input); panel && panel->m_own && panel->m_own->size() > 0)
                before = panel->m_own.get();
        }
    }
    // The watch has to be taken before the call, as afterwards this panel may be gone and none of
    // its members may be touched until the watch has been asked. The set to destroy is named to
    // the module for this one call only and withdrawn right after it, which needs nothing of the
    // panel.
    const Ks::Lifetime::Watch life = watch();
    Module::get().destroyingInstead(before);
    Module::get().call("hook", m_own ? "panel with a set of its own: childCommandInputs" : "panel: childCommandInputs");
    Module::get().destroyingInstead(nullptr);
    // The module may have taken this panel away with its command's set.
    if (!life.expired() && m_own)
        std::ranges::copy(m_own->inputs(), std::back_inserter(list));
}

bool Validating::canChainSelectionEntry(Ks::StrongRef<Ks::Selection> /*selection*/)
{
    Module::get().call("entry validator", "canChainSelectionEntry");
    return true;
}

Ks::StrongRef<Ks::LogicalSelection> Toggled::onCreateLogicalSelection(const Ks::ObjectPath& path)
{
    // The flag decides as what the object is picked: Toggled::makeWorkPoint() sets it,
    // Toggled::make() leaves it false.
    if (m_workPoint)
        return new Ks::Geometry::WorkPointSelection(path);
    return new Ks::BrowserItemSelection(path);
}

void Toggled::setVisible(const Ks::ObjectPath& path, bool visible)
{
    // The switch is made before the hook, so an act that asks for the visibility there sees the
    // new state.
    VisibilitySwitch::setVisible(path, visible);
    Module::get().call("hook", "visibility toggle: setVisible");
}

bool Toggled::isSetVisible(const Ks::ObjectPath& path) const
{
    const bool visible = VisibilitySwitch::isSetVisible(path);
    Module::get().call("hook", "visibility toggle: isSetVisible");
    return visible;
}

bool Toggled::isExemptFromReadOnly(const Ks::ObjectPath& path) const
{
    const bool exempt = VisibilitySwitch::isExemptFromReadOnly(path);
    Module::get().call("hook", "visibility toggle: isExemptFromReadOnly");
    return exempt;
}

} // namespace Kv::Other

// Stands outside the namespace and so uses full names. The list gives the interface
// IVisibilityToggle, while the class itself is declared with the base VisibilitySwitch.
KS_DEFINE_INTERFACE(Kv::Other::Toggled, Ks::Entity, Ks::ILogicalSelectionSource, Ks::CommonData::IVisibilityToggle)
