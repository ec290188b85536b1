#pragma once

#include "Platform/Design/Sketch.h"

namespace Ks::Geometry {

/// The selection of a whole sketch.
class KS_API SketchSelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<SketchSelection> make(ObjectPath path);

protected:
    using LogicalSelection::LogicalSelection;

    std::wstring onTypeName() const override { return L"Sketch"; }
    std::wstring onUserNamePlural() const override { return L"Sketches"; }
};

/// The selection of the sketch point or curve that is the leaf of its path.
class KS_API Geometry3DSelection : public LogicalSelection {
    KS_DECLARE_INTERFACE

public:
    /// Null once the geometry is deleted.
    Geometry3D* geometry() const { return interfaceCast<Geometry3D>(possiblyInvalidLogicalPath().leaf()); }

    /// The selection of the sketch.
    StrongRef<Selection> parentSelection() const override;

protected:
    using LogicalSelection::LogicalSelection;
};

/// The selection of a sketch point.
class KS_API SketchPointSelection : public Geometry3DSelection {
    KS_DECLARE_INTERFACE

public:
    static StrongRefCreator<SketchPointSelection> make(ObjectPath path);

protected:
    using Geometry3DSelection::Geometry3DSelection;

    std::wstring onTypeName() const override { return L"Sketch Point"; }
};

/// The selection of a sketch curve.
class KS_API SketchCurveSelection : public Geometry3DSelection {
    KS_DECLARE_INTERFACE

public:
    /// The selection of `curve`, which is the leaf of the path. Null without a curve.
    static StrongRefCreator<SketchCurveSelection> make(ObjectPath path, const StrongRef<Curve3D>& curve);

    /// Null once the curve is deleted.
    Curve3D* curveOrNull() const { return static_cast<Curve3D*>(possiblyInvalidLogicalPath().leaf()); }

protected:
    using Geometry3DSelection::Geometry3DSelection;

    std::wstring onTypeName() const override { return L"Sketch Curve"; }
};

} // namespace Ks::Geometry
