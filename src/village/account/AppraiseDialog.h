#pragma once

#include <cstdint>
#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class TextInput;

// The feedback form: at most 200 characters, at most once a minute. The text stays until the server has taken it.
class AppraiseDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "commit".
    void ButtonClick(const std::string& parameter);
    // A form that was placed in a layout, instead of being opened, only hides.
    void Close();

private:
    void Commit();
    void Send(const std::string& text);

    // The trusted time of the last feedback that arrived in this run.
    static inline int64_t mLastCommitTime = 0;
    // Shared by all forms: one may be closed and another opened before the reply comes.
    static inline bool mIsSending = false;

    Ref<TextInput> mInput;
};

}  // namespace gf
