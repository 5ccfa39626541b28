#include "framework/Constant.h"

#include "framework/Config.h"

namespace gf::Constant {

std::string LotteryRule_url() {
    return Config::HTTP_URL.empty() ? std::string() : Config::HTTP_URL + "rules.html";
}

}  // namespace gf::Constant
