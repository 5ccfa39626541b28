#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/dialogs/DialogParams.h"

namespace gf {

class BaseDialog;

// Opens dialogs by resource path, one per path, and stacks them as the children of its own node.
// Every opening and closing is announced with COMMON_DIALOG_CHANGED.
class DialogManager : public Component {
public:
    // The manager of the current scene.
    static inline Ref<DialogManager> Instance;

    // The last segment of the path names the dialog's class. A dialog that is already open comes to the front and
    // gets the new parameters, without being told. A pop-up (`mIsPopUp`) waits while another pop-up shows, and
    // opens when the ones before it have closed.
    void CreateDialog(const std::string& dialogRes, DialogParams parameters = {});

    bool DestroyDialog(BaseDialog* baseDialog, bool isClearPrefabs = false);
    // False when no dialog is open under that path.
    bool DestroyDialog(const std::string& dialogRes, bool isClearPrefabs = false);
    // Also forgets the pop-ups that wait, but for those in the list.
    void DestroyAllDialog(const std::vector<std::string>& exceptArr = {}, bool isClearPrefabs = false);

    // Empty when no dialog is open under that path. One that is closing no longer counts as open.
    Ref<BaseDialog> FindDialog(const std::string& dialogRes) const;
    bool IsDialogExist(const std::string& dialogRes) const { return createdDialogs.contains(dialogRes); }
    bool IsDialogExist() const { return !createdDialogs.empty(); }
    // Whether a full-screen dialog is open.
    bool IsExistFullSceenDialog() const;

    // A line of text that rises and vanishes.
    static void AddTipDialog(const std::string& content);
    // The confirmation pop-up. Its cancel button shows only when `cbCancel` is given, so pass `[] {}` for one that
    // just closes. There is one pop-up and no queue: a second call replaces the first.
    static void AddPopDialog(const std::string& content, std::function<void()> cbOK = {},
                             std::function<void()> cbCancel = {});
    // The same pop-up for an offer whose OK plays a video, so that its OK button wears the video mark.
    static void AddVideoPopDialog(const std::string& content, std::function<void()> cbWatch,
                                  std::function<void()> cbCancel);
    // Closes the pop-up if it still shows `content`.
    static void RemovePopDialog(const std::string& content);
    // Blocks the screen at once and shows the spinner after `delay` seconds. One removal ends any number of requests.
    static void AddLoadingCricle(float delay = 0);
    static void RemoveLoadingCricle();

    // From the top down, without those that are closing.
    std::vector<Ref<BaseDialog>> Stack() const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // The same, counting only those that are showing.
    bool IsExitFullScreenDialog() const;
    void ShowAllDialog();
    void HideAllDialog();

protected:
    void Awake() override { Instance = this; }

private:
    struct PendingPopUp {
        std::string dialogRes;
        DialogParams parameters;
    };

    // Empty when there is none under that path.
    Ref<Node> LoadTemplate(const std::string& dialogRes);
    Ref<BaseDialog> InstantiateDialog(const std::string& dialogRes);
    // Whether the dialog is a pop-up that must wait its turn; if so it is queued, or a waiting one gets the new
    // parameters.
    bool QueuePopUp(const std::string& dialogRes, DialogParams& parameters);
    bool IsPopUpShowing() const;
    // Once the closing pop-up has left the screen, so that the two are never seen together.
    Routine OpenNextPopUp(Ref<Node> closing);

    std::deque<PendingPopUp> pendingPopUps;
    // While a pop-up that others wait for closes.
    RoutineId handingOn = 0;

    std::map<std::string, Ref<BaseDialog>> createdDialogs;
    // A path without a template is remembered too.
    std::map<std::string, Ref<Node>> loadedDialogPrefabs;
};

}  // namespace gf
