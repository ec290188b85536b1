#pragma once

/// A place in the parameter space of a surface: x is u and y is v.
struct ZaGePoint2d {
    double x = 0.0;
    double y = 0.0;
};
