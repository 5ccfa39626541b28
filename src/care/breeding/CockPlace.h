#pragma once

namespace gf {

class CockChildItem;
class Image;
class MyCockInfo;

// Fills a place for one rooster with its portrait and generation badge. Null leaves a dark silhouette.
void ShowCockPlace(const MyCockInfo* cock, Image& icon, CockChildItem& badge);

}  // namespace gf
