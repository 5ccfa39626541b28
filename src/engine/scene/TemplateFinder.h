#pragma once

#include <set>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gf {

// Gathers the templates that fields refer to, however deep in records, lists and pointers, each once: what a
// component or a record may one day copy into the scene.
class TemplateFinder {
public:
    void Search(const Field& field);
    void Search(const Component& component);

    std::vector<Ref<Node>> found;

private:
    void Note(Object* referent);

    std::set<const void*> mSeen;
};

}  // namespace gf
