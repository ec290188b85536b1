#pragma once

#include "Client/Components/Adorners/SelectionAdorner.h"
#include "Client/Components/SceneValues.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneAssetAdapter.h"
#include "Platform/Scene/SceneSelection.h"

namespace Kv::Components {

/// What the edge and the face adorner share: each draws its selections once more over the model, in a style made of
/// bits. The scene finds an overlay by the selection's path, so the adornment handles are all null.
template <class T>
class KV_API OverlayAdorner : public SelectionAdorner<T, void*> {
public:
    /// The style bits that mean the same for edges and faces. Together they draw as highlighted.
    static constexpr int kSelected = 1;
    static constexpr int kHighlighted = 2;

    /// A new style or colour shows at once.
    int adornmentStyle() const { return m_style; }
    void adornmentStyle(int style) { redrawWith(m_style, style); }

    /// The custom colour, which counts only in a style that asks for it.
    Ks::Color color() const { return m_color; }
    void color(const Ks::Color& value) { redrawWith(m_color, value); }

protected:
    /// The roots of the scene that the styles draw below.
    static constexpr AdormentScene kSelectionScene{3};
    static constexpr AdormentScene kHighlightScene{4};
    static constexpr AdormentScene kErrorScene{7};

    OverlayAdorner(AdornerMgr* manager, const Ks::Color& customColor)
        : SelectionAdorner<T, void*>(manager), m_color(customColor)
    {}

    static bool has(int style, int bits) { return (style & bits) == bits; }

    /// The style that the next adornment is drawn in.
    int styleToDraw()
    {
        m_drawnStyle = m_style;
        return m_style;
    }

    /// The style that the adornments in the scene were drawn in, and are taken away in. A new style draws below another
    /// root: taking the old adornments away in it would leave them behind.
    int drawnStyle() const { return m_drawnStyle; }

    /// Null when the selection does not reach the scene by a path that ends in a node.
    static std::optional<Ks::Scene::SceneSelection> withLeaf(const Ks::StrongRef<T>& selection)
    {
        auto found = Ks::Scene::LogicalToSceneSelectionFilter::filter(selection);
        if (!found || found->scenePath().empty() || !found->scenePath().back())
            return std::nullopt;
        return found;
    }

    /// Null when the selection does not reach the scene, or ends in no node of this client type.
    static std::optional<Ks::Scene::SceneSelection> leafOfType(const Ks::StrongRef<T>& selection,
                                                               std::uint64_t clientType)
    {
        auto found = withLeaf(selection);
        if (!found || Ks::Scene::nodeType(found->leaf()) != SceneValues::kGeometryNode ||
            Ks::Scene::clientType(found->leaf()) != clientType)
            return std::nullopt;
        return found;
    }

    /// Leaves the change standing on a new overlay of the whole path, which counts as one object below its body.
    static void pushOverlay(Ks::Scene::NodeChange& change, const Ks::Scene::NodePath& path)
    {
        for (std::size_t i = 0; i < path.size(); ++i) {
            change.pushReferenceNode(*path[i], SceneValues::kOwnWorld);
            const bool isBodyNode = i + 2 == path.size(); // the one above the leaf
            if (isBodyNode)
                change.objectID(SceneValues::kGivesWay, SceneValues::kPlainRank, SceneValues::kNotUndoable);
        }
        change.pushRefInstance(SceneValues::kDefaultInstance);
    }

    static void removeOverlay(Ks::Scene::NodeChange& change, const Ks::Scene::NodePath& path)
    {
        change.pushReferenceNode(path, SceneValues::kOwnWorld, SceneValues::kOwnWorld);
        change.pushRefInstance(SceneValues::kDefaultInstance);
        change.markRemoved();
    }

    /// The colour of a record, from its float `first` on.
    static Ks::Color colorAt(const Ks::Scene::ISelectEffectInfo& record, int first)
    {
        using SceneValues::floatAt;
        return {floatAt(record, first), floatAt(record, first + 1), floatAt(record, first + 2),
                floatAt(record, first + 3)};
    }

private:
    /// Asked for while adornments are drawn, it waits until they all are, so that none is drawn in another look. Those
    /// in the old look are then taken away before anything asked for meanwhile is drawn in the new one.
    template <class Setting>
    void redrawWith(Setting& setting, const Setting& value)
    {
        this->carryOut([this, &setting, value] {
            if (setting == value)
                return;
            setting = value;
            this->reactivateNext();
        });
    }

    int m_style = 0;
    int m_drawnStyle = 0;
    Ks::Color m_color;
};

} // namespace Kv::Components
