// The program's share of packaging/deployment.json: the values that belong to whoever ships it.
#pragma once

#include "base/record.hpp"

namespace korvi {

struct ModelHub {
  std::string origin;
  std::string prefix;  // how a local runtime names the hub's models

  static constexpr auto fields =
      std::tuple{required("origin", &ModelHub::origin), required("prefix", &ModelHub::prefix)};
};

// A runtime's id to the address of its vendor's install script.
using InstallScripts = std::map<std::string, std::string>;

struct Deployment {
  std::string service_origin;
  std::optional<std::string> updater_public_key;
  ModelHub model_hub;
  InstallScripts install_scripts;

  static constexpr auto fields = std::tuple{required("serviceOrigin", &Deployment::service_origin),
                                            optional("updaterPublicKey", &Deployment::updater_public_key),
                                            required("modelHub", &Deployment::model_hub),
                                            required("installScripts", &Deployment::install_scripts)};
};

}  // namespace korvi
