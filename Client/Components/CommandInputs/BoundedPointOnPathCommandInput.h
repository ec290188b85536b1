#pragma once

#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"

#include <cstddef>
#include <string>

namespace Kv::Components {

/// A bounded input that may not record its standard line asks its owner to write the entry.
class KV_API BoundedPOPCustomTranscriptEntryEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    BoundedPOPCustomTranscriptEntryEvent(const CommandInputBase* input, std::wstring& entry)
        : CommandInputEvent(input), m_entry(entry)
    {}

    std::wstring& getTranscriptEntryString() const { return m_entry; }
    void setTranscriptEntryString(std::wstring entry) { m_entry = std::move(entry); }

private:
    std::wstring& m_entry;
};

/// A point that stays between two normalised parameters of its path. With the minimum above the maximum, the range
/// wraps across the ends of the path. A value that the range refuses, a param or a length alike, ends on the bound that
/// it passed, and the handle with it, wherever the handle stood; in the gap of a wrapped range, on the nearer bound.
/// A value beyond an end of the path that the handle may not leave stands for that end. New bounds take effect at the
/// next move.
class KV_API BoundedPointOnPathCommandInput : public PointOnPathCommandInput {
    KV_DECLARE_INTERFACE

public:
    static BoundedPointOnPathCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                                PointOnPathManipulatorPlacementData* record, ImageType imageType,
                                                std::size_t inputIndex);

    double minimumParameterValue() const { return m_minimumParam; }
    void setMinimumParameterValue(const double& param) { m_minimumParam = param; }
    double maximumParameterValue() const { return m_maximumParam; }
    void setMaximumParameterValue(const double& param) { m_maximumParam = param; }

    /// The number by which the owner tells its inputs apart.
    std::size_t getInputIndex() const { return m_inputIndex; }

protected:
    BoundedPointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                   PointOnPathManipulatorPlacementData* record, ImageType imageType,
                                   std::size_t inputIndex);

    void createManipulators(ManipulatorList& list) override;
    void onCreateCustomTranscriptEntry(std::wstring& entry) override;

private:
    double m_minimumParam = 0.0;
    double m_maximumParam = 1.0;
    std::size_t m_inputIndex;
};

} // namespace Kv::Components
