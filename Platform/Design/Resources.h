/*
 * Gives access to shared pictures by reference; the first call for a picture creates it, and later
 * calls return the same object.
 */
#pragma once

#include "Platform/Core/ImageResource.h"

/// The pictures of joint origins and snap points.
namespace Ks::Comp::Resources {

KS_API const ImageResource& JointOriginTopImage();
KS_API const ImageResource& JointOriginBottomImage();
KS_API const ImageResource& ArcCenterPointImage();
// Backed by an image file of its own, not derived from ArcCenterPointImage.
KS_API const ImageResource& ArcCenterFixedPointImage();
KS_API const ImageResource& EdgeMidPointImage();
KS_API const ImageResource& EdgeMidFixedPointImage();
KS_API const ImageResource& FaceCenterPointImage();
KS_API const ImageResource& FaceCenterFixedPointImage();
KS_API const ImageResource& SnapPointImage();
KS_API const ImageResource& FixedSnapPointImage();
KS_API const ImageResource& SnapCursorImage();

} // namespace Ks::Comp::Resources
