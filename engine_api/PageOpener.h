#pragma once
// Opening a page address (a store page, a privacy page, a share link, a folder) in the player's browser
// or file manager. Headless runs and tests never open anything: every address handed over is recorded,
// so scripted runs can check what a button would have opened.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Log;

class PageOpener {
  public:
    /// What the platform does with a checked address; returns false when it could not open it.
    using Handler = std::function<bool(const std::string& url)>;

    explicit PageOpener(Log* log) : log_(log) {}
    /// Hands a checked address to the platform (recorded in any case). An empty or malformed address
    /// (no http, https, mailto or file scheme, or control characters) opens nothing and logs once per
    /// distinct address; returns whether the address was accepted.
    bool Open(const std::string& url);
    /// True for an address of an accepted scheme without spaces or control characters.
    static bool IsWellFormed(const std::string& url);
    /// Every accepted address in the order opened. Valid until the next Open.
    const std::vector<std::string>& opened() const { return opened_; }
    /// Installs the platform's opener (none: addresses are only recorded).
    void SetHandler(Handler h) { handler_ = std::move(h); }

  private:
    Log* log_;
    Handler handler_;
    std::vector<std::string> opened_;
    std::set<std::string> refused_;
};

}  // namespace eng
