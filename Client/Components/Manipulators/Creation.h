#pragma once

#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/Manipulator.h"

#include <concepts>
#include <memory>

namespace Kv {

/// For the body of every `make` of the library's inputs and handles: `return Kv::created(new Class(...))`. Runs the
/// platform's post-creation hook, which attaches the companions, and answers the object.
///
/// A creator of a companion may throw. Its exception goes on to the caller of `make`, who then gets no object, and what
/// becomes of the object follows its ownership: one that has an owner already stays with it, with the companions
/// attached before the failure; one that has none yet is deleted with them. An input that its input set holds is of the
/// first kind; a handle, which its list takes only from the caller, and an input made without a set are of the second.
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
