/*
 * Collects pictures in memory and writes them out in one go, followed by the manifest and the
 * contact sheet. A slash in a picture's name settles its treatment throughout: such a picture
 * keeps its own path and stays out of both the manifest and the sheet.
 */
#include "tools/kit/KitWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "tools/kit/KitPng.h"

namespace Kit {

// Names are not checked for duplicates: both are written and counted, and the later file replaces
// the earlier.
void KitWriter::Add(KitPicture picture) {
    pictures_.push_back(std::move(picture));
}

std::string KitWriter::Manifest(const std::vector<KitPicture>& pictures) {
    // The ordered type keeps the sprites in the order they were added, where plain json would sort
    // them by name.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (const auto& p : pictures) {
        if (!p.border || p.name.find('/') != std::string::npos) continue;
        const auto& b = *p.border;
        sprites[p.name] = {{"border", {b[0], b[1], b[2], b[3]}}};
    }
    nlohmann::ordered_json manifest{{"sprites", sprites}};
    return manifest.dump(2) + "\n";
}

KitCanvas KitWriter::Sheet(const std::vector<KitPicture>& pictures) {
    constexpr int kCell = 136, kColumns = 10, kPad = 4;
    std::vector<const KitPicture*> shown;
    for (const auto& p : pictures)
        if (p.name.find('/') == std::string::npos) shown.push_back(&p);
    // Rounds up, so 23 pictures take (23 + 9) / 10 = 3 rows; with none, the sheet still gets one
    // empty row.
    int rows = static_cast<int>((shown.size() + kColumns - 1) / kColumns);
    KitCanvas sheet(kCell * kColumns, kCell * std::max(rows, 1));
    sheet.Flood([](float x, float y) {
        bool odd = (static_cast<int>(x) / 12 + static_cast<int>(y) / 12) % 2;
        return odd ? Color::Hex("#8C8C8C") : Color::Hex("#A6A6A6");
    });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const KitCanvas& c = shown[i]->canvas;
        int room = kCell - 2 * kPad;
        // Never enlarges. A 256 x 128 picture has 128 of room, so it scales by 0.5 to 128 x 64 and
        // sits 4 from the cell's left and 36 from its top.
        float scale = std::min(1.0f, static_cast<float>(room) / std::max(c.Width(), c.Height()));
        // A very thin picture would round down to nothing: 2 x 1000 scales to a width of 0.256, so
        // at least one pixel is kept.
        int w = std::max(1, static_cast<int>(c.Width() * scale));
        int h = std::max(1, static_cast<int>(c.Height() * scale));
        int left = static_cast<int>(i % kColumns) * kCell + (kCell - w) / 2;
        int top = static_cast<int>(i / kColumns) * kCell + (kCell - h) / 2;
        if (scale < 1.0f)
            sheet.Draw(Shrink(c, w, h), left, top);
        else
            sheet.Draw(c, left, top);
    }
    return sheet;
}

std::size_t KitWriter::Write() const {
    namespace fs = std::filesystem;
    fs::path root(folder_);
    for (const auto& p : pictures_) {
        // "gacha_banner_7" goes to Kit/gacha_banner_7.png, and "Kit/show_orb" to Kit/show_orb.png
        // through its own path.
        fs::path file = p.name.find('/') == std::string::npos ? root / "Kit" / (p.name + ".png")
                                                              : root / (p.name + ".png");
        WriteFile(file.string(), EncodePng(p.canvas));
    }
    std::string manifest = Manifest(pictures_);
    WriteFile((root / "Kit" / "kit.json").string(),
              std::vector<std::uint8_t>(manifest.begin(), manifest.end()));
    WriteFile((root / "Kit" / "_sheet.png").string(), EncodePng(Sheet(pictures_)));
    return pictures_.size();
}

}  // namespace Kit
