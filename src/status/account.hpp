// What the service knows of this machine: its owner, and the apps that it is paired with.
#pragma once

#include "status/policy.hpp"

namespace korvi {

// One paired app. Only `id` and `name` are required; the rest can be empty, which stays distinct
// from an empty text.
struct App {
  std::string id;
  std::string name;
  std::optional<std::string> icon;
  std::optional<std::string> paired_at;
  std::optional<std::string> connect;

  // Pairs each JSON key with its member. It has to stand below them, since an initializer inside
  // the class sees only members already declared. A new member needs a row here too.
  static constexpr auto fields =
      std::tuple{required("id", &App::id), required("name", &App::name), optional("icon", &App::icon),
                 optional("pairedAt", &App::paired_at), optional("connect", &App::connect)};
};

// One link to a broker.
struct Serving {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> environment;
  // The one thing that a link must name; every other field may be empty.
  std::string broker;
  // This and `live` have three states: true, false, and empty for not reported. Testing the
  // optional itself asks only whether a value came.
  std::optional<bool> refused;
  std::optional<bool> live;

  static constexpr auto fields = std::tuple{optional("id", &Serving::id),
                                            optional("name", &Serving::name),
                                            optional("environment", &Serving::environment),
                                            required("broker", &Serving::broker),
                                            optional("refused", &Serving::refused),
                                            optional("live", &Serving::live)};
};

struct AccountMachine {
  std::string id;
  std::string name;
  std::optional<std::string> kind;
  // Kept as plain text and not as an enum, so a word that is new to this program is still read.
  std::string state;
  std::optional<std::string> since;
  // The key is optional but the type has no empty state, so false also stands for a machine that
  // was not marked.
  bool current = false;

  static constexpr auto fields =
      std::tuple{required("id", &AccountMachine::id),       required("name", &AccountMachine::name),
                 optional("kind", &AccountMachine::kind),   required("state", &AccountMachine::state),
                 optional("since", &AccountMachine::since), optional("current", &AccountMachine::current)};
};

// Only `signedIn` is required, so {"signedIn":false} is a complete record: the lists stay empty,
// the flags false and the other texts unset.
struct Owner {
  bool signed_in = false;
  std::optional<std::string> machine_id;
  std::optional<std::string> since;
  // Its key is `operator`, a reserved word in C++, hence the different member name.
  bool is_operator = false;
  Texts features;
  std::optional<std::string> email;
  std::optional<std::string> site;
  // An empty list does not tell an account without machines from one whose machines were not
  // reported.
  std::vector<AccountMachine> machines;
  std::optional<std::string> referral;
  std::optional<std::string> created_at;

  static constexpr auto fields = std::tuple{required("signedIn", &Owner::signed_in),
                                            optional("machineId", &Owner::machine_id),
                                            optional("since", &Owner::since),
                                            optional("operator", &Owner::is_operator),
                                            optional("features", &Owner::features),
                                            sparse("email", &Owner::email),
                                            sparse("site", &Owner::site),
                                            sparse("machines", &Owner::machines),
                                            sparse("referral", &Owner::referral),
                                            sparse("createdAt", &Owner::created_at)};
};

struct Passport {
  // The key is required, so this 0 is only seen in a `Passport` that was made in code and not
  // read.
  std::uint32_t pending = 0;

  static constexpr auto fields = std::tuple{required("pending", &Passport::pending)};
};

}  // namespace korvi
