/*
 * Looks the item up by the "propsID" parameter when it starts and fills in the notice once. An ID
 * without a table row closes the dialog before any text or picture is set.
 */
#include "village/items/PropsTipDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/economy/StaticProps.h"
#include "widgets/Display.h"

namespace gf {

void PropsTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mPropsIcon, mName, mTip);
}

void PropsTipDialog::Start() {
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(GetParameter<int>("propsID"));
    if (!props) return Close();
    mName->SetText(props->Name);
    mTip->SetText(Display::DescribeProps(*props));
    Display::ShowPicture("Props/" + props->Icon, mPropsIcon);
}

}  // namespace gf
