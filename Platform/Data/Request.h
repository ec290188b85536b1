#pragma once

#include "Platform/Core/Status.h"

namespace Ks {

/// A change of a document, which a command builds and then executes.
class Request {
public:
    virtual ~Request() = default;

    virtual void execute(Status& status) = 0;
};

} // namespace Ks
