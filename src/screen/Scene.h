#pragma once

#include <string_view>
#include <vector>

namespace muse {

class ScreenObject;

// Every object of the one screen.
class Scene {
 public:
  virtual ~Scene() = default;

  // The object named `name`, or nullptr when there is none.
  virtual ScreenObject* FindByName(std::string_view name) = 0;
  // Every object carrying `tag`, in the same order on every call; empty when none.
  virtual std::vector<ScreenObject*> FindAllByTag(std::string_view tag) = 0;
};

}  // namespace muse
