/*
 * Holds the colours for selected, highlighted and erroneous geometry, two preview colours and the
 * single set of graphics options. The selected and highlighted schemes are constants; the error
 * scheme can be replaced or switched off at run time. Except for the preview colours, callers get
 * a reference or pointer to the shared object, not a copy.
 */
#include "Platform/Scene/Environment.h"

namespace Ks::Scene {
namespace {

constexpr Color kPlainEdge(0.2f, 0.2f, 0.2f, 1.0f);

constexpr ISelectEffectInfo kSelected{.faceRed = 0.1f,
                                      .faceGreen = 0.4f,
                                      .faceBlue = 0.9f,
                                      .faceVisibleOpacity = 0.6f,
                                      .faceOccludedOpacity = 0.2f,
                                      .plainEdgeColor = kPlainEdge,
                                      .edgeColor = {0.0f, 0.4f, 1.0f, 0.75f}};

constexpr ISelectEffectInfo kHighlighted{.faceRed = 0.5f,
                                         .faceGreen = 0.8f,
                                         .faceBlue = 1.0f,
                                         .faceVisibleOpacity = 0.5f,
                                         .faceOccludedOpacity = 0.1f,
                                         .plainEdgeColor = kPlainEdge,
                                         .edgeColor = {0.3f, 0.7f, 1.0f, 0.9f}};

// Filled from the start, so errors show until `SetErrorHighlightParams` is given an empty
// optional.
std::optional<ISelectEffectInfo> errorParams = ISelectEffectInfo{.faceRed = 0.9f,
                                                                 .faceGreen = 0.1f,
                                                                 .faceBlue = 0.1f,
                                                                 .faceVisibleOpacity = 0.7f,
                                                                 .faceOccludedOpacity = 0.3f,
                                                                 .plainEdgeColor = kPlainEdge,
                                                                 .edgeColor = {0.8f, 0.0f, 0.0f, 1.0f}};

} // namespace

const ISelectEffectInfo& IEnvironment::GetSelectParams()
{
    return kSelected;
}

const ISelectEffectInfo& IEnvironment::GetHighlightParams()
{
    return kHighlighted;
}

const ISelectEffectInfo* IEnvironment::GetErrorHighlightParams()
{
    // Points into the shared optional, so the result must not be kept across a call of
    // `SetErrorHighlightParams`.
    return errorParams ? &*errorParams : nullptr;
}

void IEnvironment::SetErrorHighlightParams(const std::optional<ISelectEffectInfo>& params)
{
    errorParams = params;
}

Color IEnvironment::DmBodyPreviewColor()
{
    return {0.4f, 0.6f, 0.8f, 1.0f};
}

Color IEnvironment::DmEdgePreviewColor()
{
    return {0.1f, 0.2f, 0.4f, 1.0f};
}

GraphicsOptionGroup* GraphicsOptionGroup::get()
{
    // Made at the first call; a choice set through one pointer is seen by every caller.
    static GraphicsOptionGroup instance;
    return &instance;
}

} // namespace Ks::Scene
