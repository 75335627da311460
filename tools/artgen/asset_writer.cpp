// SPDX-License-Identifier: MIT
#include "asset_writer.h"

#include "cursors.h"
#include "icons.h"
#include "portraits.h"
#include "raster.h"
#include "scene.h"
#include "sprite_sheets.h"

#include <QTextStream>

namespace artgen {

// Paths are relative to the asset directory; WriteAssets saves the pictures in the order they are
// listed here.
std::vector<std::pair<QString, QImage>> AllPictures() {
    std::vector<std::pair<QString, QImage>> out;
    out.emplace_back("splash/grey.png", SplashPortrait(1));
    out.emplace_back("splash/white.png", SplashPortrait(2));
    out.emplace_back("splash/logo.png", TitleLogo());
    out.emplace_back("splash/logo_en.png", EnglishTitleLogo());
    // Slot 1 is the grey hamster and slot 2 the white one, as the health photo names show. Toilet,
    // water, food and car are added only once, taken from slot 1's pictures.
    for (int slot : {1, 2}) {
        const SlotPictures pics = LoadSlotPictures(slot);
        const QString cage = QString("cage/slot%1/").arg(slot);
        out.emplace_back(cage + "case.png", pics.cage);
        out.emplace_back(cage + "house.png", pics.house);
        if (slot == 1) {
            out.emplace_back("cage/toilet.png", pics.toilet);
            out.emplace_back("cage/water.png", pics.water);
            out.emplace_back("cage/food.png", pics.food);
            out.emplace_back("cage/car.png", pics.car);
        }
        // Null sheets are skipped, so the numbers in the names can have gaps. Indices are padded
        // to two digits: sheet 3 becomes ham03.png.
        for (std::size_t n = 0; n < pics.sheets.size(); ++n) {
            if (!pics.sheets[n].isNull()) {
                out.emplace_back(cage + QString("ham%1.png").arg(n, 2, 10, QChar('0')),
                                 pics.sheets[n]);
            }
        }
        const std::vector<QImage> walk = RoamingFrames(slot);
        for (std::size_t n = 0; n < walk.size(); ++n) {
            // Walk frames are numbered from 0 and photos from 1, so slot 2's first photo is
            // health/white1.png.
            out.emplace_back(QString("roam/slot%1/walk%2.png").arg(slot).arg(n), walk[n]);
        }
        for (int n = 1; n <= PhotoCount(slot); ++n) {
            out.emplace_back(QString("health/%1%2.png").arg(slot == 1 ? "grey" : "white").arg(n),
                             Photo(slot, n));
        }
    }
    out.emplace_back("health/vitamin.png", VitaminIcon());
    out.emplace_back("health/yogurt.png", YogurtIcon());
    out.emplace_back("health/ointment.png", OintmentIcon());
    out.emplace_back("cursor/hand0.png", OpenHandCursor());
    out.emplace_back("cursor/hand1.png", OutlineHandCursor());
    out.emplace_back("cursor/hand2.png", SeedHandCursor());
    // The 256-pixel icon is stored twice: here and again under hicolor/256 in the loop below.
    out.emplace_back("icon/pikorino.png", AppIcon(256));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        out.emplace_back(QString("icon/hicolor/%1/pikorino.png").arg(size), AppIcon(size));
    }
    return out;
}

// A failed save does not stop the loop; every remaining picture is still tried, and the result is
// false if any save failed.
bool WriteAssets(const QString& dir) {
    bool ok = true;
    for (const auto& [path, image] : AllPictures()) {
        if (!SavePng(image, dir + "/" + path)) {
            QTextStream(stderr) << "artgen: cannot write " << dir << "/" << path << "\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace artgen
