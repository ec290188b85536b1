#include "Platform/Design/BodySelections.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Scene/Environment.h"
#include "Platform/Scene/NodeChange.h"
#include "Platform/Scene/SceneSelection.h"

// What the application itself draws for a selected body: a highlight of its faces below the selection-effect scene.

namespace Kv {
namespace {

using namespace Ks::Scene;

class BodyHighlightSession final : public AdornedSelectionSession {
public:
    BodyHighlightSession(SelectionMgr* manager, Ks::LogicalSelection* body) : AdornedSelectionSession(manager, body) {}

    void refreshAdorners() override { show(state() & kSelected); }
    void detachFromAdorners() override { show(false); }

private:
    void onSessionStateChanged() override { refreshAdorners(); }

    void show(bool selected)
    {
        if (selected == m_shown)
            return;
        const SceneAssetAdapter* scene = SceneUtilitiesDI::sceneOf(selectionManager()->assetSession());
        const std::optional<SceneSelection> target = LogicalToSceneSelectionFilter::filter(selection());
        if (!scene || !target)
            return;

        NodeChange change(findFacesChild(scene->selectionEffectScene()));
        change.pushReferenceNode(target->scenePath());
        change.pushRefInstance(kDefaultInstance);
        if (selected) {
            const ISelectEffectInfo& look = IEnvironment::GetSelectParams();
            change.colorEffect(Ks::Color(look.faceRed, look.faceGreen, look.faceBlue, look.faceVisibleOpacity));
        } else {
            change.markRemoved();
        }
        m_shown = selected;
    }

    bool m_shown = false;
};

class BodyHighlightFactory final : public AdornedSelectionSessionFactoryBase {
public:
    BodyHighlightFactory() : AdornedSelectionSessionFactoryBase(/*registerWhileAlive=*/true) {}

    std::unique_ptr<AdornedSelectionSession> createSession(SelectionMgr* manager,
                                                           const Ks::StrongRef<Ks::Selection>& selection) override
    {
        auto* body = Ks::interfaceCast<Ks::BREP::BodySelection>(selection.get());
        return body ? std::make_unique<BodyHighlightSession>(manager, body) : nullptr;
    }
};

const BodyHighlightFactory bodyHighlights;

} // namespace
} // namespace Kv
