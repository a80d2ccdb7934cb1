#pragma once
// The pool that owns the creators' references of autoreleased objects until the end of the
// frame. Engine thread only.

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

/// Collects autoreleased objects and releases them when drained.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    /// Releases every object added before the call; objects autoreleased while draining
    /// stay for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
