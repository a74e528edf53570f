#include "game/meta/SNSManager.h"

#include <filesystem>
#include <system_error>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace game {

namespace {

/// The picture's last change, or none when it is absent.
std::filesystem::file_time_type ChangedAt(const std::string& path, bool& exists) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(path, ec);
    exists = !ec;
    return ec ? std::filesystem::file_time_type{} : t;
}

}  // namespace

std::string EncodeQueryValue(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void SNSManager::OnClickTwitterButton() {
    StartCoroutine(SendTwitter());
}

void SNSManager::OnClickFSButton() {
    StartCoroutine(SendFaceBook());
}

eng::Coroutine SNSManager::Capture(bool& written) {
    std::string path = (std::filesystem::path(engine().dataDir()) / "Screenshot.png").string();
    bool existed = false;
    auto before = ChangedAt(path, existed);
    if (uiManager) uiManager->OpenCloseUI("HideCanvas");
    // The picture is taken of the scene alone, before any interface is drawn over it: the button that
    // brings the interface back, toasts and overlays stay out of it too.
    engine().graphics().RequestSceneScreenshot(path);
    co_await eng::WaitForEndOfFrame{};
    if (uiManager) uiManager->OpenCloseUI("AppearCanvas");
    imagePath_ = path;
    // Give the capture time to reach the file, in game time.
    co_await eng::WaitForSeconds{1};
    bool exists = false;
    auto after = ChangedAt(path, exists);
    written = exists && (!existed || after != before);
}

eng::Coroutine SNSManager::SendTwitter() {
    bool written = false;
    message_ = "- Art is an explosion -\n#VESKAR";
    url_ = storeUrl;
    co_await Capture(written);
    if (!written) {
        NotWritten();
        co_return;
    }
    Post(twitterShareUrl + "text=" + EncodeQueryValue(message_) + "&url=" + EncodeQueryValue(url_));
}

eng::Coroutine SNSManager::SendFaceBook() {
    bool written = false;
    co_await Capture(written);
    if (!written) {
        NotWritten();
        co_return;
    }
    Post(facebookShareUrl + "u=" + EncodeQueryValue(storeUrl));
}

void SNSManager::NotWritten() {
    engine().log().Warning("share: the picture could not be written to " + imagePath_ + "; nothing posted");
    StartCoroutine(ShowToast("The picture could not be saved to " + imagePath_ + ": nothing was shared"));
}

void SNSManager::Post(const std::string& pageUrl) {
    if (!engine().pages().Open(pageUrl)) return;
    ++posts_;
    // The browser cannot take the file: show the player the folder that holds it.
    std::string folder = std::filesystem::absolute(std::filesystem::path(imagePath_).parent_path()).string();
    std::string encoded;
    for (char c : folder) encoded += c == '/' ? std::string("/") : EncodeQueryValue(std::string(1, c));
    engine().pages().Open("file://" + encoded);
    StartCoroutine(ShowToast("Picture saved: " + imagePath_));
}

eng::Coroutine SNSManager::ShowToast(std::string text) {
    if (!toast) co_return;
    toast->text = text;
    if (toastPanel) toastPanel.SetActive(true);
    co_await eng::WaitForSecondsRealtime{toastSeconds};
    if (toastPanel) toastPanel.SetActive(false);
}

void SNSManager::RemapReferences(const eng::CloneMap& map) {
    uiManager = map.Map(uiManager);
    toastPanel = map.Map(toastPanel);
    toast = map.Map(toast);
}

}  // namespace game
