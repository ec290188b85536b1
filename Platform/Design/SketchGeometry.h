#pragma once

#include "Platform/Data/LogicalSelection.h"
#include "Platform/Design/ClientTypes.h"
#include "Platform/Geometry/ZaGeCurve3d.h"

namespace Ks::Geometry {

class Curve3D;
class Sketch;

/// A point or a curve of a sketch, given in the sketch's coordinates.
class KS_API Geometry3D : public Entity, public ILogicalSelectionSource {
    KS_DECLARE_INTERFACE

public:
    /// Null once the geometry is deleted.
    Sketch* sketch() const;

protected:
    using Entity::Entity;
};

/// The curves that end at one point.
class CurveUses {
public:
    /// In order of addition.
    const std::vector<Curve3D*>& curves() const { return m_curves; }

private:
    friend class Curve3D;

    std::vector<Curve3D*> m_curves;
};

/// A point of a sketch, on its own or shared by the curves that end at it.
class KS_API Point3D : public Geometry3D {
    KS_DECLARE_INTERFACE

public:
    const ZaGePoint3d& position() const { return m_position; }
    const CurveUses& curveUses() const { return m_curveUses; }

    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

private:
    friend class Curve3D;
    friend class Sketch;

    static StrongRefCreator<Point3D> make(std::wstring name, const ZaGePoint3d& position);
    Point3D(std::wstring name, const ZaGePoint3d& position) : Geometry3D(std::move(name)), m_position(position) {}

    ZaGePoint3d m_position;
    CurveUses m_curveUses;
};

/// A curve of a sketch.
class KS_API Curve3D : public Geometry3D {
    KS_DECLARE_INTERFACE

public:
    const ZaGeCurve3d& geometry() const { return *m_geometry; }

    /// A construction curve guides the drawing and is no part of a profile.
    bool isConstruction() const { return m_construction; }

    /// A closed or unbounded curve has none. Its end points are then null, and its start and end the origin.
    bool hasEndPoints() const { return static_cast<bool>(m_startPoint); }
    Point3D* startPoint() const { return m_startPoint.get(); }
    Point3D* endPoint() const { return m_endPoint.get(); }
    ZaGePoint3d start() const { return hasEndPoints() ? m_startPoint->position() : ZaGePoint3d::kOrigin; }
    ZaGePoint3d end() const { return hasEndPoints() ? m_endPoint->position() : ZaGePoint3d::kOrigin; }

    ClientType clientType() const override { return kSketchCurveClientType; }
    StrongRef<LogicalSelection> onCreateLogicalSelection(const ObjectPath& path) override;

private:
    friend class Sketch;

    static StrongRefCreator<Curve3D> make(std::wstring name, const ZaGeCurve3d& geometry, bool construction);
    Curve3D(std::wstring name, const ZaGeCurve3d& geometry, bool construction);

    void connect(Point3D& startPoint, Point3D& endPoint);
    void onDeleted() override;

    std::unique_ptr<const ZaGeCurve3d> m_geometry;
    StrongRef<Point3D> m_startPoint;
    StrongRef<Point3D> m_endPoint;
    bool m_construction;
};

} // namespace Ks::Geometry
