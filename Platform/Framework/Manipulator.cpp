/*
 * Announces a handle's drags and moves through the shared event source. A drag is bracketed by
 * beginChange and endChange, and each move between them goes through changed.
 */
#include "Platform/Framework/Manipulator.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Manipulator, Ks::Object)

Manipulator::~Manipulator()
{
    ManipulatorEventSource::get()->removeSubject(this);
}

void Manipulator::beginChange()
{
    ManipulatorChangeEvent announced(this, EChangeKind::Begin);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
}

void Manipulator::endChange()
{
    ManipulatorChangeEvent announced(this, EChangeKind::End);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
}

void Manipulator::changed(bool byUser)
{
    // A listener may throw, or end the input that owns this handle.
    struct Delivery {
        ~Delivery()
        {
            // The flag lives inside the handle, so it may be written only while the handle is
            // alive.
            if (!life.expired())
                changing = wasChanging;
        }

        Ks::Lifetime::Watch life;
        bool& changing;
        bool wasChanging;
    };
    // Restoring the earlier value lets a nested call leave the flag true for the outer delivery.
    const Delivery delivery{m_lifetime.watch(), m_changing, std::exchange(m_changing, true)};

    onChanged();
    ManipulatorChangeEvent announced(this, byUser ? EChangeKind::Changed : EChangeKind::Adjusted);
    ManipulatorEventSource::get()->fireManipulatorEvent(&announced);
}

} // namespace Kv
