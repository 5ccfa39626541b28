/*
 * Gathers stateless helpers for the widgets and dialogs: some put sprites and texts on components
 * passed in, some open tip dialogs by name, and others read amounts or descriptions.
 */
#include "widgets/Display.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticSkill.h"
#include "widgets/CockCard.h"

namespace gf::Display {

void ShowPicture(std::string_view resPath, Image* image) {
    EngineHelper::UpdateSprite(resPath, image);
    // Comes after the new sprite is set, since the native size is taken from it.
    image->SetNativeSize();
}

void ShowGroupOf(const Component& label, bool isShow) {
    label.GetNode().Parent()->SetActive(isShow);
}

void ShowSkillIcon(const Static_Cock_t& species, Image& image) {
    if (const auto* skill = StaticDataInterface::Skill.GetSkill(species.Skill))
        EngineHelper::UpdateSprite("Skill/SkillIcon0/" + skill->Icon, &image);
}

void ShowAttackIcon(int attackKind, const std::vector<Sprite>& sprites, Image& image) {
    // Kinds count from 1 and the list from 0: with three sprites, kind 1 takes sprites[0], while 0
    // and 4 change nothing.
    if (attackKind >= 1 && attackKind <= std::ssize(sprites)) image.SetSprite(sprites[attackKind - 1]);
}

void ShowGrowth(float growth, Text& value, Image& grade) {
    // The cast cuts the fraction off, so 7.9 reads as 7, but the grade is still judged from 7.9.
    value.SetText(static_cast<int>(growth));
    ShowPicture(GameFunction::GetCockPropertyQuality(growth), &grade);
}

void OpenSkillTip(const Static_Cock_t& species) {
    DialogManager::Instance->CreateDialog(Constant::CockSkillTipDialog, {{"skillID", species.Skill}});
}

void OpenAttackTip(int attackKind) {
    DialogManager::Instance->CreateDialog(Constant::CockNormalAttackDialog, {{"AttackIndex", attackKind}});
}

int64_t HeldAmount(int propsID) {
    const UserModel& user = UserModel::Instance();
    // Gold and diamonds are fields of their own in UserModel; other ids go to GetPropsCount.
    if (propsID == Constant::Gold_ID) return user.mGold;
    return propsID == Constant::Diamond_ID ? user.mDiamond : user.GetPropsCount(propsID);
}

std::string DescribeProps(const Static_Props_t& props) {
    return Strings::ReplaceAll(props.Descriotion, "{Parameter}", std::to_string(props.Parameter));
}

}  // namespace gf::Display
