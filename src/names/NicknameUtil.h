#pragma once

#include <string>
#include <vector>

namespace gf {

// Random two-part Chinese names. The parts are read from assets/Names/ on first use; a part that is listed twice is
// drawn twice as often.
class NicknameUtil {
public:
    // `gender` 0 is male, any other value female. Makes exactly two draws: the first part, then the second.
    static std::string GetRandomNickname(int gender);

    static const std::vector<std::string>& FIRST_NiCK_NAME();
    static const std::vector<std::string>& MAN_SECOND_NiCK_NAME();
    static const std::vector<std::string>& WOMAN_SECOND_NiCK_NAME();
};

}  // namespace gf
