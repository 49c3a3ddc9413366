#include "app/build_context.hpp"

#include "app/window_controller.hpp"
#include "update/release.hpp"

namespace korvi {
namespace {

constexpr char deployment_json[] = {
#embed "../../packaging/deployment.json"
};

constexpr char window_icon[] = {
#embed "../../packaging/icons/32x32.png"
};

// The panel reaches no network address: every web request is made on the program's side.
constexpr std::string_view security_policy =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; connect-src 'self' ipc:";

}  // namespace

const std::string_view program_version = KORVI_VERSION;

Result<Context> build_context(AssetTable assets, std::string_view version) {
  const auto deployment = parse_record<Deployment>(std::string(std::begin(deployment_json), std::end(deployment_json)));
  if (!deployment) return refuse("deployment.json: {}", deployment.error());
  // Held parsed, so that a version that the updater could not compare ends the start instead.
  const auto semantic = Version::parse(version);
  if (!semantic) return refuse(fmt::format("the version {} is no semantic version", version));
  return Context{
      .product_name = "Korvi",
      .version = version,
      .identifier = "app.korvi.connect",
      .window =
          {.label = "main", .start_page = "index.html", .title = "Korvi", .size = panel_size, .icon_png = window_icon},
      .security_policy = security_policy,
      .updater_endpoint = deployment->service_origin + std::string(update_path_template),
      .deployment = *deployment,
      .package = {.name = "Korvi",
                  .version = *semantic,
                  .description = "Use the AI you already pay for",
                  .package_name = "korvi-connect"},
      .assets = assets,
  };
}

}  // namespace korvi
