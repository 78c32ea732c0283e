/*
 * Calls a method by name on one object's components, taken in their order, and stops at the first
 * whose class data has it.
 */
#include "engine/ui/UiBinding.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiBinding::Invoke() const {
    GameObject* object = target.Get();
    if (!object) return;
    const UiSystem* ui = object->scene().System<UiSystem>();
    // Index loop: a handler may add components to its own object.
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed()) continue;
        // A component without class data of its own is looked up by its runtime type, which needs
        // the scene's UiSystem; without one it is passed over.
        const ClassInfo* cls = c->classInfo() ? c->classInfo()
                               : ui           ? ui->registry().Find(std::type_index(typeid(*c)))
                                              : nullptr;
        if (const MethodInfo* m = cls ? cls->FindMethod(method) : nullptr) {
            m->call(*c);
            return;
        }
    }
    object->scene().log().Error("widget event: no component of \"" + object->name() + "\" has the method \"" +
                                method + "\" any more");
}

}  // namespace engine
