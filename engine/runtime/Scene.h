#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rv {

class SceneObject;

// One loaded scene: a name, its build position and the root objects it owns.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
    ~Scene();

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }

  private:
    friend class SceneObject;
    friend class World;
    std::string m_name;
    int m_buildIndex;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

}  // namespace rv
