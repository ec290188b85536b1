#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Status.h"

namespace Ks {

/// A change of a document, which a command makes, executes and then destroys.
class Request {
public:
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    virtual void execute(Status& status) = 0;
    void destroy() { delete this; }

protected:
    Request() = default;
    virtual ~Request() = default;
};

/// Hears of the requests that run. This platform announces none.
class KS_API RequestEventSite : public EventSite {};

} // namespace Ks
