/*
 * Joins the address anew on each call, so a server address set at startup still counts.
 */
#include "framework/Constant.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Url.h"
#include "framework/Config.h"

namespace gf::Constant {

std::string LotteryRule_url() {
    if (Config::HTTP_URL.empty()) return Url::OfFile(Assets::FileOf(AssetKind::Text, "Services/rules"));
    // HTTP_URL brings the slash.
    return Config::HTTP_URL + "rules.html";
}

}  // namespace gf::Constant
