/*
 * Hands out the design pictures by file name from one folder below the core add-in directory. The
 * public functions differ only in the name they pass to image, which keeps the pictures in a
 * shared cache.
 */
#include "Platform/Design/Resources.h"

namespace Ks::Comp::Resources {
namespace {

const ImageResource& image(const std::string& name)
{
    // Adding to a std::map does not move its other elements, so references returned earlier stay
    // valid. try_emplace constructs a picture only for a name not yet present.
    static std::map<std::string, ImageResource> loaded;
    const auto folder = PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false) / "Korvane/Design/Images";
    return loaded.try_emplace(name, folder / name).first->second;
}

} // namespace

const ImageResource& JointOriginTopImage()
{
    return image("JointOriginTop.svg");
}

const ImageResource& JointOriginBottomImage()
{
    return image("JointOriginBottom.svg");
}

const ImageResource& ArcCenterPointImage()
{
    return image("ArcCenterPoint.svg");
}

const ImageResource& ArcCenterFixedPointImage()
{
    return image("ArcCenterFixedPoint.svg");
}

const ImageResource& EdgeMidPointImage()
{
    return image("EdgeMidPoint.svg");
}

const ImageResource& EdgeMidFixedPointImage()
{
    return image("EdgeMidFixedPoint.svg");
}

const ImageResource& FaceCenterPointImage()
{
    return image("FaceCenterPoint.svg");
}

const ImageResource& FaceCenterFixedPointImage()
{
    return image("FaceCenterFixedPoint.svg");
}

const ImageResource& SnapPointImage()
{
    return image("SnapPoint.svg");
}

const ImageResource& FixedSnapPointImage()
{
    return image("FixedSnapPoint.svg");
}

const ImageResource& SnapCursorImage()
{
    return image("SnapCursor.svg");
}

} // namespace Ks::Comp::Resources
