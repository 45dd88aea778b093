#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/TypeName.h"
#include "engine/runtime/World.h"

namespace rv {

// One live instance per class. Instance() returns nothing (after a debug
// warning) once the application has begun to quit; otherwise the registered
// instance, else the first live component of the class in the loaded scenes
// (which it then registers), else a new object named after the class with a
// fresh component. The base's creation step registers the component if none
// is registered yet and marks its object to survive scene loads; classes that
// belong to one scene override OnCreated without calling it.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() {
        World* world = World::Current();
        if (!world || world->IsQuitting()) {
            Log::Debug("[Singleton] Instance '" + TypeName<T>() + "' already destroyed on application quit.");
            return nullptr;
        }
        if (T* registered = Registered().Get()) return registered;
        if (T* found = world->FindComponent<T>()) {
            Registered().Reset(found);
            return found;
        }
        SceneObject& object = world->CreateObject(TypeName<T>());
        T& created = object.Add<T>();
        Registered().Reset(&created);
        return &created;
    }

    static bool HasInstance() { return Registered().Get() != nullptr; }

  protected:
    void OnCreated() override {
        if (!Registered().Get()) {
            Registered().Reset(static_cast<T*>(this));
            Object().SurviveSceneLoads();
        }
    }

  private:
    static Ref<T>& Registered() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace rv
