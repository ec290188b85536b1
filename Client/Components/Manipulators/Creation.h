#pragma once

#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/Manipulator.h"

#include <concepts>
#include <memory>

namespace Kv {

/// For the body of every `make` of the library's inputs and handles: `return Kv::created(new Class(...))`. Runs the
/// platform's post-creation hook, which attaches the companions, and answers the object.
///
/// A creator of a companion may throw. Its exception goes on to the caller of `make`, who then gets no object: an input
/// that its input set holds already stays there, with the companions attached before the failure; a handle, and an
/// input made without a set, are deleted with theirs, since nobody could ever own them.
template <class Object>
Object* created(Object* object)
{
    std::unique_ptr<Object> onlyOwner(object);
    if constexpr (std::derived_from<Object, CommandInputBase>) {
        // The hook hands such an input to its set before anything else.
        if (object->commandInputSet())
            onlyOwner.release();
    }
    object->postCreation();
    onlyOwner.release();
    return object;
}

} // namespace Kv
