/*
 * Defines the origin constant and moves points by a matrix, translation included.
 */
#include "Platform/Geometry/ZaGePoint3d.h"

#include "Platform/Geometry/ZaGeMatrix3d.h"

constinit const ZaGePoint3d ZaGePoint3d::kOrigin{};

ZaGePoint3d& ZaGePoint3d::transformBy(const ZaGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}
