#include "engine_api/PageOpener.h"

#include "engine_api/Log.h"

namespace eng {

bool PageOpener::IsWellFormed(const std::string& url) {
    static const char* const kSchemes[] = {"https://", "http://", "mailto:", "file://"};
    bool schemeOk = false;
    for (const char* s : kSchemes) {
        std::string scheme(s);
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) schemeOk = true;
    }
    if (!schemeOk) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool PageOpener::Open(const std::string& url) {
    if (!IsWellFormed(url)) {
        // Log a bad address once, so a button pressed again and again does not flood the log.
        if (refused_.insert(url).second && log_)
            log_->Warning("page address not opened (missing or malformed): \"" + url + "\"");
        return false;
    }
    opened_.push_back(url);
    if (handler_ && !handler_(url) && log_) log_->Warning("the platform could not open " + url);
    return true;
}

}  // namespace eng
