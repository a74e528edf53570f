#pragma once
// Named values the game exposes to the run report's "statics" object (object count, mode, stage...).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

/// One per engine (Engine::reportStatics()): the game registers its shared values once per engine.
class ReportStatics {
  public:
    /// One reported value: written as a JSON number, boolean or string.
    using Value = std::variant<int64_t, double, bool, std::string>;
    /// Called when the report is written (it must stay callable as long as the engine).
    using Provider = std::function<Value()>;
    /// Adds or replaces the provider for `name`.
    void Add(const std::string& name, Provider p) {
        for (auto& [n, f] : providers_)
            if (n == name) {
                f = std::move(p);
                return;
            }
        providers_.emplace_back(name, std::move(p));
    }
    /// Providers in order of addition. Valid until the next Add.
    const std::vector<std::pair<std::string, Provider>>& providers() const { return providers_; }

  private:
    std::vector<std::pair<std::string, Provider>> providers_;
};

}  // namespace eng
