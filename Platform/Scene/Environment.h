#pragma once

#include "Platform/Core/Export.h"
#include "Platform/Geometry/Color.h"

#include <optional>

namespace Ks::Scene {

/// How faces and edges are drawn in one state of selection: twenty floats, read by their position.
struct ISelectEffectInfo {
    float faceRed = 0.0f;
    float faceGreen = 0.0f;
    float faceBlue = 0.0f;
    float faceVisibleOpacity = 1.0f;
    float faceOutlineRed = 0.0f;
    float faceOutlineGreen = 0.0f;
    float faceOutlineBlue = 0.0f;
    float faceOccludedOpacity = 1.0f;
    Color plainEdgeColor = {}; ///< That of an edge in no such state, from float 8.
    Color hiddenEdgeColor = {};
    Color edgeColor; ///< From float 16. Its alpha tells how far it covers the plain colour.
};
static_assert(sizeof(ISelectEffectInfo) == 20 * sizeof(float));

/// The colour scheme.
namespace IEnvironment {

KS_API const ISelectEffectInfo& GetSelectParams();
KS_API const ISelectEffectInfo& GetHighlightParams();

/// Null while the scheme shows no errors.
KS_API const ISelectEffectInfo* GetErrorHighlightParams();
KS_API void SetErrorHighlightParams(const std::optional<ISelectEffectInfo>& params);

KS_API Color DmBodyPreviewColor();
KS_API Color DmEdgePreviewColor();

} // namespace IEnvironment

/// The user's choices for graphics.
class KS_API GraphicsOptionGroup {
public:
    static GraphicsOptionGroup* get();

    /// Whether bodies go through `BodyFaceter` rather than `BodyFaceter2`.
    bool legacyFacetingAPI() const { return m_legacyFaceting; }
    void legacyFacetingAPI(bool use) { m_legacyFaceting = use; }

private:
    GraphicsOptionGroup() = default;

    bool m_legacyFaceting = false;
};

} // namespace Ks::Scene
