/*
 * Bounds-checked access to a collision's contacts: an index outside 0 to count - 1 is logged and
 * answered with a default ContactPoint.
 */
#include "engine/physics/Collision.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Debug::LogError("Collision.GetContact: index " + std::to_string(index) +
                        " is out of range (" + std::to_string(contactCount()) + " contacts)");
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
