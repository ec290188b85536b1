/*
 * Defines the unit axes, initialised before any dynamic initialiser can read them, and turns
 * vectors in place by a matrix.
 */
#include "Platform/Geometry/ZaGeVector3d.h"

#include "Platform/Geometry/ZaGeMatrix3d.h"

constinit const ZaGeVector3d ZaGeVector3d::kXAxis{1.0, 0.0, 0.0};
constinit const ZaGeVector3d ZaGeVector3d::kYAxis{0.0, 1.0, 0.0};
constinit const ZaGeVector3d ZaGeVector3d::kZAxis{0.0, 0.0, 1.0};

ZaGeVector3d& ZaGeVector3d::transformBy(const ZaGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}
