#pragma once
// Exact properties of rolled shapes from their dimensions, used to check the catalogue.
// A shape is a sum of rectangles and fillet spandrels (the corner square of side r less the
// quarter circle of radius r); a spandrel added fills a root fillet, one removed rounds a toe.
// Lengths in mm in, cm-based properties out.

#include <cmath>
#include <numbers>

namespace kav::test {

struct SectionProperties {
    double area = 0;             ///< cm^2
    double centroidX = 0;        ///< cm from the origin of the outline
    double centroidY = 0;        ///< cm
    double inertiaX = 0;         ///< cm^4 about the horizontal axis through the centroid
    double inertiaY = 0;         ///< cm^4 about the vertical axis through the centroid
    double productOfInertia = 0; ///< cm^4 about the centroid
};

class ShapeBuilder {
public:
    /// The rectangle [x0, x1] x [y0, y1]; own second moment w^3 h / 12 about its centre.
    void addRectangle(double x0, double y0, double x1, double y1) {
        const double width = x1 - x0;
        const double height = y1 - y0;
        const double area = width * height;
        const double x = (x0 + x1) / 2;
        const double y = (y0 + y1) / 2;
        add(1, area, area * x, area * y, area * x * x + width * width * width * height / 12,
            area * y * y + width * height * height * height / 12, area * x * y);
    }

    /// A spandrel of radius r whose square corner is (x, y) and which extends toward the
    /// directions dx, dy (each +1 or -1); sign -1 removes it.
    /// A = (1 - pi/4) r^2, first moment about a side A r (10 - 3 pi) / (12 - 3 pi).
    void addSpandrel(double x, double y, int dx, int dy, double r, int sign = 1) {
        const double pi = std::numbers::pi;
        const double area = (1 - pi / 4) * r * r;
        const double moment = area * (10 - 3 * pi) / (12 - 3 * pi) * r;
        // second moment about a side and product about the two sides of the corner
        const double second = (1 - 5 * pi / 16) * std::pow(r, 4);
        const double product = (19.0 / 24 - pi / 4) * std::pow(r, 4);
        add(sign, area, area * x + dx * moment, area * y + dy * moment,
            area * x * x + 2 * x * dx * moment + second,
            area * y * y + 2 * y * dy * moment + second,
            area * x * y + x * dy * moment + y * dx * moment + dx * dy * product);
    }

    /// Moments about the centroid by the parallel axis rule: I = integral - A c^2.
    SectionProperties properties() const {
        SectionProperties result;
        const double x = m_firstX / m_area;
        const double y = m_firstY / m_area;
        result.area = m_area / 100;
        result.centroidX = x / 10;
        result.centroidY = y / 10;
        result.inertiaX = (m_secondY - m_area * y * y) / 1e4;
        result.inertiaY = (m_secondX - m_area * x * x) / 1e4;
        result.productOfInertia = (m_product - m_area * x * y) / 1e4;
        return result;
    }

private:
    void add(int sign, double area, double firstX, double firstY, double secondX, double secondY,
             double product) {
        m_area += sign * area;
        m_firstX += sign * firstX;
        m_firstY += sign * firstY;
        m_secondX += sign * secondX;
        m_secondY += sign * secondY;
        m_product += sign * product;
    }

    double m_area = 0;
    double m_firstX = 0;
    double m_firstY = 0;
    double m_secondX = 0; ///< integral of x^2
    double m_secondY = 0; ///< integral of y^2
    double m_product = 0; ///< integral of x y
};

/// An H-section of depth d, flange width b, web tw, flanges tf and root radius r.
inline SectionProperties hSection(double d, double b, double tw, double tf, double r) {
    ShapeBuilder shape;
    shape.addRectangle(-b / 2, 0, b / 2, tf);
    shape.addRectangle(-b / 2, d - tf, b / 2, d);
    shape.addRectangle(-tw / 2, tf, tw / 2, d - tf);
    for (int side : {-1, 1}) {
        shape.addSpandrel(side * tw / 2, tf, side, 1, r);
        shape.addSpandrel(side * tw / 2, d - tf, side, -1, r);
    }
    return shape.properties();
}

/// A tee of depth h: flange b x t2 with its face on y = 0, stem t1, root radius r.
inline SectionProperties tee(double h, double b, double t1, double t2, double r) {
    ShapeBuilder shape;
    shape.addRectangle(-b / 2, 0, b / 2, t2);
    shape.addRectangle(-t1 / 2, t2, t1 / 2, h);
    for (int side : {-1, 1}) {
        shape.addSpandrel(side * t1 / 2, t2, side, 1, r);
    }
    return shape.properties();
}

/// An equal angle with legs a, thickness t, root radius r1 and toe radius r2; the heel at the
/// origin, the legs along the axes.
inline SectionProperties equalAngle(double a, double t, double r1, double r2) {
    ShapeBuilder shape;
    shape.addRectangle(0, 0, a, t);
    shape.addRectangle(0, t, t, a);
    shape.addSpandrel(t, t, 1, 1, r1);
    shape.addSpandrel(a, t, -1, -1, r2, -1);
    shape.addSpandrel(t, a, -1, -1, r2, -1);
    return shape.properties();
}

} // namespace kav::test
