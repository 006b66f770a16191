// Claims every file of the enemy, part and bullet lists for the enemy painters.
#include <set>
#include <string>

#include "enemies/catalogue.h"
#include "registry.h"
#include "resources/image_manifest.h"

namespace enemies {
namespace {

void paintCatalogued(paint::Sheet& sheet) {
    const Recipe recipe = recipeFor(sheet.path);
    paintCells(sheet, recipe.paint, recipe.authoring == Authoring::forwardIsX);
}

void claim(const ImageSheet& sheet, void* user) {
    auto& claimed = *static_cast<std::set<std::string>*>(user);
    if (!claimed.insert(sheet.path).second) return;
    const Recipe recipe = recipeFor(sheet.path);
    // The path points into the manifest's constant tables, so it outlives the registry.
    // Every enemy picture is drawn unturned by the game, so all are stored turned.
    datagen::PainterRegistration{
        {sheet.path, paint::Storage::turned, recipe.output, &paintCatalogued}};
}

struct ClaimAll {
    ClaimAll() {
        std::set<std::string> claimed;
        forEachKindImageSheet(&claim, &claimed);
    }
};
const ClaimAll claimAll;

}  // namespace
}  // namespace enemies
