#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Scene/NodeSource.h"

#include <memory>
#include <vector>

namespace Kv {
class GridEntry;
}

namespace Kv::Components {

/// Makes the body of a `BodyPreview` selectable. With a grid entry, it shows that entry while the body is selected, at
/// a point that no other preview of the command uses, and can give the body a selection colour of its own.
///
/// A copy shares the grid entry and the used points, and hears no selection events.
class KV_API PreviewBody : public Ks::Object,
                           public Ks::Scene::INodeSource,
                           public Ks::ILogicalSelectionSource,
                           public SelectionEventSite {
    KV_DECLARE_INTERFACE

public:
    /// The points that grid entries have taken, shared by the previews of one command. Null to keep no account.
    /// Every activation takes another point, so the command empties the list before it shows its previews anew.
    using UsedPoints = std::shared_ptr<std::vector<ZaGePoint3d>>;

    /// The id that the grid entry carries.
    std::uint64_t qualifierId() const { return m_qualifierId; }

    /// Takes the body's centre of gravity, or else the first of its face points that is free. When all are taken, one
    /// of them is answered again, provided that the body has a centre. Otherwise false, with the origin.
    bool findUniquePoint(ZaGePoint3d& point);
    bool isPointUnique(const ZaGePoint3d& point) const;
    void addUniquePoint(const ZaGePoint3d& point);

    Rhx::Graphics::ARenderNode* sceneNode() const override { return m_sceneNode.get(); }
    virtual void sceneNode(Ks::StrongRef<Rhx::Graphics::GroupNode> root) { m_sceneNode = std::move(root); }

    void realizeChildNodes(Ks::Scene::NodeChange& change) override;
    void realizeTransform(Ks::Scene::NodeChange& change) override;
    virtual void removeGridEntry(Ks::Scene::NodeChange& change);

    /// The shared instance of the body's selection under `path`; null once the body has died.
    Ks::StrongRef<Ks::LogicalSelection> onCreateLogicalSelection(const Ks::ObjectPath& path) override;

    void selectionSelected(SelectionEvent* event) override { onSelectionValueChanged(event, /*selected=*/true); }
    void selectionUnselected(SelectionEvent* event) override { onSelectionValueChanged(event, /*selected=*/false); }

private:
    friend class BodyPreview;

    static std::unique_ptr<PreviewBody> make(Ks::GMKInterface::SafeEntityPtr body, Ks::Color defaultColor,
                                             bool showGridEntry, int qualifierId, UsedPoints usedPoints);
    PreviewBody(Ks::GMKInterface::SafeEntityPtr body, Ks::Color defaultColor, bool showGridEntry, int qualifierId,
                UsedPoints usedPoints);

    void setBody(Ks::GMKInterface::SafeEntityPtr body) { m_body = std::move(body); }
    void setDefaultColor(Ks::Color color) { m_defaultColor = color; }
    void nodePath(Ks::Scene::NodePath path) { m_nodePath = std::move(path); }
    Ks::Color getSelectionColor() const { return m_selectionColor; }
    void setSelectionColor(Ks::Color color);

    void onSelectionValueChanged(const SelectionEvent* event, bool selected);

    /// A body shown as selected keeps that look when it is shown anew, for as long as it stays selected.
    void showSelectionAgain();
    void showAsSelected(const Ks::StrongRef<Ks::BREP::BodySelection>& selection);
    bool isSelectedBy(const Ks::BREP::BodySelection* selection) const;
    void updatePreview(Ks::Color color);
    void removeSelectionColor();
    static void removeDefaultSelectionEffect(const Ks::StrongRef<Ks::BREP::BodySelection>& selection);

    bool takeIfUnique(const ZaGePoint3d& point);

    Ks::GMKInterface::SafeEntityPtr m_body;
    Ks::StrongRef<Rhx::Graphics::GroupNode> m_sceneNode;
    bool m_showGridEntry;
    std::uint64_t m_qualifierId;
    std::shared_ptr<GridEntry> m_gridEntry;
    Ks::Color m_defaultColor;
    Ks::Color m_selectionColor;
    bool m_useSelectionColor = false;
    bool m_shownSelected = false;
    Ks::Scene::NodePath m_nodePath;
    UsedPoints m_usedPoints;
};

} // namespace Kv::Components
