#pragma once

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

#include <functional>
#include <map>
#include <string_view>

namespace Kv::Test {

using Chain = Ks::StrongRef<Components::ChainSelection>;
using Bits = Components::EChainConnectivityBehavior;

/// Another module's kind of selection: one of three rails of length 1 along X, of which the second runs backwards.
/// Handlers stay registered while the library is loaded, so each rail names the kind of handler that handles it.
class Rail final : public Ks::LogicalSelection {
public:
    static Ks::StrongRef<Ks::Selection> make(Ks::ObjectPath path, Ks::Qualifier number, const void* kind);

    const void* kind() const { return m_kind; }

private:
    Rail(Ks::ObjectPath path, const void* kind) : LogicalSelection(std::move(path)), m_kind(kind) {}

    std::wstring onTypeName() const override { return L"Rail"; }

    const void* m_kind;
};

/// Chains the rails of its kind, as a module that makes them would.
class RailHandler final : public Components::IChainingHandler {
public:
    /// The rails that it handles.
    const void* kind = this;

    /// Claims to give a curve for this rail, and gives none.
    Ks::Qualifier curveless = 0;

    bool interested = true;
    int timesAskedForInterest = 0;

    /// Hands out the same curve for a rail each time, against the rule, and keeps it.
    bool keepsCurves = false;
    std::map<double, std::shared_ptr<ZaGeCurve3d>> kept;

    /// Hears the name of each question as it is asked, before the handler answers. Whoever sets it resets it before
    /// what it refers to goes: the handler stays registered.
    std::function<void(std::string_view question)> whenAsked;

private:
    using Pick = Ks::StrongRef<Ks::Selection>;
    using Context = Ks::StrongRef<Components::ChainingContext>;

    bool handles(const Pick& pick) const;
    void asked(std::string_view question) const;

    bool canHandleSelection(Pick pick, Context) override;
    bool isInterestedInSelection(const Pick& pick, Ks::StrongRef<Components::ChainConnectivityBehavior>,
                                 Context) override;
    bool getChainedSelections(const Pick& pick, Ks::Selections& chained, Context) override;
    bool getSelectionCurve(const Pick& pick, std::shared_ptr<ZaGeCurve3d>& curve, Context) override;
};

/// Builds chains, directly or through a chain input.
class ChainTest : public SessionTest {
protected:
    /// Opens a design whose `Sketch1` is this polyline: `Curve1` starts at the first point.
    Ks::Geometry::Sketch& openSketch(const Points& points, bool closed = false);

    /// Opens a design with this `Body1`.
    void openBody(std::shared_ptr<BODY> body);

    Ks::StrongRef<Ks::LogicalSelection> curve(int number);
    std::vector<Ks::ObjectPath> curvePaths(const std::vector<int>& numbers);

    /// These curves of `Sketch1`, the first in its own direction.
    Chain chainOfCurves(const std::vector<int>& numbers);

    Chain grow(const std::string& pick, Bits bits = Bits::Default, bool coplanar = false);

    /// Starts a command with one chain input, whose key is "Chains".
    Components::ChainSelectionCommandInput& startChainInput(Bits bits = Bits::Default,
                                                            std::function<void(CommandInputEvent&)> hear = {},
                                                            bool selectWholeChain = true);

    /// The outlines of that input's chains, parted by " | ". Each is checked to be sound.
    std::string held();
};

/// `count` lines that each turn a corner, from (1, 1, 0) on.
Points zigzag(int count);

/// The numbers in the names of the entries, such as "2 -1 closed", and "r2" for a rail. A minus marks a reversed entry.
std::string outline(const Chain& chain);

double lengthOf(const Chain& chain);

/// Expects list and index to agree, and the curves to run end to end with true ends and a true closed flag.
void expectSound(const Chain& chain);

} // namespace Kv::Test
