// A class's simple name (without namespace), the run-time input of table file names and keys.
#pragma once

#include <string>
#include <typeinfo>

namespace Vornex {

class TypeName {
public:
    // "Tarvik::UserItemRepository" gives "UserItemRepository".
    static std::string Simple(const std::type_info& type);
    static std::string Full(const std::type_info& type);
    template <class T>
    static const std::string& Simple() {
        static const std::string name = Simple(typeid(T));
        return name;
    }
};

}  // namespace Vornex
