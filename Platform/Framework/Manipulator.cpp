#include "Platform/Framework/Manipulator.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::Manipulator, Ks::Object)

Manipulator::~Manipulator()
{
    ManipulatorEventSource::get()->removeSubject(this);
}

void Manipulator::beginChange()
{
    fire(ManipulatorChangeEvent(this, EChangeKind::Begin));
}

void Manipulator::endChange()
{
    fire(ManipulatorChangeEvent(this, EChangeKind::End));
}

void Manipulator::changed(bool byUser)
{
    // A listener may throw, or end the input that owns this handle.
    struct Delivery {
        ~Delivery()
        {
            if (!life.expired())
                changing = wasChanging;
        }

        Ks::Lifetime::Watch life;
        bool& changing;
        bool wasChanging;
    };
    const Delivery delivery{m_lifetime.watch(), m_changing, std::exchange(m_changing, true)};

    onChanged();
    fire(ManipulatorChangeEvent(this, byUser ? EChangeKind::Changed : EChangeKind::Adjusted));
}

} // namespace Kv
