#pragma once

#include <string>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class MatingSafeCockItem;
class SampleCockItem;

// The breeding help, with the lists of both dialogs below. Constant::MatingTipDialog.
class MatingTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<SampleCockItem> mUnSafeCockItem;
    Ref<MatingSafeCockItem> mSafeCockItem;
    Ref<Node> mUnSafeCockRoot, mSafeCockRoot;
};

// A help on one way of breeding, with one list.
class MatingTopicDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    Ref<Node> mCockItem, mCockRoot;
};

// The species that only a cross of two breeds gives. Constant::MatingUnSafeTipDialog.
class MatingUnSafeTipDialog : public MatingTopicDialog {
protected:
    void Start() override;
};

// The chains along which two of one breed can evolve. Constant::MatingSafeTipDialog.
class MatingSafeTipDialog : public MatingTopicDialog {
protected:
    void Start() override;
};

}  // namespace gf
