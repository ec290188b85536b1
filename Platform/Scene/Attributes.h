#pragma once

#include "Platform/Data/Entity.h"
#include "Platform/Geometry/BBox.h"
#include "Platform/Geometry/Color.h"
#include "Platform/Scene/Shape.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Rhx::Scene {

/// What the length of a line pattern is measured in.
enum class ESpace { Model = 0, Screen = 1 };

/// The families of attributes that can be taken off a node.
enum class EAttributeType { Effect = 5 };

} // namespace Rhx::Scene

namespace Ks::Scene {

namespace Devices {
/// The side of a face that is not drawn.
enum class ECull { None = 1, Back = 3 };
} // namespace Devices

/// What a node is called in an outline.
struct Label {
    std::string text;
    bool operator==(const Label&) const = default;
};

struct Transform {
    ZaGeMatrix3d matrix;
    bool operator==(const Transform&) const = default;
};

struct ModelBox {
    BBox box;
    bool operator==(const ModelBox& other) const { return box.min == other.box.min && box.max == other.box.max; }
};

struct Visibility {
    bool visible = true;
    bool operator==(const Visibility&) const = default;
};

/// Of two things in the same place, the one with the higher priority shows.
struct DepthPriority {
    int value = 0;
    bool operator==(const DepthPriority&) const = default;
};

/// What lies below the node counts as one object.
struct ObjectId {
    bool operator==(const ObjectId&) const = default;
};

struct LineStyle {
    enum EPattern { kLineStyle_SOLID, kLineStyle_DOTX2, kLineStyle_DASHEDX2 };

    void SetWeight(float lineWeight) { weight = lineWeight; }

    /// `scale` stretches the pattern, measured in `unit`.
    void SetPattern(EPattern linePattern, float scale, Rhx::Scene::ESpace unit)
    {
        pattern = linePattern;
        xScale = scale;
        space = unit;
    }

    float weight = 1.0f;
    EPattern pattern = kLineStyle_SOLID;
    float xScale = 1.0f;
    Rhx::Scene::ESpace space = Rhx::Scene::ESpace::Model;
    bool operator==(const LineStyle&) const = default;
};

/// The node is measured in pixels about `origin`, and so keeps its size on screen.
struct PixelScale {
    float pixels = 1.0f;
    float units = 1.0f; ///< That many of the node's own units make `pixels`.
    ZaGePoint3d origin;
    bool operator==(const PixelScale&) const = default;
};

struct Selectability {
    enum class EMode { Plain = 0, ByImageAlpha = 3 };

    bool selectable = true;
    EMode mode = EMode::Plain;
    std::wstring alphaImage = {};
    bool operator==(const Selectability&) const = default;
};

/// A colour or a texture that still shows where other geometry lies in front. An opacity of -1 is left to the renderer.
struct IOccludedEffectAttribute {
    static constexpr float kDefaultOpacity = -1.0f;

    /// `screenDoor` is for a renderer that this scene does not have.
    IOccludedEffectAttribute(std::wstring texturePath, Color tint, float opacityInSight, float opacityBehind,
                             bool /*screenDoor*/)
        : texture(std::move(texturePath)), color(tint), visibleOpacity(opacityInSight), occludedOpacity(opacityBehind)
    {}

    std::wstring texture;
    Color color;
    float visibleOpacity;
    float occludedOpacity;
    bool operator==(const IOccludedEffectAttribute&) const = default;
};

struct SingleSidedFaceEffect {
    IOccludedEffectAttribute effect;
    Devices::ECull cull = Devices::ECull::Back;
    bool operator==(const SingleSidedFaceEffect&) const = default;
};

struct TwoSidedFaceEffect {
    IOccludedEffectAttribute front;
    IOccludedEffectAttribute back;
    bool operator==(const TwoSidedFaceEffect&) const = default;
};

struct ColorEffect {
    Color color;
    bool operator==(const ColorEffect&) const = default;
};

struct BasicColorMaterial {
    Float3 diffuse;
    Float3 ambient = {};
    Float3 specular = {};
    Float3 emissive = {};
    float opacity = 1.0f;
    float shininess = 0.0f;
    bool operator==(const BasicColorMaterial&) const = default;
};

/// Draws the outlines of the facets.
struct WireframeMaterialEffect {
    BasicColorMaterial material;
    bool operator==(const WireframeMaterialEffect&) const = default;
};

/// Marks an overlay that is written straight onto its occurrence.
struct OccurrenceOverride {
    enum class EType { Selected = 2, Highlighted = 4, Error = 5 };

    EType type = EType::Selected;
    bool onTop = false;
    bool operator==(const OccurrenceOverride&) const = default;
};

using Attribute = std::variant<Label, Transform, ModelBox, Visibility, DepthPriority, ObjectId, LineStyle, PixelScale,
                               Selectability, IOccludedEffectAttribute, SingleSidedFaceEffect, TwoSidedFaceEffect,
                               ColorEffect, WireframeMaterialEffect, OccurrenceOverride>;

/// Whether an attribute holds over those of the nodes below, and among several that do, which one wins.
struct Precedence {
    bool overrides = false;
    int rank = 0;
    bool operator==(const Precedence&) const = default;
};

/// The attributes of a node: at most one of each kind for each scope. Copies share their storage until one changes.
class KS_API AttributeSet {
public:
    /// The scope of an attribute that is not confined to the nodes of one client type.
    static constexpr ClientType kEverything = 0;

    struct Entry {
        Attribute value;
        Precedence precedence = {};
        ClientType scope = kEverything;
        bool operator==(const Entry&) const = default;
    };

    /// In the order in which they were first set.
    const std::vector<Entry>& entries() const;

    /// Null when there is none.
    template <class T>
    const T* find(ClientType scope = kEverything) const
    {
        for (const Entry& entry : entries()) {
            if (entry.scope == scope && std::holds_alternative<T>(entry.value))
                return &std::get<T>(entry.value);
        }
        return nullptr;
    }

    void set(Entry entry);
    void remove(Rhx::Scene::EAttributeType type, ClientType scope);

    bool operator==(const AttributeSet& other) const { return entries() == other.entries(); }

private:
    std::vector<Entry>& ownEntries();

    std::shared_ptr<std::vector<Entry>> m_entries;
};

inline Float3 KsColorToKsFloat3(const Color& color)
{
    return {color.red, color.green, color.blue};
}

/// Lets a pick through only where an image is opaque.
class KS_API IAlphaImageSelectionQualifier {
public:
    static std::shared_ptr<const IAlphaImageSelectionQualifier> make(std::wstring imagePath);

    const std::wstring& imagePath() const { return m_imagePath; }

private:
    explicit IAlphaImageSelectionQualifier(std::wstring imagePath) : m_imagePath(std::move(imagePath)) {}

    std::wstring m_imagePath;
};

struct KS_API IBox {
    /// Half the diagonal.
    static double CalculateRadius(const BBox& box);
};

} // namespace Ks::Scene
