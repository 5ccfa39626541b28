/*
 * Builds a random nickname by joining a first part to a second part picked by gender. The three
 * part lists are loaded from text resources and then kept for the life of the program.
 */
#include "names/NicknameUtil.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "framework/core/ResourceManager.h"
#include "framework/util/RandomHelper.h"

namespace gf {
namespace {

// Only ASCII white space separates the parts: two of them end in an ideographic space, which belongs to them.
std::vector<std::string> ReadParts(const std::string& path) {
    const std::string text = ResourceManager::Instance().LoadResourceEditText(path);
    const std::vector<std::string_view> parts = Strings::Words(text);
    if (parts.empty()) throw std::runtime_error("no name parts in " + path);
    // Copies the words into strings, because the views point into the local text.
    return {parts.begin(), parts.end()};
}

}  // namespace

std::string NicknameUtil::GetRandomNickname(int gender) {
    // Drawn in its own statement, since the operands of + have no fixed order of evaluation.
    const std::string first = RandomHelper::RandomItem(FIRST_NiCK_NAME());
    return first + RandomHelper::RandomItem(gender == 0 ? MAN_SECOND_NiCK_NAME() : WOMAN_SECOND_NiCK_NAME());
}

const std::vector<std::string>& NicknameUtil::FIRST_NiCK_NAME() {
    // Initialised once; if ReadParts throws, the next call tries again.
    static const std::vector<std::string> parts = ReadParts("Names/First");
    return parts;
}

const std::vector<std::string>& NicknameUtil::MAN_SECOND_NiCK_NAME() {
    static const std::vector<std::string> parts = ReadParts("Names/Male");
    return parts;
}

const std::vector<std::string>& NicknameUtil::WOMAN_SECOND_NiCK_NAME() {
    static const std::vector<std::string> parts = ReadParts("Names/Female");
    return parts;
}

}  // namespace gf
