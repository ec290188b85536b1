#pragma once

#include "Platform/Framework/CommandInputBase.h"

namespace Kv {

/// The mix-in of a handle that stands for the number in an input, and follows it.
template <class Input>
class KS_API InputBinding : public CommandInputEventSite {
public:
    /// Null when there is none, or it has died.
    Input* commandInput() const { return m_inputLife.expired() ? nullptr : m_input; }

    void commandInput(Input* input)
    {
        if (commandInput())
            CommandInputEventSource::get()->unsubscribe(this, m_input);
        m_input = input;
        m_inputLife = input ? input->watch() : Ks::Lifetime::Watch();
        if (input) {
            CommandInputEventSource::get()->subscribe(this, input);
            onBound(*input);
        }
    }

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        if (CommandInputValueChangeEvent::changedInput(event))
            follow(*m_input);
    }

protected:
    /// Goes to the input's value.
    virtual void follow(const Input& input) = 0;

    virtual void onBound(const Input& input) { follow(input); }

private:
    Input* m_input = nullptr;
    Ks::Lifetime::Watch m_inputLife;
};

} // namespace Kv
