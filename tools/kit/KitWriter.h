// Writes the generated resource folder: every kit picture as a PNG, the nine-slice manifest
// Kit/kit.json and a contact sheet Kit/_sheet.png of them all.
#pragma once

#include <string>
#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

class KitWriter {
public:
    explicit KitWriter(std::string folder) : folder_(std::move(folder)) {}

    // Kit/<name>.png for a kit picture, <name>.png for one with a folder of its own.
    void Add(KitPicture picture);
    // Writes every picture added, the manifest and the sheet; returns how many pictures.
    std::size_t Write() const;

    // The manifest's text for the pictures: {"sprites": {"<name>": {"border": [l,b,r,t]}}}.
    static std::string Manifest(const std::vector<KitPicture>& pictures);
    // All kit pictures on one sheet, large ones shrunk, on a checked ground.
    static KitCanvas Sheet(const std::vector<KitPicture>& pictures);

private:
    std::string folder_;
    std::vector<KitPicture> pictures_;
};

}  // namespace Kit
