// Reads the layout-file properties of the skeleton components: the skeleton itself, written
// in the layout (a downloaded figure carries its bones, slots and motions in its bundle), and
// the animation played once it is built.
#pragma once

namespace engine {

// Registers the hooks with LayoutProperties; safe to call more than once.
void RegisterSkeletonLayoutProperties();

}  // namespace engine
