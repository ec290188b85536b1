#pragma once

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"

#include <optional>

namespace Kv::Components {

/// A whole count that rises as its handle is dragged forward along the path, and falls as it is dragged back.
///
/// Each further count takes a twentieth of the way that is left, so the count rises faster towards the end of the
/// range. The way back is shared out evenly, down to the minimum quantity at the start of the range.
class KV_API QuantityCommandInput : public BoundedPointOnPathCommandInput {
    KV_DECLARE_INTERFACE

public:
    static QuantityCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                      PointOnPathManipulatorPlacementData* record, int quantity, int minimumQuantity);

    /// Unlike `parameterValue`, this also takes a quantity that has no expression.
    void setQuantity(const Ks::Parameters::ParameterValue<int>& quantity);

    /// These limit a drag, not a typed value. An even count is raised to the next odd one, even past the maximum.
    void setMinimumQuntity(int quantity) { m_minimumQuantity = quantity; }
    void setMaximumQuntity(int quantity) { m_maximumQuantity = quantity; }
    void oddQuantitiesOnly(bool only) { m_oddOnly = only; }

    /// Whether the handle returns to the middle of its range when the value is set.
    bool needAutoResetManipulatorBehaviour() const { return m_autoReset; }
    void needAutoResetManipulatorBehaviour(bool needed) { m_autoReset = needed; }

    /// A drag keeps the range that it began with. Its end fires no event.
    void onPointOnPathManipulatorChangeBegin() override;
    void onPointOnPathManipulatorChangeEnd() override { m_drag.reset(); }

    /// Only a drag changes the count.
    void updateInputValue() override;

protected:
    QuantityCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                         PointOnPathManipulatorPlacementData* record, int quantity, int minimumQuantity);

    void createManipulators(ManipulatorList& list) override;
    void onParameterValueSet(const ParameterValue& parameter) override;
    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    /// Arc lengths along the path.
    struct Drag {
        double minimum;
        double maximum;
        double lastCounted; ///< where the count last changed, or else where the drag began
    };

    std::optional<double> countForward(double length) const;
    std::optional<double> countBack(double length) const;
    double allowedCount(double count) const;

    static constexpr int kDefaultMaximumQuantity = 1'000'000'000;

    std::optional<Drag> m_drag;
    int m_minimumQuantity;
    int m_maximumQuantity = kDefaultMaximumQuantity;
    bool m_oddOnly = false;
    bool m_autoReset = true;
};

} // namespace Kv::Components
