#pragma once
// The share buttons: a picture of the scene without the interface goes to "Screenshot.png" in the data
// directory, then the network's share page opens in the browser with the post's text and link, and
// the player is shown where the picture lies (a desktop browser cannot attach a file by itself).

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Widgets.h"
#include "game/camera_ui/UIManager.h"

namespace game {

class SNSManager : public eng::ComponentT<SNSManager> {
  public:
    /// The panel switcher that hides and shows the interface around the capture.
    eng::Ref<UIManager> uiManager;
    /// The game's store page, linked from the post (a setting supplied by the content).
    std::string storeUrl;
    /// Share pages; the post's text and link are appended, encoded.
    std::string twitterShareUrl;
    std::string facebookShareUrl;
    /// A short notice that says where the picture was saved (hidden when none).
    eng::SceneObject toastPanel;
    eng::Ref<eng::Text> toast;
    /// Seconds the notice stays.
    float toastSeconds = 4;

    void OnClickTwitterButton();
    void OnClickFSButton();
    eng::Coroutine SendTwitter();
    eng::Coroutine SendFaceBook();

    /// Posts handed to the browser so far (also after a failed capture: not counted).
    int posts() const { return posts_; }

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    std::string message_;
    std::string url_;
    std::string imagePath_;
    int posts_ = 0;
    /// Hides the interface, captures, waits for the frame, shows the interface again; true when the
    /// picture reached the file after the wait for the write.
    eng::Coroutine Capture(bool& written);
    void Post(const std::string& pageUrl);
    /// Tells the log and the player that the picture was not written, so nothing is posted.
    void NotWritten();
    eng::Coroutine ShowToast(std::string text);
};

/// `text` with every byte outside the unreserved set percent-encoded, for a query value.
std::string EncodeQueryValue(const std::string& text);

}  // namespace game
