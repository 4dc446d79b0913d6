// The kit generator: draws every built-in picture into the generated resource folder.
//   kit_generator OUT_DIR
#include <exception>
#include <iostream>

#include "tools/kit/KitPictures.h"
#include "tools/kit/KitWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kit_generator OUT_DIR\n";
        return 2;
    }
    try {
        Kit::KitWriter writer(argv[1]);
        for (const auto& name : Kit::KitNames()) writer.Add(Kit::PaintKit(name));
        std::size_t count = writer.Write();
        std::cout << "kit: " << count << " pictures in " << argv[1] << '\n';
    } catch (const std::exception& e) {
        std::cerr << "kit_generator: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
