#pragma once

#include <vector>

#include "framework/dialogs/NoticeDialog.h"

// The small dialogs that explain one part of a rooster. Constant has the path of each under its class name.
namespace gf {

class Image;
class TalentWidget;
class Text;

//   "AttackIndex"  int  the kind of normal attack, from 1
class CockNormalAttackDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

    void Init(int attackIndex);

protected:
    void Start() override { Init(GetParameter<int>("AttackIndex")); }

private:
    std::vector<Ref<Node>> mAttacks;
};

//   "skillID"  string
class CockSkillTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Image> mSkillIcon;
    Ref<Text> mSkillName, mDescription;
};

//   "talentID"    string
//   "talentStar"  int
class CockTalentTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<TalentWidget> mTalentWidget;
    Ref<Text> mDescription;
};

//   "tip"  string  the line to show
class CockPropertyTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Text> mTip;
};

}  // namespace gf
