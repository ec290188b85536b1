#pragma once

#include "Platform/Core/Interface.h"
#include "Platform/Core/JSON.h"

namespace Kv {

class CommandInputBase;
class Manipulator;

/// The form on which a handle asks where it belongs. Each family of handles adds its own fields.
struct KS_API ManipulatorPlacementData : Ks::Identifiable {
    KS_DECLARE_INTERFACE

public:
    virtual void onToJSON(Ks::JSONNode& node) const = 0;

    /// Members whose keys are absent keep their values.
    virtual bool onFromJSON(const Ks::JSONNode& node) = 0;

    /// Says that the record is filled in.
    void markAnswered()
    {
        filledIn = true;
        answered = true;
    }

    CommandInputBase* commandInput = nullptr; ///< the input whose handle asks
    Manipulator* parentManipulator = nullptr; ///< the parent of a handle that is made from this record
    bool filledIn = false;                    ///< set together with `answered`; the platform reads only that
    bool answered = false;                    ///< set by whoever fills the record in, and then it describes a place
};

} // namespace Kv
