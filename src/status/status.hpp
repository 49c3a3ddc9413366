// The program's one picture of the machine, and the worker's answer from which most of it comes.
#pragma once

#include <set>

#include "shell/events.hpp"
#include "status/account.hpp"
#include "status/runtimes.hpp"

namespace korvi {

// The payload under this name is the text that `write_status_json` gives, so a listener can read
// it with the same keys.
inline constexpr std::string_view status_event = "korvi://status";

// Both numbers are required, so a reading is whole or absent; `Machine` holds it as an optional
// for the second case.
struct Memory {
  std::uint64_t total = 0;
  std::uint64_t usable = 0;

  static constexpr auto fields = std::tuple{required("total", &Memory::total), required("usable", &Memory::usable)};
};

// Platform and architecture are required; the host name, memory and run key may each be missing
// without spoiling the record.
struct Machine {
  std::optional<std::string> hostname;
  std::string platform;
  std::string arch;
  std::optional<Memory> memory;
  std::optional<std::string> run_key;

  static constexpr auto fields = std::tuple{
      optional("hostname", &Machine::hostname), required("platform", &Machine::platform),
      required("arch", &Machine::arch), optional("memory", &Machine::memory), optional("runKey", &Machine::run_key)};
};

// Held by value in `Probe`, where the answer must include it, but as an optional in `Status`,
// which starts without one.
struct Service {
  std::string state;
  std::optional<std::string> unit_path;

  static constexpr auto fields =
      std::tuple{required("state", &Service::state), optional("unitPath", &Service::unit_path)};
};

// A default-made Status stands for a machine of which nothing is known: not running, not paired,
// not connected, and `detected` empty rather than false. A member takes part in the JSON only
// through its entry in `fields`, so a new one that listeners should see needs both a declaration
// and an entry.
struct Status {
  bool running = false;
  bool paired = false;
  bool connected = false;
  std::optional<std::string> broker;
  std::optional<std::string> version;
  std::optional<App> app;
  std::vector<App> apps;
  std::vector<Serving> serving;
  Machine machine;
  std::vector<Runtime> runtimes;
  std::optional<bool> detected;  // nothing until the first probe has ended
  std::vector<Unusable> unusable;
  // Same element type as `unusable`, but a separate list under its own key, and optional in the
  // record where `unusable` is required.
  std::vector<Unusable> found_only;
  ByName<std::string> have_apps;
  std::optional<Policy> policy;
  std::optional<Service> service;
  std::optional<std::string> last_line;
  std::optional<Owner> owner;
  std::optional<Passport> passport;
  bool paused = false;
  std::optional<std::string> power;

  // By link key, from the worker's lines. Never written.
  ByName<bool> live_links;
  // Like `live_links`, this has no entry in `fields`: a Status that goes through JSON and back
  // comes out with both empty.
  std::set<std::string> refused_links;

  // The text on the left is the JSON key, and it differs from the member's name where that has an
  // underscore: `found_only` travels as "foundOnly". Renaming a member is therefore free, while
  // renaming a key changes what readers of the event must look for.
  static constexpr auto fields = std::tuple{required("running", &Status::running),
                                            required("paired", &Status::paired),
                                            required("connected", &Status::connected),
                                            optional("broker", &Status::broker),
                                            optional("version", &Status::version),
                                            optional("app", &Status::app),
                                            required("apps", &Status::apps),
                                            required("serving", &Status::serving),
                                            required("machine", &Status::machine),
                                            required("runtimes", &Status::runtimes),
                                            optional("detected", &Status::detected),
                                            required("unusable", &Status::unusable),
                                            optional("foundOnly", &Status::found_only),
                                            optional("haveApps", &Status::have_apps),
                                            optional("policy", &Status::policy),
                                            optional("service", &Status::service),
                                            optional("lastLine", &Status::last_line),
                                            optional("owner", &Status::owner),
                                            optional("passport", &Status::passport),
                                            required("paused", &Status::paused),
                                            sparse("power", &Status::power)};
};

// The answer to "--status --json".
struct Probe {
  // The names match those in `Status`, but the types are not always the same: `policy`, `service`
  // and `version` are plain here and optional there, as a Status also exists before any probe has
  // answered.
  std::string version;
  bool paired = false;
  std::vector<Runtime> runtimes;
  std::vector<Unusable> unusable;
  Policy policy;
  Service service;
  std::optional<App> app;
  std::vector<App> apps;
  std::vector<Serving> serving;
  ByName<std::string> have_apps;
  std::optional<std::string> broker;
  std::optional<Owner> owner;
  std::optional<Passport> passport;

  // The required keys are what tells a probe from another line of output that happens to be JSON:
  // `find_probe` takes a line only when this record parses. `apps` and `serving` are optional
  // here, though required in `Status`.
  static constexpr auto fields =
      std::tuple{required("version", &Probe::version),   required("paired", &Probe::paired),
                 required("runtimes", &Probe::runtimes), required("unusable", &Probe::unusable),
                 required("policy", &Probe::policy),     required("service", &Probe::service),
                 optional("app", &Probe::app),           optional("apps", &Probe::apps),
                 optional("serving", &Probe::serving),   optional("haveApps", &Probe::have_apps),
                 optional("broker", &Probe::broker),     optional("owner", &Probe::owner),
                 optional("passport", &Probe::passport)};
};

std::string write_status_json(const Status& status);
// Refuses text that is not a whole `Status` by the rules of its `fields`.
Result<Status> read_status_json(std::string_view text);

// The first line of the worker's output that is a whole `Probe`.
std::optional<Probe> find_probe(std::string_view output);

// Sends the whole status each time, not what changed, so a listener can replace its copy and needs
// no earlier event.
void publish_status(Events& events, const Status& status);

}  // namespace korvi
