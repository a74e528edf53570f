#pragma once
// Privacy consent: whether consent rules apply to the player, the answers kept per consent identifier
// across restarts, and the dialog that asks.
//
// The rules apply in the member states of the EU and the EEA and in the UK. The player's territory is
// read from the locale of the environment (LC_ALL, LC_MESSAGES, LANG: the first that names a territory,
// so "C.UTF-8" in LC_ALL does not hide "de_DE.UTF-8" in LANG); the integer setting "CONSENTRULES"
// overrides it (1: the rules apply, 0: they do not). Answers live in "consent.txt" of the data directory,
// one "identifier=yes|no" line each, replaced whole on every answer; a line that does not read that way
// (a damaged or cut file) leaves its identifier unanswered, so the player is simply asked again.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace eng {

class Engine;

/// The answer stored for one consent identifier.
enum class ConsentStatus { Unanswered, No, Yes };

/// "Unanswered", "No" or "Yes".
const char* ConsentStatusName(ConsentStatus status);

/// One question of the dialog: a titled and described on/off switch whose value is stored under `id`.
struct ConsentSection {
    std::string id;
    std::string title;
    std::string description;
    bool initiallyOn = true;
};

/// A privacy-policy page listed in the dialog: its caption and address (opened through the engine's
/// page opener).
struct ConsentLink {
    std::string caption;
    std::string url;
};

/// Name of the integer setting that overrides the locale's answer (absent: the locale decides).
inline constexpr const char* kConsentRulesSetting = "CONSENTRULES";
/// The answers' file in the data directory.
inline constexpr const char* kConsentFileName = "consent.txt";

/// The territory code of a locale name ("de_DE.UTF-8" and "de-DE" give "DE"), upper case; empty when
/// the name carries none ("C", "POSIX", "C.UTF-8", "de").
std::string LocaleTerritory(const std::string& localeName);
/// The territory of the environment's locale (see above); empty when none names one.
std::string EnvironmentTerritory();
/// True for the EU and EEA member states and the UK (two-letter codes, either case).
bool ConsentRulesApplyIn(const std::string& territory);

/// The consent services of one engine; cheap to make, holds no state of its own (everything is read from
/// the setting, the environment and the answers' file when asked).
class Consent {
  public:
    explicit Consent(Engine& engine) : engine_(engine) {}
    /// Whether the player must be asked: the setting when present, else the environment's territory.
    bool RulesApply() const;
    /// The stored answer for `id`; Unanswered when absent or when its line is damaged (logged).
    ConsentStatus Status(const std::string& id) const;
    /// Stores the answer for `id` (Unanswered removes it), keeping the others; false (logged) when the
    /// file could not be written, and the previous file then stays whole.
    bool SetStatus(const std::string& id, ConsentStatus status);
    /// Shows the dialog on top of every other interface, with the sections' switches, the links and a
    /// close button. Closing it stores every switch's value as its section's answer and removes the
    /// dialog. The switches are named "ConsentToggle" (the first), "ConsentToggle2", ...; the links
    /// "ConsentLink1", ...; the close button "ConsentClose".
    SceneObject ShowDialog(const std::vector<ConsentSection>& sections,
                           const std::vector<ConsentLink>& links);
    /// The open dialog (the object ShowDialog made), or none when no dialog is open.
    SceneObject OpenDialog() const;

  private:
    Engine& engine_;
};

/// The dialog's own component on the object ShowDialog returns.
class ConsentDialog : public ComponentT<ConsentDialog> {
  public:
    ConsentDialog() { receivesUpdates_ = false; }
    std::vector<ConsentSection> sections;
    /// One switch per section, in the same order.
    std::vector<Ref<Toggle>> toggles;
    /// True once the player has closed it (the answers are stored by then).
    bool closed() const { return closed_; }
    /// Stores every switch's value and removes the dialog; a second call does nothing.
    void Close();
    void RemapReferences(const CloneMap& map) override;

  private:
    bool closed_ = false;
};

}  // namespace eng
