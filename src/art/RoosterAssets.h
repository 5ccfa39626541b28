#pragma once

namespace gf {

// Supplies the pictures and templates of every species in Rooster/Species.xml; docs/roosters.md lists their paths.
// Nothing is drawn until it is asked for.
void AddRoosterAssets();

}  // namespace gf
