#pragma once

#include "Client/Components/Export.h"
#include "Platform/Framework/CommandInputBase.h"
#include "Platform/Framework/Manipulator.h"

#include <concepts>
#include <exception>
#include <memory>

namespace Kv {

/// Leaves the platform's post-creation hook of an object that a creator of its companions destroyed, so that nothing
/// of the object is read again, the hook's own work included. `created` catches it.
class KV_API DestroyedWhileCreated final : public std::exception {
public:
    const char* what() const noexcept override { return "A creator of its companions destroyed the object."; }
};

/// For the body of every `make` of the library's inputs and handles: `return Kv::created(new Class(...))`. Runs the
/// platform's post-creation hook, which attaches the companions, and answers the object.
///
/// A creator may destroy an input that its set already holds, by destroying the set or ending the command. The creators
/// after it are then not called, and the answer is null.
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
    try {
        object->postCreation();
    } catch (const DestroyedWhileCreated&) {
        // Only an object that has an owner can be destroyed meanwhile, and then its owner has deleted it.
        onlyOwner.release();
        return nullptr;
    }
    onlyOwner.release();
    return object;
}

} // namespace Kv
